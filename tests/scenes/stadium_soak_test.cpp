// Deliveries in the real stadium, with its figures, clips and colliders: every one is decided at the
// striker's end, and over many the figures of a cricket match hold. VC_SOAK sets the number of deliveries
// (a couple of hundred by default); the figures are printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/delivery/shot_direction.h"
#include "platform/core/random.h"
#include "stadium_fixture.h"

namespace vc::test {
namespace {

struct Tally {
  int balls = 0, met = 0;
  void Add(bool hit) { ++balls, met += hit; }
  float rate() const { return balls ? float(met) / balls : 0; }
};

// What became of one delivery at the striker's end.
struct Outcome {
  bool released = false, decided = false, hit = false;
  float gap = 0;  // from the visible blade, at contact
};

struct StadiumSoakTest : StadiumTest {
  // Bowls one ball; when `userBats` the user commits to `code` as the ball passes the pitch's middle.
  Outcome Deliver(bool userBats, int code, bool lofted, Rng& pick) {
    Outcome o;
    mc().BowlNextBall(userBats ? "user" : "computer", userBats ? "computer" : "user");
    mc().StartBowling();
    if (!TickUntil([&] { return mc().ballReleased; }, 15)) return o;
    o.released = true;
    bool swiped = false;
    for (int i = 0; i < 60 * 4 && mc().ballStatus == "bowling"; ++i) {
      if (userBats && !swiped && mc().ball.transform->position().z >= 0) {
        mc().shotAngle = SectorMiddle(static_cast<ShotDirection>(code)) + pick.Range(-20.0f, 20.0f);
        mc().ShotSelected(lofted, code);
        swiped = true;
      }
      engine.Tick();
      if (mc().ball.transform->position().z > 12) break;
    }
    o.hit = mc().ballStatus == "shotSuccess";
    if (o.hit) o.gap = FromVisibleBlade();
    o.decided =
        o.hit || mc().ballStatus == "bowled" || mc().ballStatus == "onPads" || mc().ball.transform->position().z > 12;
    return o;
  }
};

TEST_F(StadiumSoakTest, EveryDeliveryIsDecidedAtTheStrikersEnd) {
  Rng pick(3);
  for (int ball = 0; ball < 12; ++ball) {
    GameController::BowlerType = ball % 4;
    GameController::StrikerHand = ball % 3 ? "right" : "left";
    const Outcome o = Deliver(ball % 2 == 0, 1 + ball % 8, false, pick);
    EXPECT_TRUE(o.released) << "ball " << ball;
    EXPECT_TRUE(o.decided) << "ball " << ball << ": " << mc().ballStatus;
  }
}

TEST_F(StadiumSoakTest, DeliveriesPlayLikeCricket) {
  const char* env = std::getenv("VC_SOAK");
  const int n = env ? std::atoi(env) : 200;
  Rng pick(7);
  std::map<std::string, Tally> shots;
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
    const Outcome o = Deliver(userBats, attacking[pick.Range(0, 7)], pick.Range(0, 3) == 0, pick);
    if (!o.released) continue;
    contacts += o.hit;
    nearBlade += o.hit && o.gap <= 0.4f;
    const bool played = !mc().shotPlayed.empty() && mc().shotPlayed != "bt6Leave";
    const std::string key =
        mc().shotPlayed + (GameController::StrikerHand == "left" ? " (left)" : "") + (userBats ? " user" : " computer");
    if (played) shots[key].Add(o.hit);
    if (userBats) {
      ++computerBowled;
      wides += mc().wideBall;
      userWellTimed[level].Add(o.hit);
    } else if (played) {
      computer.Add(o.hit);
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
  for (const auto& [shot, t] : shots)
    if (t.balls >= 10 && t.rate() < 0.5f)
      std::printf("  below half: %s %.0f %% of %d\n", shot.c_str(), 100 * t.rate(), t.balls);
  EXPECT_GT(pads + stumps, 0);
}

}  // namespace
}  // namespace vc::test
