/*
 * Records where an object has been and builds a camera-facing ribbon from it. Once per tick
 * AfterLateUpdate passes position and game time to Sample, which retires old points and adds or
 * moves the newest. Drawing only reads those points: AddDrawItems has BuildRibbon rebuild the mesh
 * for the given eye, ageing each point against the time of the last sample.
 */
#include "platform/render/trail.h"

#include "platform/core/time.h"
#include "platform/render/render_world.h"

namespace vc {

TrailRenderer::TrailRenderer() {
  auto m = std::make_shared<Material>("Trail", MaterialKind::transparent);
  m->doubleSided = true;
  materials.push_back(m);
  castShadows = false;
  receiveShadows = false;
}

void TrailRenderer::OnEnable() {
  RendererComponent::OnEnable();
  RenderWorld::current().Add(this);
}

void TrailRenderer::OnDisable() {
  RendererComponent::OnDisable();
  RenderWorld::current().Remove(this);
}

void RenderWorld::AfterLateUpdate() {
  double now = Time::timeAsDouble();
  for (TrailRenderer* t : trails_) t->Sample(t->transform().position(), now);
}

// Erasing from the front shifts the whole vector, so it waits until at least 64 points, and half
// of those stored, are dead. With 200 stored, the erase comes when first_ reaches 100.
void TrailRenderer::DropOldest() {
  ++first_;
  if (first_ < 64 || 2 * first_ < points_.size()) return;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
  first_ = 0;
}

void TrailRenderer::Sample(Vec3 position, double now) {
  now_ = now;
  while (pointCount() > 0 && now - at(0).time > time) DropOldest();
  // Clear also resets headMoving_; otherwise the next position would overwrite an entry already
  // aged away instead of starting a new point.
  if (pointCount() == 0) Clear();
  if (!emitting) {
    // The head stays where emission stopped and ages like the rest.
    headMoving_ = false;
    return;
  }
  // The moving head is kept once it is far enough from the point before it.
  const size_t n = pointCount();
  if (headMoving_ && n >= 2 && glm::length(at(n - 1).position - at(n - 2).position) >= minVertexDistance)
    headMoving_ = false;
  if (headMoving_) {
    points_.back() = {position, now};
  } else if (n == 0 || glm::length(position - points_.back().position) > 0) {
    points_.push_back({position, now});
    headMoving_ = pointCount() > 1;
  }
}

Bounds TrailRenderer::worldBounds() const {
  if (pointCount() == 0) return {transform().position(), transform().position()};
  Bounds b{at(0).position, at(0).position};
  for (size_t i = 0; i < pointCount(); ++i) b.Encapsulate(at(i).position);
  // Half the wider end is enough margin on each side, as width runs between the two.
  float w = std::max(startWidth, endWidth) * 0.5f;
  return {b.min - Vec3(w), b.max + Vec3(w)};
}

void TrailRenderer::BuildRibbon(Vec3 eye, Mesh& out) const {
  out.positions.clear();
  out.colors.clear();
  out.uvs.clear();
  out.normals.clear();
  out.indices.clear();
  size_t n = pointCount();
  if (n < 2) return;
  Vec3 side(0, 1, 0);
  for (size_t i = 0; i < n; ++i) {
    const Point& p = at(i);
    // The direction runs from the previous point to the next; at the two ends the point itself
    // replaces the missing neighbour.
    Vec3 along = at(std::min(i + 1, n - 1)).position - at(i > 0 ? i - 1 : 0).position;
    Vec3 across = glm::cross(along, eye - p.position);
    if (glm::length(across) > 1e-9f) side = glm::normalize(across);  // else keep the last one
    // With time 5 and widths 0.1 to 0, a point 2.5 s old has age 0.5 and a half width of 0.025.
    float age = time > 0 ? Clamp01(static_cast<float>((now_ - p.time) / time)) : 1.0f;
    float half = Lerp(startWidth, endWidth, age) * 0.5f;
    Vec4 color = glm::mix(startColor, endColor, age);
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    for (float s : {-1.0f, 1.0f}) {
      out.positions.push_back(p.position + side * (half * s));
      out.colors.push_back(color);
      out.uvs.emplace_back(u, s < 0 ? 0.0f : 1.0f);
      out.normals.push_back(glm::normalize(eye - p.position));
    }
    if (i + 1 < n) {
      auto a = static_cast<uint32_t>(2 * i);
      // Point i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 5 and 2, 5, 4.
      out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  out.RecalculateBounds();
  out.Changed();
}

void TrailRenderer::AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) {
  BuildRibbon(eye, ribbon_);
  if (ribbon_.indices.empty() || materials.empty() || !materials[0]) return;
  float distance = glm::length(worldBounds().center() - eye);
  // The vertices are already in world space, hence the identity matrix. The item points at
  // ribbon_, which the next call rewrites.
  out.push_back({&ribbon_, 0, materials[0].get(), Mat4(1.0f), nullptr, false, false, distance, this});
}

}  // namespace vc
