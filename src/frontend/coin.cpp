/*
 * Builds the coin's mesh in code and puts it on an inactive object with a glossy lit material.
 * CoinMesh lays the side wall first and then calls Face for the top and the bottom, all of them
 * appending to one mesh through Builder. No quad shares vertices with another, so each ring keeps
 * a hard colour edge. The bounds are computed once the last vertex is in.
 */
#include "frontend/coin.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"

namespace vc {
namespace {

// kThick is half the thickness: the wall runs from -kThick to +kThick, so the coin is 0.032 thick
// and 0.3 across.
constexpr float kRadius = 0.15f, kThick = 0.016f;
constexpr int kSides = 40;
const Vec4 kGold{0.97f, 0.77f, 0.27f, 1}, kDeep{0.72f, 0.47f, 0.07f, 1}, kPale{1.0f, 0.93f, 0.66f, 1};

struct Builder {
  Mesh& m;
  uint32_t Vertex(Vec3 p, Vec3 n, Vec4 c) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back({0, 0});
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.positions.size() - 1);
  }
  void Tri(uint32_t a, uint32_t b, uint32_t c, bool flip) {
    m.indices.insert(m.indices.end(), {a, flip ? c : b, flip ? b : c});
  }
};

// Step kSides is a full turn and lands on step 0 again up to rounding, so callers can pass i + 1
// without wrapping it.
Vec3 Round(float r, int i, float y) {
  float a = 6.2831853f * i / kSides;
  return {r * std::cos(a), y, r * std::sin(a)};
}

// A face of rings: an outer rim, a groove, and the field with the face's own mark.
void Face(Builder& b, float y, bool heads) {
  Vec3 n(0, y > 0 ? 1 : -1, 0);
  bool flip = y < 0;
  // Five radii bound four rings. The last radius is 0, so in the innermost ring d and e coincide
  // and the second triangle of each quad has no area.
  const float rings[] = {kRadius, kRadius * 0.86f, kRadius * 0.78f, kRadius * (heads ? 0.42f : 0.3f), 0};
  const Vec4 colors[] = {kGold, kDeep, kGold, heads ? kDeep : kPale};
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < kSides; ++i) {
      uint32_t a = b.Vertex(Round(rings[r], i, y), n, colors[r]), c = b.Vertex(Round(rings[r], i + 1, y), n, colors[r]);
      uint32_t d = b.Vertex(Round(rings[r + 1], i, y), n, colors[r]),
               e = b.Vertex(Round(rings[r + 1], i + 1, y), n, colors[r]);
      b.Tri(a, d, c, !flip);
      b.Tri(c, d, e, !flip);
    }
}

MeshPtr CoinMesh() {
  auto mesh = std::make_shared<Mesh>();
  Builder b{*mesh};
  for (int i = 0; i < kSides; ++i) {
    Vec3 n0 = glm::normalize(Round(1, i, 0)), n1 = glm::normalize(Round(1, i + 1, 0));
    uint32_t a = b.Vertex(Round(kRadius, i, -kThick), n0, kDeep),
             c = b.Vertex(Round(kRadius, i + 1, -kThick), n1, kDeep);
    uint32_t d = b.Vertex(Round(kRadius, i, kThick), n0, kDeep), e = b.Vertex(Round(kRadius, i + 1, kThick), n1, kDeep);
    b.Tri(a, d, c, false);
    b.Tri(c, d, e, false);
  }
  Face(b, kThick, true);
  Face(b, -kThick, false);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

GameObject* BuildCoin(Scene& scene, Transform* parent) {
  GameObject* coin = scene.CreateObject("Coin", parent);
  auto material = std::make_shared<Material>("coin", MaterialKind::lit);
  material->smoothness = 0.8f;
  material->specular = 0.6f;
  material->emission = {0.32f, 0.24f, 0.06f};  // metal catches the light from every side
  coin->AddComponent<MeshRenderer>(CoinMesh(), material);
  coin->SetActive(false);
  return coin;
}

}  // namespace vc
