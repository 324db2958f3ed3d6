#pragma once
// The toss coin: a gold disc with a dark-centred face (heads, on its +y side) and a pale one (tails, -y), in
// front of the toss view of the menu backdrop.

#include "platform/core/scene.h"

namespace vc {

// Builds the coin under `parent`, hidden; its local poses are the toss page's.
GameObject* BuildCoin(Scene& scene, Transform* parent);

}  // namespace vc
