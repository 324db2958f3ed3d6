/*
 * Reads SVG files through librsvg, draws them with Cairo and keeps the resulting textures. SvgSize
 * and RasterizeSvg open the file afresh on each call and release the handle themselves. SvgTexture
 * puts a cache of 48 entries, keyed by path and pixel size, in front of RasterizeSvg.
 */
#include "platform/ui/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>

#include "platform/core/log.h"
#include "platform/render/cairo_image.h"

namespace vc::ui {
namespace {

// The handle of an SVG file; null (and logged) on failure.
RsvgHandle* Open(const std::string& path) {
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!h) {
    Log::Error("SVG {} cannot be read: {}", path, error ? error->message : "unknown error");
    if (error) g_error_free(error);
  }
  return h;
}

Vec2 SizeOf(RsvgHandle* h) {
  gdouble w = 0, ht = 0;
  // This fails when the document's width and height cannot be turned into pixels by themselves,
  // and the extent of the drawn content is used instead.
  if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &ht)) return {float(w), float(ht)};
  RsvgRectangle ink{}, logical{};
  if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr))
    return {float(logical.width), float(logical.height)};
  return {0, 0};
}

}  // namespace

Vec2 SvgSize(const std::string& path) {
  RsvgHandle* h = Open(path);
  if (!h) return {0, 0};
  Vec2 size = SizeOf(h);
  g_object_unref(h);
  return size;
}

vc::Image RasterizeSvg(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  RsvgHandle* h = Open(path);
  if (!h) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* error = nullptr;
  bool ok = rsvg_handle_render_document(h, cr, &viewport, &error);
  if (!ok) {
    Log::Error("SVG {} cannot be drawn: {}", path, error ? error->message : "unknown error");
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  // The pixels have to be taken before the surface is destroyed below.
  vc::Image out = ok ? ImageFromCairo(surface) : vc::Image();
  cairo_surface_destroy(surface);
  g_object_unref(h);
  return out;
}

TexturePtr SvgTexture(const std::string& path, int width, int height) {
  using Key = std::tuple<std::string, int, int>;
  static std::map<Key, TexturePtr> cache;
  // Holds the same keys as `cache`, the most recently used first, so the back is the one to drop.
  static std::list<Key> order;
  constexpr size_t kKept = 48;
  Key key{path, width, height};
  if (auto it = cache.find(key); it != cache.end()) {
    // A hit moves its key to the front; the search is linear but covers at most 48 keys.
    order.remove(key);
    order.push_front(key);
    return it->second;
  }
  // A file that fails is remembered too, so that it is logged once.
  vc::Image image = RasterizeSvg(path, width, height);
  TexturePtr texture = image.empty() ? nullptr : std::make_shared<Texture>(std::move(image), TextureFilter::linear);
  if (order.size() >= kKept) {
    // Only the cache's share of the texture goes; a sprite that still holds it keeps it alive.
    cache.erase(order.back());
    order.pop_back();
  }
  cache[key] = texture;
  order.push_front(key);
  return texture;
}

}  // namespace vc::ui
