#pragma once
// Cameras. A camera looks along its object's +z with +x to the right and +y up (its object's scale is
// ignored). Every enabled camera on an active object draws, each frame, in order of `depth`: a higher depth
// draws later, on top (cameras of equal depth draw in the order they were enabled). The renderer warns
// when a frame has none.
//
// Screen points are pixels of the window with the origin at the bottom left, y up; viewport points are
// 0..1 across the camera's own rectangle. A point's z is its distance in front of the camera, in metres,
// measured along the camera's forward axis.

#include <cstdint>

#include "platform/core/object.h"

namespace vc {

enum class CameraClear : uint8_t {
  skybox,      // the sky's gradient, then the scene
  solidColor,  // `backgroundColor`, then the scene
  depthOnly,   // keeps what earlier cameras drew and draws the scene over it
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Normalised rectangle of the screen it draws into: x, y of its bottom-left corner, width, height.
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  CameraClear clearFlags = CameraClear::skybox;
  Vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // Bit n set draws objects on layer n.
  uint32_t cullingMask = 0xffffffffu;

  // Its rectangle in screen pixels.
  Rect pixelRect() const;
  float aspect() const;
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

  // The ray from the near plane through a screen point, away from the camera; points outside its rectangle extrapolate.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 ScreenToViewport(Vec2 screen) const;
};

}  // namespace vc
