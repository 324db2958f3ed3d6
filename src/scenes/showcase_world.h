#pragma once
// The nets: a mown ground with a pitch, a skinned figure that plays its clips, a ball with a trail, a
// name on a shirt and a small second camera.

#include "platform/core/scene.h"

namespace vc {

void BuildShowcaseWorld(Scene& scene);

}  // namespace vc
