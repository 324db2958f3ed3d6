// Both scorecards on staged innings: row forms, totals, and the buttons of a card only viewed.

#include "hud_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/batting_scorecard.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/match_hud.h"
#include "rules/hud/pause_screen.h"

namespace vc::test {
namespace {

using GC = GameController;

// Tests fill the batting and bowling records by hand, have a card refresh itself, and then compare
// the label texts of its rows. A row number is a position on the card and need not be a player's
// index: bowling row 1 holds player 6.
class ScorecardTest : public HudTest {
 protected:
  BattingScorecard& batting() { return *BattingScorecard::instance(); }
  BowlingScorecard& bowling() { return *BowlingScorecard::instance(); }
  MatchHud& hud() { return *MatchHud::instance(); }
  // Label names such as "Runs" repeat in each row, so a lookup must find the row first and search
  // inside it.
  GameObject* Row(Component* card, int i) { return ui::WidgetObject(&card->gameObject(), "row" + std::to_string(i)); }
  std::string Cell(Component* card, int row, const char* label) {
    return ui::Widget<ui::Label>(Row(card, row), label)->text;
  }
  // The row's look as one of the layout's samples: highlight 0 to 2, and whether the name is bold.
  std::pair<int, bool> Look(int row) {
    // The layout itself holds the samples: "state0" to "state2" for the colours and "boldName" for
    // the font. Comparing with them lets the palette change without touching the tests. A colour
    // that matches no sample gives -1, and if two samples were alike the later one would win.
    GameObject* root = &batting().gameObject();
    Vec4 c = ui::Widget<ui::Image>(Row(&batting(), row), "Highlight")->color;
    int state = -1;
    for (int i = 0; i < 3; ++i)
      if (ui::Widget<ui::Image>(root, "state" + std::to_string(i))->color == c) state = i;
    bool bold =
        ui::Widget<ui::Label>(Row(&batting(), row), "Name")->font == ui::Widget<ui::Label>(root, "boldName")->font;
    return {state, bold};
  }
  // Writes to side 0, the batting side. A fall of wicket left at 0 is what a batsman still in has,
  // and the card shows it as blank.
  static void Batted(int player, const char* status, int runs, int balls, int fow = 0) {
    BatsmenInfo& b = GC::TeamList[0].PlayerList[player].BatsmanList;
    b.Status = status, b.RunsScored = runs, b.BallsPlayed = balls, b.FOW = fow;
  }
};

TEST_F(ScorecardTest, BattingRowsInTheirThreeForms) {
  // 37 runs off 24 balls is a strike rate of 154.17, shown without decimals as "154".
  Batted(0, "ct off b Titan5", 37, 24, 85);
  // In, but yet to face a ball: the strike rate has to come out as "0" and not as a division by
  // zero, and the zeros are shown where a batsman yet to bat has blanks.
  Batted(1, "not out", 0, 0);
  Batted(2, "c & b Titan6", 4, 9, 90);
  GC::StrikerIndex = 1, GC::NonStrikerIndex = 3;
  hud().BattingScorecardRestartGame();
  hud().BattingScorecardUpdateScoreCard();
  // The record keeps its mixed case; capitals are made for the card alone.
  EXPECT_EQ(Cell(&batting(), 0, "Status"), "CT OFF B TITAN5");
  EXPECT_EQ(Cell(&batting(), 0, "SR"), "154");
  EXPECT_EQ(Cell(&batting(), 0, "FOW"), "85");
  // Highlight 2 with a plain name marks a batsman who is out, 1 with a bold name the one at the
  // crease, and 0 one yet to bat.
  EXPECT_EQ(Look(0), std::pair(2, false));
  EXPECT_EQ(Cell(&batting(), 1, "Runs"), "0");
  EXPECT_EQ(Cell(&batting(), 1, "Balls"), "0");
  EXPECT_EQ(Cell(&batting(), 1, "SR"), "0");
  EXPECT_EQ(Cell(&batting(), 1, "FOW"), "");
  EXPECT_EQ(Look(1), std::pair(1, true));
  EXPECT_EQ(Cell(&batting(), 2, "Status"), "C & B TITAN6");
  EXPECT_EQ(Cell(&batting(), 5, "Name"), "HAWK5");  // yet to bat: the name alone
  EXPECT_EQ(Cell(&batting(), 5, "Runs"), "");
  EXPECT_EQ(Look(5), std::pair(0, false));
  EXPECT_EQ(Text(&batting(), "score"), "45-2");  // the rules' strip texts while the card is refreshed
}

TEST_F(ScorecardTest, HidingRebuildsFromTheRecordsWithSlashScores) {
  GC::TeamList[0].currentMatchScores = 131, GC::TeamList[0].currentMatchWickets = 4;
  GC::TeamList[0].currentMatchBalls = 75, GC::TeamList[0].currentMatchExtras = 11;
  // The hide call alone triggers the rebuild; no update call comes before it. The score is taken
  // from the side's record and joined with a slash, unlike the dashed strip text of a refresh, and
  // 75 balls become 12.3 overs.
  hud().BattingScorecardHide(true);
  EXPECT_EQ(Text(&batting(), "score"), "131/4");
  EXPECT_EQ(Text(&batting(), "extras"), "EXTRAS 11");
  EXPECT_EQ(Text(&batting(), "overs"), "OVERS 12.3(20)");
}

TEST_F(ScorecardTest, ContinueBetweenOversBackFromThePause) {
  // Shown by the match, the card offers Continue; opened from the pause menu further down, it
  // offers Back. One of the two buttons is up at a time, since they lead to different places.
  hud().BattingScorecardHide(false);
  EXPECT_TRUE(Active(&batting(), "ContinueBtn"));
  EXPECT_FALSE(Active(&batting(), "BackBtn"));
  EXPECT_EQ(GC::pageName, "battingSC");
  batting().Continue();
  EXPECT_FALSE(batting().shown());
  // Continue closes this card and asks the rules for the bowling card, which ends the match's own
  // path.
  EXPECT_EQ(rules.Count("ShowBowlingScorecard"), 1);

  rules.paused = true;
  // Menu entry 1 opens the batting card and entry 2 the bowling card.
  PauseGameScreen::instance()->menuClicked(1);
  EXPECT_TRUE(batting().shown());
  EXPECT_FALSE(Active(&batting(), "ContinueBtn"));
  EXPECT_TRUE(Active(&batting(), "BackBtn"));
  batting().Back();
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
}

TEST_F(ScorecardTest, TheMultiplayerModeShowsNoBattingCard) {
  GC::PlayModeSelected = PlayMode::Multiplayer;
  // The mode is checked inside the show call, so asking for the card in this mode leaves it down.
  hud().BattingScorecardHide(false);
  EXPECT_FALSE(batting().shown());
}

TEST_F(ScorecardTest, BowlingRowsWithTypeOversAndEconomy) {
  BowlerInfo& b = GC::TeamList[1].PlayerList[6].BowlerList;
  // 18 balls are 3 overs, and 25 runs over 3 overs give an economy of 8.33. The type text is put
  // together from the hand and the rank.
  b.BowlingHand = "L", b.bowlingRank = "2", b.BallsBowled = 18, b.RunsGiven = 25, b.Wicket = 2, b.Maiden = 1;
  // A rank with no bowling type of its own shows as a dash.
  GC::TeamList[1].PlayerList[7].BowlerList.bowlingRank = "7";
  GC::TeamList[0].currentMatchScores = 60, GC::TeamList[0].currentMatchWickets = 3;
  hud().BowlingScorecardResetBowlingScorecard();
  hud().BowlingScorecardUpdateScorecard();
  EXPECT_EQ(Cell(&bowling(), 1, "Type"), "LEFT LEG SPIN");
  EXPECT_EQ(Cell(&bowling(), 1, "Overs"), "3.0");
  EXPECT_EQ(Cell(&bowling(), 1, "Maiden"), "1");
  EXPECT_EQ(Cell(&bowling(), 1, "ERate"), "8.33");
  EXPECT_EQ(Cell(&bowling(), 2, "Type"), "-");
  EXPECT_EQ(Cell(&bowling(), 0, "ERate"), "0");
  EXPECT_EQ(Text(&bowling(), "score"), "60-3");
  EXPECT_FALSE(Row(&bowling(), 6)->activeSelf());  // six bowlers, eight rows
}

TEST_F(ScorecardTest, FromThePauseTheBowlingCardIsOnlyViewed) {
  GC::myTeamIndex = 1, GC::opponentTeamIndex = 0;  // the player's side bowls
  hud().BowlingScorecardResetBowlingScorecard();
  hud().BowlingScorecardOverCompleted();
  rules.paused = true;
  PauseGameScreen::instance()->menuClicked(2);
  EXPECT_TRUE(bowling().shown());
  EXPECT_TRUE(Active(&bowling(), "BackBtn"));
  // The player's own side is bowling, yet no row may be picked: a look at the card during a pause
  // must not change the bowler.
  for (int i = 0; i < bowling().rowCount(); ++i) EXPECT_FALSE(bowling().rowState(i).enabled) << i;
  PressBack();  // the back key is the card's continue, which comes back to the pause screen
  EXPECT_FALSE(bowling().shown());
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
  EXPECT_EQ(rules.Count("CanResume true"), 1);
}

TEST_F(ScorecardTest, SwappingTwiceReturnsToTheChosenBowler) {
  GC::myTeamIndex = 1, GC::opponentTeamIndex = 0;
  hud().BowlingScorecardResetBowlingScorecard();
  hud().BowlingScorecardOverCompleted();
  hud().BowlingScorecardHide(false);
  // Kept before the swaps, so that the same row can be checked on both sides' cards.
  const int chosen = bowling().currentBowler;
  bowling().SwapScorecard();
  EXPECT_EQ(Text(&bowling(), "bowlingTeamName"), "HARBOUR HAWKS");
  // The same row now belongs to a player of the other side, so the choice must not be marked
  // there.
  EXPECT_EQ(bowling().rowState(chosen).highlight, 0);
  bowling().SwapScorecard();
  EXPECT_EQ(Text(&bowling(), "bowlingTeamName"), "THUNDER TITANS");
  EXPECT_EQ(bowling().rowState(chosen).highlight, 1);
  EXPECT_TRUE(bowling().rowState(chosen).bold);
}

TEST_F(ScorecardTest, ContinueStartsTheOverWithTheChosenBowler) {
  GC::myTeamIndex = 1, GC::opponentTeamIndex = 0;
  hud().BowlingScorecardResetBowlingScorecard();
  hud().BowlingScorecardOverCompleted();
  hud().BowlingScorecardHide(false);
  // The argument is a row of the card; BowlersIndexArray turns it into the player index that the
  // match uses.
  bowling().BowlerSelected(3);
  bowling().Continue();
  EXPECT_EQ(GC::CurrentBowlerIndex, bowling().BowlersIndexArray[3]);
  EXPECT_EQ(rules.Count("StartOver"), 1);
  GC::PlayModeSelected = PlayMode::TestMatch;
  bowling().Continue();
  // The count runs on from the first Continue, so an unchanged 1 means that the test match mode
  // did not start an over from here.
  EXPECT_EQ(rules.Count("StartOver"), 1);
}

}  // namespace
}  // namespace vc::test
