#pragma once
// Pictures in memory and the textures made from them. A Texture keeps its pixels on the CPU side; the
// drawing backend uploads them on first use and again whenever `version` changes. Textures are shared by
// std::shared_ptr and freed with their last user.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace vc {

// 8-bit RGBA, rows from the top, straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h, uint32_t fill = 0) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = fill >> 24;
      rgba[i + 1] = (fill >> 16) & 0xff;
      rgba[i + 2] = (fill >> 8) & 0xff;
      rgba[i + 3] = fill & 0xff;
    }
  }
  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes a PNG; false (and logged) on failure.
bool SavePng(const Image& image, const std::string& path);
// Reads a PNG; an empty image (and a log line) on failure.
Image LoadPng(const std::string& path);

enum class TextureFilter : uint8_t { nearest, linear, trilinear };
enum class TextureWrap : uint8_t { clamp, repeat };

class Texture {
 public:
  explicit Texture(Image image, TextureFilter filter = TextureFilter::trilinear, TextureWrap wrap = TextureWrap::clamp)
      : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

  const Image& image() const { return image_; }
  // Replaces the pixels; the backend uploads them again.
  void SetImage(Image image) {
    image_ = std::move(image);
    ++version_;
  }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  TextureFilter filter() const { return filter_; }
  TextureWrap wrap() const { return wrap_; }
  uint64_t version() const { return version_; }

  // Backend bookkeeping: the GPU object and the version it holds. Only the drawing backend touches these.
  uint32_t gpuHandle = 0;
  uint64_t gpuVersion = 0;

 private:
  Image image_;
  TextureFilter filter_;
  TextureWrap wrap_;
  uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vc
