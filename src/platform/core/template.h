#pragma once
// Templates: ready-made object trees (a fielder, a hit effect) that are copied into a scene on demand.
// A template is a function that builds the tree; each copy is new and owned by the scene it lands in.

#include <functional>

#include "platform/core/engine.h"

namespace vc {

using Template = std::function<GameObject*(Scene& scene, Transform* parent)>;

// Builds a copy in the active scene under `parent` (or at the root); null when the template is empty or
// no scene is loaded.
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
  Scene* scene = Engine::current().scenes().active();
  if (!t || !scene) return nullptr;
  return t(*scene, parent);
}

// As above, placed at a world position and rotation.
inline GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr) {
  GameObject* o = Instantiate(t, parent);
  if (o) {
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
  }
  return o;
}

}  // namespace vc
