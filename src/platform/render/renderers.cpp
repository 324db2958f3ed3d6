/*
 * Turns components into draw items and world bounds for the culling and shadow passes.
 * AddMeshItems makes one item per drawable submesh for both plain and skinned meshes. A plain mesh
 * passes its object's matrix; a skinned one passes bone matrices that already lead to world space.
 * Bind poses must be recorded before skinning can take effect; without them the mesh is drawn as a
 * plain one.
 */
#include "platform/render/renderers.h"

#include "platform/render/render_world.h"

namespace vc {

void RendererComponent::SetMaterial(MaterialPtr m) {
  if (materials.empty()) {
    materials.push_back(std::move(m));
  } else {
    materials[0] = std::move(m);
  }
}

void RendererComponent::OnEnable() { RenderWorld::current().Add(this); }
void RendererComponent::OnDisable() { RenderWorld::current().Remove(this); }

// A negative determinant means an odd number of mirrored axes, which reverses the triangles'
// winding. A scale of (-1, 1, 1) counts as mirrored; (-1, -1, 1) does not.
bool RendererComponent::mirrored() const { return glm::determinant(glm::mat3(transform().localToWorld())) < 0; }

void RendererComponent::AddMeshItems(const Mesh& mesh, const Mat4& model, const std::vector<Mat4>* bones, Vec3 eye,
                                     std::vector<DrawItem>& out) const {
  float distance = glm::length(worldBounds().center() - eye);
  bool flip = mirrored();
  // Submeshes without a matching material are left out: three submeshes with two materials give at
  // most two items.
  int count = std::min(mesh.submeshCount(), static_cast<int>(materials.size()));
  for (int i = 0; i < count; ++i) {
    if (!materials[i] || mesh.submesh(i).indexCount == 0) continue;
    out.push_back({&mesh, i, materials[i].get(), model, bones, receiveShadows, flip, distance, this});
  }
}

// ---- MeshRenderer ----

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return {transform().position(), transform().position()};
  return mesh->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) {
  if (mesh) AddMeshItems(*mesh, transform().localToWorld(), nullptr, eye, out);
}

// ---- SkinnedMeshRenderer ----

void SkinnedMeshRenderer::BindToCurrentPose() {
  bindPoses.clear();
  const Mat4& self = transform().localToWorld();
  // Each matrix takes a vertex from mesh space into the bone's space as posed now, so call this
  // while the bones are in the pose the mesh was modelled in.
  for (Transform* b : bones) bindPoses.push_back(b->worldToLocal() * self);
  reach_ = -1;
}

float SkinnedMeshRenderer::Reach() const {
  if (!mesh || !mesh->skinned() || bindPoses.empty()) return 0;
  // The scan over all vertices is repeated only after the mesh's version changes or a new bind
  // resets reach_ to -1.
  if (reach_ >= 0 && reachVersion_ == mesh->version()) return reach_;
  reach_ = 0;
  reachVersion_ = mesh->version();
  for (size_t v = 0; v < mesh->positions.size(); ++v) {
    const Vec4& w = mesh->boneWeights[v];
    int heaviest = 0;
    for (int k = 1; k < 4; ++k)
      if (w[k] > w[heaviest]) heaviest = k;
    size_t bone = mesh->boneIndices[v][heaviest];
    if (bone >= bindPoses.size()) continue;
    // The vertex in its bone's space at rest; its length is the distance from the bone.
    reach_ = std::max(reach_, glm::length(Vec3(bindPoses[bone] * Vec4(mesh->positions[v], 1))));
  }
  return reach_;
}

Bounds SkinnedMeshRenderer::worldBounds() const {
  if (!mesh || !mesh->skinned() || bones.empty()) {
    if (!mesh) return {transform().position(), transform().position()};
    return mesh->bounds().Transformed(transform().localToWorld());
  }
  // Boxing the bones and widening by the reach avoids skinning every vertex just to cull.
  Bounds b{bones[0]->position(), bones[0]->position()};
  for (Transform* t : bones) b.Encapsulate(t->position());
  float r = Reach();
  return {b.min - Vec3(r), b.max + Vec3(r)};
}

void SkinnedMeshRenderer::AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) {
  if (!mesh) return;
  size_t n = std::min({bones.size(), bindPoses.size(), static_cast<size_t>(Mesh::kMaxBones)});
  if (!mesh->skinned() || n == 0) {
    AddMeshItems(*mesh, transform().localToWorld(), nullptr, eye, out);
    return;
  }
  skin_.resize(n);
  // Right to left: mesh space to the bone's space at rest, then to world by the bone's present
  // pose. The result is already in world space, hence the identity model matrix below.
  for (size_t i = 0; i < n; ++i) skin_[i] = bones[i]->localToWorld() * bindPoses[i];
  AddMeshItems(*mesh, Mat4(1.0f), &skin_, eye, out);
}

}  // namespace vc
