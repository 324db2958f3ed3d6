#pragma once
// The one skeleton that every player shares. Its rest pose stands 1.8 m tall, facing +z, arms hanging
// straight at the sides, legs straight under the hips; every bone's rest rotation is the identity, so a
// bone's local position is the offset from its parent's joint in the rest pose. The right side is +x.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace vc::art {

enum class Bone : uint8_t {
  pelvis,
  spine,
  chest,
  neck,
  head,
  clavicleL,
  upperArmL,
  foreArmL,
  handL,
  clavicleR,
  upperArmR,
  foreArmR,
  handR,
  thighL,
  shinL,
  footL,
  thighR,
  shinR,
  footR,
  bat,
  count
};

inline constexpr int kBoneCount = static_cast<int>(Bone::count);

struct BoneInfo {
  const char* name;
  Bone parent;  // the pelvis names itself: it hangs from the figure's object
  Vec3 rest;    // the joint in the figure's space at rest
};

const BoneInfo& Info(Bone b);
inline int Index(Bone b) { return static_cast<int>(b); }
// The bone of that name; Bone::count when there is none.
Bone BoneByName(std::string_view name);
// The path below the figure's object, as clip channels name it ("pelvis/spine/chest").
std::string BonePath(Bone b);
// The bone on the other side (upperArmL <-> upperArmR); middle bones are their own mirror.
Bone Mirror(Bone b);

// Lengths of the rest pose that poses and tests rely on.
inline constexpr float kHeight = 1.8f;
inline constexpr float kHeadHeight = kHeight / 7.5f;
// Where the bat's handle starts below the bat bone, and how long the handle and the whole bat are.
inline constexpr float kHandleLength = 0.28f;
inline constexpr float kBatLength = 0.965f;
// Along the handle from its top: the top hand's palm and the bottom hand's.
inline constexpr float kTopHandOnHandle = 0.06f;
inline constexpr float kBottomHandOnHandle = 0.16f;
// From the wrist joint along the hand to the middle of the palm.
inline constexpr float kPalmReach = 0.075f;

}  // namespace vc::art
