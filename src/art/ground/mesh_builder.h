#pragma once
// Appends flat-shaded pieces (quads, boxes, prisms) to one mesh, so that a whole stand or a ring of boards
// draws in a single call. Every piece carries its own vertex colour, which holds the baked light and shade.

#include "platform/render/mesh.h"

namespace vc::art {

class MeshBuilder {
 public:
  // A quad a-b-c-d (in order round its edge) facing `facing`: the winding is chosen to match it.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing, Vec4 color, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
  // An axis-aligned box turned by `yaw` degrees about its centre's vertical; `shade` darkens its sides.
  void Box(Vec3 center, Vec3 size, float yaw, Vec4 color, float shade = 0.8f);
  // An upright cylinder from `base` to `base + height`, `sides` faces round.
  void Cylinder(Vec3 base, float radius, float height, int sides, Vec4 color);
  // The finished mesh with bounds; the builder starts over empty.
  MeshPtr Finish();

 private:
  MeshPtr mesh_ = std::make_shared<Mesh>();
};

// Colour from 0..255 components.
constexpr Vec4 Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

}  // namespace vc::art
