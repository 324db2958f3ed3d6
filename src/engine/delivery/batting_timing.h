#pragma once
// The timing of a shot: the needle that follows the ball from release to the striker's commitment, the
// band it stands in then, and the width of the perfect band from the striker's ability and the difficulty.

#include <string_view>

#include "state/game_controller.h"

namespace vc {

enum class BattingTimingBand { Perfect, TooEarly, Early, NiceTry, TooLate, Late, Good };

// The needle's distance from the middle past which a stroke is early or late, and too early or too late.
constexpr float kOffNeedle = 30, kWayOffNeedle = 65;

// "PERFECT", "TOO EARLY", "EARLY", "NICE TRY", "TOO LATE", "LATE", "GOOD".
std::string_view BandLabel(BattingTimingBand band);

// What a band does to the batted ball; a band that leaves a multiplier unchanged keeps `previous`'s.
struct TimingEffect {
  BattingTimingBand band = BattingTimingBand::NiceTry;
  bool perfectShot = false, mistimedShot = false;
  float horizontalSpeedMultiplier = 1, firstBounceMultiplier = 1;
};
TimingEffect TimingFor(float needle, int perfectHalfWidth, const TimingEffect& previous);

// The needle for the ball's z: 20 units a metre, 0 at mid-pitch, within -100 to 100.
float NeedleFor(float ballZ);

// The striker's ability from his team's rank and his place in the order (from 0).
float BattingAbility(int teamRank, int strikerIndex);

// The perfect band: its width as a scale of the meter's region, and its half-width in needle units.
struct PerfectBand {
  float width = 0;
  int halfWidth = 0;
};
PerfectBand PerfectBandFor(float ability, DifficultyMode difficulty);

}  // namespace vc
