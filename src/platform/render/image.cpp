#include "platform/render/image.h"

#include <algorithm>

#include "platform/render/cairo_image.h"

#include "platform/core/log.h"

namespace vc {

// Cairo keeps 32-bit pixels premultiplied, in native byte order (B, G, R, A on little-endian machines).

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Log::Error("SavePng {}: empty image", path);
    return false;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.at(x, y);
      uint32_t a = p[3];
      row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) Log::Error("SavePng {}: {}", path, cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

Image LoadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Log::Error("LoadPng {}: {}", path, cairo_status_to_string(cairo_surface_status(s)));
    cairo_surface_destroy(s);
    return {};
  }
  Image out = ImageFromCairo(s);
  cairo_surface_destroy(s);
  return out;
}

Image ImageFromCairo(cairo_surface_t* s) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(s);
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t v = row[x];
      uint32_t a = alpha ? v >> 24 : 255;
      uint8_t* p = out.at(x, y);
      auto un = [a](uint32_t c) {
        return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
      };
      p[0] = un((v >> 16) & 0xff);
      p[1] = un((v >> 8) & 0xff);
      p[2] = un(v & 0xff);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

}  // namespace vc
