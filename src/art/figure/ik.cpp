/*
 * Bends a two-bone limb by solving the triangle of its bones and its reach, and builds the
 * rotations that carry one direction and normal onto another.
 */
#include "art/figure/ik.h"

#include <algorithm>
#include <cmath>

namespace vc::art {
namespace {

// A unit vector across `dir` towards `towards`; any perpendicular when they are parallel.
Vec3 Across(Vec3 dir, Vec3 towards) {
  Vec3 side = towards - dir * glm::dot(towards, dir);
  if (glm::length(side) < 1e-6f) side = glm::cross(dir, std::fabs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
  return glm::normalize(side);
}

Mat4 Frame(Vec3 dir, Vec3 normal) {
  Vec3 d = glm::normalize(dir);
  Vec3 n = Across(d, normal);
  return Mat4(Vec4(d, 0), Vec4(n, 0), Vec4(glm::cross(d, n), 0), Vec4(0, 0, 0, 1));
}

}  // namespace

LimbSolution SolveLimb(Vec3 root, float upper, float lower, Vec3 target, Vec3 pole) {
  Vec3 toTarget = target - root;
  float reach = std::clamp(glm::length(toTarget), std::fabs(upper - lower) + 1e-3f, (upper + lower) * 0.9995f);
  Vec3 dir = glm::length(toTarget) > 1e-6f ? glm::normalize(toTarget) : Vec3(0, -1, 0);
  Vec3 side = Across(dir, pole - root);
  // The law of cosines gives the angle at the root between `dir` and the upper bone: lengths 0.4
  // and 0.4 with reach 0.4 give 0.5, or 60 degrees.
  float cosA = std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
  float sinA = std::sqrt(1 - cosA * cosA);
  return {root + (dir * cosA + side * sinA) * upper, root + dir * reach};
}

Quat FrameRotation(Vec3 dirFrom, Vec3 normalFrom, Vec3 dirTo, Vec3 normalTo) {
  // Both frames are orthonormal, so the transpose undoes the first before the second is applied.
  Mat4 m = Frame(dirTo, normalTo) * glm::transpose(Frame(dirFrom, normalFrom));
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace vc::art
