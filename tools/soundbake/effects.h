#pragma once
// The synthesised effects, each made whole from a seed: the same seed gives the same samples. Levels are
// set by the caller.

#include <cstdint>

#include "wave.h"

namespace vc::bake {

Sound BatOnBall(uint64_t seed);     // a sharp crack of willow on leather
Sound StumpsRattle(uint64_t seed);  // the ball into the stumps, bails flying
Sound BeatenBat(uint64_t seed);     // the ball past the edge into the gloves, and the crowd's groan
Sound CrowdBed(uint64_t seed);      // the stadium murmur; loops
Sound Cheer(uint64_t seed);
Sound BoundaryRoar(uint64_t seed);
Sound ButtonClick(uint64_t seed);
Sound CoinChime(uint64_t seed);

}  // namespace vc::bake
