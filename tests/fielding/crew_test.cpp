// Whole balls with the fielding crew linked: each kind of result is reached by a delivery bowled or a
// shot staged at the bat, and every ball ends in exactly one report.

#include <gtest/gtest.h>

#include "crew_fixture.h"
#include "engine/fielding/ball_report.h"

namespace vc::test {
namespace {

TEST_F(CrewTest, BallsNotHitAreDecidedBehindTheStumps) {
  struct Case {
    const char* what;
    Vec3 spot;
    BallReport report;
    float keeperAside = 0;  // he stands this far aside of his place
  } cases[] = {
      {"the stumps", Aim(0, 10, 7), Dismissal(WicketType::Bowled)},
      {"a good length taken by the keeper", Aim(0, 10, 5), DotBall()},
      {"a wide taken by the keeper", Aim(-1.2f, 8.8f, 5), Wide(), -1.5f},
      {"a wide beyond his reach runs to the rope", Aim(-1.2f, 8.8f, 5), WideToRope(), 3},
      {"a ball beyond his reach runs away for byes", Aim(0, 10, 5), FourByes(), 4},
  };
  for (const Case& c : cases) {
    Start(false, 0, c.spot);
    mc().wicketKeeper.transform->Translate({c.keeperAside, 0, 0});
    ASSERT_TRUE(Decided()) << c.what << ": " << crew->Describe() << " wide " << mc().wideBall << " x "
                           << mc().ball.transform->position().x;
    EXPECT_EQ(links.reports.size(), reportsBefore + 1) << c.what;
    EXPECT_EQ(Report(), c.report) << c.what << ": " << crew->Describe() << " wide " << mc().wideBall << " x "
                                  << mc().ball.transform->position().x;
  }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(CrewTest, AShotToTheRopeIsFourOrSix) {
  struct Case {
    const char* what;
    Shot shot;
    BallReport report;
  } cases[] = {
      {"over the rope on the full",
       {.angle = 300, .speed = 26, .carry = 85, .height = 16, .lofted = true},
       Boundary(6)},
      {"along the ground", {.angle = 300, .speed = 30, .carry = 12, .height = 1.5f, .lofted = true}, Boundary(4)},
  };
  for (const Case& c : cases) {
    Start(true);
    ClearLine(c.shot.angle);
    Hit(c.shot);
    ASSERT_TRUE(Decided()) << c.what << ": " << crew->Describe();
    EXPECT_EQ(links.reports.size(), reportsBefore + 1) << c.what;
    EXPECT_EQ(Report(), c.report) << c.what;
  }
}

TEST_F(CrewTest, AFieldedShotEndsWithTheRunsRunOrARunOut) {
  const Shot drive{.angle = 180, .speed = 16, .carry = 3, .height = 0.8f};
  struct Case {
    const char* what;
    float angle, distance;  // where the fielder waits
    int runs;               // the runs called
    BallReport report;
  } cases[] = {
      {"no run", 180, 25, 0, DotBall()},
      {"a single", 180, 25, 1, Runs(1)},
      {"a second run to the keeper's end", 180, 35, 2, RunOut(RunOutEnd::striker, 1, 0, false)},
      {"two off a deep fielder", 180, 60, 2, Runs(2)},
  };
  for (const Case& c : cases) {
    Start(false);
    ClearLine(c.angle);
    PlaceOnLine(3, c.angle, c.distance);
    Hit(drive);
    ASSERT_TRUE(DecidedRunning(c.runs)) << c.what << ": " << crew->Describe();
    EXPECT_EQ(links.reports.size(), reportsBefore + 1) << c.what;
    BallReport expected = c.report;
    if (expected.isWicket) expected.batsmanOut = Report().batsmanOut;  // the batsman nearer the broken wicket
    EXPECT_EQ(Report(), expected) << c.what << ": " << crew->Describe();
  }
}

TEST_F(CrewTest, AReturnToTheBowlersEndRunsOutTheBatsmanShortOfIt) {
  const Shot straight{.angle = 252, .speed = 14, .carry = 3, .height = 0.8f};
  Start(false);
  ClearLine(straight.angle);
  PlaceOnLine(4, straight.angle, 40);
  Hit(straight);
  ASSERT_TRUE(DecidedRunning(2)) << crew->Describe();
  EXPECT_EQ(links.reports.size(), reportsBefore + 1);
  EXPECT_EQ(Report().wicketType, static_cast<int>(WicketType::RunOut)) << crew->Describe();
  EXPECT_EQ(Report().catcherID, static_cast<int>(RunOutEnd::bowler));
}

TEST_F(CrewTest, ACatchIsHeldAndStopsTheBall) {
  const Shot lofted{.angle = 200, .speed = 18, .carry = 30, .height = 9, .lofted = true};
  Start(true);
  ClearLine(lofted.angle);
  PlaceOnLine(5, lofted.angle, 29);
  Hit(lofted);
  ASSERT_TRUE(Decided()) << crew->Describe();
  EXPECT_EQ(links.reports.size(), reportsBefore + 1);
  EXPECT_EQ(Report(), Caught(5));
  EXPECT_TRUE(mc().pauseTheBall);
  EXPECT_FALSE(mc().ballOnboundaryLine);
}

TEST_F(CrewTest, AnEdgeThatCarriesIsCaughtBehind) {
  Start(true);
  Hit({.angle = 95.3f, .speed = 20, .carry = 9.5f, .height = 1.2f, .edge = true});
  ASSERT_TRUE(Decided()) << crew->Describe();
  EXPECT_EQ(links.reports.size(), reportsBefore + 1);
  EXPECT_EQ(Report(), Dismissal(WicketType::CaughtBehind, 0));
}

}  // namespace
}  // namespace vc::test
