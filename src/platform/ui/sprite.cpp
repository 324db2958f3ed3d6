/*
 * Supplies the picture an image draws, in three ways: a fixed texture, an SVG drawn for the wanted
 * pixel size, and a generated rounded panel. The last two keep their latest sprite and make
 * another only when the pixel size or scale changes, so repeated calls to Get are cheap. MakePanel
 * computes the panel's pixels from a distance function and sets the 9-slice border and outset to
 * match.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/svg.h"

namespace vc::ui {
namespace {

class FixedSprite : public SpriteSource {
 public:
  explicit FixedSprite(Sprite sprite) : sprite_(std::move(sprite)) {}
  const Sprite& Get(Vec2, float) override { return sprite_; }
  float aspect() const override {
    // An empty region stands for the whole texture, so its size comes from there; with no texture
    // the result is 0.
    float w = sprite_.region.width, h = sprite_.region.height;
    if (w <= 0 && sprite_.texture) w = float(sprite_.texture->width()), h = float(sprite_.texture->height());
    return h > 0 ? w / h : 0;
  }

 private:
  Sprite sprite_;
};

class VectorSprite : public SpriteSource {
 public:
  explicit VectorSprite(std::string path) : path_(std::move(path)) {
    Vec2 s = SvgSize(path_);
    // An SVG that cannot be read has size (0, 0) and is taken as square.
    aspect_ = s.y > 0 ? s.x / s.y : 1;
  }
  const Sprite& Get(Vec2 size, float ppu) override {
    // At least one pixel each way, since RasterizeSvg returns an empty image for zero.
    int w = std::max(1, int(std::lround(size.x * ppu))), h = std::max(1, int(std::lround(size.y * ppu)));
    if (w != width_ || h != height_) {
      width_ = w;
      height_ = h;
      sprite_.texture = SvgTexture(path_, w, h);
      sprite_.pixelsPerUnit = ppu;
    }
    return sprite_;
  }
  float aspect() const override { return aspect_; }

 private:
  std::string path_;
  float aspect_ = 1;
  int width_ = 0, height_ = 0;
  Sprite sprite_;
};

class GeneratedPanel : public SpriteSource {
 public:
  explicit GeneratedPanel(PanelShape shape) : shape_(shape) {}
  const Sprite& Get(Vec2, float ppu) override {
    // ppu_ starts at -1, so the first call with a positive scale generates the picture.
    if (std::abs(ppu - ppu_) > 1e-4f) {
      ppu_ = ppu;
      sprite_ = MakePanel(shape_, ppu);
    }
    return sprite_;
  }
  float aspect() const override { return 0; }

 private:
  PanelShape shape_;
  float ppu_ = -1;
  Sprite sprite_;
};

// Signed distance from a rounded box centred at `c` with half extent `h` and corner radius `r`.
float RoundedBoxDistance(Vec2 p, Vec2 c, float h, float r) {
  // Negative inside, positive outside. For h = 10, r = 4 and a point 12 to the right of the
  // centre, q is (6, -6) and the distance is 6 + 0 - 4 = 2.
  Vec2 q = glm::abs(p - c) - Vec2(h - r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

}  // namespace

SpritePtr TextureSprite(TexturePtr texture, Rect region, Vec4 border, float pixelsPerUnit) {
  return std::make_shared<FixedSprite>(Sprite{std::move(texture), region, border, pixelsPerUnit, 0});
}

SpritePtr PngSprite(const std::string& path, Vec4 border) {
  vc::Image image = LoadPng(path);
  TexturePtr texture = image.empty() ? nullptr : std::make_shared<Texture>(std::move(image));
  return TextureSprite(std::move(texture), {}, border);
}

SpritePtr SvgSprite(const std::string& path) { return std::make_shared<VectorSprite>(path); }

SpritePtr PanelSprite(PanelShape shape) { return std::make_shared<GeneratedPanel>(shape); }

Sprite MakePanel(const PanelShape& shape, float ppu) {
  float radius = std::max(1.0f, shape.radius * ppu);
  float blur = std::max(0.0f, shape.shadow * ppu);
  Vec2 offset(shape.shadowOffset.x * ppu, -shape.shadowOffset.y * ppu);  // image rows run down
  bool shadowed = blur > 0 || offset != Vec2(0);
  int margin = shadowed ? int(std::ceil(blur + std::max(std::abs(offset.x), std::abs(offset.y)))) + 1 : 0;
  int corner = int(std::ceil(radius)) + 1;
  // The four extra pixels are the middle that 9-slicing stretches. At scale 1, radius 24 and blur
  // 10 without offset give margin 11, corner 25, side 76 and border 36.
  int side = 2 * (margin + corner) + 4;
  vc::Image image(side, side, 0x00000000);
  Vec2 centre(side / 2.0f);
  float half = side / 2.0f - margin;
  // The floor keeps the division below from being by zero when a shadow has an offset but no blur.
  float sigma = std::max(blur * 0.5f, 0.5f);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      Vec2 p(x + 0.5f, y + 0.5f);
      // A ramp one pixel wide smooths the edge: a pixel centre right on it is half covered.
      float fill = std::clamp(0.5f - RoundedBoxDistance(p, centre, half, radius), 0.0f, 1.0f);
      float shade = 0;
      if (shadowed)
        shade = shape.shadowAlpha * 0.5f *
                std::erfc(RoundedBoxDistance(p - offset, centre, half, radius) / (sigma * std::sqrt(2.0f)));
      // White fill over black shadow, stored as straight alpha, so the grey is divided by the
      // total. Fill 0.5 over shade 0.4 gives alpha 0.7 and grey 255 * 0.5 / 0.7 = 182.
      float a = fill + shade * (1 - fill);
      uint8_t* px = image.at(x, y);
      auto grey = static_cast<uint8_t>(a > 0 ? std::lround(255 * fill / a) : 0);
      px[0] = px[1] = px[2] = grey;
      px[3] = static_cast<uint8_t>(std::lround(255 * a));
    }
  float border = float(margin + corner);
  Sprite s;
  s.texture = std::make_shared<Texture>(std::move(image), TextureFilter::linear);
  s.border = Vec4(border);
  s.pixelsPerUnit = ppu;
  s.outset = margin / ppu;
  return s;
}

}  // namespace vc::ui
