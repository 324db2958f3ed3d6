/*
 * Turns a string into wrapped, measured lines, rasterises them into a texture and draws that
 * texture as up to three quads. Populate builds a key from the text, the settings and the pixel
 * scale, and runs Rasterize when that key differs from the last one. Rasterize fills block_, pad_,
 * the texture size and the textures, which Placement and Populate then read, so it has to run
 * before them.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace vc::ui {
namespace {

// Yields one more part than there are separators, so the result is never empty: "" gives one empty
// part and "a\n" gives "a" and "".
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// An empty line counts as zero wide without asking the rasteriser.
int LineWidth(TextRasterizer& text, std::string_view font, int size, std::string_view line) {
  return line.empty() ? 0 : text.Measure(font, size, line).width;
}

// Greedy word wrap of one paragraph.
void WrapParagraph(TextRasterizer& text, std::string_view font, int size, std::string_view para, int maxWidth,
                   std::vector<std::string>& out) {
  // A word is added first and measured after, so the width includes the joining space. The check
  // needs a non-empty line, which lets a word wider than maxWidth stand alone instead of pushing
  // an empty line before it.
  std::string line;
  for (std::string_view word : Split(para, ' ')) {
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && LineWidth(text, font, size, candidate) > maxWidth) {
      out.push_back(line);
      line = std::string(word);
    } else {
      line = candidate;
    }
  }
  // Runs even when the line is empty, which keeps blank paragraphs as blank lines.
  out.push_back(line);
}

// Spreads the coverage of `src` by `radius` pixels, for outlines.
vc::Image Dilate(const vc::Image& src, float radius) {
  vc::Image out(src.width, src.height, 0xffffff00);
  int r = int(std::ceil(radius));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
          // The weight falls from 1 to 0 over one pixel around the radius, giving a soft edge.
          // With radius 2, a neighbour 1 pixel away counts fully, one 2 pixels away counts half
          // and the diagonal (2, 2), about 2.83 away, not at all.
          float w = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
          best = std::max(best, w * src.at(sx, sy)[3]);
        }
      out.at(x, y)[3] = static_cast<uint8_t>(best);
    }
  return out;
}

// Column and Row rely on TextAlign listing its values row by row, three to a row: right is 5, so
// column 2 and row 1.
int Column(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 top, 1 middle, 2 bottom

}  // namespace

TextBlock LayOutText(TextRasterizer& text, std::string_view font, std::string_view utf8, int pixelSize,
                     float lineSpacing, int maxWidth) {
  TextBlock b;
  b.pixelSize = pixelSize;
  for (std::string_view para : Split(utf8, '\n')) {
    if (maxWidth > 0) {
      WrapParagraph(text, font, pixelSize, para, maxWidth, b.lines);
    } else {
      b.lines.emplace_back(para);
    }
  }
  // Line metrics come from a fixed sample, so the advance and height do not depend on which
  // letters the text holds.
  TextMetrics m = text.Measure(font, pixelSize, "Ag");
  b.lineAdvance = int(std::lround(m.lineHeight * lineSpacing));
  for (const std::string& line : b.lines) b.width = std::max(b.width, LineWidth(text, font, pixelSize, line));
  // Three lines with an advance of 40 and a line height of 45 give 2 * 40 + 45 = 125. There is at
  // least one line, because Split returns at least one part, so the subtraction cannot wrap.
  b.height = int(b.lines.size() - 1) * b.lineAdvance + m.height;
  return b;
}

TextBlock FitText(TextRasterizer& text, std::string_view font, std::string_view utf8, int minSize, int maxSize,
                  float lineSpacing, Vec2 box, bool wrap) {
  auto at = [&](int size) { return LayOutText(text, font, utf8, size, lineSpacing, wrap ? int(box.x) : 0); };
  auto fits = [&](const TextBlock& b) { return b.width <= box.x && b.height <= box.y; };
  TextBlock best = at(minSize);
  if (!fits(best)) return best;
  int lo = minSize, hi = std::max(minSize, maxSize);
  while (lo < hi) {  // the largest size that fits lies in (lo, hi]
    // Rounding up makes each step shrink the range even when hi is lo + 1. From 10 to 20 it tries
    // 15; if that fits it tries 18, and if that fails it goes on with 16. `best` always holds the
    // block for lo.
    int mid = (lo + hi + 1) / 2;
    TextBlock b = at(mid);
    if (fits(b)) {
      lo = mid;
      best = std::move(b);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// Everything is in whole pixels, with font sizes of at least 1 and the box rounded down so that
// its size is never overstated. The outline is kept in quarter pixels: a width of 2 at 1.5 pixels
// per unit gives 12.
Label::Key Label::MakeKey(float ppu, Rect r) const {
  return {text,
          font,
          std::max(1, int(std::lround(fontSize * ppu))),
          std::max(1, int(std::lround(minSize * ppu))),
          std::max(1, int(std::lround(maxSize * ppu))),
          int(std::floor(r.width * ppu)),
          int(std::floor(r.height * ppu)),
          int(std::lround(outlineWidth * ppu * 4)),
          wrap,
          bestFit,
          lineSpacing};
}

void Label::Rasterize(const Key& k, float ppu) {
  TextRasterizer& tr = Text();
  Vec2 box(k.boxW, k.boxH);
  block_ = bestFit ? FitText(tr, font, text, k.minPixels, k.maxPixels, lineSpacing, box, wrap)
                   : LayOutText(tr, font, text, k.pixelSize, lineSpacing, wrap ? k.boxW : 0);
  // One pixel of excess is tolerated before warning. The text is still drawn in full, not clipped
  // here.
  if (block_.width > k.boxW + 1 || block_.height > k.boxH + 1)
    Log::Warn("label \"{}\": \"{}\" overflows its {}x{} px rectangle ({}x{} px)", name(), text, k.boxW, k.boxH,
              block_.width, block_.height);
  if (!tr.HasGlyphs(font, text)) Log::Warn("label \"{}\": font {} lacks glyphs for \"{}\"", name(), font, text);
  float outlinePx = outlineWidth * ppu;
  // Leaves room on each side for the outline plus one empty pixel: an outline of 2.5 pixels gives
  // a pad of 4.
  pad_ = int(std::ceil(outlinePx)) + 1;
  vc::Image img(block_.width + 2 * pad_, block_.height + 2 * pad_, 0xffffff00);
  for (size_t i = 0; i < block_.lines.size(); ++i) {
    vc::Image line = tr.Render(font, block_.pixelSize, block_.lines[i], 0);
    int col = Column(align);
    int x0 = pad_ + (col == 0 ? 0 : col == 1 ? (block_.width - line.width) / 2 : block_.width - line.width);
    int y0 = pad_ + int(i) * block_.lineAdvance;
    // Taking the larger coverage keeps both lines intact where a small line spacing makes them
    // overlap. The bounds tests drop pixels of a line that renders larger than the block.
    for (int y = 0; y < line.height && y0 + y < img.height; ++y)
      for (int x = 0; x < line.width && x0 + x < img.width; ++x)
        if (x0 + x >= 0) img.at(x0 + x, y0 + y)[3] = std::max(img.at(x0 + x, y0 + y)[3], line.at(x, y)[3]);
  }
  texturePixels_ = {img.width, img.height};
  // Has to come before the next statement, which moves img away.
  outline_ = outlinePx > 0 ? std::make_shared<Texture>(Dilate(img, outlinePx), TextureFilter::linear) : nullptr;
  text_ = std::make_shared<Texture>(std::move(img), TextureFilter::linear);
}

// The quad of the rasterised block inside `r`, in the element's space.
Rect Label::Placement(Rect r, float ppu) const {
  // Aligns the block without its padding, then shifts by the pad, so an outline does not move the
  // text. Y points up: in a rectangle at y 0 with height 100, a centred block 40 high has its top
  // at 70 and its bottom at 30.
  Vec2 size = texturePixels_ / ppu;
  float pad = pad_ / ppu;
  float bw = block_.width / ppu, bh = block_.height / ppu;
  int col = Column(align), row = Row(align);
  float left = col == 0 ? r.x : col == 1 ? r.x + (r.width - bw) / 2 : r.x + r.width - bw;
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + bh) / 2 : r.y + bh;
  return {left - pad, top + pad - size.y, size.x, size.y};
}

void Label::Populate(UiMesh& mesh, const UiNode& node) {
  Vec4 c = DrawColor(node);
  // An empty or practically invisible label leaves before rasterising, so block() then still
  // describes the earlier drawing.
  if (text.empty() || c.w <= 0.001f) return;
  float ppu = mesh.pixelsPerUnit();
  Key k = MakeKey(ppu, node.layout.rect);
  if (!(k == key_) || !text_) {
    key_ = k;
    Rasterize(k, ppu);
  }
  // Nothing but padding means that no line has any width, as with text made only of line breaks.
  if (texturePixels_.x <= 2 * pad_) return;
  Rect q = Placement(node.layout.rect, ppu);
  const Vec4 uv(0, 0, 1, 1);
  // With an outline the shadow takes the wider outlined shape. Shadow, outline and text are added
  // in that order, back to front, and the label's own alpha scales the first two so that all three
  // fade together.
  TexturePtr body = outline_ ? outline_ : text_;
  if (shadowOffset != Vec2(0)) {
    mesh.Begin(body);
    mesh.Quad({q.x + shadowOffset.x, q.y + shadowOffset.y, q.width, q.height}, uv, shadowColor * Vec4(1, 1, 1, c.w));
    mesh.SnapToPixels();
  }
  if (outline_) {
    mesh.Begin(outline_);
    mesh.Quad(q, uv, outlineColor * Vec4(1, 1, 1, c.w));
    mesh.SnapToPixels();
  }
  mesh.Begin(text_);
  mesh.Quad(q, uv, c);
  mesh.SnapToPixels();
}

}  // namespace vc::ui
