/*
 * Rasterises UTF-8 text with SDL_ttf. Measure, Render and HasGlyphs all get their font from Open,
 * which keeps a bounded cache ordered by last use. Render sizes its image with Measure and then
 * has Blit add the lines one by one, so both must split and space lines alike. MakeTtfText starts
 * the library and the rasteriser's destructor stops it.
 */
#include "platform/sdl/ttf_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace vc {
namespace {

// Returns at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty
// line. Measure relies on this when it subtracts one from the count.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    lines.emplace_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Decodes one UTF-8 character at `i` and advances past it; U+FFFD for a broken sequence.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
  if (c >= 0x80 && extra == 0) return 0xfffd;
  uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0f : extra == 1 ? c & 0x1f : c;
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so decoding resumes with it as a possible first byte.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0xfffd;
    // Each further byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
  }
  return cp;
}

class TtfText : public TextRasterizer {
 public:
  ~TtfText() override {
    // Fonts must be closed while the library is still running.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
  }

  TextMetrics Measure(std::string_view family, int size, std::string_view utf8) override {
    TTF_Font* font = Open(family, size);
    if (!font) return {};
    TextMetrics m;
    auto lines = SplitLines(utf8);
    for (const std::string& line : lines) {
      int w = 0, h = 0;
      if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) m.width = std::max(m.width, w);
    }
    m.lineHeight = TTF_FontLineSkip(font);
    m.ascent = TTF_FontAscent(font);
    // The last line counts with its full font height rather than the line skip: three lines with
    // skip 20 and height 24 make 64.
    m.height = static_cast<int>(lines.size() - 1) * m.lineHeight + TTF_FontHeight(font);
    return m;
  }

  vc::Image Render(std::string_view family, int size, std::string_view utf8, int align) override {
    TTF_Font* font = Open(family, size);
    if (!font) return {};
    // Measure opens the same key again, which is a cache hit, so the font pointer held here stays
    // valid.
    TextMetrics m = Measure(family, size, utf8);
    if (m.width <= 0) return {};
    // Blit writes alpha only, so the letters take their colour from this fill.
    vc::Image out(m.width, m.height, 0xffffff00);
    int y = 0;
    for (const std::string& line : SplitLines(utf8)) {
      if (!line.empty()) Blit(font, line, align, y, out);
      y += m.lineHeight;
    }
    return out;
  }

  bool HasGlyphs(std::string_view family, std::string_view utf8) override {
    // Any size would do, since the glyphs a font file provides do not depend on it.
    TTF_Font* font = Open(family, 32);
    if (!font) return false;
    for (size_t i = 0; i < utf8.size();) {
      uint32_t cp = NextCodepoint(utf8, i);
      if (cp == '\n' || cp == ' ') continue;
      if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kOpenFonts = 48;

  // Copies one line's coverage into `out` at row `y`, placed by `align`.
  static void Blit(TTF_Font* font, const std::string& line, int align, int y, vc::Image& out) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return;
    // In an image 100 wide, a line of 40 starts at 30 when centred and at 60 when aligned right.
    int x0 = align == 1 ? (out.width - s->w) / 2 : align == 2 ? out.width - s->w : 0;
    for (int row = 0; row < s->h && y + row < out.height; ++row) {
      // Rows are stepped by pitch because SDL may pad them beyond four bytes per pixel.
      const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch;
      for (int col = 0; col < s->w; ++col) {
        int x = x0 + col;
        if (x < 0 || x >= out.width) continue;
        uint8_t* dst = out.at(x, y + row);
        // Taking the larger alpha keeps the strokes of the line above where two lines overlap.
        dst[3] = std::max(dst[3], src[col * 4 + 3]);
      }
    }
    SDL_FreeSurface(s);
  }

  // The font returned stays owned by the cache and is closed once enough other fonts have been
  // opened, so callers must not store it. Null means it could not be opened.
  TTF_Font* Open(std::string_view family, int size) {
    size = std::clamp(size, 1, 2048);
    auto key = std::make_pair(std::string(family), size);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
      order_.remove(key);
      order_.push_front(key);
      return it->second;
    }
    std::string path = FontPath(family);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!font) {
      // The insert succeeds once per family, so a missing font is logged once and not on every
      // draw.
      if (missing_.insert(key.first).second)
        Log::Error("font \"{}\" cannot be opened: {}", family, path.empty() ? "no such file" : TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (order_.size() >= kOpenFonts) {
      TTF_CloseFont(fonts_[order_.back()]);
      fonts_.erase(order_.back());
      order_.pop_back();
    }
    fonts_[key] = font;
    order_.push_front(key);
    return font;
  }

  // Holds the same keys as order_, whose front is the most recently used; change both together.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::list<std::pair<std::string, int>> order_;
  std::set<std::string> missing_;
};

}  // namespace

std::unique_ptr<TextRasterizer> MakeTtfText() {
  if (TTF_Init() != 0) {
    Log::Error("the font library failed to start: {}", TTF_GetError());
    return nullptr;
  }
  return std::make_unique<TtfText>();
}

}  // namespace vc
