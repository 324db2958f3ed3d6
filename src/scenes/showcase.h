#pragma once
// The nets: the ground with a batsman who plays a stroke when asked, and a panel to ask him and to change
// how finely the picture is drawn. The game opens here until its real scenes are in.

#include "platform/core/scene.h"

namespace vc {

void BuildShowcase(Scene& scene);

}  // namespace vc
