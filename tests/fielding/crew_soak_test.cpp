// A few hundred random deliveries with the crew linked: every ball comes to rest and ends in exactly one
// report within bounded game time. VC_CREW_SOAK sets the number of balls; the kinds reached are printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "crew_fixture.h"
#include "engine/delivery/shot_direction.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace vc::test {
namespace {

// The order of the tests matters. A wicket comes first, so a run out off a no-ball is listed as a
// wicket, with its end taken from catcherID. The no-ball comes before the wide because both have
// validBall 0, and only the flag tells them apart.
std::string KindOf(const BallReport& r, bool noBall) {
  if (r.isWicket)
    return "wicket " + std::to_string(r.wicketType) + (r.wicketType == 4 ? " end " + std::to_string(r.catcherID) : "");
  if (noBall) return "no-ball";
  if (r.validBall == 0) return r.extraRun == 5 ? "wide to the rope" : "wide";
  if (r.extraRun == 4) return "byes";
  if (r.isBoundary) return std::to_string(r.runsScored) + " (boundary)";
  return std::to_string(r.runsScored);
}

struct CrewSoakTest : CrewTest {
  bool Finite() {
    auto finite = [](const MatchActor& a) {
      // An actor that is not set counts as standing at the origin, so it passes.
      const Vec3 p = a ? a.transform->position() : Vec3(0);
      return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    for (const MatchActor* a : {&mc().ball, &mc().batsman, &mc().runner, &mc().wicketKeeper, &mc().fielder10})
      if (!finite(*a)) return false;
    return std::all_of(mc().fielders.begin(), mc().fielders.end(), finite);
  }
};

TEST_F(CrewSoakTest, EveryRandomBallEndsInOneReport) {
  const char* env = std::getenv("VC_CREW_SOAK");
  const int n = env ? std::atoi(env) : 300;
  // A fixed seed of its own repeats the same choices on each run. Adding, removing or moving a
  // draw changes all the later balls.
  Rng pick(5);
  std::map<std::string, int> kinds;
  float longest = 0;  // game seconds from the release to the report
  int pads = 0, appeals = 0, stumpings = 0;
  const DifficultyMode modes[] = {DifficultyMode::easy, DifficultyMode::medium, DifficultyMode::hard};
  for (int ball = 0; ball < n; ++ball) {
    const bool userBats = pick.Range(0, 2) == 0;
    // The upper bound is left out for whole numbers: this gives 0 to 2, one for each mode, and the
    // shot code below runs from 1 to 8.
    GameController::difficultyMode = modes[pick.Range(0, 3)];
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
    if (pick.Range(0, 12) == 0) mc().overStepBall = true;
    links.canEdge = pick.Range(0, 4) == 0;
    // Read before the ball is played, because its outcome can grant or use up the free hit.
    const bool freeHit = mc().lineFreeHit;
    // Set by hand, since these balls are bowled without Start.
    reportsBefore = links.reports.size();
    ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 15)) << "ball " << ball;
    const float released = Time::time();
    // The z the ball must reach before the user swipes, well short of the 8.4 where staged shots
    // are met.
    const float swipeAt = pick.Range(-2.0f, 4.0f);
    const int code = pick.Range(1, 9);
    const bool lofted = pick.Range(0, 3) == 0;
    const bool runs = pick.Range(0, 2) == 0;
    bool swiped = false;
    const bool noBall = mc().overStepBall;
    // At 60 ticks a second this allows 120 game seconds, so a ball that never ends fails the count
    // below instead of hanging the test.
    for (int i = 0; i < 60 * 120 && links.reports.size() == reportsBefore; ++i) {
      if (userBats && !swiped && mc().ball.transform->position().z >= swipeAt) {
        mc().shotAngle = SectorMiddle(static_cast<ShotDirection>(code)) + pick.Range(-20.0f, 20.0f);
        mc().ShotSelected(lofted, code);
        swiped = true;
      }
      // One chance in 30 on each tick, about two calls a second once the ball is hit, at moments
      // that need not suit the batsmen.
      if (userBats && runs && mc().ballHitTheBall && pick.Range(0, 30) == 0) mc().takeRun = true;
      engine.Tick();
      // Checked after each tick, so the failure describes the crew at the moment a position first
      // goes bad.
      ASSERT_TRUE(Finite()) << "ball " << ball << ": a position is not a number: " << crew->Describe();
    }
    ASSERT_EQ(links.reports.size(), reportsBefore + 1) << "ball " << ball << " has no report: " << crew->Describe();
    longest = std::max(longest, Time::time() - released);
    // Tallied at the report, before the next ball is set up; these totals are printed and not
    // tested.
    pads += mc().ballStatus == "onPads";
    appeals += mc().lbwAppeal;
    stumpings += GameController::stumpingAttempted;
    // Time for a second report to arrive, which the repeated count would catch.
    TickUntil([] { return false; }, 3);
    ASSERT_EQ(links.reports.size(), reportsBefore + 1) << "ball " << ball << " has two reports: " << crew->Describe();
    // Free hits get entries of their own, such as "byes, free hit".
    ++kinds[KindOf(Report(), noBall) + (freeHit ? ", free hit" : "")];
  }
  std::printf("balls %d, longest %.1f s from the release to the report\n", n, longest);
  std::printf("off the pads %d, leg-before appeals %d, stumpings referred %d\n", pads, appeals, stumpings);
  for (const auto& [kind, count] : kinds) std::printf("  %-24s %d\n", kind.c_str(), count);
}

}  // namespace
}  // namespace vc::test
