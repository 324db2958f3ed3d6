// The score strip and the over's ball list, on staged match states.

#include "hud_fixture.h"
#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "rules/hud/match_hud.h"
#include "rules/hud/pause_screen.h"
#include "rules/hud/score_board.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

// Innings are staged by writing to GameController's shared records; the tests then call MatchHud
// and read the strip's widgets back by name. strip() and hud() dereference the instance() pointers
// unchecked, so both objects must exist before a test body runs.
class ScoreStripTest : public HudTest {
 protected:
  ScoreBoard& strip() { return *ScoreBoard::instance(); }
  MatchHud& hud() { return *MatchHud::instance(); }
  // The blank second argument adds nothing to the stored text, so a ready-made "0wd" can be passed
  // whole.
  void Balls(std::initializer_list<const char*> balls) {
    for (const char* b : balls) hud().BallListAddBall(b, " ");
  }
  // The cells shown, whether or not the strip itself is up.
  int ShownCells() {
    int n = 0;
    // activeSelf reads the cell's own flag and ignores an inactive parent, which is why the count
    // also works with the strip down.
    for (Transform* cell : ui::WidgetObject(&strip().gameObject(), "ballCells")->transform().children())
      if (cell->gameObject().activeSelf()) ++n;
    return n;
  }
};

TEST_F(ScoreStripTest, ShowsTheSidesBatsmenAndBowler) {
  PlayerInfo& striker = GC::TeamList[0].PlayerList[0];
  // Fifteen letters, of which the strip keeps ten; the striker's " *" is added after the cut, so
  // the mark is never lost to a long name.
  striker.ScoreboardName = "Abcdefghijklmno";
  striker.BatsmanList.RunsScored = 37, striker.BatsmanList.BallsPlayed = 24;
  GC::TeamList[0].PlayerList[1].ScoreboardName = "Abcdefghijklmno";
  // 13 balls are two full overs and one ball, shown as "2.1".
  GC::TeamList[1].PlayerList[5].BowlerList.BallsBowled = 13;
  GC::TeamList[1].PlayerList[5].BowlerList.Wicket = 2;
  GC::TeamList[1].PlayerList[5].BowlerList.RunsGiven = 19;
  hud().ScoreBoardHide(false);
  hud().ScoreBoardUpdateScoreCard();
  EXPECT_EQ(Text(&strip(), "score_wickets"), "45-2");
  EXPECT_EQ(Text(&strip(), "totalOvers"), "12.3(20)");
  EXPECT_EQ(Text(&strip(), "battingTeamAbb"), "HARBOUR HAWKS");
  EXPECT_EQ(Text(&strip(), "bowlingTeamAbb"), "v Thunder Titans");
  EXPECT_EQ(Text(&strip(), "strikerName"), "Abcdefghij *");
  EXPECT_EQ(Text(&strip(), "nonStrikerName"), "Abcdefghij");
  EXPECT_EQ(Text(&strip(), "strikerScore"), "37");
  EXPECT_EQ(Text(&strip(), "strikerBallPlayed"), "24");
  EXPECT_EQ(Text(&strip(), "bowlerName"), "Titan Player5");
  EXPECT_EQ(Text(&strip(), "bowlerTotalOvers"), "2.1");
  // The bowler's figures put wickets before runs, the other way round from the side's "45-2".
  EXPECT_EQ(Text(&strip(), "bowlerWickets_Scores"), "2-19");
  EXPECT_EQ(GC::pageName, "Ground");
}

TEST_F(ScoreStripTest, ABatsmanOutsideTheListShowsBlankFigures) {
  // One index is too high and one is below zero, so both bounds are covered. The mark is still
  // added to the striker's empty name, which leaves " *".
  GC::StrikerIndex = 11, GC::NonStrikerIndex = -1;
  hud().ScoreBoardUpdateScoreCard();
  EXPECT_EQ(Text(&strip(), "strikerName"), " *");
  EXPECT_EQ(Text(&strip(), "strikerScore"), "0");
  EXPECT_EQ(Text(&strip(), "nonStrikerName"), "");
  EXPECT_EQ(Text(&strip(), "nonStrikerBallPlayed"), "0");
}

TEST_F(ScoreStripTest, BowlerOversFromBallsBowled) {
  // The figure after the dot counts balls and not tenths: the sixth ball turns the over to "1.0",
  // and "0.6" must not appear. Spelling out the first pair fixes the element type for the braces
  // that follow.
  for (auto [balls, text] : {std::pair{0, "0.0"}, {6, "1.0"}}) {
    GC::TeamList[1].PlayerList[5].BowlerList.BallsBowled = balls;
    hud().ScoreBoardUpdateScoreCard();
    EXPECT_EQ(Text(&strip(), "bowlerTotalOvers"), text);
  }
}

// The ball's text and its extra are joined into one entry, "0" and "wd" giving "0wd", and a blank
// extra leaves the text alone.
TEST_F(ScoreStripTest, BallListTextsAndTheirSavedForm) {
  hud().BallListAddBall("1", " ");
  hud().BallListAddBall("0", "wd");
  hud().BallListAddBall("4", "nb");
  hud().BallListAddBall("W", " ");
  EXPECT_EQ(ScoreBoardBallList::instance()->ballList, (std::vector<std::string>{"1", "0wd", "4nb", "W"}));
  EXPECT_EQ(ScoreBoardBallList::instance()->ballCount, 4);
  hud().BallListSaveBallList();
  // Each entry is closed by its own bar, the last one too, so an empty list is saved as an empty
  // text without a stray bar.
  EXPECT_EQ(AutoSave::ballListInfo, "1|0wd|4nb|W|");
  hud().ScoreBoardNewOver();
  hud().BallListSaveBallList();
  EXPECT_EQ(AutoSave::ballListInfo, "");
}

TEST_F(ScoreStripTest, LongOversAddCellsAndTheNextOverDropsThem) {
  // Sixteen balls are more than the base cells hold, so the strip has to grow.
  Balls({"1", "0", "2", "1", "0", "1", "0", "4", "1", "0", "1", "2", "0", "1", "0", "6"});
  hud().ScoreBoardUpdateScoreCard();
  EXPECT_EQ(strip().cellCount(), 16);
  EXPECT_EQ(ShownCells(), 16);
  hud().ScoreBoardNewOver();
  Balls({"W", "1"});
  hud().ScoreBoardUpdateScoreCard();
  // The cells are counted only after a frame has run, so the extra ones need not be gone by the
  // time the update call returns.
  engine.Tick();
  EXPECT_EQ(strip().cellCount(), ScoreBoard::kBaseCells);
  // Base cells without a ball are hidden, not removed, and so the two counts differ.
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_EQ(Text(&strip(), "ballText"), "W");  // the first cell's label
}

TEST_F(ScoreStripTest, SevenToFourteenBallsUseTheBaseCells) {
  // Nine balls; one with an extra takes a single cell like the rest.
  Balls({"1", "0wd", "2", "1", "0nb", "1", "0", "4", "1"});
  hud().ScoreBoardUpdateScoreCard();
  EXPECT_EQ(strip().cellCount(), ScoreBoard::kBaseCells);
  EXPECT_EQ(ShownCells(), 9);
}

TEST_F(ScoreStripTest, NewOverClearsTheBattingSidesMarks) {
  // These marks belong to the batting side's record, apart from the strip's ball list. A new over
  // has to clear both, or the last over would live on in one of them.
  GC::TeamList[0].ballUpdate = {"1", "4", "W", "0", "0", "6"};
  Balls({"1", "4"});
  hud().ScoreBoardNewOver();
  for (const std::string& mark : GC::TeamList[0].ballUpdate) EXPECT_EQ(mark, "");
  EXPECT_EQ(ScoreBoardBallList::instance()->ballCount, 0);
}

TEST_F(ScoreStripTest, TargetBoxAndRunsStillNeeded) {
  GC::TargetToChase = 151;
  GC::TeamList[0].currentMatchScores = 120;
  hud().ScoreBoardShowTargetScreen(true);
  EXPECT_EQ(Text(&strip(), "TargetText"), "TARGET  151");
  // The target box and the bowling side's name are not up together.
  EXPECT_FALSE(Active(&strip(), "bowlingTeamAbb"));
  hud().ScoreBoardTargetToWin();
  // The result is left in the shared GameController field: 151 - 120 = 31 runs, with nothing
  // added, because the target itself is the winning score.
  EXPECT_EQ(GC::RequiredRun, 31);
  hud().ScoreBoardShowTargetScreen(false);
  EXPECT_EQ(Text(&strip(), "TargetText"), "");
  EXPECT_FALSE(Active(&strip(), "TargetBG"));
}

TEST_F(ScoreStripTest, TheBackKeyPausesOnlyWhileThePauseButtonIsUp) {
  hud().ScoreBoardHide(false);
  // The strip stays up while its button goes, so the next press shows that the key follows the
  // button and not the strip.
  hud().ScoreBoardHidePause(true);  // the resume countdown
  PressBack();
  EXPECT_FALSE(PauseGameScreen::instance()->isUp());
  EXPECT_EQ(rules.Count("GamePaused true"), 0);
  hud().ScoreBoardHidePause(false);
  PressBack();
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
  // The rules object records the calls it gets; a count of one shows that the earlier press did
  // not reach it and that this one was passed on once.
  EXPECT_EQ(rules.Count("GamePaused true"), 1);
  EXPECT_EQ(GC::pageName, "GamePause");
}

TEST_F(ScoreStripTest, HidingTheStripHidesThePauseButton) {
  hud().ScoreBoardHide(false);
  EXPECT_TRUE(Active(&strip(), "pauseBtn"));
  hud().ScoreBoardHide(true);
  EXPECT_FALSE(Active(&strip(), "scoreboard"));
  EXPECT_FALSE(Active(&strip(), "pauseBtn"));
}

// While the strip is up the screen does not blank; hiding it hands the time-out back, except in the
// head-to-head match.
TEST_F(ScoreStripTest, TheScreenStaysAwakeWhileTheStripIsUp) {
  for (auto [mode, awakeAfterHide] : {std::pair{PlayMode::QuickPlay, false}, {PlayMode::Multiplayer, true}}) {
    GC::PlayModeSelected = mode;
    // Each round starts with the flag off, so finding it on afterwards can only come from showing
    // the strip.
    App::KeepAwake(false);
    hud().ScoreBoardHide(false);
    EXPECT_TRUE(App::keepAwake());
    hud().ScoreBoardHide(true);
    EXPECT_EQ(App::keepAwake(), awakeAfterHide);
  }
  // The flag is static and outlives the fixture, and the multiplayer round ends with it on.
  // Without this line it would carry over into later tests.
  App::KeepAwake(false);
}

}  // namespace
}  // namespace vc::test
