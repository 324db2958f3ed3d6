#pragma once
// The match of the "Stadium" scene put together: the match rules with the computer's field planner, the
// in-match screens, the replays and reviews (with the big screen of the ground) and the result screens,
// linked to the match engine, its bowling and batting controls, the cameras and their presentation link,
// which the stadium has already built. Links whose owners are not in the
// game yet stay unset; the rules skip them and end those steps on the next tick.
//
// Without a match engine in the scene it adds nothing. Throws std::runtime_error (or ui::UiError) naming
// the file when a layout is broken.

#include "platform/core/scene.h"

namespace vc {

namespace art {
struct Ground;
}

void WireMatch(Scene& scene, const art::Ground& ground);

}  // namespace vc
