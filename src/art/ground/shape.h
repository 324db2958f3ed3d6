#pragma once
// The stadium's plan and section, shared by the builders and by the baked shade: radii from the centre of
// the ground in metres, bearings in degrees of yaw (0 towards +z, 90 towards +x).

#include "platform/core/math.h"

namespace vc::art {

inline constexpr float kRopeRadius = 70;
inline constexpr float kBoardRadius = 71.5f;
inline constexpr float kBoardHeight = 1.5f;
inline constexpr float kInnerRing = 27.43f;  // thirty yards

// The section of the stands from the front wall to the back wall.
inline constexpr float kStandFront = 80, kLowerTop = 96, kUpperFront = 98, kStandBack = 114, kRoofBack = 118;
inline constexpr float kFrontWall = 1.6f, kLowerHeight = 13, kUpperBase = 17, kUpperHeight = 33, kRoofHeight = 39;
inline constexpr float kRoofFront = 92;

// The pavilion (big screen, players' entrance) stands in the gap of the stands round bearing 270.
inline constexpr float kPavilionBearing = 270, kPavilionHalfWidth = 16;

// Degrees of yaw of a point's bearing from the centre, in [0, 360).
float Bearing(Vec3 p);
bool InPavilionGap(float bearing);
// The height of the stands' top surface (seats or roof) at a radius; 0 outside them.
float StandHeight(float radius);
// 1 in full sun, lower where the stands or the roof stand between a point and the sun `towards`.
float SunLight(Vec3 p, Vec3 towards);

}  // namespace vc::art
