#pragma once
// The demo's scene: a mown ground with a pitch, boxes, a swinging skinned figure, a ball with a trail, a
// label and a small second camera.

#include "platform/core/scene.h"

namespace vc::demo {

// With `broadcast`, the main camera stands where a match's broadcast camera does: far behind, zoomed in.
void BuildScene(Scene& scene, bool broadcast);

}  // namespace vc::demo
