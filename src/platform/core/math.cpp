/*
 * Builds rotations and reads them back as Euler angles, steps and blends values and angles, and
 * parses hexadecimal colours. Degenerate input, such as a zero direction or a vertical pitch, gets
 * a defined result in place of NaN.
 */
#include "platform/core/math.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vc {

Quat EulerToQuat(Vec3 degrees) {
  Vec3 r = degrees * kDeg2Rad;
  Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // In float, a tiny negative remainder such as -0.000001 plus 360 rounds to 360 itself, which has
  // to become 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 QuatToEuler(Quat q) {
  // For R = Ry * Rx * Rz the element m[2][1] (column 2, row 1) is -sin(pitch).
  Mat4 m = glm::mat4_cast(glm::normalize(q));
  float sp = -m[2][1];
  // Rounding can push the sine just past 1, where asin returns NaN.
  sp = std::fmax(-1.0f, std::fmin(1.0f, sp));
  float pitch = std::asin(sp);
  float yaw, roll;
  // Past about 89.2 degrees of pitch its cosine nears zero, and with it both arguments of each
  // atan2 here.
  if (std::fabs(sp) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {WrapAngle(pitch * kRad2Deg), WrapAngle(yaw * kRad2Deg), WrapAngle(roll * kRad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // With up along forward the cross product vanishes, so z stands in for up; if forward lies along
  // z too, x becomes the right axis.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  return glm::normalize(glm::quat_cast(basis));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The second test keeps a zero length out of the division below, even when maxDelta is negative.
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float LerpAngle(float a, float b, float t) {
  // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360: the result is
  // not wrapped.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * Clamp01(t);
}

bool ColorFromHex(const char* text, Vec4& out) {
  if (text == nullptr) return false;
  if (*text == '#') ++text;
  size_t n = std::strlen(text);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    char pair[3] = {text[2 * i], text[2 * i + 1], 0};
    char* end = nullptr;
    long c = std::strtol(pair, &end, 16);
    if (end != pair + 2) return false;
    v[i] = static_cast<unsigned>(c);
  }
  out = Vec4(v[0], v[1], v[2], v[3]) / 255.0f;
  return true;
}

}  // namespace vc
