#pragma once
// The bare match stage with the real fielding crew linked in: deliveries bowled through the engine, and
// shots staged at the bat with a chosen direction, pace and carry, so that each kind of ball result can
// be reached on purpose.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "../engine/engine_fixture.h"
#include "engine/fielding/ball_report.h"
#include "engine/fielding/match_fielding_crew.h"

namespace vc {
inline void PrintTo(const BallReport& r, std::ostream* os) {
  *os << "{valid " << r.validBall << " count " << r.canCountBall << " runs " << r.runsScored << " extras " << r.extraRun
      << " wicket " << r.isWicket << " type " << r.wicketType << " catcher " << r.catcherID << " out " << r.batsmanOut
      << " boundary " << r.isBoundary << "}";
}
}  // namespace vc

namespace vc::test {

// The spot at `spotZ` on the straight line from the release (over the wicket, right arm) through x at
// `crossZ`.
inline Vec3 Aim(float x, float crossZ, float spotZ) {
  const Vec2 release{0.91f, -8.8f};
  const float t = (spotZ - release.y) / (crossZ - release.y);
  return {release.x + (x - release.x) * t, 0.01f, spotZ};
}

struct Shot {
  float angle = 270;  // the direction of the hit, 0 square on the leg side, 270 straight back
  float speed = 20;
  float carry = 10;  // to the first bounce
  float height = 2;  // the top of the arc
  bool lofted = false;
  bool edge = false;  // an edge that carries to the keeper
  const char* played = "bt6CoverDrive";
};

class CrewTest : public EngineTest {
 protected:
  CrewTest() {
    GameController::matchType = "oneday";
    crew = std::make_unique<MatchFieldingCrew>(mc());
    crew->SetTimeBetweenBalls(0.5f);
    mc().fielding = crew.get();
    engine.Tick();
  }
  ~CrewTest() override { mc().fielding = nullptr; }

  // Starts a ball: the user bowls to the computer when `userBowls`, else the computer to the user, at
  // `spot` when given. Ticks to the release.
  void Start(bool userBowls, int bowlerType = 0, std::optional<Vec3> spot = {});
  // The ball is met at the bat and goes as `shot` says: the engine's contact, staged.
  void Hit(const Shot& shot);
  // Ticks until the ball's report arrives (false when none comes within `seconds`), then on for `after`
  // seconds, in which no second one may come.
  bool Decided(float seconds = 40, float after = 3);
  const BallReport& Report() const { return links.reports.back(); }
  // The ball had exactly one report, and it is `expected`; a run-out's batsman is whoever was nearer the
  // broken wicket.
  void ExpectReport(BallReport expected, const std::string& what = "");
  // Moves fielder `k` onto the line of a hit of `angle` at `distance` from the striker's crease.
  void PlaceOnLine(int k, float angle, float distance, float aside = 0);
  // Every fielder stands well away from the line of a hit of `angle`.
  void ClearLine(float angle);
  // Ticks until the ball is decided as `Decided` does, calling runs until `runs` have been started;
  // `watch` runs after each tick until then.
  bool DecidedRunning(int runs, float seconds = 40, const std::function<void()>& watch = {});

  std::unique_ptr<MatchFieldingCrew> crew;
  size_t reportsBefore = 0;
};

}  // namespace vc::test
