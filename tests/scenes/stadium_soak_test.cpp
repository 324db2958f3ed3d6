// Deliveries in the real stadium, with its figures, clips, colliders and fielding crew: every one ends in
// one report, and over many the figures of a cricket match hold. VC_SOAK sets the number of deliveries
// (a couple of hundred by default); the figures are printed.

#include <gtest/gtest.h>

#include "engine/delivery/batting_controls.h"
#include "engine/match_stage.h"
#include "platform/input/input.h"
#include "stadium_fixture.h"
#include "support/delivery_mix.h"

namespace vc::test {
namespace {

// What became of one delivery at the striker's end.
struct Outcome {
  bool released = false, hit = false;
  float gap = 0;  // from the visible blade, at contact
};

struct StadiumSoakTest : StadiumTest {
  // Bowls one ball; when `userBats` the user commits to `code` as the ball passes `commitZ`, by default
  // the pitch's middle, where the timing needle reads 0.
  Outcome Deliver(bool userBats, int code, bool lofted, Rng& pick, float commitZ = 0) {
    Outcome o;
    mc().BowlNextBall(userBats ? "user" : "computer", userBats ? "computer" : "user");
    mc().StartBowling();
    if (!TickUntil([&] { return mc().ballReleased; }, 15)) return o;
    o.released = true;
    bool swiped = false;
    for (int i = 0; i < 60 * 4 && mc().ballStatus == "bowling"; ++i) {
      if (userBats && !swiped && mc().ball.transform->position().z >= commitZ) {
        mc().shotAngle = SectorMiddle(static_cast<ShotDirection>(code)) + pick.Range(-20.0f, 20.0f);
        mc().ShotSelected(lofted, code);
        swiped = true;
      }
      engine.Tick();
      if (mc().ball.transform->position().z > 12) break;
    }
    o.hit = mc().ballStatus == "shotSuccess";
    if (o.hit) o.gap = FromVisibleBlade();
    return o;
  }
};

TEST_F(StadiumSoakTest, DeliveriesPlayLikeCricket) {
  const int n = SoakLength(200);
  Rng pick(7);
  DeliveryFigures figures;
  for (int ball = 0; ball < n; ++ball) {
    const MixedBall b = DrawBall(pick);
    const Outcome o = Deliver(b.userBats, b.code, b.lofted, pick);
    if (o.released) figures.Add(b, mc().shotPlayed, o.hit, o.gap, mc().wideBall, mc().ballStatus);
  }
  figures.Print();
  EXPECT_GE(figures.nearBlade, 0.9f * figures.contacts) << "the ball turns away from the blade";
}

// A stroke played far too early comes down over the ball and inside its line: it rarely meets the ball,
// and straight balls go on to the stumps, where a timed stroke meets nearly all of them.
TEST_F(StadiumSoakTest, AStrokePlayedFarTooEarlyLetsTheBallThrough) {
  Rng pick(13);
  Tally timed, early;
  int bowled = 0;
  for (int ball = 0; ball < 40; ++ball) {
    const MixedBall b = DrawBall(pick);
    const bool tooEarly = ball % 2;
    const Outcome o = Deliver(true, b.code, false, pick, tooEarly ? -4.5f : 0);
    (tooEarly ? early : timed).Add(o.hit);
    bowled += tooEarly && mc().ballStatus == "bowled";
    TickUntil([&] { return mc().action != MatchAction::BallBowled; }, 10);
  }
  EXPECT_GT(timed.rate(), 0.75f);
  EXPECT_LT(early.rate(), timed.rate() / 3);
  EXPECT_GT(bowled, 0);
}

// The grounded toggle passes through the cancel-run call; with no run under way it calls nothing off, and
// the batsmen still run when he calls with the run key, on this ball and the next.
TEST_F(StadiumSoakTest, ChoosingGroundedShotsLeavesTheRunsOn) {
  BattingControls* panel = BattingControls::instance();
  ASSERT_NE(panel, nullptr);
  Rng pick(3);
  int hits = 0, runs = 0;
  for (int ball = 0; ball < 8; ++ball) {
    const MixedBall b = DrawBall(pick);
    panel->GroundedButtonClicked();
    if (!Deliver(true, b.code, false, pick).hit) continue;
    ++hits;
    engine.Get<InputSystem>().PushKeyDown(Key::D);
    runs += TickUntil([&] { return mc().nonStrikerStatus == "run"; }, 2);
    engine.Get<InputSystem>().PushKeyUp(Key::D);
    TickUntil([&] { return mc().action != MatchAction::BallHit; }, 30);
  }
  ASSERT_GT(hits, 2);
  EXPECT_EQ(runs, hits);
}

// A straight ball the striker does not play goes on to his pads or his stumps.
TEST_F(StadiumSoakTest, AnUnplayedBallMeetsPadsAndStumps) {
  Rng pick(11);
  int pads = 0, stumps = 0;
  for (int ball = 0; ball < 40; ++ball) {
    DrawBall(pick);
    mc().BowlNextBall("user", "computer");
    mc().StartBowling();
    ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 15));
    TickUntil([&] { return mc().ballStatus != "bowling" || mc().ball.transform->position().z > 12; }, 4);
    pads += mc().ballStatus == "onPads";
    stumps += mc().ballStatus == "bowled";
    TickUntil([&] { return mc().action != MatchAction::BallBowled; }, 10);
  }
  EXPECT_GT(pads + stumps, 0);
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// With the fielding crew of the stadium, every delivery ends in exactly one report to the rules.
TEST_F(StadiumSoakTest, EveryDeliveryEndsInOneReport) {
  CallLog rules;
  mc().rules = &rules;
  Rng pick(5);
  for (int ball = 0; ball < 12; ++ball) {
    const MixedBall b = DrawBall(pick);
    const size_t before = rules.reports.size();
    Deliver(b.userBats, b.code, b.lofted, pick);
    EXPECT_TRUE(TickUntil([&] { return rules.reports.size() > before; }, 60)) << "ball " << ball << " has no report";
    engine.Tick(60);
    EXPECT_EQ(rules.reports.size(), before + 1) << "ball " << ball;
  }
  mc().rules = nullptr;
}

}  // namespace
}  // namespace vc::test
