#pragma once
// Triangle meshes, shared by std::shared_ptr between the renderers that draw them.
//
// Triangles are listed in `indices`, three per triangle; a triangle's front is the side from which its
// corners run clockwise, so that its outward normal is cross(b - a, c - a). Every per-vertex list other
// than `positions` is either empty or as long as `positions`. After changing the lists, call Changed()
// (and RecalculateBounds when positions moved) so that the drawing backend uploads them again.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace vc {

// An axis-aligned box.
struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  void Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.min);
    Encapsulate(b.max);
  }
  // The box that holds this one after `m` has moved, turned and scaled it.
  Bounds Transformed(const Mat4& m) const;
};

// A run of `indices` drawn with one material: the renderer's material of the same number.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// What the drawing backend keeps of a mesh (its GPU buffers); freed with the mesh.
struct GpuMesh {
  virtual ~GpuMesh() = default;
};

class Mesh {
 public:
  static constexpr int kMaxBones = 48;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;  // straight alpha; white when empty
  // Up to four bones per vertex, for skinned meshes: indices into the renderer's bone list (below
  // kMaxBones) and weights that add up to 1.
  std::vector<std::array<uint8_t, 4>> boneIndices;
  std::vector<Vec4> boneWeights;
  std::vector<uint32_t> indices;
  // When empty, the whole index list is one submesh.
  std::vector<SubMesh> submeshes;

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals: each vertex takes the area-weighted average of its triangles' normals.
  void RecalculateNormals();
  int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
  SubMesh submesh(int i) const;
  bool skinned() const { return !boneIndices.empty() && boneWeights.size() == positions.size(); }

  // Marks the lists as changed: the backend uploads them again before the next draw.
  void Changed() { ++version_; }
  uint64_t version() const { return version_; }

  // Backend bookkeeping: only the drawing backend touches these.
  mutable std::unique_ptr<GpuMesh> gpu;
  mutable uint64_t gpuVersion = 0;

 private:
  Bounds bounds_;
  uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Ready-made shapes with normals, uvs and bounds, centred on the origin.
MeshPtr MakeBox(Vec3 size);
// A flat rectangle in the x-z plane facing +y; uv runs 0..1 across it.
MeshPtr MakePlane(float width, float depth, int segments = 1);
MeshPtr MakeSphere(float radius, int rings = 12, int segments = 24);
// A quad in the x-y plane facing -z (towards a camera that looks along +z), uv (0, 0) at the bottom left.
MeshPtr MakeQuad(float width, float height);

}  // namespace vc
