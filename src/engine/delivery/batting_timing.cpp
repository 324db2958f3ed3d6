/*
 * Turns the ball's position into a needle value and the needle into a timing band with its effect
 * on the shot. The perfect band's size comes from the striker's ability and the difficulty. The
 * functions keep no state, so the caller passes in the previous effect.
 */
#include "engine/delivery/batting_timing.h"

#include <algorithm>
#include <cmath>

namespace vc {

std::string_view BandLabel(BattingTimingBand band) {
  switch (band) {
    case BattingTimingBand::Perfect: return "PERFECT";
    case BattingTimingBand::TooEarly: return "TOO EARLY";
    case BattingTimingBand::Early: return "EARLY";
    case BattingTimingBand::NiceTry: return "NICE TRY";
    case BattingTimingBand::TooLate: return "TOO LATE";
    case BattingTimingBand::Late: return "LATE";
    case BattingTimingBand::Good: return "GOOD";
  }
  return "";
}

TimingEffect TimingFor(float m, int p, const TimingEffect& previous) {
  using B = BattingTimingBand;
  TimingEffect e = previous;
  // A speed or carry of 0 means keep the previous multiplier.
  auto set = [&](B band, bool perfect, bool mistimed, float speed, float carry) {
    e.band = band;
    e.perfectShot = perfect;
    e.mistimedShot = mistimed;
    if (speed > 0) e.horizontalSpeedMultiplier = speed;
    if (carry > 0) e.firstBounceMultiplier = carry;
  };
  constexpr float kKeep = 0;
  // The order matters, as each test relies on the earlier ones having failed. With p at 5, a
  // needle of -20 is NiceTry but 20 is Good, and -30 exactly is still NiceTry.
  if (std::fabs(m) <= p)
    set(B::Perfect, true, false, 1.2f, kKeep);
  else if (m < -kWayOffNeedle)
    set(B::TooEarly, false, true, 0.9f, 0.7f);
  else if (m < -kOffNeedle)
    set(B::Early, false, true, 0.95f, 0.9f);
  else if (m < -p)
    set(B::NiceTry, false, false, 1, 1);
  else if (m > kWayOffNeedle)
    set(B::TooLate, false, true, 0.9f, 0.7f);
  else if (m > kOffNeedle)
    set(B::Late, false, true, 0.95f, 0.9f);
  else
    set(B::Good, false, true, kKeep, 1);
  return e;
}

float NeedleFor(float ballZ) { return std::clamp(ballZ / 5 * 100, -100.0f, 100.0f); }

float BattingAbility(int rank, int striker) {
  if (striker < 4) return 70.0f - rank;
  if (striker <= 6) return 60.0f - rank;
  return 55.0f - rank;
}

PerfectBand PerfectBandFor(float ability, DifficultyMode difficulty) {
  const float x = std::max(ability, 30.0f);
  const float a = difficulty == DifficultyMode::hard ? 0.002f : difficulty == DifficultyMode::medium ? 0.003f : 0.004f;
  const float w = x * a;
  // The small subtraction stops rounding error from adding a unit: ability 50 on medium gives
  // 0.15, then 3, and not 4. Ability 70 gives 4.2, so 5. The floor of 2.5 makes 3 the least
  // half-width.
  return {w, static_cast<int>(std::ceil(std::max(20 * w, 2.5f) - 1e-4f))};
}

}  // namespace vc
