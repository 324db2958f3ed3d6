#include "platform/render/mesh.h"

#include <cmath>

namespace vc {

Bounds Bounds::Transformed(const Mat4& m) const {
  // Each axis of the matrix stretches the box by the absolute value of its columns.
  Vec3 c = Vec3(m * Vec4(center(), 1));
  Vec3 e = size() * 0.5f;
  Vec3 extent = glm::abs(Vec3(m[0])) * e.x + glm::abs(Vec3(m[1])) * e.y + glm::abs(Vec3(m[2])) * e.z;
  return {c - extent, c + extent};
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  bounds_ = {positions[0], positions[0]};
  for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The cross product's length is twice the area, which weights the sum.
    Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    float len = glm::length(n);
    n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  }
}

SubMesh Mesh::submesh(int i) const {
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  return i >= 0 && i < static_cast<int>(submeshes.size()) ? submeshes[i] : SubMesh{};
}

namespace {

// Adds the quad a, b, c, d (in order round its edge) facing `normal`.
void AddQuad(Mesh& m, const std::array<Vec3, 4>& p, Vec3 normal, const std::array<Vec2, 4>& uv) {
  auto base = static_cast<uint32_t>(m.positions.size());
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(p[i]);
    m.normals.push_back(normal);
    m.uvs.push_back(uv[i]);
  }
  bool front = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), normal) > 0;
  std::array<uint32_t, 6> order =
      front ? std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<uint32_t, 6>{0, 2, 1, 0, 3, 2};
  for (uint32_t o : order) m.indices.push_back(base + o);
}

MeshPtr Finish(MeshPtr m) {
  m->RecalculateBounds();
  return m;
}

}  // namespace

MeshPtr MakeBox(Vec3 size) {
  auto m = std::make_shared<Mesh>();
  Vec3 h = size * 0.5f;
  const std::array<Vec2, 4> uv = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0);
      n[axis] = sign;
      // Two axes across the face, so that its corners run round its edge.
      Vec3 u(0), v(0);
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      Vec3 c = n * h[axis];
      AddQuad(*m, {c - u - v, c - u + v, c + u + v, c + u - v}, n, uv);
    }
  return Finish(m);
}

MeshPtr MakePlane(float width, float depth, int segments) {
  auto m = std::make_shared<Mesh>();
  int n = segments < 1 ? 1 : segments;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float u0 = float(i) / n, u1 = float(i + 1) / n, v0 = float(j) / n, v1 = float(j + 1) / n;
      auto at = [&](float u, float v) { return Vec3((u - 0.5f) * width, 0, (v - 0.5f) * depth); };
      AddQuad(*m, {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)}, {0, 1, 0},
              {Vec2(u0, v0), Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0)});
    }
  return Finish(m);
}

MeshPtr MakeQuad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  float w = width / 2, h = height / 2;
  AddQuad(*m, {Vec3(-w, -h, 0), Vec3(-w, h, 0), Vec3(w, h, 0), Vec3(w, -h, 0)}, {0, 0, -1},
          {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
  return Finish(m);
}

MeshPtr MakeSphere(float radius, int rings, int segments) {
  auto m = std::make_shared<Mesh>();
  rings = rings < 2 ? 2 : rings;
  segments = segments < 3 ? 3 : segments;
  for (int r = 0; r <= rings; ++r) {
    float lat = float(r) / rings * 3.14159265f - 1.5707963f;
    for (int s = 0; s <= segments; ++s) {
      float lon = float(s) / segments * 6.2831853f;
      Vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.emplace_back(float(s) / segments, float(r) / rings);
    }
  }
  auto at = [&](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Seen from outside, going along a ring then up turns clockwise.
      uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      // The rings at the poles shrink to a point: one triangle of each pair there would have no area.
      if (r < rings - 1) m->indices.insert(m->indices.end(), {a, c, b});
      if (r > 0) m->indices.insert(m->indices.end(), {a, d, c});
    }
  return Finish(m);
}

}  // namespace vc
