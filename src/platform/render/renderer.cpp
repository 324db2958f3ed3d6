/*
 * Drives a frame from the scene to the backend's draw calls. Render orders the usable cameras,
 * fits one shadow map to the largest of them, then culls, splits and sorts a draw list for each
 * camera and hands it to a virtual Draw method. The camera and shadow passes test world bounds
 * with the same Frustum and take their items from RendererComponent::AddDrawItems. The scene is
 * resolved before the overlay is built and drawn, which keeps the UI on top and at window
 * resolution.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/render_world.h"
#include "platform/render/renderers.h"

namespace vc {
namespace {

// Casters no wider than this get a blob under them when there is no shadow map.
constexpr float kBlobCasterSize = 4.0f;

bool Visible(const Component& c) { return c.isActiveAndEnabled(); }

// The renderers that the camera's levels of detail leave out.
std::unordered_set<const RendererComponent*> HiddenByLod(const Camera& camera, const RenderWorld& world, float bias) {
  std::unordered_set<const RendererComponent*> hidden;
  for (const LodGroup* g : world.lodGroups()) {
    // A disabled group hides nothing, so its renderers at every level are drawn unless another
    // group hides them.
    if (!Visible(*g)) continue;
    int chosen = g->SelectLevel(camera, bias);
    // A chosen level of -1 matches no index, so the renderers of all the group's levels are
    // hidden.
    for (int i = 0; i < static_cast<int>(g->levels.size()); ++i)
      if (i != chosen)
        for (const Ref<RendererComponent>& r : g->levels[i].renderers)
          if (r) hidden.insert(r.get());
  }
  // A renderer listed at the chosen level too stays drawn.
  for (const LodGroup* g : world.lodGroups()) {
    // This needs its own pass after all the hiding: in a single loop, a later group could hide
    // again what an earlier one had chosen.
    int chosen = Visible(*g) ? g->SelectLevel(camera, bias) : -1;
    if (chosen >= 0)
      for (const Ref<RendererComponent>& r : g->levels[chosen].renderers) hidden.erase(r.get());
  }
  return hidden;
}

// The ground is taken to be the plane y = 0, and a caster wholly below it gets no blob. A ball 1
// unit across with its underside at 3 gets a fade of 1 - 3/6 = 0.5 and a radius of 0.55 + 0.05 =
// 0.6.
std::optional<BlobShadow> BlobUnder(const Bounds& b) {
  Vec3 size = b.size();
  if (std::max(size.x, size.z) > kBlobCasterSize || b.max.y < 0) return std::nullopt;
  float height = std::max(b.min.y, 0.0f);
  // Fades out as the caster rises: by 6 m for a ball, later for taller things.
  float fade = 1 - height / std::max(size.y * 3, 6.0f);
  if (fade <= 0) return std::nullopt;
  Vec3 c = b.center();
  return BlobShadow{{c.x, 0, c.z}, 0.55f * std::max(size.x, size.z) + 0.05f, fade};
}

// The queue outranks distance in both lists. Opaque items run near to far so that the depth test
// can reject covered pixels; blended ones run far to near because blending depends on what is
// already there. The stable sort keeps a renderer's submeshes, which share one distance, in their
// own order.
void SortItems(CameraView& view) {
  auto byQueueFrontToBack = [](const DrawItem& a, const DrawItem& b) {
    int qa = a.material->renderQueue(), qb = b.material->renderQueue();
    return qa != qb ? qa < qb : a.distance < b.distance;
  };
  auto byQueueBackToFront = [](const DrawItem& a, const DrawItem& b) {
    int qa = a.material->renderQueue(), qb = b.material->renderQueue();
    return qa != qb ? qa < qb : a.distance > b.distance;
  };
  std::stable_sort(view.opaque.begin(), view.opaque.end(), byQueueFrontToBack);
  std::stable_sort(view.blended.begin(), view.blended.end(), byQueueBackToFront);
}

}  // namespace

std::vector<const Camera*> CamerasInOrder(const RenderWorld& world) {
  std::vector<const Camera*> out;
  for (const Camera* c : world.cameras())
    if (Visible(*c) && c->rect.width > 0 && c->rect.height > 0) out.push_back(c);
  // Cameras of equal depth keep the order in which they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

CameraView CollectView(const Camera& camera, const RenderWorld& world, const QualityLevel& quality, int targetWidth,
                       int targetHeight) {
  CameraView v;
  v.camera = &camera;
  Rect r = camera.rect;
  auto w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  v.viewport = {std::round(r.x * w), std::round(r.y * h), std::round(r.width * w), std::round(r.height * h)};
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.eye = camera.transform().position();
  v.clear = camera.clearFlags;
  v.background = camera.backgroundColor;
  Frustum frustum(v.viewProjection);
  auto hidden = HiddenByLod(camera, world, quality.lodBias);
  std::vector<DrawItem> items;
  for (RendererComponent* rc : world.renderers()) {
    if (!Visible(*rc) || !camera.Sees(rc->gameObject().layer()) || hidden.count(rc)) continue;
    Bounds b = rc->worldBounds();
    // The blob is tested against the frustum separately from its caster, since a ball above the
    // top of the picture can still have its blob in view.
    if (quality.shadowMapSize == 0 && rc->castShadows)
      if (auto blob = BlobUnder(b);
          blob && frustum.Intersects({blob->center - blob->radius, blob->center + blob->radius}))
        v.blobs.push_back(*blob);
    if (frustum.Intersects(b)) rc->AddDrawItems(v.eye, items);
  }
  // The split follows the material's queue, not its kind, and has to come before sorting because
  // the two lists sort in opposite directions.
  for (DrawItem& item : items) (item.material->blended() ? v.blended : v.opaque).push_back(item);
  SortItems(v);
  return v;
}

namespace {

struct Sphere {
  Vec3 center;
  float radius;
};

// A sphere round the nearer part of the view: it keeps its size as the camera turns, so shadows do not swim.
Sphere ShadowedPart(const Camera& camera, float shadowDistance) {
  float nearZ = camera.nearClipPlane, farZ = std::min(camera.farClipPlane, shadowDistance);
  Vec3 corners[8];
  Vec3 center(0);
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: bit 0 is x, bit 1 is y and bit 2 is near or far. So i = 5 is
    // x 1, y 0 at farZ.
    corners[i] = camera.ViewportToWorldPoint(Vec3(i & 1, (i >> 1) & 1, (i & 4) ? farZ : nearZ));
    center += corners[i] / 8.0f;
  }
  float radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - center));
  // Rounding up to a whole unit absorbs small float differences in the radius, which would
  // otherwise change the texel size from frame to frame.
  return {center, std::ceil(radius)};
}

}  // namespace

ShadowView FitShadow(const Camera& camera, const RenderWorld& world, const RenderSettings& settings,
                     const QualityLevel& quality) {
  ShadowView s;
  if (quality.shadowMapSize <= 0 || settings.shadowDistance <= 0) return s;
  auto [center, radius] = ShadowedPart(camera, settings.shadowDistance);
  Vec3 dir = -settings.sunTowards();
  // The up vector must not be parallel to the view direction, or lookAt has no sideways axis to
  // build; a nearly vertical sun therefore uses z.
  Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // Snap the centre to whole texels of the map, seen from the sun.
  float texel = 2 * radius / static_cast<float>(quality.shadowMapSize);
  // This view sits at the world origin and only rotates, so the texel grid stays fixed while the
  // camera moves and shadow edges do not crawl. With a radius of 64 and a 2048 map a texel is
  // 0.0625, and an lc.x of 10.1 snaps to 10.0625. Depth needs no snapping.
  Mat4 look = glm::lookAtLH(Vec3(0), dir, up);
  Vec3 lc = Vec3(look * Vec4(center, 1));
  lc.x = std::floor(lc.x / texel) * texel;
  lc.y = std::floor(lc.y / texel) * texel;
  center = Vec3(glm::inverse(look) * Vec4(lc, 1));
  // Casters up to this far towards the sun still throw their shadow into the sphere.
  float reach = radius + 200;
  // The eye stands `reach` back from the centre, and the depth range of reach + radius ends at the
  // sphere's far side. For a radius of 64 that is 264 back and 328 deep.
  Vec3 sunEye = center - dir * reach;
  s.active = true;
  s.viewProjection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, reach + radius) * glm::lookAtLH(sunEye, center, up);
  s.texelSize = texel;
  Frustum frustum(s.viewProjection);
  for (RendererComponent* rc : world.renderers())
    if (Visible(*rc) && rc->castShadows && frustum.Intersects(rc->worldBounds())) rc->AddDrawItems(sunEye, s.casters);
  // Blended materials are dropped item by item, because one renderer can mix opaque and blended
  // submeshes.
  std::erase_if(s.casters, [](const DrawItem& i) { return i.material->blended(); });
  return s;
}

// ---- Frustum ----

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix combine into the planes (Gribb and Hartmann).
  Vec4 row[4];
  // glm stores matrices by column, so m[column][i] has to be gathered across the columns to form
  // row i.
  for (int i = 0; i < 4; ++i) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
  // A visible point has x, y and z between -w and w in clip space. Hence w + x >= 0 and w - x >= 0
  // bound the sides, and likewise for y and z; the planes' normals point inwards.
  planes[0] = row[3] + row[0];
  planes[1] = row[3] - row[0];
  planes[2] = row[3] + row[1];
  planes[3] = row[3] - row[1];
  planes[4] = row[3] + row[2];
  planes[5] = row[3] - row[2];
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
}

// A box is rejected only when it lies wholly behind one plane. Some boxes just outside a corner of
// the frustum still pass, which costs a draw but loses nothing visible.
bool Frustum::Intersects(const Bounds& b) const {
  for (const Vec4& p : planes) {
    // The box's corner furthest along the plane's normal.
    Vec3 far(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
    if (glm::dot(Vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

// ---- Renderer ----

void Renderer::Resize(int width, int height) {
  width_ = width;
  height_ = height;
}

// The minimum of 1 keeps the target from having a zero side when the window's size is 0.
int Renderer::targetWidth() const {
  return std::max(1, static_cast<int>(std::lround(width_ * Quality::settings().renderScale)));
}
int Renderer::targetHeight() const {
  return std::max(1, static_cast<int>(std::lround(height_ * Quality::settings().renderScale)));
}

void Renderer::Render() {
  const RenderSettings& settings = RenderSettings::current();
  const QualityLevel& quality = Quality::settings();
  const RenderWorld& world = RenderWorld::current();
  stats_ = {};
  BeginFrame(settings, quality);
  std::vector<const Camera*> cameras = CamerasInOrder(world);
  if (cameras.empty()) {
    ++framesWithoutCamera_;
    if (!warned_) Log::Warn("no camera is enabled: the frame shows only the sky");
    // The flag is never cleared, so the warning appears once per renderer while the counter keeps
    // rising.
    warned_ = true;
    DrawWithoutCamera();
  } else {
    // The widest view (the last drawn of equal ones) decides where the shadow map goes.
    const Camera* main = cameras[0];
    for (const Camera* c : cameras)
      if (c->rect.width * c->rect.height >= main->rect.width * main->rect.height) main = c;
    // All cameras of the frame share this map, so it is fitted and drawn before the first of them.
    ShadowView shadow = FitShadow(*main, world, settings, quality);
    stats_.shadowCasters = static_cast<int>(shadow.casters.size());
    DrawShadowMap(shadow);
    for (const Camera* c : cameras) {
      CameraView view = CollectView(*c, world, quality, targetWidth(), targetHeight());
      stats_.drawItems += static_cast<int>(view.opaque.size() + view.blended.size());
      DrawCamera(view);
    }
    stats_.cameras = static_cast<int>(cameras.size());
  }
  ResolveScene();
  if (OverlayHook* hook = Engine::current().Find<OverlayHook>(); hook && hook->build) {
    UiDrawList list;
    hook->build(list, width_, height_);
    DrawOverlay(list);
  }
  EndFrame();
}

}  // namespace vc
