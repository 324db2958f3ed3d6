#pragma once
// The demo's scene: a mown ground with a pitch, boxes, a swinging skinned figure, a ball with a trail, a
// label and a small second camera.

#include "platform/core/scene.h"

namespace vc::demo {

void BuildScene(Scene& scene);

}  // namespace vc::demo
