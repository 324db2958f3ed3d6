#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"

namespace vc {
namespace {

// The ray's entry into a sphere; empty when it misses or starts inside.
std::optional<float> EnterSphere(Vec3 origin, Vec3 dir, Vec3 centre, float radius) {
  Vec3 oc = origin - centre;
  float c = glm::dot(oc, oc) - radius * radius;
  if (c < 0) return std::nullopt;
  float b = glm::dot(oc, dir);
  float disc = b * b - c;
  if (disc < 0 || b > 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

// The world lengths of the object's unit axes: its scale, parents included.
Vec3 AxisScales(const Mat4& m) { return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))}; }

// False when the ray passes the sphere around a shape at more than its radius (a cheap first test).
bool MayMeet(Vec3 origin, Vec3 dir, float maxDistance, Vec3 centre, float radius) {
  float along = std::clamp(glm::dot(centre - origin, dir), 0.0f, maxDistance);
  Vec3 gap = origin + dir * along - centre;
  return glm::dot(gap, gap) <= radius * radius;
}

// The point of segment [a, b] nearest to p, as a fraction along it.
float NearestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  return len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void Collider::OnEnable() { Engine::current().Get<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Engine::current().Get<PhysicsWorld>().Remove(*this); }

std::optional<RayEntry> SphereCollider::Cast(Vec3 origin, Vec3 dir, float maxDistance) const {
  const Mat4& m = transform().localToWorld();
  Vec3 s = AxisScales(m);
  float r = radius * std::max({s.x, s.y, s.z});
  Vec3 c(m * Vec4(center, 1));
  std::optional<float> t = EnterSphere(origin, dir, c, r);
  if (!t || *t > maxDistance || r <= 0) return std::nullopt;
  return RayEntry{*t, glm::normalize(origin + dir * *t - c)};
}

std::optional<RayEntry> BoxCollider::Cast(Vec3 origin, Vec3 dir, float maxDistance) const {
  // In the box's own space the ray keeps its parameter, so the slabs give world distances directly.
  const Mat4& toWorld = transform().localToWorld();
  Vec3 half = glm::abs(size) * 0.5f, s = AxisScales(toWorld);
  if (!MayMeet(origin, dir, maxDistance, Vec3(toWorld * Vec4(center, 1)), glm::dot(half, s))) return std::nullopt;
  if (std::fabs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return std::nullopt;
  Mat4 toLocal = glm::inverse(toWorld);
  Vec3 o = Vec3(toLocal * Vec4(origin, 1)) - center, d = Vec3(toLocal * Vec4(dir, 0));
  float enter = -INFINITY, exit = INFINITY;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) enter = t0, face = i;
    exit = std::min(exit, t1);
  }
  if (face < 0 || enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
  Vec3 n(0);
  n[face] = d[face] > 0 ? -1.0f : 1.0f;
  return RayEntry{enter, glm::normalize(glm::transpose(glm::mat3(toLocal)) * n)};
}

std::optional<RayEntry> CapsuleCollider::Cast(Vec3 origin, Vec3 dir, float maxDistance) const {
  const Mat4& m = transform().localToWorld();
  Vec3 s = AxisScales(m);
  int axis = static_cast<int>(direction);
  float r = radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float half = std::max(height * 0.5f * s[axis], r);
  Vec3 mid(m * Vec4(center, 1));
  if (r <= 0 || s[axis] <= 0 || !MayMeet(origin, dir, maxDistance, mid, half)) return std::nullopt;
  Vec3 along = Vec3(m[axis]) / s[axis];
  Vec3 a = mid - along * (half - r), b = mid + along * (half - r);
  if (glm::length(origin - glm::mix(a, b, NearestOnSegment(origin, a, b))) < r) return std::nullopt;

  // Outside every piece, the capsule's entry is the first entry into its two end spheres or its side.
  float best = INFINITY;
  if (auto ta = EnterSphere(origin, dir, a, r)) best = std::min(best, *ta);
  if (auto tb = EnterSphere(origin, dir, b, r)) best = std::min(best, *tb);
  Vec3 oa = origin - a;
  Vec3 dPerp = dir - along * glm::dot(dir, along), oPerp = oa - along * glm::dot(oa, along);
  float qa = glm::dot(dPerp, dPerp), qb = glm::dot(dPerp, oPerp), qc = glm::dot(oPerp, oPerp) - r * r;
  if (qa > 1e-12f && qb * qb - qa * qc >= 0) {
    float side = (-qb - std::sqrt(qb * qb - qa * qc)) / qa;
    float at = glm::dot(oa + dir * side, along);
    if (side >= 0 && at >= 0 && at <= 2 * (half - r)) best = std::min(best, side);
  }
  if (std::isinf(best) || best > maxDistance) return std::nullopt;
  Vec3 p = origin + dir * best;
  return RayEntry{best, glm::normalize(p - glm::mix(a, b, NearestOnSegment(p, a, b)))};
}

}  // namespace vc
