#pragma once
// Vector maths for the whole game. The world is left-handed, y up, in metres; Euler angles are in degrees
// and apply roll (z), then pitch (x), then yaw (y). Yaw 0 faces +z, yaw 90 faces +x, a positive pitch
// looks down. Angles read back in [0, 360).

#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.295776f;

// The rotation of Euler angles (x pitch, y yaw, z roll) in degrees.
Quat EulerToQuat(Vec3 degrees);
// The Euler angles of a rotation, each in [0, 360).
Vec3 QuatToEuler(Quat q);
// An angle wrapped into [0, 360).
float WrapAngle(float degrees);
// The rotation that looks along `forward` with `up` as near to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
// Linear interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
// Interpolates angles in degrees the short way round.
float LerpAngle(float a, float b, float t);
float Clamp01(float v);

// A colour from hexadecimal text, "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); false on bad text.
bool ColorFromHex(const char* text, Vec4& out);

// A half-line from `origin` along `direction` (of length 1).
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace vc
