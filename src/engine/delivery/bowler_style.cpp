/*
 * Turns a bowler's type code and the locked inputs into collider scale, speed, spin and swing,
 * keeping no state between calls.
 */
#include "engine/delivery/bowler_style.h"

#include <cmath>

namespace vc {

std::string_view EngineBowlerType(int style) {
  switch (style) {
    case static_cast<int>(BowlerStyle::Fast): return "fast";
    case static_cast<int>(BowlerStyle::OffSpin):
    case static_cast<int>(BowlerStyle::LegSpin): return "spin";
    case static_cast<int>(BowlerStyle::Medium): return "medium";
    default: return "";
  }
}

std::optional<int> SpinTypeFor(int style, std::string_view bowlerHand) {
  if (style != static_cast<int>(BowlerStyle::OffSpin) && style != static_cast<int>(BowlerStyle::LegSpin))
    return std::nullopt;
  // 3 - style swaps 1 and 2.
  return bowlerHand == "left" ? 3 - style : style;
}

Vec3 BatColliderScale(bool userBats, bool userBatting, bool hard, float powerFactor) {
  // With powerFactor 0.2 and the user's team batting, a is 2: hard gives (2, 2.4, 2), otherwise
  // (4, 3, 4).
  const float a = 1 + (userBats ? 1.0f : 0.0f) * powerFactor * 5;
  if (userBatting && hard) return {a, 1.2f * a, a};
  return {2 * a, 1.5f * a, 2 * a};
}

DeliveryMotion DeliveryMotionFor(const DeliveryInputs& in) {
  const float u = in.userBowls ? 1.0f : 0.0f;
  const float k = in.userBowls ? 4 * (in.powerFactor + 1) : 4;
  const bool pace = in.bowlerType == "fast" || in.bowlerType == "medium";
  DeliveryMotion m;
  // Power raises the speed of a user's pace bowler only; for a spinner it raises the turn, through
  // k.
  m.bowlingSpeed = (in.userBowls && pace) ? (in.powerFactor + 1) * in.speed : static_cast<float>(in.speed);
  m.spinValue = std::fabs(in.angle) * 0.1f * k * (in.spinType == 1 ? -1 : 1);
  if (pace) {
    m.swingValue = (in.swing - 2) * 0.75f * (1 + u * in.controlFactor);
    // Swing replaces the spin and opposes it: selector 4 for the computer gives swing 1.5 and spin
    // -3.
    if (m.swingValue != 0) m.spinValue = -2 * m.swingValue;
  }
  if (in.noTurn) m.spinValue = m.swingValue = 0;
  return m;
}

}  // namespace vc
