#pragma once
// Sprites: the pictures that UI images show. A sprite source gives the sprite to draw at a size and pixel
// scale, so that vector art and generated panels are drawn at the window's own resolution.

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace vc::ui {

struct Sprite {
  TexturePtr texture;       // null draws plain colour
  Rect region;              // texture pixels, origin at the top left; empty means the whole texture
  Vec4 border{0};           // 9-slice border in texture pixels: left, bottom, right, top
  float pixelsPerUnit = 1;  // texture pixels per canvas unit, for the border
  float outset = 0;         // canvas units the picture reaches past the rectangle on each side (a shadow)
};

class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // The sprite for `size` canvas units drawn at `pixelsPerUnit` window pixels per unit. The reference stays
  // valid until the next call.
  virtual const Sprite& Get(Vec2 size, float pixelsPerUnit) = 0;
  // Width over height of the picture itself; 0 when it has none of its own (a panel).
  virtual float aspect() const = 0;
};
using SpritePtr = std::shared_ptr<SpriteSource>;

// A fixed texture (a PNG, a rendered picture).
SpritePtr TextureSprite(TexturePtr texture, Rect region = {}, Vec4 border = Vec4(0), float pixelsPerUnit = 1);
// A PNG file; an empty sprite (logged) when it cannot be read.
SpritePtr PngSprite(const std::string& path, Vec4 border = Vec4(0));
// An SVG file, rasterised at the pixel size it is drawn at.
SpritePtr SvgSprite(const std::string& path);

// A rounded rectangle with a soft drop shadow, generated as a 9-slice picture for each pixel scale. The fill
// is white (the image's colour tints it) and the shadow black.
struct PanelShape {
  float radius = 24;          // corner radius, canvas units
  float shadow = 0;           // shadow blur, canvas units
  Vec2 shadowOffset{0, 0};    // canvas units, y up
  float shadowAlpha = 0.45f;  // 0..1
};
SpritePtr PanelSprite(PanelShape shape);
// The panel picture at `pixelsPerUnit`, for tests and tools.
Sprite MakePanel(const PanelShape& shape, float pixelsPerUnit);

}  // namespace vc::ui
