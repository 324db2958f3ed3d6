/*
 * Reverses and normalises the sun's direction, taking a near-zero one as sunlight from straight
 * overhead.
 */
#include "platform/render/render_settings.h"

namespace vc {

Vec3 RenderSettings::sunTowards() const {
  float len = glm::length(sunDirection);
  return len > 1e-6f ? -sunDirection / len : Vec3(0, 1, 0);
}

}  // namespace vc
