/*
 * Plays whole deliveries to the user's bat and checks what the ball does afterwards: its heading,
 * its bounces and roll, its carry, its return from the boundary and the burst at a big hit.
 * PlayUserShot bowls the ball, sets the shot inputs on the match controller and ticks until
 * contact; the tests then tick on and read the flight state or the ball's transform. The striker's
 * hand and team data are statics of GameController, so they are set before the ball is bowled. The
 * last test calls the angle functions directly, without a stage.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/delivery/shot_outcome.h"
#include "engine/delivery/shot_table.h"
#include "engine_fixture.h"
#include "platform/core/time.h"

namespace vc::test {
namespace {

struct BattedBallTest : EngineTest {
  BattedBallTest() { engine.Tick(); }

  // The user plays a ball pitched to meet the bat, swiping toward `swipe`; returns the ball at contact.
  Vec3 PlayUserShot(float swipe, ShotFlags flags, bool lofted = false) {
    mc().BowlNextBall("user", "computer");
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    // The release is at x 0.91, z -8.8 and the bat at x 0, z 9.4. For a spot at z 5, t is 13.8 /
    // 18.2, about 0.758, which puts the spot at x 0.22.
    const float t = (5 + 8.8f) / (9.4f + 8.8f);  // on the line from the release to the bat
    mc().spot.bowlingSpotGO->SetPosition({0.91f - 0.91f * t, 0.01f, 5});
    mc().shotAngle = swipe;
    mc().lofted = lofted;
    mc().upArrowKeyDown = flags.up;
    mc().downArrowKeyDown = flags.down;
    mc().leftArrowKeyDown = flags.left;
    mc().rightArrowKeyDown = flags.right;
    // He commits as the ball passes the pitch's middle, and his swipe stops the timing needle there.
    TickUntil([&] { return mc().ball.transform->position().z >= 0; }, 6);
    mc().touchDeviceShotInput = true;
    mc().updateBattingTimingMeterNeedle = false;
    // The wait is bounded, so it can end without contact; tests that need the hit assert the
    // action before they trust the returned position.
    TickUntil([&] { return mc().action == MatchAction::BallHit; }, 3);
    return mc().ball.transform->position();
  }
  // The ball's heading over the next second, in the ground plane.
  float HeadingAfter(Vec3 from, float seconds) {
    engine.Tick(static_cast<int>(seconds * 60));
    const Vec3 p = mc().ball.transform->position();
    // Angles run from +x toward +z, so a ball going straight down -z gives -90 from atan2 and has
    // to be wrapped to 270 before it can be compared with a swipe.
    return WrapAngle(std::atan2(p.z - from.z, p.x - from.x) * kRad2Deg);
  }
};

TEST_F(BattedBallTest, TheBallComesOffTheBatInTheDirectionSwiped) {
  for (const char* hand : {"right", "left"}) {
    GameController::StrikerHand = hand;
    for (float swipe : {200.0f, 250.0f, 300.0f, 330.0f}) {
      // The flags are the same for the four swipes, so the differences in heading have to come
      // from shotAngle.
      const Vec3 contact = PlayUserShot(swipe, {false, true, true, false});
      ASSERT_EQ(mc().action, MatchAction::BallHit) << hand << " " << swipe;
      EXPECT_NEAR(HeadingAfter(contact, 0.5f), swipe, 10.5f) << hand << " " << swipe;
    }
  }
}

TEST_F(BattedBallTest, AGroundShotSlowsToACrawlAndRollsAfterFourBounces) {
  const Vec3 contact = PlayUserShot(250, {false, true, true, false});
  ASSERT_EQ(mc().action, MatchAction::BallHit);
  EXPECT_EQ(mc().ballStatus, "shotSuccess");
  // A minute of frames, long enough for the bounces to end. The ball is then expected to creep at
  // exactly 0.4 with its centre one radius above the ground.
  engine.Tick(60 * 60);
  EXPECT_GT(mc().flight.ballNoOfBounce, 3);
  EXPECT_FLOAT_EQ(mc().flight.horizontalSpeed, 0.4f);
  EXPECT_NEAR(mc().ball.transform->position().y, mc().flight.ballRadius, 1e-4);
  EXPECT_GT(glm::distance(contact, mc().ball.transform->position()), 10);
}

TEST_F(BattedBallTest, ALoftedShotCarriesToItsFirstBounceMarker) {
  GameController::TeamList.resize(2);
  GameController::TeamList[0].PlayerList.resize(1);
  GameController::TeamList[0].PlayerList[0].ConfidenceVal = 8;
  GameController::StrikerIndex = 0;
  PlayUserShot(270, {false, true, false, false}, true);
  ASSERT_TRUE(mc().powerShot);
  const float carry = mc().ballTimingFirstBounceDistance;
  EXPECT_GT(carry, 10);
  TickUntil([&] { return mc().flight.ballNoOfBounce >= 1; }, 10);
  const Vec3 bounce = mc().ball.transform->position(), marker = mc().ballTimingFirstBounce->position();
  // Compared in the ground plane because the ball's height at the bounce doesn't matter. The
  // bounce is noticed at the end of a frame, so the ball may already be a little way past the
  // marker.
  EXPECT_NEAR(glm::distance(Vec2(bounce.x, bounce.z), Vec2(marker.x, marker.z)), 0, 1.0f);
  EXPECT_LE(glm::length(Vec2(mc().ballCatchingSpot->position().x, mc().ballCatchingSpot->position().z)), 68.01f);
}

TEST_F(BattedBallTest, TheBoardSendsTheBallBackSlowly) {
  PlayUserShot(270, {false, true, false, false});
  mc().flight.ballAngle = 270;
  // Read before the rebound, which cuts the speed to a fifth. The reversed heading of 270 is 90,
  // and up to 20 degrees either side passes.
  const float speed = mc().flight.horizontalSpeed;
  mc().BallRebouncesFromBoundary();
  EXPECT_NEAR(std::fabs(mc().flight.ballAngle - 90), 0, 20);
  EXPECT_FLOAT_EQ(mc().flight.horizontalSpeed, speed * 0.2f);
  EXPECT_TRUE(mc().applyBallFiction);
}

TEST_F(BattedBallTest, OnlyABigHitBurstsOffTheBat) {
  engine.scenes().Register("stadium", [](Scene&) {});  // copies land in the active scene
  engine.scenes().Load("stadium");
  int bursts = 0;
  mc().BallHitEffect = [&](Scene& s, Transform* parent) {
    ++bursts;
    return s.CreateObject("burst", parent);
  };
  // The limit lies between the two calls: 55 gives no burst and 56 gives one.
  mc().ShowHitEffect(55);
  EXPECT_EQ(bursts, 0);
  mc().ShowHitEffect(56);
  EXPECT_EQ(bursts, 1);
  GameObject* burst = FindObject("burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().localScale(), Vec3(0.2f));
  EXPECT_EQ(burst->transform().position(), mc().ball.transform->position());
  // 90 is well over the limit, so the unchanged count shows that a replay suppresses the burst.
  mc().replayMode = true;
  mc().ShowHitEffect(90);
  EXPECT_EQ(bursts, 1);
  mc().replayMode = false;
}

TEST(ShotOutcomeTest, AnArcMetAboveItsTopStartsAtTheTop) {
  // A short lofted late cut: an arc lower than the ball's height at the bat.
  EXPECT_FLOAT_EQ(ArcStartAngle(1.2f, 0.8f), 270);
  // Half way up the arc the sine is 0.5, so the start is 180 + 30 = 210. At 1.2 over a top of 0.8
  // the ratio would be 1.5, which has no arcsine, hence the 270 of the top above.
  EXPECT_NEAR(ArcStartAngle(0.5f, 1), 210, 1e-3);
  // Mirroring swaps left and right: 180 - 200 is -20, or 340. Doing it twice gives the first angle
  // back.
  EXPECT_FLOAT_EQ(MirrorAngle(200), 340);
  EXPECT_FLOAT_EQ(MirrorAngle(MirrorAngle(33)), 33);
  EXPECT_FALSE(DirectionOf("bt6Leave", false, false));
  EXPECT_EQ(DirectionOf("bt6OffDrive", false, true)->angle, 180);
}

}  // namespace
}  // namespace vc::test
