#pragma once
// Colliders: shapes that ray casts can meet. Each follows its object's world transform (parents, bones and
// scale included) and belongs to its object's layer (0 to 31). A collider takes part while it is enabled
// and its object is active.
//
// Scale (the world length of each of the object's axes, parents included): a box takes any transform
// exactly (it becomes a parallelepiped); a sphere stays a sphere whose radius grows with the largest of
// the three scales; a capsule's radius grows with the larger of the two scales across its axis and its
// height with the scale along it (never shorter than its width).

#include <cstdint>
#include <optional>

#include "platform/core/object.h"

namespace vc {

// Where a ray enters a shape.
struct RayEntry {
  float distance;
  Vec3 normal;  // unit, in the world, pointing out of the shape
};

class Collider : public Component {
 public:
  Vec3 center{0};  // in the object's own space

  // Where the ray from `origin` along the unit `dir` enters this shape within `maxDistance`. A ray
  // that starts inside the shape does not meet it.
  virtual std::optional<RayEntry> Cast(Vec3 origin, Vec3 dir, float maxDistance) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  std::optional<RayEntry> Cast(Vec3 origin, Vec3 dir, float maxDistance) const override;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};  // edge lengths in the object's own space
  std::optional<RayEntry> Cast(Vec3 origin, Vec3 dir, float maxDistance) const override;
};

enum class Axis : uint8_t { x, y, z };

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  // end to end, the rounded ends included
  Axis direction = Axis::y;
  std::optional<RayEntry> Cast(Vec3 origin, Vec3 dir, float maxDistance) const override;
};

}  // namespace vc
