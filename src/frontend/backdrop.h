#pragma once
// The menu's live 3-D backdrop: the stadium seen from six slowly drifting viewpoints, one per menu stage
// (LiveEnvPanel order). Each viewpoint has "figureSpot" children where players in their kits stand.

#include <array>
#include <functional>
#include <string>

#include "platform/core/scene.h"

namespace vc {

// Puts a player in the kit of team `teamCode` at `spot` (facing its +z). Installed by the figure builder;
// while it is empty the spots stay empty and the backdrop shows the ground alone.
struct MenuFigures {
  MenuFigures() = delete;
  static inline std::function<void(GameObject& spot, const std::string& teamCode)> dress;
};

// Builds the ground and the six viewpoints, all inactive; the caller shows one at a time.
std::array<GameObject*, 6> BuildMenuBackdrop(Scene& scene);

}  // namespace vc
