#pragma once
// Text rasterised with SDL_ttf. Needs no window: the font library starts on its own.

#include <memory>

#include "platform/render/text.h"

namespace vc {

// A rasteriser over SDL_ttf; null (and logged) when the font library cannot start. Fonts are found by
// FontPath and opened once per pixel size; the most recently used few dozen stay open.
std::unique_ptr<TextRasterizer> MakeTtfText();

}  // namespace vc
