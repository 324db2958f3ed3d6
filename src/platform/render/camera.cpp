/*
 * Converts points between the window, the camera's rectangle and the world, and builds the
 * matrices of the same view. Conversions from the screen pass through viewport coordinates first,
 * and rays are built from viewport points. Results are computed afresh on each call from the
 * transform, the fields and the window size.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/screen.h"
#include "platform/render/render_world.h"

namespace vc {

void Camera::OnEnable() { RenderWorld::current().Add(this); }
void Camera::OnDisable() { RenderWorld::current().Remove(this); }

Rect Camera::pixelRect() const {
  auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // A rectangle without height gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
  // Left-handed to match a camera that looks along +z, with clip depth from -1 to 1.
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // In camera space a point at depth z on the viewport's edge lies at z * tan(fov / 2) up and across.
  float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  // With a 90 degree field of view and aspect 2, viewport (1, 0.5) at depth 10 becomes (20, 0,
  // 10).
  Vec3 local((viewport.x * 2 - 1) * tanHalf * aspect() * viewport.z, (viewport.y * 2 - 1) * tanHalf * viewport.z,
             viewport.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 v = ScreenToViewport(Vec2(screen));
  return ViewportToWorldPoint(Vec3(v, screen.z));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  float z = local.z;
  // Keeps the divisions finite in the camera's own plane. The returned z is the unadjusted depth;
  // behind the camera it is negative and x and y come out mirrored, so callers must check it.
  if (std::fabs(z) < 1e-9f) z = 1e-9f;
  return {(local.x / (z * tanHalf * aspect()) + 1) * 0.5f, (local.y / (z * tanHalf) + 1) * 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  Vec3 eye = transform().position();
  // Depth 1 serves only to find the direction. The ray starts on the near plane, so distances
  // along it count from there and not from the eye.
  Vec3 through = ViewportToWorldPoint(Vec3(viewport, 1));
  return {ViewportToWorldPoint(Vec3(viewport, nearClipPlane)), glm::normalize(through - eye)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewport(screen)); }

}  // namespace vc
