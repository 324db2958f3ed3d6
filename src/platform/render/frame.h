#pragma once
// What one frame draws, gathered from the scene by the backend-independent half of the renderer and handed
// to the drawing backend: per camera the items in drawing order, and the sun's shadow map.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace vc {

class Camera;
class RendererComponent;
enum class CameraClear : uint8_t;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Mat4 model{1.0f};
  // Skinned items: the bones' skinning matrices (model then stays the identity); null otherwise.
  const std::vector<Mat4>* bones = nullptr;
  bool receiveShadows = true;
  // Turned inside out by a negative scale: the backend flips its winding.
  bool mirrored = false;
  float distance = 0;  // from the camera to the item's bounds centre
  const RendererComponent* source = nullptr;
};

// A soft dark disc on the ground under a small caster, in place of the shadow map at the lowest quality.
struct BlobShadow {
  Vec3 center;
  float radius = 0;
  float strength = 0;  // 0..1, fading as the caster rises
};

struct CameraView {
  const Camera* camera = nullptr;
  Rect viewport;  // pixels of the render target, origin at the bottom left
  Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  Vec3 eye{0, 0, 0};
  CameraClear clear{};
  Vec4 background{0, 0, 0, 1};
  std::vector<DrawItem> opaque;   // by queue, then front to back
  std::vector<DrawItem> blended;  // by queue, then back to front
  std::vector<BlobShadow> blobs;
};

struct ShadowView {
  bool active = false;
  Mat4 viewProjection{1.0f};  // world to the shadow map's clip space
  float texelSize = 0;        // metres per shadow-map texel
  std::vector<DrawItem> casters;
};

// The six planes of a view-projection matrix, each (normal, distance) with the normal pointing inwards.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& viewProjection);
  bool Intersects(const Bounds& b) const;
};

}  // namespace vc
