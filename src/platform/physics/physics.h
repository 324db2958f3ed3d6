#pragma once
// Ray casts against colliders, layers and the layer matrix, and the step that moves rigid bodies.
//
// Ray casts are exact for the shapes of collider.h and see only colliders that are enabled on active
// objects whose layer is in the mask. A ray does not meet a collider it starts inside. The layer matrix
// records which pairs of layers ignore each other's contacts; ray casts do not consult it. Bodies move in
// the physics step, before the components' Update, after input.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vc {

inline constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t LayerBit(int layer) { return 1u << layer; }
constexpr uint32_t AllLayersBut(int layer) { return kAllLayers & ~LayerBit(layer); }

struct RaycastHit {
  Vec3 point;
  Vec3 normal;  // unit, out of the collider
  float distance;
  Collider* collider;
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class PhysicsWorld : public EngineSystem {
 public:
  int order() const override { return -50; }  // after input
  void BeforeUpdate() override;

  // The nearest hit along the ray within `maxDistance`; empty when nothing is met or `direction` is zero.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                    uint32_t layerMask = kAllLayers) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                     uint32_t layerMask = kAllLayers) const;

  // Layers 0 to 31; other numbers are ignored (and read as not ignoring).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  void Add(Collider& c) { colliders_.push_back(&c); }
  void Remove(Collider& c) { std::erase(colliders_, &c); }
  void Add(Rigidbody& b) { bodies_.push_back(&b); }
  void Remove(Rigidbody& b) { std::erase(bodies_, &b); }

 private:
  template <class F>
  void Cast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, F&& onHit) const;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  uint32_t ignore_[32] = {};
};

// The engine's physics world, for game code.
class Physics {
 public:
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                           uint32_t layerMask = kAllLayers) {
    return World().Raycast(origin, direction, maxDistance, layerMask);
  }
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                            uint32_t layerMask = kAllLayers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask);
  }
  static void IgnoreLayerCollision(int a, int b, bool ignore = true) { World().IgnoreLayerCollision(a, b, ignore); }
  static bool GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }

 private:
  static PhysicsWorld& World() { return Engine::current().Get<PhysicsWorld>(); }
};

}  // namespace vc
