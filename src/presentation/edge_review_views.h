#pragma once
// The edge review's two broadcast views, drawn as pictures: the stump microphone's trace around the
// contact, and the heat camera's view of the bat with the spot a touch leaves on it.
//
// The trace runs on the cut-scene's own clock: 0 is where the ball enters the hitting zone, 0.5 its
// passing of the bat and 1 its leaving; the picture shows a window of `kTraceWindow` of that clock with
// `now` under the cursor in its middle. An edge is a sharp burst at 0.5; otherwise the line only carries
// the ground's hum. Both pictures are pure functions of their arguments, so a replay draws them alike.

#include <cstdint>

#include "platform/render/image.h"

namespace vc {

constexpr float kTraceWindow = 0.8f;

// The trace's height at `t` on the cut-scene clock, as a fraction of the half height (0 to 1); the hum
// is drawn from `seed`.
float EdgeTraceLevel(float t, bool edged, uint32_t seed);

// Draws the trace window into `image` (its size is kept): a dark strip with a faint grid, the trace up
// to `now` and the cursor at its middle.
void DrawEdgeTrace(Image& image, float now, bool edged, uint32_t seed);

// The heat camera's picture of the striker's bat side-on, `width` x `height`: cool blade, warm gloves,
// and when `spot` is above 0 a white-hot mark of that strength on the blade's edge at `spotHeight`
// (0 the toe, 1 the shoulder).
Image DrawHotSpot(int width, int height, float spot, float spotHeight);

}  // namespace vc
