/*
 * Paints pictures pixel by pixel in memory and hands them over as textures. Small helpers write
 * float colours, shapes, lettering and tiling noise into an Image, and the builders below layer
 * them, so later strokes cover earlier ones. Grass, pitch and crowd use a random generator with a
 * fixed seed, so one draw added or removed shifts the ones after it. The sponsor panels take their
 * names and colours from a table that is checked while it loads.
 */
#include "art/ground/textures.h"

#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/tables.h"
#include "platform/core/random.h"
#include "platform/render/text.h"

namespace vc::art {
namespace {

// Clamps before the cast because the painters overshoot 1 on purpose, as with a brightness factor
// of 1.05; 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Overwrites all four channels, alpha included, and checks no bounds: the caller has to clip.
void Put(Image& img, int x, int y, Vec4 c) {
  uint8_t* p = img.at(x, y);
  p[0] = Byte(c.x), p[1] = Byte(c.y), p[2] = Byte(c.z), p[3] = Byte(c.w);
}

Vec4 Get(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// x1 and y1 are exclusive, and a rectangle with swapped corners draws nothing.
void FillRect(Image& img, int x0, int y0, int x1, int y1, Vec4 c) {
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) Put(img, x, y, c);
}

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Vec4 c) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx + 1); ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      // Turns the distance from the outline into coverage about one pixel wide: exactly on the
      // outline it is 0.5, and with a smaller radius of 3.6 a point at 0.9 of the way out gets
      // 0.86.
      float cover = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f);
      if (cover > 0) Put(img, x, y, glm::mix(Get(img, x, y), c, cover));
    }
}

// Text in the title face, centred on (cx, cy), blended over the picture.
void Letter(Image& img, const std::string& text, int pixels, float cx, float cy, Vec4 color) {
  Image glyphs = Text().Render("BebasNeue-Regular", pixels, text, 1);
  int x0 = static_cast<int>(cx - glyphs.width / 2.0f), y0 = static_cast<int>(cy - glyphs.height / 2.0f);
  for (int y = 0; y < glyphs.height; ++y)
    for (int x = 0; x < glyphs.width; ++x) {
      int px = x0 + x, py = y0 + y;
      if (px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
      float a = glyphs.at(x, y)[3] / 255.0f * color.w;
      // Only the glyph's alpha is used, as a stencil. The colour's own alpha scales the weight,
      // while the target alpha is 1, so lettering leaves an opaque picture opaque.
      if (a > 0) Put(img, px, py, glm::mix(Get(img, px, py), Vec4(Vec3(color), 1), a));
    }
}

// Smooth value noise in [0, 1] that tiles every `period` cells.
float Noise(float x, float y, int period, uint32_t seed) {
  auto hash = [&](int i, int j) {
    // The double modulo brings negative cells into range too: with period 8, cell -1 becomes 7 and
    // cell 8 becomes 0, which is what makes the edges meet.
    uint32_t h = static_cast<uint32_t>(((i % period) + period) % period) * 73856093u ^
                 static_cast<uint32_t>(((j % period) + period) % period) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return (h & 0xffff) / 65535.0f;
  };
  int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  float fx = x - i, fy = y - j;
  // Eases the fractions so that the slope is zero at cell borders; plain linear blending would
  // show the grid.
  fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
  float a = glm::mix(hash(i, j), hash(i + 1, j), fx), b = glm::mix(hash(i, j + 1), hash(i + 1, j + 1), fx);
  return glm::mix(a, b, fy);
}

TexturePtr Repeat(Image img) {
  return std::make_shared<Texture>(std::move(img), TextureFilter::trilinear, TextureWrap::repeat);
}

}  // namespace

TexturePtr GrassTexture() {
  Image img(256, 256);
  Rng rng(7);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // 256 pixels / 32 gives 8 cells, the same as the period, so the blotches join when the
      // texture repeats. Change one and the other must follow.
      float blotch = Noise(x / 32.0f, y / 32.0f, 8, 3) * 0.12f;
      Vec3 base = x < 128 ? Vec3(0.30f, 0.56f, 0.20f) : Vec3(0.23f, 0.45f, 0.15f);
      Put(img, x, y, Vec4(base * (0.94f + blotch + rng.Range(-0.05f, 0.05f)), 1));
    }
  return Repeat(std::move(img));
}

TexturePtr PitchTexture() {
  constexpr int kW = 128, kH = 1024;
  constexpr float kLength = 24, kWidth = 3.05f;
  Image img(kW, kH);
  Rng rng(11);
  for (int y = 0; y < kH; ++y) {
    float z = (1 - (y + 0.5f) / kH) * kLength - kLength / 2;  // rows from the top: the far (+z) end first
    for (int x = 0; x < kW; ++x) {
      float u = ((x + 0.5f) / kW - 0.5f) * kWidth;
      // A bell curve that is 1 at 8.2 m from the middle and about 0.37 at 1.6 m to either side;
      // fabs gives both ends the same wear.
      float ends = std::exp(-std::pow((std::fabs(z) - 8.2f) / 1.6f, 2.0f));        // worn where bowlers land
      float footholds = std::exp(-std::pow((std::fabs(z) - 9.6f) / 0.5f, 2.0f)) *  // the batsmen's guard
                        std::exp(-u * u / 0.3f);
      // The huge period keeps the noise from repeating over the few dozen cells used here.
      float grass = std::clamp(1 - std::fabs(u) / 1.5f, 0.0f, 1.0f) * 0.35f + Noise(u * 4, z * 2, 1 << 20, 5) * 0.3f;
      Vec3 straw(0.78f, 0.70f, 0.50f), green(0.55f, 0.60f, 0.36f), bare(0.70f, 0.58f, 0.42f);
      Vec3 c = glm::mix(straw, green, std::clamp(grass - ends * 0.6f, 0.0f, 0.6f));
      // The two kinds of wear add up past 1 where they overlap: at z 9.6 on the centre line it is
      // 0.33 + 1, so the clamp is needed.
      c = glm::mix(c, bare, std::clamp(ends * 0.7f + footholds, 0.0f, 1.0f));
      Put(img, x, y, Vec4(c * rng.Range(0.93f, 1.05f), 1));
    }
  }
  // Creases: popping at +-8.8 across the whole width, bowling through the stumps at +-10 (2.64 wide), and
  // the return creases at x +-1.32 from the popping crease back past the stumps.
  auto row = [&](float z) { return static_cast<int>((1 - (z + kLength / 2) / kLength) * kH); };
  auto col = [&](float u) { return static_cast<int>((u / kWidth + 0.5f) * kW); };
  const Vec4 paint(0.97f, 0.97f, 0.95f, 1);
  const int line = 2;  // pixels: 5 cm
  for (float end : {1.0f, -1.0f}) {
    int popping = row(8.8f * end);
    FillRect(img, 0, popping - line / 2, kW, popping + line / 2 + 1, paint);
    int bowling = row(10 * end);
    FillRect(img, col(-1.32f), bowling - line / 2, col(1.32f), bowling + line / 2 + 1, paint);
    // Rows run against z, so a is below b at the far end (136 and 34) and above it at the near end
    // (887 and 989); min and max put them in the order FillRect needs.
    int a = row(8.8f * end), b = row(11.2f * end);
    for (float side : {-1.32f, 1.32f})
      FillRect(img, col(side) - 1, std::min(a, b), col(side) + 1, std::max(a, b), paint);
  }
  return std::make_shared<Texture>(std::move(img), TextureFilter::trilinear, TextureWrap::clamp);
}

TexturePtr CrowdTexture(int rows) {
  constexpr int kSeatPx = 16, kSeats = 32;
  const int rowPx = 24;
  // One picture row is one row of seats. The stands divide v by the same row count they pass in
  // here, and 32 seats over their 17.6 m tile make 0.55 m a seat.
  Image img(kSeats * kSeatPx, rows * rowPx, 0x2a2f38ff);
  Rng rng(23);
  const Vec3 shirts[] = {{0.95f, 0.95f, 0.95f}, {0.1f, 0.25f, 0.7f}, {0.85f, 0.15f, 0.15f}, {0.95f, 0.75f, 0.1f},
                         {0.15f, 0.55f, 0.3f},  {0.2f, 0.2f, 0.22f}, {0.6f, 0.8f, 0.95f},   {0.9f, 0.5f, 0.2f}};
  const Vec3 skins[] = {{0.93f, 0.76f, 0.62f}, {0.78f, 0.57f, 0.42f}, {0.55f, 0.38f, 0.26f}, {0.36f, 0.24f, 0.17f}};
  for (int r = 0; r < rows; ++r) {
    int top = r * rowPx;
    FillRect(img, 0, top + rowPx - 6, img.width, top + rowPx, {0.42f, 0.45f, 0.5f, 1});  // the seat row's edge
    for (int s = 0; s < kSeats; ++s) {
      if (rng.value() < 0.07f) continue;  // an empty seat
      float cx = s * kSeatPx + kSeatPx / 2.0f + rng.Range(-2.0f, 2.0f);
      // The bounds here and for the skins repeat the array lengths, 8 and 4, and must change with
      // them.
      Vec3 shirt = shirts[rng.Range(0, 8)] * rng.Range(0.8f, 1.0f);
      Vec3 skin = skins[rng.Range(0, 4)];
      float lean = rng.Range(-1.5f, 1.5f);
      // Body, head and hair go in this order because each blends over the last; the body also
      // hides part of the seat edge.
      FillEllipse(img, cx, top + rowPx - 6.0f, 6.5f, 7.5f, Vec4(shirt, 1));  // shoulders and body
      FillEllipse(img, cx + lean, top + 7.5f, 3.6f, 4.2f, Vec4(skin, 1));    // head
      if (rng.value() < 0.4f) FillEllipse(img, cx + lean, top + 4.8f, 3.8f, 2.2f, Vec4(skin * 0.25f, 1));  // hair
      if (rng.value() < 0.06f)
        FillRect(img, static_cast<int>(cx) + 4, top, static_cast<int>(cx) + 6, top + 10,
                 Vec4(skin, 1));  // a raised arm
    }
  }
  return Repeat(std::move(img));
}

TexturePtr CloudTexture() {
  constexpr int kSize = 256;
  Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float n = 0, amp = 0.5f;
      for (int o = 0; o < 5; ++o, amp *= 0.5f) {
        // Each octave doubles the cells across the picture, 4 up to 64, and passes that count as
        // the period, so the sum still tiles.
        int period = 4 << o;
        n += amp * Noise(x * period / float(kSize), y * period / float(kSize), period, 31 + o);
      }
      // Noise below 0.48 is clear sky and from about 0.79 the cloud is at its thickest; 0.6 gives
      // 0.38, or 0.35 after the final 0.9.
      float a = std::clamp((n - 0.48f) * 3.2f, 0.0f, 1.0f);
      float shade = 0.82f + 0.18f * std::clamp((n - 0.5f) * 4, 0.0f, 1.0f);
      Put(img, x, y, Vec4(shade, shade, std::min(1.0f, shade * 1.03f), a * 0.9f));
    }
  return Repeat(std::move(img));
}

std::vector<Sponsor> LoadSponsors() {
  const std::string path = "art/sponsors";
  std::vector<Sponsor> out;
  for (const Row& row : ReadTable(path, 3)) {
    Sponsor s{row.cells[0], {}, {}};
    // Cells are split at spaces, so a name of two words is written with an underscore. Colours
    // cannot start with '#', since ReadTable would cut the row there.
    std::replace(s.name.begin(), s.name.end(), '_', ' ');
    if (!ColorFromHex(row.cells[1].c_str(), s.background) || !ColorFromHex(row.cells[2].c_str(), s.lettering))
      throw GroundError(path + ".txt:" + std::to_string(row.line) + ": bad colour");
    out.push_back(s);
  }
  // An empty list would give SponsorAtlas a picture of zero width.
  if (out.empty()) throw GroundError(path + ".txt: no sponsors");
  return out;
}

// Panels lie side by side in list order, so panel i of n covers u from i/n to (i+1)/n; with three
// sponsors the second spans pixels 512 to 1023.
TexturePtr SponsorAtlas(const std::vector<Sponsor>& sponsors) {
  constexpr int kPanelW = 512, kPanelH = 96;
  Image img(kPanelW * static_cast<int>(sponsors.size()), kPanelH);
  for (size_t i = 0; i < sponsors.size(); ++i) {
    int x0 = static_cast<int>(i) * kPanelW;
    FillRect(img, x0, 0, x0 + kPanelW, kPanelH, sponsors[i].background);
    FillRect(img, x0, kPanelH - 8, x0 + kPanelW, kPanelH, sponsors[i].lettering);
    // Lettering is clipped to the whole atlas, not to its panel, so a name has to fit in 512
    // pixels: the next panel would paint over its right end, and its left end would stay on the
    // panel before.
    Letter(img, sponsors[i].name, 72, x0 + kPanelW / 2.0f, kPanelH / 2.0f - 2, sponsors[i].lettering);
  }
  return std::make_shared<Texture>(std::move(img));
}

std::vector<TexturePtr> ScreenPictures() {
  struct Card {
    const char* title;
    const char* subtitle;
    Vec4 band;
  };
  // The returned list keeps this order, so moving a card changes its index.
  const Card cards[] = {{"VELMORAN", "CRICKET GROUND", {0.05f, 0.12f, 0.32f, 1}},
                        {"DECISION", "PENDING", {0.9f, 0.6f, 0.05f, 1}},
                        {"NOT OUT", "", {0.1f, 0.6f, 0.25f, 1}},
                        {"OUT", "", {0.8f, 0.1f, 0.12f, 1}}};
  std::vector<TexturePtr> out;
  for (const Card& c : cards) {
    Image img(512, 256, 0x0b1630ff);
    for (int y = 0; y < 256; ++y)  // a soft vertical glow behind the lettering
      for (int x = 0; x < 512; ++x) {
        float d = std::fabs(y - 128.0f) / 128;
        // The band colour is full at the middle row and has faded to dark blue about 98 rows away,
        // where d reaches 1 / 1.3.
        Put(img, x, y, glm::mix(c.band, Vec4(0.03f, 0.06f, 0.16f, 1), std::clamp(d * 1.3f, 0.0f, 1.0f)));
      }
    FillRect(img, 0, 0, 512, 10, {1, 0.78f, 0.2f, 1});
    FillRect(img, 0, 246, 512, 256, {1, 0.78f, 0.2f, 1});
    // A card without a subtitle gets a larger title at mid-height; otherwise the title shrinks and
    // moves up to leave room.
    bool two = c.subtitle[0] != 0;
    Letter(img, c.title, two ? 110 : 150, 256, two ? 100 : 128, {1, 1, 1, 1});
    if (two) Letter(img, c.subtitle, 56, 256, 190, {1, 0.85f, 0.35f, 1});
    out.push_back(std::make_shared<Texture>(std::move(img)));
  }
  return out;
}

}  // namespace vc::art
