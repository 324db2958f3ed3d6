/*
 * Keeps the program's one text rasteriser in a static slot and falls back to an empty-drawing one
 * while the slot is null.
 */
#include "platform/render/text.h"

namespace vc {
namespace {

// Until a backend sets one: no glyphs, nothing drawn.
class NoText : public TextRasterizer {
 public:
  TextMetrics Measure(std::string_view, int, std::string_view) override { return {}; }
  Image Render(std::string_view, int, std::string_view, int) override { return {}; }
  bool HasGlyphs(std::string_view, std::string_view utf8) override { return utf8.empty(); }
};

std::unique_ptr<TextRasterizer>& Slot() {
  static std::unique_ptr<TextRasterizer> slot;
  return slot;
}

}  // namespace

// A reference kept across SetTextRasterizer can dangle, because the rasteriser it replaces is
// destroyed there.
TextRasterizer& Text() {
  static NoText none;
  return Slot() ? *Slot() : none;
}
void SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) { Slot() = std::move(rasterizer); }
bool HasTextRasterizer() { return Slot() != nullptr; }

}  // namespace vc
