#pragma once
// Draws the UI's triangles over the frame: window pixels, y down, in list order, scissored per batch.

#include "platform/render/ui_draw.h"

namespace vc::gl {

// Draws into the currently bound framebuffer of `width` x `height` pixels. Depth testing is left off.
void DrawUi(const UiDrawList& list, int width, int height);

}  // namespace vc::gl
