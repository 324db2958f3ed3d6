#include "platform/render/text.h"

#include <array>
#include <filesystem>

#include "platform/app/resources.h"
#include "platform/core/log.h"

namespace vc {
namespace {

// Stands in until a backend sets a rasteriser, so that headless code can lay out labels.
class NoText : public TextRasterizer {
 public:
  TextMetrics Measure(std::string_view, int, std::string_view) override {
    Warn();
    return {};
  }
  vc::Image Render(std::string_view, int, std::string_view, int) override {
    Warn();
    return {};
  }
  bool HasGlyphs(std::string_view, std::string_view) override { return true; }

 private:
  void Warn() {
    if (!warned_) Log::Warn("text drawn before a text rasteriser was set");
    warned_ = true;
  }
  bool warned_ = false;
};

std::unique_ptr<TextRasterizer>& Slot() {
  static std::unique_ptr<TextRasterizer> slot;
  return slot;
}

}  // namespace

TextRasterizer& Text() {
  static NoText none;
  return Slot() ? *Slot() : none;
}
void SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) { Slot() = std::move(rasterizer); }
bool HasTextRasterizer() { return Slot() != nullptr; }

std::string FontPath(std::string_view family) {
  namespace fs = std::filesystem;
  const std::array<fs::path, 4> folders = {Resources::Root() / "fonts", "/usr/share/fonts/opentype/bebas-neue",
                                           "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
                                           "/usr/share/fonts/truetype/roboto/unhinted"};
  std::error_code ec;
  for (const fs::path& dir : folders)
    for (const char* ext : {".ttf", ".otf"}) {
      fs::path p = dir / (std::string(family) + ext);
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  return {};
}

}  // namespace vc
