// Many deliveries on the bare stage, as a measure of how the delivery plays: how often shots meet the
// ball, how near the blade it turns, how often the computer bowls wide and hits pads and stumps.
// VC_SOAK sets the number of deliveries (a few hundred by default); the figures are printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine_fixture.h"
#include "platform/physics/collider.h"
#include "support/delivery_mix.h"

namespace vc::test {
namespace {

struct SoakTest : EngineTest {
  SoakTest() { engine.Tick(); }

  // The distance from the ball to the blade as it is drawn: the bat collider without its set-back.
  float FromVisibleBlade() {
    auto* bat = static_cast<BoxCollider*>(mc().batCollider);
    const Vec3 local = bat->transform().InverseTransformPoint(mc().ball.transform->position() + Vec3(0, 0, 0.8f));
    const Vec3 half = bat->size * 0.5f;
    const Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0)) * bat->transform().lossyScale();
    return glm::length(outside);
  }
};

TEST_F(SoakTest, DeliveriesPlayLikeCricket) {
  const int n = SoakLength(300);
  Rng pick(7);
  DeliveryFigures figures;
  std::map<std::string, Tally> computerShotsOnStraightBalls;
  for (int ball = 0; ball < n; ++ball) {
    const MixedBall b = DrawBall(pick);
    mc().BowlNextBall(b.userBats ? "user" : "computer", b.userBats ? "computer" : "user");
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    if (!TickUntil([&] { return mc().ballReleased; }, 10)) continue;
    bool swiped = false;
    for (int i = 0; i < 60 * 4 && mc().action == MatchAction::BallBowled && mc().ballStatus == "bowling"; ++i) {
      // The user swipes when the needle stands in the middle of its perfect band.
      if (b.userBats && !swiped && mc().ball.transform->position().z >= 0) {
        mc().shotAngle = SectorMiddle(static_cast<ShotDirection>(b.code)) + pick.Range(-20.0f, 20.0f);
        mc().ShotSelected(b.lofted, b.code);
        swiped = true;
      }
      engine.Tick();
      if (mc().ball.transform->position().z > 12) break;
    }
    const bool hit = mc().ballStatus == "shotSuccess";
    figures.Add(b, mc().shotPlayed, hit, hit ? FromVisibleBlade() : 0, mc().wideBall, mc().ballStatus);
    if (!b.userBats && !mc().wideBall && !mc().shotPlayed.empty() && mc().shotPlayed != "bt6Leave")
      computerShotsOnStraightBalls[mc().shotPlayed + (GameController::StrikerHand == "left" ? " (left)" : "")].Add(hit);
  }
  figures.Print();
  for (const auto& [shot, t] : computerShotsOnStraightBalls)
    if (t.balls >= 10 && t.rate() < 0.5f)
      std::printf("  below half on balls that are not wides: %s %.0f %% of %d\n", shot.c_str(), 100 * t.rate(),
                  t.balls);
  EXPECT_GT(figures.contacts, n / 4);
  EXPECT_GT(figures.pads + figures.stumps, 0);
}

}  // namespace
}  // namespace vc::test
