#include "presentation/edge_review_views.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr float kContact = 0.5f;

// A repeatable value in [0, 1) for an integer and a seed.
float Hash(int i, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(i) * 747796405u + seed * 2891336453u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

// Smooth noise in [0, 1): hashed values joined by a smoothstep.
float Noise(float x, uint32_t seed) {
  const int i = static_cast<int>(std::floor(x));
  const float f = x - static_cast<float>(i), s = f * f * (3 - 2 * f);
  return Hash(i, seed) + (Hash(i + 1, seed) - Hash(i, seed)) * s;
}

void Put(Image& image, int x, int y, Vec3 colour, float alpha) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
  uint8_t* p = image.at(x, y);
  for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] + (colour[c] - p[c]) * std::min(alpha, 1.0f));
}

// How much of a pixel a shape covers, from the signed distance to its edge in pixels.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// The blade, in picture units: from the shoulder down to the toe, leaning toward the bowler.
constexpr Vec2 kShoulder{0.5f, 0.31f}, kToe{0.43f, 0.93f};
constexpr float kBladeHalfWidth = 0.055f;

// The heat of a point of the picture, 0 (cold) to 1, before the spot: the ground, the pad behind the bat,
// the blade, the handle, the gloves and the forearms, each warmer than what it stands on.
float Heat(Vec2 p, float px) {
  float heat = 0.1f + 0.05f * Noise(p.y * 6, 7u) + 0.04f * Noise(p.x * 9 + 40, 11u);
  // A heat camera sees soft edges, and each body warmest in its middle.
  auto layer = [&](float distance, float warmth) {
    const float core = 1 + 0.1f * std::clamp(-distance / 0.03f, 0.0f, 1.0f);
    heat += (warmth * core - heat) * Cover(distance / (3 * px));
  };
  // The pad: a tall rounded block with its ribs.
  const Vec2 pad = glm::abs(p - Vec2(0.26f, 0.72f)) - Vec2(0.1f, 0.34f);
  layer(glm::length(glm::max(pad, Vec2(0))) + std::min(std::max(pad.x, pad.y), 0.0f) - 0.05f,
        0.26f + 0.04f * std::cos(p.x * 120));
  layer(SegmentDistance(p, kShoulder, kToe) - kBladeHalfWidth, 0.42f);
  layer(SegmentDistance(p, kShoulder, kToe) - kBladeHalfWidth + 0.012f, 0.36f);
  layer(SegmentDistance(p, {0.53f, 0.02f}, kShoulder) - 0.022f, 0.55f);
  layer(SegmentDistance(p, {0.56f, 0.1f}, {0.84f, -0.1f}) - 0.05f, 0.72f);
  layer(SegmentDistance(p, {0.55f, 0.22f}, {0.9f, 0.08f}) - 0.05f, 0.68f);
  for (float y : {0.1f, 0.22f}) layer(glm::length((p - Vec2(0.54f, y)) / Vec2(1.0f, 0.75f)) - 0.07f, 0.8f);
  return heat;
}

}  // namespace

float EdgeTraceLevel(float t, bool edged, uint32_t seed) {
  float level = 0.05f + 0.07f * Noise(t * 90, seed) + 0.05f * Noise(t * 900, seed + 1);
  if (edged) {
    const float d = t - kContact;
    const float envelope = d < 0 ? std::exp(d / 0.003f) : std::exp(-d / 0.025f);
    level += 0.9f * envelope * (0.55f + 0.45f * std::abs(std::cos(d * 1400)));
  }
  return std::min(level, 1.0f);
}

void DrawEdgeTrace(Image& image, float now, bool edged, uint32_t seed) {
  const Vec3 ground{6, 13, 31}, grid{32, 56, 100}, trace{34, 224, 180}, cursor{242, 246, 252};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = static_cast<uint8_t>(ground.x), image.rgba[i + 1] = static_cast<uint8_t>(ground.y);
    image.rgba[i + 2] = static_cast<uint8_t>(ground.z), image.rgba[i + 3] = 255;
  }
  const int w = image.width, h = image.height, middle = h / 2;
  const float half = h * 0.44f, step = kTraceWindow / static_cast<float>(w);
  for (int y : {middle - static_cast<int>(half), middle, middle + static_cast<int>(half)})
    for (int x = 0; x < w; ++x) Put(image, x, y, grid, 0.6f);
  for (int x = 0; x < w; ++x) {
    const float t = now + (static_cast<float>(x) - w / 2.0f) * step;
    if (static_cast<int>(std::floor(t / 0.05f)) != static_cast<int>(std::floor((t - step) / 0.05f)))
      for (int y = 0; y < h; ++y) Put(image, x, y, grid, 0.35f);
    // The sound still to come is drawn faintly, so the cursor's moment stands out.
    const float alpha = t <= now ? 1.0f : 0.3f, reach = EdgeTraceLevel(t, edged, seed) * half;
    for (int y = middle - static_cast<int>(std::ceil(reach)); y <= middle + static_cast<int>(std::ceil(reach)); ++y)
      Put(image, x, y, trace, alpha * Cover(std::abs(static_cast<float>(y - middle)) - reach));
  }
  for (int x = w / 2 - 1; x <= w / 2 + 1; ++x)
    for (int y = 0; y < h; ++y) Put(image, x, y, cursor, x == w / 2 ? 1.0f : 0.4f);
}

Image DrawHotSpot(int width, int height, float spot, float spotHeight) {
  Image image(width, height, 0x000000ff);
  const float px = 1.0f / static_cast<float>(height), aspect = static_cast<float>(width) / height;
  const Vec2 along = kToe - kShoulder;
  const Vec2 edge = glm::mix(kToe, kShoulder, std::clamp(spotHeight, 0.0f, 1.0f)) -
                    Vec2(along.y, -along.x) / glm::length(along) * kBladeHalfWidth;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Picture units: the height runs 0 to 1, the width keeps the pixels square round the bat.
      const Vec2 p{0.5f + (static_cast<float>(x) / height - aspect / 2), static_cast<float>(y) / height};
      float heat = Heat(p, px) + 0.03f * (Hash(y * width + x, 3u) - 0.5f);
      if (spot > 0) {
        const float r = glm::length((p - edge) / Vec2(0.8f, 1.2f));
        heat += spot * (std::exp(-r * r / 0.0012f) + 0.35f * std::exp(-r * r / 0.008f));
      }
      const auto level = static_cast<uint8_t>(std::clamp(heat, 0.0f, 1.0f) * 255);
      uint8_t* p8 = image.at(x, y);
      p8[0] = p8[1] = p8[2] = level;
    }
  return image;
}

}  // namespace vc
