#pragma once
// The bowler's type and the per-ball rules that follow from it and from the locked bowling inputs.
// Pure functions: the controller applies their results.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace vc {

// The bowler record's type code.
enum class BowlerStyle : int { Fast = 0, OffSpin = 1, LegSpin = 2, Medium = 3 };

// "fast", "spin" or "medium"; empty for a code outside 0 to 3.
std::string_view EngineBowlerType(int style);

// The spin type of a spinner (1 or 2), swapped for a left-arm bowler; empty for a pace bowler.
std::optional<int> SpinTypeFor(int style, std::string_view bowlerHand);

// The first bat collider's local scale: tight for the user on "hard", generous otherwise. `powerFactor`
// widens it only while the user's team bats.
Vec3 BatColliderScale(bool userBats, bool userBatting, bool hard, float powerFactor);

// What the locked inputs give the delivery.
struct DeliveryInputs {
  bool userBowls = false;
  std::string_view bowlerType;  // "fast", "medium" or "spin"
  int spinType = 2;             // 1 turns the other way
  int speed = 0;                // the locked speed, 1 to 10
  float angle = 0;              // the last locked spin angle
  float swing = 2;              // the swing selector, 0 to 4; 2 is straight
  float powerFactor = 0, controlFactor = 0;
  bool noTurn = false;  // the multiplayer mode bowls straight
};
struct DeliveryMotion {
  float bowlingSpeed = 0, spinValue = 0, swingValue = 0;
};
DeliveryMotion DeliveryMotionFor(const DeliveryInputs& in);

// A user's speed lock above this fill oversteps the crease.
inline constexpr float kNoBallMeterFill = 0.645f;

}  // namespace vc
