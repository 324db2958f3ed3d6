/*
 * Boxes and cylinders are broken into quads, and Quad alone writes vertices and indices to the
 * shared mesh until Finish hands it over. Quads share no vertices, so each keeps its own flat
 * normal and colour.
 */
#include "art/ground/mesh_builder.h"

#include <cmath>

namespace vc::art {

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing, Vec4 color, Vec2 uv0, Vec2 uv1) {
  Mesh& m = *mesh_;
  auto first = static_cast<uint32_t>(m.positions.size());
  // Only a, b and c set the normal, so they must not lie on one line: a zero cross product cannot
  // be normalized. For a (0,0,0), b (1,0,0), c (1,0,1) it is (0,-1,0); facing up then flips the
  // normal and reverses both triangles.
  Vec3 n = glm::cross(b - a, c - a);
  bool flip = glm::dot(n, facing) < 0;
  Vec3 normal = glm::normalize(flip ? -n : n);
  const Vec3 corners[4] = {a, b, c, d};
  const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(normal);
    m.uvs.push_back(uvs[i]);
    m.colors.push_back(color);
  }
  if (flip)
    m.indices.insert(m.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  else
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshBuilder::Box(Vec3 center, Vec3 size, float yaw, Vec4 color, float shade) {
  Quat q = EulerToQuat({0, yaw, 0});
  Vec3 h = size * 0.5f;
  auto p = [&](float x, float y, float z) { return center + q * Vec3(x * h.x, y * h.y, z * h.z); };
  // With shade 0.8 the z faces get 0.8 of the colour and the x faces 0.64. The top keeps it all,
  // and no underside is built.
  Vec4 side(Vec3(color) * shade, color.w), dark(Vec3(color) * shade * 0.8f, color.w);
  Quad(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), {0, 1, 0}, color);
  Quad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), q * Vec3(0, 0, -1), side);
  Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), q * Vec3(0, 0, 1), side);
  Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), q * Vec3(-1, 0, 0), dark);
  Quad(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), p(1, 1, -1), q * Vec3(1, 0, 0), dark);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides, Vec4 color) {
  for (int i = 0; i < sides; ++i) {
    float a0 = 6.2831853f * i / sides, a1 = 6.2831853f * (i + 1) / sides;
    Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
    // Baked light runs from 0.5 to 1, brightest where a0 is 0.8 radians. The ends stay open.
    float light = 0.75f + 0.25f * std::cos(a0 - 0.8f);
    Quad(base + d0 * radius, base + d1 * radius, base + d1 * radius + Vec3(0, height, 0),
         base + d0 * radius + Vec3(0, height, 0), d0 + d1, Vec4(Vec3(color) * light, color.w));
  }
}

MeshPtr MeshBuilder::Finish() {
  MeshPtr out = std::move(mesh_);
  out->RecalculateBounds();
  // A fresh mesh keeps later pieces out of the one just returned.
  mesh_ = std::make_shared<Mesh>();
  return out;
}

}  // namespace vc::art
