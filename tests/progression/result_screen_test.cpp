// The result screen and the match summary on a staged finished match: what they show, what they pay and
// where they lead.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "progression/match_summary.h"
#include "progression/result_screen.h"
#include "progression/reward_tables.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// Holds a quick-play match between two sides of eleven, with the result screens built into a
// scene. A test calls Finish to set the scores and open the screen, then reads the labels by
// object name. The team list, wallet and hooks are static, so the constructor sets them anew and
// the destructor detaches the hooks.
class ResultScreenTest : public ::testing::Test {
 protected:
  ResultScreenTest() {
    ProtectedPrefs::DeleteAll();
    PlainPrefs::DeleteAll();
    // Fresh teams also drop the scores and player figures an earlier test left behind.
    GC::TeamList.assign(2, TeamInfo{});
    GC::TeamList[0].teamName = "Harbour Hawks";
    GC::TeamList[0].abbrevation = "HH";
    GC::TeamList[1].teamName = "Vale Rangers";
    GC::TeamList[1].abbrevation = "VR";
    for (TeamInfo& t : GC::TeamList) t.PlayerList.assign(11, PlayerInfo{});
    GC::myTeamIndex = 0;
    GC::opponentTeamIndex = 1;
    GC::PlayModeSelected = PlayMode::QuickPlay;
    GC::totalWickets = 10;
    GC::Coins = 0;
    // These counts are worth 280 coins, the sum the payout checks below expect.
    ResultLinks::eventCounts = [] { return MatchEventCounts{.four = 3, .six = 2, .wicketCatch = 1}; };
    // The lambda holds this fixture's address, so it must be cleared before the fixture is
    // destroyed.
    ResultLinks::gameQuitted = [this] { ++quits; };
    engine.scenes().Register("Stadium", [](Scene& s) { BuildResultScreens(s); });
    engine.scenes().Load(0);
    engine.Tick();
  }
  ~ResultScreenTest() override {
    ResultLinks::eventCounts = nullptr;
    ResultLinks::gameQuitted = nullptr;
    engine.scenes().UnloadAll();
  }
  // The first side made `first` runs for 4 wickets, the second `second` for `secondWickets`.
  void Finish(bool meFirst, int first, int second, int secondWickets) {
    GC::meFirstBatting = meFirst;
    // a is the side that batted first and b the chaser, whichever of them is the player's. The
    // player stays at index 0 of the team list.
    TeamInfo& a = GC::TeamList[meFirst ? 0 : 1];
    TeamInfo& b = GC::TeamList[meFirst ? 1 : 0];
    // 30 balls read as "5.0 Overs" in the summary, and the 4 wickets as "/4".
    a.currentMatchScores = first, a.currentMatchWickets = 4, a.currentMatchBalls = 30;
    b.currentMatchScores = second, b.currentMatchWickets = secondWickets, b.currentMatchBalls = 28;
    // Opening the screen is what decides the outcome and pays the coins, so the scores must be in
    // place before this call.
    GameOverScreen::instance()->Hide(false);
    engine.Tick();
  }
  std::string Text(const char* name) {
    for (GameObject* o : engine.scenes().active()->objects()) {
      if (o->name() == name) return o->GetComponent<ui::Label>()->text;
    }
    return "<none>";
  }

  Engine engine;
  int quits = 0;
};

TEST_F(ResultScreenTest, AWinPaysTheEventCoinsOnceAndNamesTheWinnerAndMargin) {
  // The player defends 150 and wins by 150 - 138 = 12 runs.
  Finish(true, 150, 138, 7);
  EXPECT_EQ(GameOverDisplay::instance()->matchStatus, MatchOutcome::Win);
  EXPECT_EQ(Text("matchWonBy"), "HARBOUR HAWKS WON BY 12 RUNS");
  EXPECT_EQ(Text("bonusCoins"), "280");
  EXPECT_EQ(Text("doubleCoinsLabel"), "DOUBLE TO 560");
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 280);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::totalMatchPlayed), 1);
  EXPECT_EQ(Text("replayBtnText"), "REPLAY");
  // Opening it again pays and counts nothing more; the doubled coins come once.
  GameOverScreen::instance()->showMe();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 280);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::totalMatchPlayed), 1);
  // The first call adds the 280 again; the second must add nothing, or the wallet would reach 840.
  GameOverDisplay::instance()->Coin2XReward();
  GameOverDisplay::instance()->Coin2XReward();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 560);
  EXPECT_EQ(GC::Coins, 560);
  EXPECT_EQ(Text("bonusCoins"), "560") << "the panel shows the doubled coins";
  // Leaving the page and coming back fills its labels again, which must not bring back the
  // undoubled 280.
  GameOverDisplay::instance()->ScreenTransition(1);
  GameOverDisplay::instance()->ScreenTransition(-3);
  EXPECT_EQ(Text("bonusCoins"), "560") << "and keeps them when the page is shown again";
}

TEST_F(ResultScreenTest, AChaseWonByWicketsAndATieReadAsTheyShould) {
  // The player chases and loses 3 of the 10 wickets set in the fixture, which leaves a margin of
  // 7.
  Finish(false, 140, 141, 3);
  EXPECT_EQ(Text("matchWonBy"), "HARBOUR HAWKS WON BY 7 WICKETS");
  EXPECT_EQ(Text("WinImage"), "YOU WON!");
  MatchSummary::instance()->showMe();
  EXPECT_EQ(Text("MatchResultTxt"), "You won the match by 7 wickets");
  EXPECT_EQ(Text("myTeamName"), "VALE RANGERS") << "the first row is the side that batted first";
  EXPECT_EQ(Text("myTeamScore"), "140/4 in 5.0 Overs");
}

TEST_F(ResultScreenTest, TheQuickPlayReplayLeadsBackToTheTossWithoutAFee) {
  Finish(true, 100, 120, 2);
  EXPECT_EQ(GameOverDisplay::instance()->matchStatus, MatchOutcome::Loss);
  EXPECT_EQ(Text("LoseImage"), "YOU LOST");
  EXPECT_EQ(Text("matchWonBy"), "VALE RANGERS WON BY 8 WICKETS");
  GameOverDisplay::instance()->ReplayMatch();
  // With QPPaid stored as 1, the replay counts as already paid for when the toss page comes up.
  EXPECT_EQ(ProtectedPrefs::GetInt("QPPaid"), 1);
  EXPECT_EQ(GC::screenToDisplay, "TossPage");
  // The replay leaves the finished match through the gameQuitted hook, exactly once.
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(GameOverDisplay::instance()->shown());
}

TEST_F(ResultScreenTest, TheSecondPageLeadsOutOfTheMatch) {
  Finish(true, 100, 100, 9);
  // A tie has no label of its own: the one used for a loss carries its text, and the margin line
  // stays empty.
  EXPECT_EQ(Text("LoseImage"), "MATCH TIED");
  EXPECT_EQ(Text("matchWonBy"), "");
  GameOverDisplay::instance()->MoveToNextPage();
  engine.Tick(90);  // the slide
  EXPECT_EQ(GameOverDisplay::pageNumber, 2);
  // On page 2 the same call no longer turns a page but quits the match.
  GameOverDisplay::instance()->MoveToNextPage();
  EXPECT_EQ(quits, 1);
}

// The stage texts are filled when the result screen starts, its "21" row by the play-off in hand.
TEST_F(ResultScreenTest, TheScreenStartsWithTheStageTextsOfTheFixtureInHand) {
  for (int fixture : {0, 1}) {
    // Emptied first, so the texts found below can only come from the screen starting again.
    GameOverDetails::TourStatusDetails.clear();
    GC::PremierLeagueMatchIndex = fixture;
    engine.scenes().Load(0);
    engine.Tick();
    EXPECT_EQ(GameOverDetails::TourStatusDetails["00"], "THE MATCH");
    EXPECT_EQ(GameOverDetails::TourStatusDetails["21"], fixture == 0 ? "QUALIFIER 1" : "THE ELIMINATOR");
  }
  // The fixture index is static, and the constructor does not reset it.
  GC::PremierLeagueMatchIndex = 0;
}

}  // namespace
}  // namespace vc
