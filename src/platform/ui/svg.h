#pragma once
// Vector art from SVG files, rasterised for the size it is shown at.

#include <string>

#include "platform/render/image.h"

namespace vc::ui {

// The SVG file fitted into `width` x `height` pixels, its aspect kept and centred, straight alpha. An empty
// image (and a log line) when the file cannot be read or drawn.
vc::Image RasterizeSvg(const std::string& path, int width, int height);
// The drawing's own size in its units; (0, 0) when the file cannot be read.
Vec2 SvgSize(const std::string& path);
// RasterizeSvg as a texture, shared and kept for the most recent few dozen (path, size) pairs.
TexturePtr SvgTexture(const std::string& path, int width, int height);

}  // namespace vc::ui
