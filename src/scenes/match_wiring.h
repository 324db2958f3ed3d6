#pragma once
// The match of the "Stadium" scene put together: the match rules, the fielding crew and the computer's
// field planner, the in-match screens, the cameras with the intro and the walks, and the result screens,
// each linked to its neighbours
// as the delivery engine and the rules expect. Links whose owners are not in the game yet stay unset; the
// rules skip them and end those steps on the next tick.
//
// Called once the ground, the cast and the match engine are in the scene. The crew and the figures' art
// that the cameras dress the players from live on one object of the scene and go with it. Throws
// std::runtime_error (or ui::UiError) naming the file when a table or a layout is broken.

#include "platform/core/scene.h"

namespace vc {

class MatchController;

void WireMatch(Scene& scene, MatchController& mc);

}  // namespace vc
