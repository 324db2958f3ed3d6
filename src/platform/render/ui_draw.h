#pragma once
// What the UI hands the drawing backend each frame: textured, coloured triangles in window pixels
// (origin at the top left, y down), in drawing order, each batch with one texture and one clip rectangle.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace vc {

struct UiVertex {
  Vec2 position;  // window pixels, y down
  Vec2 uv;
  Vec4 color;  // straight alpha, multiplied with the texture
};

struct UiBatch {
  TexturePtr texture;  // null draws plain colour
  Rect clip;           // window pixels, y down; width 0 means no clipping
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
};

struct UiDrawList {
  std::vector<UiBatch> batches;
  void Clear() { batches.clear(); }
};

}  // namespace vc

#include <functional>

#include "platform/core/engine.h"

namespace vc {

// The renderer draws, over the 3-D picture of each frame, what this builder puts in the list (the UI).
struct OverlayHook : EngineSystem {
  std::function<void(UiDrawList&, int width, int height)> build;
};

}  // namespace vc
