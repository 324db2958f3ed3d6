#pragma once
// Builds the shared screen pieces into a scene: the back key, the popup, the loading overlay, the
// validation message and the flags. Every scene with a screen calls it once while it is built.

#include "platform/core/scene.h"

namespace vc {

void BuildMenuShell(Scene& scene);

}  // namespace vc
