#pragma once
// Rasterised text, shared by the UI's labels and by text drawn on figures (names and numbers on shirts).
// A font is a file under assets/fonts/ named by its family ("BebasNeue-Regular", "Roboto-Regular").

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace vc {

struct TextMetrics {
  int width = 0;   // pixels of the widest line
  int height = 0;  // pixels of all lines
  int lineHeight = 0;
  int ascent = 0;
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Measures text in a font at a pixel size; '\n' breaks lines.
  virtual TextMetrics Measure(std::string_view font, int pixelSize, std::string_view utf8) = 0;
  // White text with alpha coverage, lines aligned by `align` (0 left, 1 centre, 2 right).
  virtual Image Render(std::string_view font, int pixelSize, std::string_view utf8, int align = 0) = 0;
  // True when every character of the text has a glyph in the font.
  virtual bool HasGlyphs(std::string_view font, std::string_view utf8) = 0;
};

// The rasteriser in use; set by the backend at start. Without one, text measures and renders empty (logged once).
TextRasterizer& Text();
void SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer);
bool HasTextRasterizer();

// The file of a font family: assets/fonts/<family>.ttf or .otf, else the system's copy of the Bebas Neue and
// Roboto families; empty when there is none.
std::string FontPath(std::string_view family);

}  // namespace vc
