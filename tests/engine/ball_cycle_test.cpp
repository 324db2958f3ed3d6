/*
 * Tests how a ball is prepared and started. The first tests call the lookup functions for spin,
 * bat collider, motion and placement directly; the rest drive mc() in a running engine. Those set
 * the static GameController fields first, because BowlNextBall reads them to set up the ball, and
 * then call StartBowling, after which ticking the engine moves the action on. Calls recorded in
 * links show what was sent out.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/delivery/bowler_side.h"
#include "engine/delivery/bowler_style.h"
#include "engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"

namespace vc::test {
namespace {

// Styles 1 and 2 swap for a left-armer, so style 1 gives spin type 2. Styles 0 and 3 are no spin
// styles and give an empty optional, whichever arm bowls.
TEST(BowlerStyleTest, SpinTypeSwapsForTheLeftArm) {
  struct Case {
    int style;
    const char* hand;
    std::optional<int> spin;
  } cases[] = {{1, "right", 1}, {2, "right", 2}, {1, "left", 2}, {2, "left", 1}, {0, "left", {}}, {3, "right", {}}};
  for (const Case& c : cases) EXPECT_EQ(SpinTypeFor(c.style, c.hand), c.spin) << c.style << " " << c.hand;
  EXPECT_EQ(EngineBowlerType(4), "");
}

TEST(BowlerStyleTest, BatColliderIsTightOnlyForTheUserOnHard) {
  EXPECT_EQ(BatColliderScale(true, true, true, 0), Vec3(1, 1.2f, 1));
  EXPECT_EQ(BatColliderScale(false, false, true, 0), Vec3(2, 1.5f, 2));
  EXPECT_EQ(BatColliderScale(true, true, false, 0), Vec3(2, 1.5f, 2));
  // This is twice the tight box (1, 1.2, 1) on each axis, not a widened form of the (2, 1.5, 2)
  // box.
  EXPECT_EQ(BatColliderScale(true, true, true, 0.2f), Vec3(2, 2.4f, 2));    // the power factor widens it
  EXPECT_EQ(BatColliderScale(false, false, true, 0.2f), Vec3(2, 1.5f, 2));  // but not for the computer
}

// In the pace rows outside multiplayer the sixth input steers the swing: 0, 2 and 4 give -1.5, 0
// and 1.5. Off the middle value 2, the spin value is twice the swing with the opposite sign, as in
// 3 and -1.5. A power factor of 0.5 lifts the user's pace from 8 to 8 x 1.5 = 12, while a
// spinner's speed stays at 5.
TEST(BowlerStyleTest, TurnAndSwingFollowTheLockedInputs) {
  struct Case {
    const char* what;
    DeliveryInputs in;
    DeliveryMotion out;
  } cases[] = {
      {"straight pace keeps the last spin angle", {true, "fast", 2, 8, -5, 2}, {8, 2, 0}},
      {"outswing turns against it", {true, "medium", 2, 7, 5, 0}, {7, 3, -1.5f}},
      {"spin type 1 turns the other way", {false, "spin", 1, 5, 10, 2}, {5, -4, 0}},
      {"the power factor speeds the user's pace", {true, "fast", 2, 8, 0, 4, 0.5f}, {12, -3, 1.5f}},
      {"but not his spin", {true, "spin", 2, 5, 10, 2, 0.5f}, {5, 6, 0}},
      {"multiplayer bowls straight", {false, "fast", 2, 8, 10, 4, 0, 0, true}, {8, 0, 0}},
  };
  for (const Case& c : cases) {
    const DeliveryMotion m = DeliveryMotionFor(c.in);
    EXPECT_FLOAT_EQ(m.bowlingSpeed, c.out.bowlingSpeed) << c.what;
    EXPECT_FLOAT_EQ(m.spinValue, c.out.spinValue) << c.what;
    EXPECT_FLOAT_EQ(m.swingValue, c.out.swingValue) << c.what;
  }
}

TEST(BowlerSideTest, PlacementTableCoversEveryRunUpAndNothingElse) {
  // Each row found adds 1, so 2 sides x 2 hands x 3 types x 2 clips must come to 24; a lower count
  // means some run-up has no placement.
  int rows = 0;
  for (const char* side : {"left", "right"})
    for (const char* hand : {"left", "right"})
      for (const char* type : {"fast", "spin", "medium"})
        for (int clip : {1, 2}) rows += PlacementFor(side, hand, type, clip).has_value();
  EXPECT_EQ(rows, 24);
  EXPECT_FALSE(PlacementFor("left", "right", "fast", 3));
  EXPECT_FALSE(PlacementFor("middle", "right", "fast", 1));
  auto medium = PlacementFor("right", "left", "medium", 2);
  ASSERT_TRUE(medium);
  EXPECT_EQ(medium->bowlerZ, -14.4f);
  EXPECT_EQ(PlacementFor("right", "right", "spin", 1)->umpire, BowlerPlacement::Umpire::wide);
}

// GoogleTest builds a new fixture for each test, so every body starts on an engine that has
// already run one frame.
struct BallCycleTest : EngineTest {
  BallCycleTest() { engine.Tick(); }
};

TEST_F(BallCycleTest, ABallRunsFromItsSetUpIntoTheRunUp) {
  mc().BowlNextBall("user", "computer");
  EXPECT_EQ(mc().action, MatchAction::ZoomToBowler);
  EXPECT_EQ(mc().batsman.transform->position(), Vec3(0.3f, 0, 8.85f));
  EXPECT_EQ(mc().bowler.transform->position().z, -25.1f);
  EXPECT_FALSE(mc().ball.skin->enabled());
  mc().StartBowling();
  EXPECT_EQ(mc().action, MatchAction::BatsmanWaiting);
  ASSERT_TRUE(TickUntil([&] { return mc().action == MatchAction::BowlerWaiting; }, 1));
  // Both waits are measured from the same start time: the bowler gets ready at 0.2 s and runs in
  // at 0.5 s, 0.3 s later. The 0.02 margin leaves room for the length of a frame.
  EXPECT_NEAR(Time::time() - mc().currentBallStartTime, 0.2f, 0.02f);
  EXPECT_TRUE(mc().batsman.animation->IsPlaying("HalvernLite_BatsmanStanceReady"));
  ASSERT_TRUE(TickUntil([&] { return mc().action == MatchAction::RunUp; }, 1));
  EXPECT_NEAR(Time::time() - mc().currentBallStartTime, 0.5f, 0.02f);
  EXPECT_TRUE(mc().bowler.animation->IsPlaying("Vexlo_fastPaceBowling01"));
  EXPECT_TRUE(mc().batsmanCanMoveLeftRight);
}

TEST_F(BallCycleTest, OnlyTheFirstBallWarmsUp) {
  mc().BowlNextBall("user", "computer");
  EXPECT_TRUE(mc().warmUpOnce);
  mc().action = MatchAction::Stopped;
  mc().warmUpOnce = false;  // as if fresh: the warm-up restores whatever state it found
  // BowlNextBall has made calls of its own; without clearing them the check for an empty list
  // could not show that the warm-up is silent.
  links.Clear();
  mc().WarmUpOnce();
  EXPECT_EQ(mc().action, MatchAction::Stopped);
  EXPECT_TRUE(links.calls.empty());
}

TEST_F(BallCycleTest, HandsPlaceStrikerAndKeeper) {
  GameController::StrikerHand = "left";
  GameController::BowlerHand = "left";
  GameController::BowlerType = 1;
  mc().BowlNextBall("computer", "user");
  EXPECT_EQ(mc().currentBowlerType, "spin");
  // Style 1 from the left arm becomes spin type 2. The left-handed striker stands at the mirrored
  // x and is flipped by a scale of -1, and the keeper stands up at z = 10.9 for the spinner.
  EXPECT_EQ(mc().currentBowlerSpinType, 2);
  EXPECT_EQ(mc().batsman.transform->position(), Vec3(-0.3f, 0, 8.85f));
  EXPECT_EQ(mc().batsman.transform->localScale().x, -1);
  EXPECT_EQ(mc().bowler.transform->localScale().x, -1);
  EXPECT_EQ(mc().wicketKeeper.transform->position(), Vec3(0.25f, 0, 10.9f));

  GameController::BowlerType = 9;  // unknown: the last ball's type stays
  GameController::StrikerHand = "both";
  // A spot no stance uses shows that an unknown hand leaves the striker where he was.
  mc().batsman.transform->SetPosition({5, 0, 5});
  mc().BowlNextBall("computer", "user");
  EXPECT_EQ(mc().currentBowlerType, "spin");
  EXPECT_EQ(mc().batsman.transform->position(), Vec3(5, 0, 5));
}

TEST_F(BallCycleTest, BatColliderFollowsWhoBatsAndTheDifficulty) {
  GameController::difficultyMode = DifficultyMode::hard;
  mc().BowlNextBall("user", "computer");
  EXPECT_EQ(mc().batCollider->transform().localScale(), Vec3(1, 1.2f, 1));
  // Swapping the team indices makes the computer bat, so hard mode no longer tightens the
  // collider.
  GameController::BattingTeamIndex = 1;
  GameController::BowlingTeamIndex = 0;
  mc().BowlNextBall("computer", "user");
  EXPECT_EQ(mc().batCollider->transform().localScale(), Vec3(2, 1.5f, 2));
}

TEST_F(BallCycleTest, FrontFootNoBallAboveTheMeterLimitOutsideReplays) {
  GameController::BattingTeamIndex = 1;
  GameController::BowlingTeamIndex = 0;  // the user bowls
  struct Case {
    float fill;
    bool replay, noBall;
  } cases[] = {{0.645f, false, false}, {0.646f, false, true}, {0.9f, true, false}};
  for (const Case& c : cases) {
    mc().replayMode = c.replay;
    mc().BowlNextBall("computer", "user");
    // The second case leaves these flags set, and the replay case after it would keep them and
    // fail without this reset.
    mc().freeHit = mc().isFreeHit = mc().overStepBall = false;  // a replay keeps its own, reset here
    // StartBowling judges the fill, so it has to be set before that call: 0.645 is still legal and
    // 0.646 is a no-ball.
    mc().speedLockFill = c.fill;
    mc().StartBowling();
    EXPECT_EQ(mc().overStepBall, c.noBall) << c.fill;
    EXPECT_EQ(mc().freeHit && mc().isFreeHit, c.noBall) << c.fill;
    if (c.noBall) {
      EXPECT_TRUE(mc().bowlerHeelPosForNoBall >= 0.25f && mc().bowlerHeelPosForNoBall <= 0.29f);
    }
  }
}

TEST_F(BallCycleTest, ChaseLevelsKeepOneBowlerTypeAnOver) {
  GameController::PlayModeSelected = PlayMode::SuperChase;
  mc().BowlNextBall("user", "computer");
  EXPECT_EQ(mc().currentBowlerType, "fast");
  EXPECT_EQ(PlainPrefs::GetString("CTBowler"), "fast");
  std::set<std::string> seen;
  // NewOver drops the stored type, the first ball of the over picks and stores a new one, and the
  // second ball must reuse it. Over the 40 overs both medium and spin have to turn up, and fast,
  // which the opening over had, must not.
  for (int over = 0; over < 40; ++over) {
    mc().NewOver();
    EXPECT_FALSE(PlainPrefs::HasKey("CTBowler"));
    mc().BowlNextBall("user", "computer");
    const std::string type = mc().currentBowlerType;
    mc().BowlNextBall("user", "computer");
    EXPECT_EQ(mc().currentBowlerType, type);
    seen.insert(type);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"medium", "spin"}));
}

TEST_F(BallCycleTest, NewOverClearsTheBowlingCountersOfItsMode) {
  GameController::PlayModeSelected = PlayMode::PremierLeague;
  ProtectedPrefs::SetInt("bowlerBowlStraight2", 3);
  ProtectedPrefs::SetInt("stumpBallCount2", 1);
  ProtectedPrefs::SetInt("stumpBallCount0", 1);
  mc().NewOver();
  // In this mode the keys ending in 2 are removed; the one ending in 0 must survive.
  EXPECT_FALSE(ProtectedPrefs::HasKey("bowlerBowlStraight2"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("stumpBallCount2"));
  EXPECT_TRUE(ProtectedPrefs::HasKey("stumpBallCount0"));
}

TEST_F(BallCycleTest, ComputerBowlerChangesSidesAfterTwoBoundariesInARow) {
  GameController::TeamList.resize(2);
  TeamInfo& batting = GameController::TeamList[0];
  struct Case {
    int balls;
    std::array<std::string, 6> marks;
    // With 8 balls bowled, the current over has had two, marked 0 and 6, so the side stays. The 4
    // in third place lies beyond them and must not count.
    bool change;
  } cases[] = {{1, {"4"}, false}, {2, {"4", "6"}, true}, {3, {"4", "1", "6"}, false}, {8, {"0", "6", "4"}, false}};
  for (const Case& c : cases) {
    batting.currentMatchBalls = c.balls;
    batting.ballUpdate = c.marks;
    // A change flips the side, so each case has to start from the right again.
    mc().bowlerSide = "right";
    mc().LookToChangeBowlerSideInBetweenTheOver();
    EXPECT_EQ(mc().bowlerSide, c.change ? "left" : "right") << c.balls;
  }
}

TEST_F(BallCycleTest, AFineLegBoundaryBringsTheComputersLegSideField) {
  struct Case {
    int runs;
    bool powerPlay, freeHitOfHisOwn;
    int preset;
  } cases[] = {{4, true, false, 1}, {6, false, false, 8}, {2, false, false, 3}, {4, false, true, 3}};
  // A boundary of 4 or 6 picks preset 1 in the power play and 8 outside it. Preset 3 stays after 2
  // runs, or when the striker has a free hit from his own no-ball.
  for (const Case& c : cases) {
    GameController::computerFielderChangeIndex = 3;
    GameController::PowerPlay = c.powerPlay;
    GameController::noBallFacedBatsmanId = c.freeHitOfHisOwn ? GameController::StrikerIndex : -1;
    mc().lineFreeHit = c.freeHitOfHisOwn;
    mc().BowlNextBall("user", "computer");  // the last ball went to fine leg
    // Set between the two calls because the second one judges the ball just finished.
    mc().ballToFineLeg = true;
    mc().currentBallNoOfRuns = c.runs;
    mc().BowlNextBall("user", "computer");
    EXPECT_EQ(GameController::computerFielderChangeIndex, c.preset) << c.runs;
  }
  // Static fields outlive the fixture, so the value is put back for later tests.
  GameController::noBallFacedBatsmanId = -1;
}

TEST_F(BallCycleTest, NewInningsLeavesTheUsersBatsmanWithoutConfidence) {
  mc().NewInnings();
  EXPECT_FALSE(mc().batsmanConfidenceLevel);
  EXPECT_FALSE(mc().batCollider->enabled());
  GameController::BattingTeamIndex = 1;
  mc().NewInnings();
  EXPECT_TRUE(mc().batsmanConfidenceLevel);
}

TEST_F(BallCycleTest, SpinnersSideMovesTheUmpireWhateverTheClip) {
  GameController::BowlerType = 1;
  mc().BowlNextBall("computer", "user");
  mc().bowlerSide = "right";
  mc().SetBowlerSide();  // right-arm, right side, clip 1: the umpire stands wide
  EXPECT_EQ(mc().mainUmpire.transform->position(), kUmpireWideOfSpinner);
  // The x of 0.91 comes from the placement row. It is still there after the second call, which
  // shows that clip 7 moved the umpire without placing the ball.
  EXPECT_EQ(mc().ball.transform->position().x, 0.91f);
  mc().bowlerSide = "left";
  mc().BowlerAnimNumber = 7;  // no row, yet the umpire steps back in
  mc().SetBowlerSide();
  EXPECT_EQ(mc().mainUmpire.transform->position(), mc().mainUmpireInitPosition);
  EXPECT_EQ(mc().ball.transform->position().x, 0.91f);
}

// The preview's bowler-side button goes to the side he would change to; an unknown side leaves it alone.
TEST_F(BallCycleTest, TheSideButtonFollowsTheBowlersSide) {
  for (const auto& [side, button] : {std::pair{"left", "right"}, {"right", "left"}, {"middle", ""}}) {
    links.Clear();
    mc().bowlerSide = side;
    mc().SetBowlerSide();
    // The bool compares as 0 or 1, so the right button must be updated exactly once and the other
    // not at all.
    EXPECT_EQ(links.Count("UpdateBowlerSideChangeUI left"), std::string(button) == "left") << side;
    EXPECT_EQ(links.Count("UpdateBowlerSideChangeUI right"), std::string(button) == "right") << side;
  }
}

}  // namespace
}  // namespace vc::test
