#pragma once
// The nets: the stadium with a batsman who plays his clips, a keeper, a bowler, an umpire and two slips,
// a ball with a trail and the ground's top-down view in a small window.

#include "platform/core/scene.h"

namespace vc {

// Returns the batsman, or null when the players could not be made (logged).
GameObject* BuildShowcaseWorld(Scene& scene);

}  // namespace vc
