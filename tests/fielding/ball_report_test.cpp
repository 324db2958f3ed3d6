/*
 * Checks the report each kind of ball builds, the batting side's extras counters it raises, and
 * the posting that joins the two. The builders take no striker or bowler, yet each report must
 * carry them, so the fixture sets both static indices before a test body builds its table. The
 * tables hold finished reports beside the expected numbers, and one loop compares them all. The
 * posting test works without the fixture and fills the static team list itself.
 */
#include "engine/fielding/ball_report.h"

#include <gtest/gtest.h>

#include "../engine/match_stage.h"
#include "state/game_controller.h"
#include "state/team_info.h"

namespace vc {
namespace {

// The eleven values in the rules' order, without the striker and bowler that every report carries.
struct Expected {
  const char* kind;
  BallReport report;
  // For a run out, catcher holds the end where the wicket fell: 0 for the striker's, 1 for the
  // bowler's.
  int valid, counted, runs, extras, wicket, type, catcher, out;
  bool boundary;
};

class BallReportTest : public ::testing::Test {
 protected:
  // Two different indices, so a report that swapped batsman and bowler would fail.
  BallReportTest() {
    GameController::StrikerIndex = 3;
    GameController::CurrentBowlerIndex = 8;
  }
};

TEST_F(BallReportTest, EveryKindCarriesItsValues) {
  // A no-ball changes only part of a run out: at the bowler's end after one run it has valid 0,
  // counted 1, runs 1 and extras 1, and keeps wicket type 4.
  const Expected cases[] = {
      {"dot", DotBall(), 1, 1, 0, 0, 0, 0, 0, 0, false},
      {"three run", Runs(3), 1, 1, 3, 0, 0, 0, 0, 0, false},
      {"six", Boundary(6), 1, 1, 6, 0, 0, 0, 0, 0, true},
      {"four byes", FourByes(), 1, 1, 0, 4, 0, 0, 0, 0, false},
      {"wide", Wide(), 0, 0, 0, 1, 0, 0, 0, 0, false},
      {"wide to the rope", WideToRope(), 0, 0, 0, 5, 0, 0, 0, 0, false},
      {"no-ball, two run", NoBall(2, false), 0, 1, 2, 1, 0, 0, 0, 0, false},
      {"no-ball hit for six", NoBall(6, true), 0, 1, 6, 1, 0, 0, 0, 0, true},
      {"no-ball extras to the rope", NoBallExtrasToRope(), 0, 0, 0, 5, 0, 0, 0, 0, false},
      {"bowled", Dismissal(WicketType::Bowled), 1, 1, 0, 0, 1, 1, 0, 3, false},
      {"lbw", Dismissal(WicketType::Lbw), 1, 1, 0, 0, 1, 2, 0, 3, false},
      {"caught by the bowler", Caught(10), 1, 1, 0, 0, 1, 3, 10, 3, false},
      {"run out at the striker's end", RunOut(RunOutEnd::striker, 1, 4, false), 1, 1, 1, 0, 1, 4, 0, 4, false},
      {"run out at the bowler's end", RunOut(RunOutEnd::bowler, 2, 3, false), 1, 1, 2, 0, 1, 4, 1, 3, false},
      {"run out off a no-ball", RunOut(RunOutEnd::bowler, 1, 4, true), 0, 1, 1, 1, 1, 4, 1, 4, false},
      {"caught behind after a run", Dismissal(WicketType::CaughtBehind, 1), 1, 1, 1, 0, 1, 5, 0, 3, false},
      {"stumped", Dismissal(WicketType::Stumped), 1, 1, 0, 0, 1, 6, 0, 3, false},
      {"stumped off a wide", Dismissal(WicketType::Stumped, 0, true), 0, 0, 0, 1, 1, 6, 0, 3, false},
      // Runs count only in a caught behind; a bowled ball off a wide is no wide.
      {"bowled ignores runs", Dismissal(WicketType::Bowled, 2, true), 1, 1, 0, 0, 1, 1, 0, 3, false},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.kind);
    const BallReport& r = e.report;
    EXPECT_EQ(r.validBall, e.valid);
    EXPECT_EQ(r.canCountBall, e.counted);
    EXPECT_EQ(r.runsScored, e.runs);
    EXPECT_EQ(r.extraRun, e.extras);
    EXPECT_EQ(r.batsmanID, 3);
    EXPECT_EQ(r.isWicket, e.wicket);
    EXPECT_EQ(r.wicketType, e.type);
    EXPECT_EQ(r.bowlerID, 8);
    EXPECT_EQ(r.catcherID, e.catcher);
    // Without a wicket the out column is a mere filler and is not compared.
    if (e.wicket) {
      EXPECT_EQ(r.batsmanOut, e.out);
    }
    EXPECT_EQ(r.isBoundary, e.boundary);
  }
}

TEST_F(BallReportTest, ExtrasRaiseTheirKindCounter) {
  struct Case {
    BallReport report;
    // Passed beside the report, it picks the counter: extras go to the no-balls when it is set,
    // otherwise to the wides, byes included. Runs off the bat do not count, so a no-ball hit for
    // six adds 1.
    bool noBall;
    int noBalls, wides;
  };
  const Case cases[] = {
      {Wide(), false, 0, 1},
      {WideToRope(), false, 0, 5},
      {FourByes(), false, 0, 4},
      {NoBall(6, true), true, 1, 0},
      {NoBallExtrasToRope(), true, 5, 0},
      {RunOut(RunOutEnd::striker, 1, 3, true), true, 1, 0},
      {Runs(3), false, 0, 0},
      {Dismissal(WicketType::Stumped, 0, true), false, 0, 1},
  };
  for (const Case& c : cases) {
    TeamInfo team;
    // Starting from 2 tells adding from overwriting: five extras off a no-ball must give 7.
    team.currentMatchNoball = 2;
    RaiseExtrasCounter(c.report, c.noBall, team);
    EXPECT_EQ(team.currentMatchNoball, 2 + c.noBalls);
    EXPECT_EQ(team.currentMatchWideBall, c.wides);
    EXPECT_EQ(team.currentMatchExtras, 0);  // the rules add the total extras themselves
  }
}

// The clip names cannot be derived from the enumerators, since an identifier can neither start
// with a digit nor hold a space.
TEST(UmpireSignal, ClipsAreSpelledAsAuthored) {
  EXPECT_EQ(ClipName(UmpireSignal::Out), "Out");
  EXPECT_EQ(ClipName(UmpireSignal::ThirdUmpire_New), "3rd Umpire_New");
  EXPECT_EQ(ClipName(UmpireSignal::OutNoBallFreeHit_New), "OutNoBallFreeHit_New");
  EXPECT_EQ(ClipName(UmpireSignal::Idle), "Idle");
  // The number matters too: the stumping test in crew_test.cpp looks for the call
  // "ShowDecisionBoard 3".
  EXPECT_EQ(static_cast<int>(DecisionBoardImage::out), 3);
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

TEST(PostBallReport, CountsThenPostsOnceAndNothingWithoutRules) {
  GameController::TeamList.assign(2, TeamInfo{});
  // The second team bats, so raising the first team's counter would be noticed.
  GameController::BattingTeamIndex = 1;
  test::CallLog rules;
  rules.hook = [](const std::string&) {  // the counter is raised before the rules score the ball
    EXPECT_EQ(GameController::TeamList[1].currentMatchNoball, 1);
  };
  PostBallReport(&rules, NoBall(6, true), true);
  ASSERT_EQ(rules.reports.size(), 1u);
  EXPECT_EQ(rules.reports[0], NoBall(6, true));
  // Without rules even the counter must stay: this wide would otherwise raise it to 1.
  PostBallReport(nullptr, Wide(), false);
  EXPECT_EQ(GameController::TeamList[1].currentMatchWideBall, 0);
  GameController::TeamList.clear();
}

}  // namespace
}  // namespace vc
