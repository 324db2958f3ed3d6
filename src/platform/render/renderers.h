#pragma once
// Components that put meshes on screen: the common base, static meshes and skinned meshes.
//
// A renderer draws while it is enabled and its object is active in the hierarchy (and its level of detail,
// if a LodGroup lists it, is the one chosen). Submesh i is drawn with material i; a submesh without a
// material is not drawn, and extra materials are ignored. Materials and meshes are shared, not owned.

#include <vector>

#include "platform/core/object.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace vc {

class RendererComponent : public Component {
 public:
  std::vector<MaterialPtr> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  // The first material; null when there is none.
  Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }
  // Replaces the first material (adds it to an empty list).
  void SetMaterial(MaterialPtr m);

  // Where it is in the world now; what culling and shadow fitting use.
  virtual Bounds worldBounds() const = 0;
  // Appends what a camera at `eye` draws of it, one item per submesh with a material.
  virtual void AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // True when a negative scale turns its object inside out.
  bool mirrored() const;
  // One item per submesh of `mesh` that has a material.
  void AddMeshItems(const Mesh& mesh, const Mat4& model, const std::vector<Mat4>* bones, Vec3 eye,
                    std::vector<DrawItem>& out) const;
};

class MeshRenderer : public RendererComponent {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr m, MaterialPtr material) : mesh(std::move(m)) { materials.push_back(std::move(material)); }

  MeshPtr mesh;

  Bounds worldBounds() const override;
  void AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) override;
};

// A mesh bent by bones on the GPU. Vertex v lands at sum over its bones b of
//   weight * bones[b].localToWorld * bindPoses[b] * v,
// so a bind pose maps mesh space into the bone's space at rest. Up to Mesh::kMaxBones bones; bones must live
// as long as the renderer (they are normally its figure's children). A mesh without bone weights draws
// rigidly at the renderer's transform.
class SkinnedMeshRenderer : public RendererComponent {
 public:
  MeshPtr mesh;
  std::vector<Transform*> bones;
  std::vector<Mat4> bindPoses;

  // Takes the bones' present poses, relative to this renderer's transform, as the rest pose.
  void BindToCurrentPose();

  // The bones' box grown by the furthest any vertex lies from its heaviest bone at rest.
  Bounds worldBounds() const override;
  void AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) override;

 private:
  float Reach() const;
  std::vector<Mat4> skin_;
  mutable float reach_ = -1;
  mutable uint64_t reachVersion_ = 0;
};

}  // namespace vc
