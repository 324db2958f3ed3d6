#pragma once
// Text on a figure (a name and number on a shirt): the text rasterised by Text() into a texture and drawn on
// a quad in the object's x-y plane, read from its -z side (a camera looking along the object's +z). Under a
// negative scale the letters are flipped back so that they stay readable. Nothing is drawn while no text
// rasteriser is set or the text is empty. The default material is lit and cuts away the space round the
// letters; set another in `materials` to change that.

#include <string>

#include "platform/render/renderers.h"

namespace vc {

enum class TextAnchor : uint8_t {
  upperLeft,
  upperCenter,
  upperRight,
  middleLeft,
  middleCenter,
  middleRight,
  lowerLeft,
  lowerCenter,
  lowerRight
};
enum class TextAlignment : uint8_t { left, center, right };

class TextMesh : public RendererComponent {
 public:
  TextMesh();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  // Pixel size the letters are rasterised at.
  int pixelSize() const { return pixelSize_; }
  void SetPixelSize(int pixels);
  // Object units per rasterised pixel.
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float unitsPerPixel);
  Vec4 color() const { return color_; }
  void SetColor(Vec4 color);
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);

  // The quad's width and height in object units as last built (0 before the first draw).
  Vec2 size() const { return size_; }

  Bounds worldBounds() const override;
  void AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) override;

 private:
  void Rebuild(bool mirrored);

  std::string text_;
  std::string font_ = "BebasNeue-Regular";
  int pixelSize_ = 64;
  float characterSize_ = 0.004f;
  Vec4 color_{1, 1, 1, 1};
  TextAnchor anchor_ = TextAnchor::middleCenter;
  TextAlignment alignment_ = TextAlignment::center;

  bool textDirty_ = true;  // the picture must be rasterised again
  bool quadDirty_ = true;  // the quad must be rebuilt
  bool builtMirrored_ = false;
  Vec2 size_{0, 0};
  TexturePtr texture_;
  Mesh quad_;
};

}  // namespace vc
