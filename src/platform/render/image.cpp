/*
 * Writes and reads PNG files through cairo, converting between the straight RGBA bytes of Image
 * and cairo's premultiplied words. Both directions step from row to row by cairo's stride, which
 * can be larger than four bytes per pixel times the width. A failed read or write is logged and
 * reported through the return value.
 */
#include "platform/render/image.h"

#include <cairo.h>

#include <algorithm>

#include "platform/core/log.h"

namespace vc {

// Cairo's ARGB32 pixels are native-endian 32-bit words (A in the top byte) with premultiplied colour.

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Log::Error("cannot save {}: the picture is empty", path);
    return false;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.at(x, y);
      uint32_t a = p[3];
      // Rounds to the nearest: 200 at alpha 128 is stored as 100.
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
  }
  // Cairo has to be told that its pixels were changed directly before it uses the surface again.
  cairo_surface_mark_dirty(s);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) Log::Error("cannot save {}: {}", path, cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

Image LoadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface that carries the error, not null, so the status is what
  // must be tested.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Log::Error("cannot read {}: {}", path, cairo_status_to_string(cairo_surface_status(s)));
    cairo_surface_destroy(s);
    return {};
  }
  cairo_surface_flush(s);
  Image out(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  // RGB24 leaves the top byte unused, so alpha becomes 255, which also makes the division below
  // return each colour unchanged.
  bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < out.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < out.width; ++x) {
      uint32_t v = row[x];
      uint32_t a = alpha ? v >> 24 : 255;
      // Undoes the premultiplication with rounding: 100 at alpha 128 gives 199, so a saved 200 can
      // come back one lower. Alpha 0 yields black, since the colour is lost, and the cap holds
      // back a colour larger than its alpha.
      auto straight = [a](uint32_t c) { return a ? static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0; };
      uint8_t* p = out.at(x, y);
      p[0] = straight(v >> 16 & 0xff);
      p[1] = straight(v >> 8 & 0xff);
      p[2] = straight(v & 0xff);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  cairo_surface_destroy(s);
  return out;
}

}  // namespace vc
