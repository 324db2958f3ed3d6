/*
 * Measures how much of a camera's view height a group fills and returns the first level whose
 * threshold that share reaches, so levels need falling thresholds. The render world lists a group
 * only while it is enabled.
 */
#include "platform/render/lod_group.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/render_world.h"

namespace vc {

void LodGroup::OnEnable() { RenderWorld::current().Add(this); }
void LodGroup::OnDisable() { RenderWorld::current().Remove(this); }

float LodGroup::RelativeHeight(const Camera& camera) const {
  const Transform& t = transform();
  Vec3 s = glm::abs(t.lossyScale());
  float worldSize = size * std::max({s.x, s.y, s.z});
  float distance = glm::length(t.TransformPoint(localReferencePoint) - camera.transform().position());
  // At 10 units with a 60 degree field of view the view is about 11.5 units high, so a world size
  // of 2 gives about 0.17.
  float viewHeight = 2 * distance * std::tan(camera.fieldOfView * kDeg2Rad * 0.5f);
  return viewHeight > 1e-6f ? worldSize / viewHeight : 1.0f;
}

int LodGroup::SelectLevel(const Camera& camera, float bias) const {
  float h = RelativeHeight(camera) * bias;
  for (size_t i = 0; i < levels.size(); ++i)
    if (h >= levels[i].screenRelativeHeight) return static_cast<int>(i);
  return -1;
}

}  // namespace vc
