// Whole balls with the fielding crew linked: each kind of result is reached by a delivery bowled or a
// shot staged at the bat, and every ball ends in exactly one report.

#include <gtest/gtest.h>

#include <algorithm>

#include "crew_fixture.h"
#include "engine/delivery/bowler_style.h"
#include "engine/fielding/ball_report.h"
#include "engine/fielding/player_mesh_handler.h"
#include "platform/anim/animation.h"
#include "platform/render/renderers.h"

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
    ExpectReport(c.report, c.what);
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
    float fielderAt = 0;  // a fielder stands on the line this far out, when given
  } cases[] = {
      {"over the rope on the full",
       {.angle = 300, .speed = 26, .carry = 85, .height = 16, .lofted = true},
       Boundary(6)},
      {"along the ground", {.angle = 300, .speed = 30, .carry = 12, .height = 1.5f, .lofted = true}, Boundary(4)},
      {"high over a fielder's head",
       {.angle = 300, .speed = 26, .carry = 85, .height = 16, .lofted = true},
       Boundary(6),
       30},
  };
  for (const Case& c : cases) {
    Start(true);
    ClearLine(c.shot.angle);
    if (c.fielderAt > 0) PlaceOnLine(4, c.shot.angle, c.fielderAt);
    Hit(c.shot);
    ASSERT_TRUE(Decided()) << c.what << ": " << crew->Describe();
    ExpectReport(c.report, c.what);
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
    ExpectReport(c.report, c.what);
  }
}

// The deep fielder waiting for the drive keeps the side camera's boundary view on himself.
TEST_F(CrewTest, TheFielderWaitingToPickUpPlacesTheSideCamera) {
  const auto aimed = [&] { return std::count(links.calls.begin(), links.calls.end(), "SetSideCameraPosition"); };
  Start(false);
  ClearLine(180);
  PlaceOnLine(3, 180, 60);
  const auto before = aimed();
  Hit({.angle = 180, .speed = 16, .carry = 3, .height = 0.8f});
  ASSERT_TRUE(Decided()) << crew->Describe();
  EXPECT_GT(aimed(), before);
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

// The return beats the batsmen to the bowler's end on a free hit, where a run-out is the one way out, and
// off a front-foot no-ball, which keeps its extra and gives the next ball free unless it was the last wicket.
TEST_F(CrewTest, ARunOutAtTheBowlersEndStandsOnAFreeHitAndOffANoBall) {
  const Shot straight{.angle = 252, .speed = 14, .carry = 3, .height = 0.8f};
  struct Case {
    const char* what;
    bool freeHit, noBall;
    BallReport report;
    bool freeHitAfter;
    int wicketsDown = 0;
  } cases[] = {
      {"on a free hit", true, false, RunOut(RunOutEnd::bowler, 1, 0, false), false},
      {"off a front-foot no-ball", false, true, RunOut(RunOutEnd::bowler, 1, 0, true), true, 8},
      {"off a front-foot no-ball, the last wicket", false, true, RunOut(RunOutEnd::bowler, 1, 0, true), false, 9},
  };
  GameController::TeamList.resize(2);
  GameController::totalWickets = 10;
  for (const Case& c : cases) {
    GameController::TeamList[GameController::myTeamIndex].currentMatchWickets = c.wicketsDown;
    mc().lineFreeHit = c.freeHit;
    mc().lastBowledBall = c.freeHit ? "overstep" : "lineball";
    Start(false);
    mc().overStepBall = c.noBall;
    ClearLine(straight.angle);
    PlaceOnLine(4, straight.angle, 40);
    Hit(straight);
    ASSERT_TRUE(DecidedRunning(2)) << c.what << ": " << crew->Describe();
    ExpectReport(c.report, c.what);
    EXPECT_EQ(mc().lineFreeHit, c.freeHitAfter) << c.what;
    mc().lineFreeHit = false;
    mc().lastBowledBall = "lineball";
  }
}

TEST_F(CrewTest, ACatchIsHeldAndStopsTheBall) {
  const Shot lofted{.angle = 200, .speed = 18, .carry = 30, .height = 9, .lofted = true};
  Start(true);
  ClearLine(lofted.angle);
  PlaceOnLine(5, lofted.angle, 29);
  Hit(lofted);
  ASSERT_TRUE(Decided()) << crew->Describe();
  ExpectReport(Caught(5));
  EXPECT_TRUE(mc().pauseTheBall);
  EXPECT_FALSE(mc().ballOnboundaryLine);
  EXPECT_TRUE(mc().limitReplayCameraHeight) << "the catch's replay keeps its camera low";
  Start(true);
  EXPECT_FALSE(mc().limitReplayCameraHeight);
}

// Its replay, after a review or as the action replay, ends once the keeper holds it and posts nothing.
TEST_F(CrewTest, AnEdgeThatCarriesIsCaughtBehindOnceReplayed) {
  const Shot edge{.angle = 95.3f, .speed = 20, .carry = 9.5f, .height = 1.2f, .edge = true};
  Start(true);
  Hit(edge);
  ASSERT_TRUE(Decided()) << crew->Describe();
  ExpectReport(Dismissal(WicketType::CaughtBehind, 0));
  Start(true);
  mc().replayMode = true;
  links.Clear();
  Hit(edge);
  EXPECT_FALSE(Decided(15)) << crew->Describe();
  EXPECT_EQ(links.Count("HideReplay"), 1);
  EXPECT_EQ(mc().wicketKeeperStatus, "loopEnd");
  mc().replayMode = false;
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(CrewTest, AStumpingIsJudgedOnTheStrikersWayBack) {
  struct Case {
    const char* shot;
    float strikerZ;  // where he stands when the keeper takes the ball
    BallReport report;
    bool wide = false;
  } cases[] = {
      {"bt6LegGlance", 8.85f, Dismissal(WicketType::Stumped)},  // back at frame 61, stumped by frame 83
      {"bt6CoverDrive", 8.85f, DotBall()},                      // back at frame 71, home after frame 87
      {"loftStraight", 7.5f, Dismissal(WicketType::Stumped)},   // down the pitch, neither foot nor bat home
      {"loftStraight", 8.85f, DotBall()},                       // his foot is behind the crease
      {"bt6LegGlance", 8.85f, Dismissal(WicketType::Stumped, 0, true), true},  // off a wide, signalled first
  };
  for (const Case& c : cases) {
    Start(false, static_cast<int>(BowlerStyle::OffSpin), c.wide ? Aim(-1.3f, 8.8f, 5) : Aim(-0.3f, 10, 5));
    if (c.wide) mc().wicketKeeper.transform->Translate({-1.2f, 0, 0});
    // He came down the pitch to play and missed.
    ASSERT_TRUE(TickUntil([&] { return mc().wicketKeeperStatus == "catchAttempt"; }, 5)) << crew->Describe();
    mc().batsmanAnimation = c.shot;
    mc().batsman.Play(c.shot);
    mc().batsman.transform->SetPosition({0.3f, 0, c.strikerZ});
    links.Clear();
    ASSERT_TRUE(Decided()) << c.shot << ": " << crew->Describe();
    ExpectReport(c.report, c.shot);
    if (c.report.isWicket) {
      EXPECT_EQ(links.Count("ShowDecisionBoard 3"), 1) << c.shot;
    }
    EXPECT_EQ(mc().wideBall, c.wide) << c.shot;
  }
}

TEST_F(CrewTest, AFrontFootNoBallGivesAFreeHitOnWhichACatchIsNotOut) {
  const Shot lofted{.angle = 200, .speed = 18, .carry = 30, .height = 9, .lofted = true};
  Start(false, 0, Aim(0, 10, 5));
  mc().overStepBall = true;
  ASSERT_TRUE(Decided()) << crew->Describe();
  EXPECT_EQ(Report(), NoBall(0, false));
  EXPECT_TRUE(mc().lineFreeHit);
  for (const BallReport& expected : {DotBall(), Caught(5)}) {  // the free hit, then an ordinary ball
    Start(true);
    ClearLine(lofted.angle);
    PlaceOnLine(5, lofted.angle, 29);
    Hit(lofted);
    ASSERT_TRUE(Decided()) << crew->Describe();
    ExpectReport(expected);
    EXPECT_FALSE(mc().lineFreeHit);
    EXPECT_EQ(mc().lastBowledBall, "lineball");
  }
}

TEST_F(CrewTest, ABoundaryOffAFrontFootNoBallWaitsForItsBannerAndSignal) {
  struct Case {
    const char* matchType;
    Shot shot;
    BallReport report;
    const char* banner;
    bool freeHit;  // only a one-day match grants one
  } cases[] = {
      {"oneday",
       {.angle = 300, .speed = 30, .carry = 12, .height = 1.5f, .lofted = true},
       NoBall(4, true),
       "InitAnimation 0",
       true},
      {"test",
       {.angle = 300, .speed = 26, .carry = 85, .height = 16, .lofted = true},
       NoBall(6, true),
       "InitAnimation 1",
       false},
  };
  for (const Case& c : cases) {
    GameController::matchType = c.matchType;
    Start(true);
    mc().overStepBall = true;
    ClearLine(300);
    links.Clear();
    Hit(c.shot);
    ASSERT_TRUE(Decided()) << c.matchType << ": " << crew->Describe();
    ExpectReport(c.report, c.matchType);
    EXPECT_EQ(links.Count(c.banner), 1) << c.matchType;
    EXPECT_EQ(mc().lineFreeHit, c.freeHit) << c.matchType;
    mc().lineFreeHit = false;
  }
}

// The replay of a boundary, off a no-ball or off the free hit after it, ends at the rope: it posts nothing
// and leaves the free hit as the live ball left it.
TEST_F(CrewTest, AReplayedBoundaryLeavesTheFreeHitAsTheLiveBallDid) {
  const Shot drive{.angle = 300, .speed = 30, .carry = 12, .height = 1.5f, .lofted = true};
  for (bool noBall : {true, false}) {
    mc().lineFreeHit = !noBall;
    mc().lastBowledBall = noBall ? "lineball" : "overstep";
    Start(true);
    mc().overStepBall = noBall;
    ClearLine(drive.angle);
    Hit(drive);
    ASSERT_TRUE(Decided()) << crew->Describe();
    ASSERT_EQ(mc().lineFreeHit, noBall);
    Start(true);
    mc().replayMode = true;
    ClearLine(drive.angle);
    links.Clear();
    Hit(drive);
    EXPECT_FALSE(Decided(15)) << crew->Describe();
    EXPECT_EQ(links.Count("HideReplay"), 1) << noBall;
    EXPECT_EQ(mc().lineFreeHit, noBall) << noBall;
    mc().replayMode = mc().lineFreeHit = false;
    mc().lastBowledBall = "lineball";
  }
}

TEST_F(CrewTest, ABallOffThePadsIsFieldedByTheBowlerOrGivenLegBefore) {
  Start(false, 0, Aim(0.45f, 9.6f, 6));
  ASSERT_TRUE(TickUntil([&] { return mc().ballStatus == "onPads"; }, 5));
  ASSERT_TRUE(Decided()) << crew->Describe();
  ExpectReport(mc().lbwAppeal && mc().LBW ? Dismissal(WicketType::Lbw) : DotBall());
}

TEST_F(CrewTest, OnlyOneOfBowlerAndFielderTakesABlockedBall) {
  Start(true);
  ClearLine(270);
  PlaceOnLine(2, 270, 11);
  Hit({.angle = 270, .speed = 5, .carry = 1.5f, .height = 0.7f, .played = "bt6Defense"});
  ASSERT_TRUE(Decided()) << crew->Describe();
  ExpectReport(DotBall());
}

TEST_F(CrewTest, AnEdgeTheKeeperDropsIsFieldedAndThrownBackToHim) {
  Start(true);
  mc().wicketKeeper.transform->Translate({3, 0, 0});
  Hit({.angle = 95.3f, .speed = 14, .carry = 9.5f, .height = 1.2f, .edge = true});
  ASSERT_TRUE(Decided()) << crew->Describe();
  EXPECT_EQ(links.reports.size(), reportsBefore + 1);
  EXPECT_FALSE(Report().isWicket);
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// Frame by frame, a fielded ball goes into his hand, leaves it at the throw and goes into the keeper's.
TEST_F(CrewTest, TheBallGoesIntoHandsAndOutOfThem) {
  MatchActor& fielder = mc().fielders[3];
  auto* mesh = fielder.object->AddComponent<PlayerMeshHandler>();
  mesh->fieldersSkin = fielder.skin;
  mesh->fielderBall = fielder.object->scene().CreateObject("hand", fielder.transform)->AddComponent<MeshRenderer>();
  Start(false);
  ClearLine(180);
  PlaceOnLine(3, 180, 25);
  Hit({.angle = 180, .speed = 16, .carry = 3, .height = 0.8f});
  auto flat = [](Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); };
  bool shown = true, heldByFielder = false, thrown = false, taken = false;
  Vec3 last = mc().ball.transform->position();
  for (int i = 0; i < 60 * 20 && links.reports.size() == reportsBefore; ++i) {
    engine.Tick();
    const Vec3 at = mc().ball.transform->position();
    const bool now = mc().ball.skin->enabled();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    if (shown && !now) {  // into hands: his, then the keeper's
      const Vec3 hands =
          heldByFielder || thrown ? mc().wicketKeeper.transform->position() : fielder.transform->position();
      EXPECT_LT(flat(at, hands), 1.5f) << "frame " << i;
      if (thrown) taken = true;
      heldByFielder = !thrown;
    }
    if (!shown && now) {  // out of his hand at the throw
      EXPECT_LT(flat(at, fielder.transform->position()), 1.5f) << "frame " << i;
      EXPECT_FALSE(mesh->fielderBall->enabled());
      heldByFielder = false;
      thrown = true;
    }
    if (!now && !shown) {
      EXPECT_EQ(at, last) << "a held ball stays in hand, frame " << i;
    }
    if (heldByFielder) {
      EXPECT_TRUE(mesh->fielderBall->enabled()) << "frame " << i;
    }
    shown = now;
    last = at;
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(taken);
  ASSERT_EQ(links.reports.size(), reportsBefore + 1);
  auto* gloves = stage->Find("wicketKeeperBall")->GetComponent<MeshRenderer>();
  EXPECT_TRUE(gloves->enabled());
  Start(false);  // the next ball starts with empty hands
  EXPECT_FALSE(gloves->enabled());
  EXPECT_FALSE(mesh->fielderBall->enabled());
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(CrewTest, ARunIsCalledOffOnlyInTheHalfItStartedFrom) {
  struct Case {
    const char* what;
    float after;  // seconds into the run
    BallReport report;
  } cases[] = {
      {"called off at once: both turn back", 0.3f, DotBall()},
      {"too late past halfway: the run is made", 2.0f, Runs(1)},
  };
  for (const Case& c : cases) {
    Start(false);
    ClearLine(180);
    PlaceOnLine(3, 180, 35);
    Hit({.angle = 180, .speed = 16, .carry = 3, .height = 0.8f});
    mc().takeRun = true;
    TickUntil([] { return false; }, c.after);
    crew->cancelRunningBetweenWicket();
    ASSERT_TRUE(Decided()) << c.what << ": " << crew->Describe();
    ExpectReport(c.report, c.what);
  }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(CrewTest, AFrontFootNoBallKeepsItsExtraWhateverElseHappens) {
  const Shot drive{.angle = 180, .speed = 16, .carry = 3, .height = 0.8f};
  struct Case {
    const char* what;
    float fielderAt;  // 0: no hit, the keeper stands 3 aside
    int runs;
    BallReport report;
  } cases[] = {
      {"byes to the rope", 0, 0, NoBallExtrasToRope()},
      {"a single run", 25, 1, NoBall(1, false)},
      {"run out going for a second", 35, 2, RunOut(RunOutEnd::striker, 1, 0, true)},
  };
  for (const Case& c : cases) {
    Start(false, 0, Aim(0, 10, 5));
    mc().overStepBall = true;
    if (c.fielderAt == 0) {
      mc().wicketKeeper.transform->Translate({3, 0, 0});
    } else {
      ClearLine(drive.angle);
      PlaceOnLine(3, drive.angle, c.fielderAt);
      Hit(drive);
    }
    ASSERT_TRUE(DecidedRunning(c.runs)) << c.what << ": " << crew->Describe();
    ExpectReport(c.report, c.what);
    EXPECT_TRUE(mc().lineFreeHit) << c.what;  // the next ball is a free hit
    mc().lineFreeHit = false;
    mc().lastBowledBall = "lineball";
  }
}

// The receiver breaks the wicket with a batsman short of his ground; the one at the other end appeals too.
TEST_F(CrewTest, AtARunOutTheManAtTheOtherEndJoinsTheAppeal) {
  struct Case {
    const char* what;
    Shot shot;
    float distance;  // where fielder 4 waits on the line of the shot
    int runs;
    RunOutEnd end;
    MatchActor MatchController::*other;
    const char* appeal;
  } cases[] = {
      {"a throw to the keeper",
       {.angle = 180, .speed = 16, .carry = 3, .height = 0.8f},
       35,
       2,
       RunOutEnd::striker,
       &MatchController::fielder10,
       "appeal"},
      {"a throw to the bowler",
       {.angle = 252, .speed = 14, .carry = 3, .height = 0.8f},
       40,
       2,
       RunOutEnd::bowler,
       &MatchController::wicketKeeper,
       "appealFast"},
  };
  for (const Case& c : cases) {
    Start(false);
    ClearLine(c.shot.angle);
    PlaceOnLine(4, c.shot.angle, c.distance);
    Hit(c.shot);
    const MatchActor& other = mc().*c.other;
    bool joined = false;
    ASSERT_TRUE(DecidedRunning(c.runs, 40, [&] { joined = joined || other.animation->IsPlaying(c.appeal); }))
        << c.what << ": " << crew->Describe();
    ASSERT_EQ(Report().wicketType, static_cast<int>(WicketType::RunOut)) << c.what;
    EXPECT_EQ(Report().catcherID, static_cast<int>(c.end)) << c.what;
    EXPECT_TRUE(joined) << c.what;
  }
}

// The fielders who appealed go back to their places, idle, while the umpire gives his decision.
TEST_F(CrewTest, TheFieldersStandDownForTheLegBeforeDecision) {
  Start(false, 0, Aim(0.4f, 9.6f, 6));
  const Vec3 line = mc().spot.ballSpotAtStump->position();
  mc().spot.ballSpotAtStump->SetPosition({0.05f, line.y, line.z});  // it would go on to the stumps: an appeal
  ASSERT_TRUE(TickUntil([&] { return mc().fielder10Action == "waitForLbwResult"; }, 10)) << crew->Describe();
  ASSERT_TRUE(mc().lbwAppeal);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(mc().fielders[k].animation->IsPlaying("idle")) << k;
    EXPECT_FALSE(mc().fielders[k].animation->IsPlaying("appeal")) << k;
  }
  ASSERT_TRUE(Decided()) << crew->Describe();
}

TEST_F(CrewTest, TheStumpsHitOnAFreeHitAreADotBall) {
  mc().lineFreeHit = true;
  mc().lastBowledBall = "overstep";
  Start(false, 0, Aim(0, 10, 7));
  ASSERT_TRUE(Decided()) << crew->Describe();
  BallReport dot = DotBall();
  dot.batsmanOut = GameController::StrikerIndex;
  EXPECT_EQ(Report(), dot);
  EXPECT_FALSE(mc().lineFreeHit);
}

}  // namespace
}  // namespace vc::test
