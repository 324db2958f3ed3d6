/*
 * Moves the registered bodies once per tick and answers ray queries by testing the registered
 * colliders one after another. Both queries run through one private template, which normalises the
 * direction and filters the colliders, and differ only in the callback that keeps the hits. The
 * layer matrix stands apart: casts filter by mask alone.
 */
#include "platform/physics/physics.h"

#include <algorithm>

namespace vc {
namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

void PhysicsWorld::BeforeUpdate() {
  // The loop walks a copy, so it stays valid if bodies_ changes meanwhile; a ref that has become
  // null is skipped.
  std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
  float dt = Engine::current().deltaTime;
  for (auto& ref : bodies)
    if (Rigidbody* b = ref.get(); b && b->isActiveAndEnabled()) b->Step(dt);
}

template <class F>
void PhysicsWorld::Cast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, F&& onHit) const {
  float len = glm::length(direction);
  // Written as negations so that NaN is turned away too.
  if (!(len > 0) || !(maxDistance >= 0)) return;
  Vec3 dir = direction / len;
  for (Collider* c : colliders_) {
    int layer = c->gameObject().layer();
    if (!ValidLayer(layer) || !(layerMask & LayerBit(layer)) || !c->isActiveAndEnabled()) continue;
    if (auto entry = c->Cast(origin, dir, maxDistance))
      onHit(RaycastHit{origin + dir * entry->distance, entry->normal, entry->distance, c});
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask) const {
  std::optional<RaycastHit> nearest;
  Cast(origin, direction, maxDistance, layerMask, [&](const RaycastHit& h) {
    // On equal distances the collider registered first wins, as it does in the stable sort of
    // RaycastAll.
    if (!nearest || h.distance < nearest->distance) nearest = h;
  });
  return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  Cast(origin, direction, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  if (ignore) {
    // Both rows change together, so the order of the arguments never matters: layers 3 and 5 set
    // bit 5 of row 3 and bit 3 of row 5.
    ignore_[a] |= LayerBit(b);
    ignore_[b] |= LayerBit(a);
  } else {
    ignore_[a] &= ~LayerBit(b);
    ignore_[b] &= ~LayerBit(a);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && (ignore_[a] & LayerBit(b));
}

}  // namespace vc
