#pragma once
// UI images: a sprite (or plain colour) drawn simple, 9-sliced or partly filled.

#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace vc::ui {

enum class ImageType { simple, sliced, filled };
enum class FillMethod { horizontal, vertical, radial360 };
// Horizontal fills start at the left or right, vertical ones at the bottom or top; radial ones at any side.
enum class FillOrigin { bottom, right, top, left };

class Image : public Graphic {
 public:
  SpritePtr sprite;  // null draws plain colour
  ImageType type = ImageType::simple;
  FillMethod fillMethod = FillMethod::horizontal;
  FillOrigin fillOrigin = FillOrigin::left;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1
  // Keeps the sprite's own aspect inside the rectangle (simple and filled images).
  bool preserveAspect = false;
  // Darkens the colour toward the bottom edge by this fraction (0..1).
  float gradient = 0;

  void Populate(UiMesh& mesh, const UiNode& node) override;

 private:
  void Simple(UiMesh& mesh, const Sprite& s, Rect r, Vec4 color) const;
  void Sliced(UiMesh& mesh, const Sprite& s, Rect r, Vec4 color) const;
  void Filled(UiMesh& mesh, const Sprite& s, Rect r, Vec4 color) const;
  Vec4 Shade(Vec4 color, Rect r, float y) const;
};

// The filled part of `rect` as a convex polygon; for radial fills the first point is the centre. Empty when
// nothing is filled. Radial angles are measured in the rectangle's own proportions, so a quarter fills a
// quarter of it.
std::vector<Vec2> FillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount, Rect rect);

}  // namespace vc::ui
