#pragma once
// Text labels, rasterised at the pixel size they are shown at and again whenever that size changes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text.h"
#include "platform/ui/graphic.h"

namespace vc::ui {

enum class TextAlign { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

// Text laid out at one pixel size.
struct TextBlock {
  std::vector<std::string> lines;
  int pixelSize = 0;
  int width = 0;   // pixels of the widest line
  int height = 0;  // pixels from the top of the first line to the bottom of the last
  int lineAdvance = 0;
};

// Breaks at '\n' and, when maxWidth > 0, between words so that lines stay within maxWidth pixels (a word
// longer than that keeps a line of its own).
TextBlock LayOutText(TextRasterizer& text, std::string_view font, std::string_view utf8, int pixelSize,
                     float lineSpacing, int maxWidth);
// The largest pixel size from minSize to maxSize whose block fits `box` (pixels); minSize when none does.
TextBlock FitText(TextRasterizer& text, std::string_view font, std::string_view utf8, int minSize, int maxSize,
                  float lineSpacing, Vec2 box, bool wrap);

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;  // UTF-8
  std::string font = "Roboto-Regular";
  float fontSize = 36;  // canvas units
  TextAlign align = TextAlign::center;
  bool wrap = false;
  // Picks the largest size from minSize to maxSize (canvas units) at which the text fits the rectangle.
  bool bestFit = false;
  float minSize = 18, maxSize = 72;
  float lineSpacing = 1;   // times the font's own line height
  float outlineWidth = 0;  // canvas units; 0 draws none
  Vec4 outlineColor{0, 0, 0, 0.85f};
  Vec2 shadowOffset{0, 0};  // canvas units, y up; (0, 0) draws none
  Vec4 shadowColor{0, 0, 0, 0.5f};

  void Populate(UiMesh& mesh, const UiNode& node) override;
  // The layout of the last drawing, for checks that text fits.
  const TextBlock& block() const { return block_; }

 private:
  struct Key {
    std::string text, font;
    int pixelSize, minPixels, maxPixels, boxW, boxH, outline;
    bool wrap, bestFit;
    float lineSpacing;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float ppu, Rect r) const;
  void Rasterize(const Key& key, float ppu);
  Rect Placement(Rect r, float ppu) const;

  Key key_{};
  TextBlock block_;
  TexturePtr text_, outline_;
  Vec2 texturePixels_{0, 0};
  int pad_ = 0;
};

}  // namespace vc::ui
