#pragma once
// The scenes of the front end: the boot splash, the preloader with its install notice, and the menu.

#include "platform/core/scene.h"

namespace vc {

void BuildAdsGame(Scene& scene);
void BuildPreloader(Scene& scene);
void BuildMainMenu(Scene& scene);

}  // namespace vc
