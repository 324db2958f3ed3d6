#pragma once
// Pictures drawn with cairo (PNG files, vector art), read back as straight-alpha Images.

#include <cairo.h>

#include "platform/render/image.h"

namespace vc {

// Copies an image surface of format ARGB32 (premultiplied) or RGB24 into a straight-alpha Image.
Image ImageFromCairo(cairo_surface_t* surface);

}  // namespace vc
