// The playing area: grass with the stands' shade baked in, the pitch, the inner ring, the rope, the boards
// and the sight screens.

#include <cmath>

#include "art/ground/builders.h"
#include "art/ground/mesh_builder.h"
#include "art/ground/shape.h"
#include "art/ground/textures.h"
#include "platform/physics/collider.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderers.h"

namespace vc::art {
namespace {

constexpr float kGrassRadius = 84;
constexpr float kTwoPi = 6.2831853f;

// A disc of rings; each vertex's colour carries the shade of the stands for the scene's sun.
MeshPtr GrassDisc(Vec3 sun) {
  constexpr int kRings = 90, kSegments = 288;
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= kRings; ++r)
    for (int s = 0; s <= kSegments; ++s) {
      float radius = kGrassRadius * std::pow(static_cast<float>(r) / kRings, 0.8f);
      float a = kTwoPi * s / kSegments;
      Vec3 p(std::sin(a) * radius, 0, std::cos(a) * radius);
      float light = SunLight(p + Vec3(0, 0.05f, 0), sun);
      float edge = std::clamp((radius - kRopeRadius) / 14, 0.0f, 1.0f);  // worn and darker beyond the rope
      m->positions.push_back(p);
      m->normals.emplace_back(0, 1, 0);
      m->uvs.emplace_back(p.x / 10, p.z / 10);
      float shade = Lerp(0.55f, 1.0f, light) * (1 - 0.15f * edge);
      m->colors.emplace_back(shade, shade, shade * (light < 0.5f ? 1.08f : 1.0f), 1);
    }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      uint32_t a = r * (kSegments + 1) + s, b = a + 1, c = a + kSegments + 1, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  m->RecalculateBounds();
  return m;
}

MeshRenderer* Place(Scene& scene, const char* name, MeshPtr mesh, MaterialPtr material, bool casts = false) {
  GameObject* o = scene.CreateObject(name);
  auto* r = o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  r->castShadows = casts;
  return r;
}

void Pitch(Scene& scene) {
  MeshBuilder b;
  const float w = 3.05f / 2, l = 12;
  b.Quad({-w, 0.012f, -l}, {w, 0.012f, -l}, {w, 0.012f, l}, {-w, 0.012f, l}, {0, 1, 0}, Vec4(1));
  auto m = std::make_shared<Material>("pitch", MaterialKind::lit);
  m->mainTexture = PitchTexture();
  m->smoothness = 0.1f, m->specular = 0.05f;
  Place(scene, "pitch", b.Finish(), m);
}

// The thirty-yard circle as painted discs, every 2.5 m; small and off-white, so the ones beside the camera
// do not read as white blots.
void InnerRing(Scene& scene) {
  constexpr float kDiscRadius = 0.15f;
  MeshBuilder b;
  const int discs = static_cast<int>(kTwoPi * kInnerRing / 2.5f);
  for (int i = 0; i < discs; ++i) {
    float a = kTwoPi * i / discs;
    Vec3 c(std::sin(a) * kInnerRing, 0.01f, std::cos(a) * kInnerRing);
    for (int k = 0; k < 8; ++k) {  // an octagon as four thin quads about its centre
      float a0 = kTwoPi * k / 8, a1 = kTwoPi * (k + 1) / 8;
      Vec3 p0 = c + Vec3(std::sin(a0), 0, std::cos(a0)) * kDiscRadius;
      Vec3 p1 = c + Vec3(std::sin(a1), 0, std::cos(a1)) * kDiscRadius;
      b.Quad(c, p0, p1, c, {0, 1, 0}, {0.86f, 0.88f, 0.84f, 1});
    }
  }
  auto m = std::make_shared<Material>("ring", MaterialKind::lit);
  Place(scene, "innerRing", b.Finish(), m);
}

// A padded rope: a flattened tube round the field, with a sponsor blue cover.
void Rope(Scene& scene) {
  MeshBuilder b;
  constexpr int kSegments = 360;
  const Vec2 section[] = {{-0.09f, 0}, {-0.08f, 0.08f}, {0, 0.12f}, {0.08f, 0.08f}, {0.09f, 0}};
  for (int s = 0; s < kSegments; ++s) {
    float a0 = kTwoPi * s / kSegments, a1 = kTwoPi * (s + 1) / kSegments;
    Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
    for (int k = 0; k + 1 < 5; ++k) {
      Vec2 p = section[k], q = section[k + 1];
      auto at = [&](Vec3 d, Vec2 v) { return d * (kRopeRadius + v.x) + Vec3(0, v.y, 0); };
      Vec3 out = d0 * (p.x + q.x) + Vec3(0, p.y + q.y + 0.01f, 0);
      b.Quad(at(d0, p), at(d1, p), at(d1, q), at(d0, q), out, k % 2 ? Rgb(240, 240, 240) : Rgb(20, 60, 160));
    }
  }
  auto m = std::make_shared<Material>("rope", MaterialKind::lit);
  Place(scene, "rope", b.Finish(), m);
}

// Bearings with no boards: the players' way out of the pavilion and the gate behind the bowler's end.
bool BoardGap(float bearing) {
  auto near = [&](float centre, float half) { return std::fabs(WrapAngle(bearing - centre + 180) - 180) < half; };
  return near(263.2f, 4.5f) || near(176.8f, 4.0f);
}

}  // namespace

void BuildField(Scene& scene) {
  Vec3 sun = RenderSettings::current().sunTowards();
  auto grass = std::make_shared<Material>("grass", MaterialKind::lit);
  grass->mainTexture = GrassTexture();
  grass->smoothness = 0.05f, grass->specular = 0.04f;
  Place(scene, "grass", GrassDisc(sun), grass);
  MeshBuilder apron;  // paving between the grass and the stands, and the land beyond them
  for (int i = 0; i < 72; ++i) {
    float a0 = kTwoPi * i / 72, a1 = kTwoPi * (i + 1) / 72;
    Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
    apron.Quad(d0 * (kGrassRadius - 0.5f), d1 * (kGrassRadius - 0.5f), d1 * 400.0f, d0 * 400.0f, {0, 1, 0},
               Rgb(96, 100, 96));
  }
  Place(scene, "apron", apron.Finish(), std::make_shared<Material>("apron", MaterialKind::lit));
  Pitch(scene);
  InnerRing(scene);
  Rope(scene);
}

GameObject* BuildBoards(Scene& scene, const std::vector<Sponsor>& sponsors) {
  constexpr int kSegments = 72;
  const float n = static_cast<float>(sponsors.size());
  MeshBuilder face, back;
  GameObject* colliders = scene.CreateObject("Black Board Ad");
  for (int s = 0; s < kSegments; ++s) {
    float b0 = 360.0f * s / kSegments, b1 = 360.0f * (s + 1) / kSegments;
    Vec3 d0(std::sin(b0 * kDeg2Rad), 0, std::cos(b0 * kDeg2Rad)),
        d1(std::sin(b1 * kDeg2Rad), 0, std::cos(b1 * kDeg2Rad));
    Vec3 p0 = d0 * kBoardRadius, p1 = d1 * kBoardRadius, up(0, kBoardHeight, 0), dip(0, 0.05f, 0);
    GameObject* box = scene.CreateObject("Board", &colliders->transform());  // the gates stop a ball too
    box->transform().SetPosition((p0 + p1) * 0.5f + Vec3(0, kBoardHeight / 2, 0));
    box->transform().SetEulerAngles({0, (b0 + b1) / 2, 0});
    box->AddComponent<BoxCollider>()->size = {glm::distance(p0, p1) + 0.1f, kBoardHeight, 0.3f};
    if (BoardGap((b0 + b1) / 2)) continue;
    float u0 = static_cast<float>(s % sponsors.size()) / n;
    face.Quad(p0 + dip, p1 + dip, p1 + up, p0 + up, -(d0 + d1), Vec4(1), {u0, 0}, {u0 + 1 / n, 1});
    Vec3 lean = (d0 + d1) * 0.6f;  // the frame leans back behind the face
    back.Quad(p0 + up, p1 + up, p1 + lean, p0 + lean, d0 + d1, Rgb(40, 44, 52));
  }
  auto ads = std::make_shared<Material>("boards", MaterialKind::unlit);
  ads->mainTexture = SponsorAtlas(sponsors);
  ads->emission = {0.05f, 0.05f, 0.05f};
  Place(scene, "boards", face.Finish(), ads);
  Place(scene, "boardFrames", back.Finish(), std::make_shared<Material>("frames", MaterialKind::lit));
  colliders->SetActive(false);
  return colliders;
}

void BuildSightScreens(Scene& scene) {
  MeshBuilder b;
  for (float end : {1.0f, -1.0f}) {
    float z = end * 76.5f;
    // Three panels turned a little towards the pitch, each in a dark frame: a foot, a top rail and posts,
    // so that even in the stands' shade they read as built screens and not as flat slabs.
    const Vec4 frame = Rgb(50, 54, 62);
    for (int i = -1; i <= 1; ++i) {
      float yaw = (end > 0 ? 0.0f : 180.0f) - i * 12.0f;
      Vec3 centre(i * 7.6f, 3.9f, z + std::fabs(i) * 0.8f * end);
      const Vec3 across = EulerToQuat({0, yaw, 0}) * Vec3(3.85f, 0, 0);  // centre to a post
      b.Box(centre, {7.8f, 6.4f, 0.3f}, yaw, Rgb(246, 246, 242), 0.9f);
      b.Box(centre - Vec3(0, 3.5f, 0), {7.8f, 0.8f, 0.6f}, yaw, frame);
      b.Box(centre + Vec3(0, 3.25f, 0), {7.9f, 0.22f, 0.45f}, yaw, frame);
      for (float side : {-1.0f, 1.0f}) b.Box(centre + across * side, {0.22f, 6.6f, 0.45f}, yaw, frame);
    }
  }
  auto m = std::make_shared<Material>("sightScreen", MaterialKind::lit);
  m->specular = 0.02f;
  m->emission = {0.12f, 0.12f, 0.12f};
  Place(scene, "sightScreens", b.Finish(), m);
}

}  // namespace vc::art
