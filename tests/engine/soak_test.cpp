// Many deliveries on the bare stage, as a measure of how the delivery plays: how often shots meet the
// ball, how near the blade it turns, how often the computer bowls wide and hits pads and stumps.
// VC_SOAK sets the number of deliveries (a few hundred by default); the figures are printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/delivery/shot_direction.h"
#include "engine_fixture.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace vc::test {
namespace {

struct Tally {
  int balls = 0, met = 0;
  void Add(bool hit) { ++balls, met += hit; }
  float rate() const { return balls ? float(met) / balls : 0; }
};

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
  const char* env = std::getenv("VC_SOAK");
  const int n = env ? std::atoi(env) : 300;
  Rng pick(7);
  std::map<std::string, Tally> userShots, computerShots, computerShotsOnStraightBalls;
  Tally userWellTimed[3], computer;
  int computerBowled = 0, wides = 0, pads = 0, stumps = 0, contacts = 0, nearBlade = 0;
  const DifficultyMode modes[] = {DifficultyMode::easy, DifficultyMode::medium, DifficultyMode::hard};
  const int attacking[] = {1, 2, 3, 4, 6, 7, 8};
  for (int ball = 0; ball < n; ++ball) {
    const bool userBats = pick.Range(0, 2) == 0;
    const int level = pick.Range(0, 3);
    GameController::difficultyMode = modes[level];
    GameController::StrikerHand = pick.Range(0, 2) ? "right" : "left";
    GameController::BowlerHand = pick.Range(0, 4) ? "right" : "left";
    GameController::BowlerType = pick.Range(0, 4);
    GameController::BowlingSpeed = pick.Range(2, 10);
    GameController::BowlingSwing = static_cast<float>(pick.Range(0, 5));
    GameController::BowlingAngle = pick.Range(0.0f, 11.25f);
    GameController::BattingTeamIndex = userBats ? 0 : 1;
    GameController::BowlingTeamIndex = userBats ? 1 : 0;
    mc().BowlNextBall(userBats ? "user" : "computer", userBats ? "computer" : "user");
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    if (!TickUntil([&] { return mc().ballReleased; }, 10)) continue;
    const int code = attacking[pick.Range(0, 7)];
    const bool lofted = pick.Range(0, 3) == 0;
    bool swiped = false;
    for (int i = 0; i < 60 * 4 && mc().action == MatchAction::BallBowled && mc().ballStatus == "bowling"; ++i) {
      // The user swipes when the needle stands in the middle of its perfect band.
      if (userBats && !swiped && mc().ball.transform->position().z >= 0) {
        mc().shotAngle = SectorMiddle(static_cast<ShotDirection>(code)) + pick.Range(-20.0f, 20.0f);
        mc().ShotSelected(lofted, code);
        swiped = true;
      }
      engine.Tick();
      if (mc().ball.transform->position().z > 12) break;
    }
    const bool hit = mc().ballStatus == "shotSuccess";
    if (hit) {
      ++contacts;
      nearBlade += FromVisibleBlade() <= 0.4f;
    }
    const std::string key = mc().shotPlayed + (GameController::StrikerHand == "left" ? " (left)" : "");
    if (userBats) {  // the computer bowls to him
      ++computerBowled;
      wides += mc().wideBall;
      userWellTimed[level].Add(hit);
      if (!mc().shotPlayed.empty() && mc().shotPlayed != "bt6Leave") userShots[key].Add(hit);
    } else {
      if (mc().shotPlayed != "bt6Leave" && !mc().shotPlayed.empty()) {
        computer.Add(hit);
        computerShots[key].Add(hit);
        if (!mc().wideBall) computerShotsOnStraightBalls[key].Add(hit);
      }
    }
    pads += mc().ballStatus == "onPads";
    stumps += mc().ballStatus == "bowled";
  }
  std::printf("deliveries %d\n", n);
  const char* names[] = {"easy", "medium", "hard"};
  for (int i = 0; i < 3; ++i)
    std::printf("user well-timed attacking, %s: %.1f %% of %d\n", names[i], 100 * userWellTimed[i].rate(),
                userWellTimed[i].balls);
  std::printf("computer shots: %.1f %% of %d\n", 100 * computer.rate(), computer.balls);
  std::printf("wides per 100 computer balls: %.1f\n", 100.0f * wides / std::max(1, computerBowled));
  std::printf("pads %d, stumps %d\n", pads, stumps);
  std::printf("contacts within 0.4 of the visible blade: %.1f %% of %d\n", 100.0f * nearBlade / std::max(1, contacts),
              contacts);
  int weakShots = 0;
  for (auto* table : {&userShots, &computerShots})
    for (const auto& [shot, t] : *table)
      if (t.balls >= 10 && t.rate() < 0.5f) {
        std::printf("  below half: %s %.0f %% of %d (%s)\n", shot.c_str(), 100 * t.rate(), t.balls,
                    table == &userShots ? "user" : "computer");
        ++weakShots;
      }
  std::printf("shots below half: %d\n", weakShots);
  for (const auto& [shot, t] : computerShotsOnStraightBalls)
    if (t.balls >= 10 && t.rate() < 0.5f)
      std::printf("  below half on balls that are not wides: %s %.0f %% of %d\n", shot.c_str(), 100 * t.rate(),
                  t.balls);
  EXPECT_GT(contacts, n / 4);
  EXPECT_GT(pads + stumps, 0);
}

}  // namespace
}  // namespace vc::test
