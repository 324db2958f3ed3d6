#pragma once
// How a surface is drawn. Materials are shared by std::shared_ptr: changing one (its colour, its texture)
// changes every renderer that holds it, from the next frame on.

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace vc {

enum class MaterialKind : uint8_t {
  lit,          // opaque, lit by the sun and the sky, shadowed, hazed
  unlit,        // opaque, its own colour only (hazed)
  transparent,  // alpha-blended over what is behind, unlit (trails, labels, smoke)
  additive,     // added to what is behind, unlit (glows, flashes)
};

class Material {
 public:
  // Render queues: lower draws first; from kTransparentQueue on, drawn back to front without depth writes.
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  Material() = default;
  explicit Material(std::string materialName, MaterialKind materialKind = MaterialKind::lit, Vec4 tint = Vec4(1))
      : name(std::move(materialName)), kind(materialKind), color(tint) {}

  std::string name;
  MaterialKind kind = MaterialKind::lit;
  Vec4 color{1, 1, 1, 1};  // straight alpha; multiplies the vertex colours and the texture
  TexturePtr mainTexture;  // none draws the colour alone
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};
  Vec3 emission{0, 0, 0};   // added after lighting
  float smoothness = 0.3f;  // 0 broad and dull highlights .. 1 small and sharp
  float specular = 0.15f;   // strength of the sun's highlight
  bool doubleSided = false;
  // Opaque kinds: alpha below this is cut away (leaves, lettering); 0 keeps everything.
  float alphaCutoff = 0;
  // A queue of 0 takes the kind's own: opaque for lit and unlit, transparent for the others.
  int queue = 0;

  int renderQueue() const;
  bool blended() const { return renderQueue() >= kTransparentQueue; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace vc
