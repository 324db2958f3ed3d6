// Whole deliveries on the bare stage: the run-up's events release the ball, it flies with swing, bounce
// and spin, pitches on its spot and meets bat, pads or stumps through the contact ray.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/delivery/ball_flight.h"
#include "engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/trail.h"

namespace vc::test {
namespace {

struct Delivery {
  float releasedAfter = -1;  // seconds of run-up before the release
  Vec3 pitchedAt{0, -1, 0};  // where the ball first met the ground
  Vec3 metAt{0, -1, 0};      // the ball when its state left "bowling"
  std::string status;        // the ball's state at the end
  MatchAction action = MatchAction::Idle;
  bool wide = false;
};

// The spot at `spotZ` on the straight line from the release (over the wicket, right arm) through x at
// `crossZ`: where a ball without swing or turn will be when it gets there.
Vec3 Aim(float x, float crossZ, float spotZ) {
  const Vec2 release{0.91f, -8.8f};
  const float t = (spotZ - release.y) / (crossZ - release.y);
  return {release.x + (x - release.x) * t, 0.01f, spotZ};
}

struct DeliveryTest : EngineTest {
  DeliveryTest() { engine.Tick(); }

  // Bowls one ball from the user at `spot` to the computer, which plays straight down the ground when
  // `plays`; or, when not, from the computer to the user, who offers no shot.
  Delivery Bowl(Vec3 spot, bool plays = false, int swing = 2, int type = 0) {
    GameController::BowlingSwing = static_cast<float>(swing);
    GameController::BowlerType = type;
    GameController::BattingTeamIndex = plays ? GameController::opponentTeamIndex : GameController::myTeamIndex;
    GameController::BowlingTeamIndex = plays ? GameController::myTeamIndex : GameController::opponentTeamIndex;
    mc().BowlNextBall(plays ? "computer" : "user", plays ? "user" : "computer");
    mc().StartBowling();
    Delivery d;
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    mc().spot.bowlingSpotGO->SetPosition(spot);
    mc().downArrowKeyDown = plays;
    const float runUpStart = mc().bowlerRunupStartTime;
    for (int i = 0; i < 60 * 10 && mc().action != MatchAction::BallHit; ++i) {
      engine.Tick();
      if (mc().ballReleased && d.releasedAfter < 0) d.releasedAfter = mc().ballReleasedTime - runUpStart;
      if (mc().flight.ballNoOfBounce >= 1 && d.pitchedAt.y < 0) d.pitchedAt = mc().ball.transform->position();
      if (mc().ballReleased && mc().ballStatus != "bowling" && d.metAt.y < 0) d.metAt = mc().ball.transform->position();
      if (mc().ball.transform->position().z > 20) break;
    }
    d.status = mc().ballStatus;
    d.action = mc().action;
    d.wide = mc().wideBall;
    return d;
  }
};

TEST_F(DeliveryTest, TheBallLeavesTheHandAtTheReleaseFrameAndPitchesOnItsSpot) {
  const Delivery d = Bowl({0.1f, 0.01f, 4});
  EXPECT_NEAR(d.releasedAfter, 86.0f / 25, 1.0f / 60 + 1e-3);
  EXPECT_TRUE(mc().ballTrail->enabled());  // the second release event switches the trail on
  EXPECT_NEAR(d.pitchedAt.x, 0.1f, 0.05f);
  EXPECT_NEAR(d.pitchedAt.z, 4, 0.35f);  // within one frame's travel
  EXPECT_LT(d.pitchedAt.y, 0.15f);
}

TEST_F(DeliveryTest, ContactIsFoundByTheRayAgainstTheColliders) {
  struct Case {
    const char* what;
    Vec3 spot;
    bool plays;
    std::string status;
    MatchAction action;
  } cases[] = {
      {"a shot meets the ball on the bat", Aim(0, 9.4f, 5), true, "shotSuccess", MatchAction::BallHit},
      {"a leave lets it through the bat onto the stumps", Aim(0, 10, 7), false, "bowled", MatchAction::BallBowled},
      {"a good length goes over the stumps", Aim(0, 10, 5), false, "bowling", MatchAction::BallBowled},
      {"in line with the pads", Aim(0.45f, 9.6f, 6), false, "onPads", MatchAction::BallBowled},
      {"beyond the reach of the bat", Aim(-1.3f, 9.4f, 5), true, "bowling", MatchAction::BallBowled},
      {"the arms reach for a wider ball", Aim(-0.6f, 9.4f, 5), true, "shotSuccess", MatchAction::BallHit},
  };
  for (const Case& c : cases) {
    const Delivery d = Bowl(c.spot, c.plays);
    EXPECT_EQ(d.status, c.status) << c.what;
    EXPECT_EQ(d.action, c.action) << c.what;
    if (c.status == "shotSuccess") {
      EXPECT_NEAR(d.metAt.z, 9.4f - 1, 0.35f) << c.what;
    }
  }
}

TEST_F(DeliveryTest, TheStumpsBreakByWhereTheBallMeetsThem) {
  Bowl(Aim(0, 10, 7));
  EXPECT_EQ(mc().savedStumpAnimationToPlay, "fastMidStump");
  EXPECT_EQ(mc().savedSummary, "bowled");
  EXPECT_EQ(links.Count("ZoomCameraToUmpire"), 1);
}

TEST_F(DeliveryTest, TheWideLineIsJudgedAtTheCrease) {
  EXPECT_TRUE(Bowl(Aim(-1.05f, 8.8f, 5)).wide);
  EXPECT_FALSE(Bowl(Aim(-0.95f, 8.8f, 5)).wide);
}

TEST_F(DeliveryTest, SwingEndsAtTheBounceAndTurnsTheBallAgainstIt) {
  const Delivery d = Bowl({0, 0.01f, 3}, false, 4);
  EXPECT_NEAR(d.pitchedAt.x, 0, 0.06f);  // the swing brings it back onto the spot
  EXPECT_EQ(mc().flight.swingValue, 0);
  EXPECT_FLOAT_EQ(mc().spinValue, -2 * 1.5f);
}

TEST(BallFlightTest, ArcsMeetTheGroundAtTheSpotAndEachIsLower) {
  BallFlight f;
  f.Release(ReleaseParametersFor({0, 0, 15}, 15, 10));
  EXPECT_EQ(f.horizontalSpeed, 18);
  Vec3 p{0, 2.2f, 0};
  float pitched = -1;
  for (int i = 0; i < 600 && pitched < 0; ++i) {
    p = f.Step(p, 1.0f / 600);
    if (f.Bounce()) pitched = p.z;
  }
  EXPECT_NEAR(pitched, 15, 0.05f);
  EXPECT_FLOAT_EQ(f.ballProjectileHeight, 2.15f * 0.6f);
  EXPECT_FLOAT_EQ(f.ballProjectileAnglePerSecond, 90.0f / 15 * 18 * 1.1f);
  EXPECT_FLOAT_EQ(HeightAtStump(17.41f, 2.15f, 0, 100, 18), 0.2f);
  EXPECT_NE(HeightAtStump(17.4f, 2.15f, 0, 100, 18), 0.2f);
}

TEST(BallFlightTest, AStraightBallCrossesWhereItWasAimed) {
  // Rounding makes the root's argument slightly negative for a ball without turn: the crossing must stay
  // a number, on the line.
  for (float x : {0.0f, 0.1f, -0.37f, 0.913f})
    for (float z : {2.5f, 5.0f, 7.7f}) {
      const float crossing = DeviatedCrossingX({x, 0, z}, {x, 0, 8.8f}, 90, 0);
      EXPECT_TRUE(std::isfinite(crossing)) << x << " " << z;
      EXPECT_NEAR(crossing, x, 1e-3) << x << " " << z;
    }
  EXPECT_NEAR(DeviatedCrossingX({0, 0, 5}, {0, 0, 8.8f}, 90, 10), -3.8f * std::tan(10 * kDeg2Rad), 1e-4);
}

}  // namespace
}  // namespace vc::test
