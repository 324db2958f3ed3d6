/*
 * Collects triangles into batches of one texture and one clip, converting element space to window
 * pixels. SetNode and Begin choose the clip, transform and texture, and the vertices and triangles
 * that follow go to the matching last batch. An element's calls therefore run SetNode, Begin, then
 * shapes.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/ui/canvas.h"

namespace vc::ui {

UiMesh::UiMesh(UiDrawList& list, Vec2 pixels) : list_(list), pixels_(pixels), scale_(Canvas::ScaleFor(pixels)) {}

void UiMesh::SetNode(const UiNode& node) {
  toCanvas_ = node.layout.toCanvas;
  // Draw lists clip in window pixels with y down.
  clip_ = node.clipped
              ? Rect{node.clip.x, pixels_.y - node.clip.y - node.clip.height, node.clip.width, node.clip.height}
              : Rect{};
  // The draw list takes a zero-sized clip as no clip, so an empty one keeps a sliver.
  if (node.clipped && clip_.width <= 0) clip_.width = 0.001f;  // clipped to nothing, not unclipped
  if (node.clipped && clip_.height <= 0) clip_.height = 0.001f;
}

UiBatch& UiMesh::batch() {
  auto& b = list_.batches;
  // Only the last batch is compared: joining an earlier one would change the drawing order.
  bool same = !b.empty() && b.back().texture == texture_ && b.back().clip.x == clip_.x && b.back().clip.y == clip_.y &&
              b.back().clip.width == clip_.width && b.back().clip.height == clip_.height;
  if (!same) b.push_back(UiBatch{texture_, clip_, {}, {}});
  return b.back();
}

void UiMesh::Begin(const TexturePtr& texture) {
  texture_ = texture;
  UiBatch& b = batch();
  // Kept as an index because adding batches can move them in memory.
  snapBatch_ = list_.batches.size() - 1;
  snapFrom_ = b.vertices.size();
}

uint32_t UiMesh::Vertex(Vec2 local, Vec2 uv, Vec4 color) {
  Vec2 c = Vec2(toCanvas_ * Vec4(local, 0, 1));
  // Canvas space has its origin at the centre with y up. At 1920 x 1080, (0, 540) lands on pixel
  // (960, 0).
  Vec2 px(pixels_.x * 0.5f + c.x * scale_, pixels_.y * 0.5f - c.y * scale_);
  UiBatch& b = batch();
  b.vertices.push_back({px, uv, color});
  return static_cast<uint32_t>(b.vertices.size() - 1);
}

// Indices count within one batch, so the texture and clip must not change between making the
// vertices and joining them.
void UiMesh::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  auto& idx = batch().indices;
  idx.insert(idx.end(), {a, b, c});
}

void UiMesh::Quad(Rect r, Vec4 uv, Vec4 color) {
  uint32_t bl = Vertex({r.x, r.y}, {uv.x, uv.w}, color);
  uint32_t tl = Vertex({r.x, r.y + r.height}, {uv.x, uv.y}, color);
  uint32_t tr = Vertex({r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color);
  uint32_t br = Vertex({r.x + r.width, r.y}, {uv.z, uv.w}, color);
  Triangle(bl, tl, tr);
  Triangle(bl, tr, br);
}

void UiMesh::SnapToPixels() {
  if (snapBatch_ >= list_.batches.size()) return;
  auto& v = list_.batches[snapBatch_].vertices;
  if (snapFrom_ >= v.size()) return;
  Vec2 first = v[snapFrom_].position;
  // One shift for the whole run keeps its spacing: a first vertex at (10.3, 20.6) moves everything
  // by (-0.3, 0.4).
  Vec2 shift = Vec2(std::round(first.x), std::round(first.y)) - first;
  for (size_t i = snapFrom_; i < v.size(); ++i) v[i].position += shift;
}

}  // namespace vc::ui
