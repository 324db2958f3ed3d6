// The stands round the ground: two tiers of seats with their crowd, a roof, floodlight towers and clouds.
// Nothing here casts a live shadow: the sun's light and the roof's shade are baked into vertex colours.

#include <cmath>
#include <vector>

#include "art/ground/builders.h"
#include "art/ground/mesh_builder.h"
#include "art/ground/shape.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderers.h"

namespace vc::art {
namespace {

constexpr int kSectors = 6;         // one pair of draws per sector, so that culling drops what is behind
constexpr float kStep = 2.0f;       // degrees of bearing per slice
constexpr float kSeatTile = 17.6f;  // metres of a row that one width of the crowd picture covers
constexpr int kCrowdRows = 8;       // rows in the crowd picture
constexpr int kStandLayer = 8;      // the layer the ball's contact rays skip

Vec3 At(float bearing, float radius, float height) {
  return {std::sin(bearing * kDeg2Rad) * radius, height, std::cos(bearing * kDeg2Rad) * radius};
}

// The sun and sky light a face receives, with the stands' own shade.
class Baker {
 public:
  explicit Baker(const RenderSettings& rs) : sun_(glm::normalize(rs.sunTowards())), rs_(rs) {}
  Vec4 Lit(Vec4 base, Vec3 centre, Vec3 normal, float covered = 0) const {
    float sun = std::max(0.0f, glm::dot(glm::normalize(normal), sun_)) * SunLight(centre + normal * 0.2f, sun_);
    float sky = 0.55f + 0.25f * normal.y - 0.35f * covered;
    Vec3 light = Vec3(rs_.sunColor) * rs_.sunIntensity * sun * 0.8f + Vec3(rs_.skyHorizon) * sky * 0.75f;
    return Vec4(Vec3(base) * light, base.w);
  }

 private:
  Vec3 sun_;
  const RenderSettings& rs_;
};

// One slice of the section between two bearings: faces in order from the front wall up to the roof.
struct Slice {
  float b0, b1;
  const Baker& bake;
  MeshBuilder& concrete;
  MeshBuilder& crowd;

  void Face(MeshBuilder& m, float r0, float y0, float r1, float y1, Vec4 color, float covered = 0) const {
    Vec3 a = At(b0, r0, y0), b = At(b1, r0, y0), c = At(b1, r1, y1), d = At(b0, r1, y1);
    Vec3 inward = -glm::normalize(At((b0 + b1) / 2, 1, 0));
    Vec3 n = glm::normalize(glm::cross(b - a, d - a));
    if (glm::dot(n, inward + Vec3(0, 1, 0) * 0.5f) < 0) n = -n;
    Vec3 centre = (a + c) * 0.5f;
    float v0 = (r0 - kStandFront) / 2.0f, v1 = (r1 - kStandFront) / 2.0f;  // one crowd row every 2 m of depth
    float u0 = b0 * kDeg2Rad * r0 / kSeatTile, u1 = b1 * kDeg2Rad * r0 / kSeatTile;
    Vec4 col = bake.Lit(color, centre, n, covered);
    m.Quad(a, b, c, d, n, col, {u0, v0 / kCrowdRows}, {u1, v1 / kCrowdRows});
  }
  void Build() const {
    const Vec4 wall = Rgb(28, 52, 110), grey = Rgb(150, 152, 158), white = Rgb(230, 232, 236);
    Face(concrete, kStandFront, 0, kStandFront, kFrontWall, wall);
    Face(crowd, kStandFront, kFrontWall, kLowerTop, kLowerHeight, Vec4(1));
    Face(concrete, kLowerTop, kLowerHeight, kUpperFront, kLowerHeight, grey);
    Face(concrete, kUpperFront, kLowerHeight, kUpperFront, kUpperBase - 1.2f, wall);
    Face(concrete, kUpperFront, kUpperBase - 1.2f, kUpperFront, kUpperBase, Rgb(245, 190, 40));
    Face(crowd, kUpperFront, kUpperBase, kStandBack, kUpperHeight, Vec4(1), 0.6f);
    Face(concrete, kStandBack, kUpperHeight, kStandBack, kRoofHeight - 1, Rgb(70, 74, 84), 0.8f);
    Face(concrete, kRoofFront, kRoofHeight - 1.4f, kRoofBack, kRoofHeight - 0.4f, Rgb(120, 124, 132), 1);
    Face(concrete, kRoofFront, kRoofHeight - 1.4f, kRoofFront, kRoofHeight, white);  // the roof's fascia
    Face(concrete, kRoofFront, kRoofHeight, kRoofBack, kRoofHeight + 1, white);      // its top, for the aerial view
  }
};

// Gangways down the seats every few slices, a little proud of the crowd.
void Aisles(MeshBuilder& m, const Baker& bake, float bearing) {
  const float half = 0.6f;
  for (auto [r0, y0, r1, y1] : {std::array<float, 4>{kStandFront, kFrontWall, kLowerTop, kLowerHeight},
                                std::array<float, 4>{kUpperFront, kUpperBase, kStandBack, kUpperHeight}}) {
    float db0 = half / r0 * kRad2Deg, db1 = half / r1 * kRad2Deg;
    Vec3 lift(0, 0.08f, 0);
    Vec3 a = At(bearing - db0, r0, y0) + lift, b = At(bearing + db0, r0, y0) + lift;
    Vec3 c = At(bearing + db1, r1, y1) + lift, d = At(bearing - db1, r1, y1) + lift;
    Vec3 n = glm::normalize(Vec3(0, r1 - r0, 0) - At(bearing, y1 - y0, 0));
    m.Quad(a, b, c, d, n, bake.Lit(Rgb(170, 172, 176), (a + c) * 0.5f, n));
  }
}

// The walls that close the stands at the pavilion's gap, following the section.
void EndWall(MeshBuilder& m, const Baker& bake, float bearing, float side) {
  const Vec2 profile[] = {{kStandFront, 0},
                          {kStandFront, kFrontWall},
                          {kLowerTop, kLowerHeight},
                          {kUpperFront, kLowerHeight},
                          {kUpperFront, kUpperBase},
                          {kStandBack, kUpperHeight},
                          {kStandBack, kRoofHeight},
                          {kRoofBack, kRoofHeight},
                          {kRoofBack, 0}};
  Vec3 n = At(bearing + 90 * side, 1, 0);
  for (int i = 0; i + 1 < 9; ++i) {
    Vec2 p = profile[i], q = profile[i + 1];
    Vec3 a = At(bearing, p.x, p.y), b = At(bearing, q.x, q.y), c = At(bearing, q.x, 0), d = At(bearing, p.x, 0);
    m.Quad(a, b, c, d, n, bake.Lit(Rgb(200, 202, 206), (a + c) * 0.5f, n));
  }
}

// Boxes that follow the stands' section in steps of a few metres, on the layer the ball's contact rays skip:
// what ray casts (and the open-view checks) meet of the stands.
void StandColliders(Scene& scene, Transform& parent, float b0, float b1) {
  struct Block {
    float r0, r1, y0, y1;
  };
  std::vector<Block> blocks;
  // Blocks 4 m deep, from the front of each tier to its back.
  for (int i = 0; kStandFront + 4.0f * static_cast<float>(i) < kLowerTop; ++i) {
    const float r = kStandFront + 4.0f * static_cast<float>(i);
    blocks.push_back({r, r + 4, 0, StandHeight(r + 2)});
  }
  for (int i = 0; kUpperFront + 4.0f * static_cast<float>(i) < kStandBack; ++i) {
    const float r = kUpperFront + 4.0f * static_cast<float>(i);
    blocks.push_back({r, r + 4, 0, Lerp(kUpperBase, kUpperHeight, (r + 2 - kUpperFront) / (kStandBack - kUpperFront))});
  }
  blocks.push_back({kRoofFront, kRoofBack, kRoofHeight - 1.4f, kRoofHeight + 1});
  blocks.push_back({kStandBack, kRoofBack, 0, kRoofHeight});
  const int segments = std::max(1, static_cast<int>(std::lround((b1 - b0) / 12)));
  const float step = (b1 - b0) / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i)
    for (const Block& k : blocks) {
      const float b = b0 + step * static_cast<float>(i);
      GameObject* box = scene.CreateObject("Stand", &parent);
      box->SetLayer(kStandLayer);
      float mid = b + step / 2, r = (k.r0 + k.r1) / 2;
      box->transform().SetPosition(At(mid, r, (k.y0 + k.y1) / 2));
      box->transform().SetEulerAngles({0, mid, 0});
      box->AddComponent<BoxCollider>()->size = {2 * k.r1 * std::tan(step / 2 * kDeg2Rad), k.y1 - k.y0, k.r1 - k.r0};
    }
}

MaterialPtr Unlit(const char* name, TexturePtr texture = nullptr) {
  auto m = std::make_shared<Material>(name, MaterialKind::unlit);
  m->mainTexture = std::move(texture);
  return m;
}

void Floodlights(Scene& scene, const Baker& bake) {
  MeshBuilder steel, lamps;
  for (float bearing : {38.0f, 142.0f, 218.0f, 322.0f}) {
    Vec3 base = At(bearing, kRoofBack + 6, 0), in = -glm::normalize(At(bearing, 1, 0));
    for (int k = 0; k < 6; ++k) {  // a tapering mast in six drums
      float h0 = k * 10.0f;
      steel.Cylinder(base + Vec3(0, h0, 0), 1.4f - k * 0.15f, 10, 6, bake.Lit(Rgb(170, 174, 180), base, in));
    }
    Vec3 head = base + Vec3(0, 62, 0) + in * 0.5f;
    steel.Box(head, {12, 7, 0.8f}, bearing, Rgb(90, 94, 102));
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 6; ++col) {
        Vec3 right = glm::cross(Vec3(0, 1, 0), in);
        Vec3 c = head + in * 0.45f + right * ((col - 2.5f) * 1.9f) + Vec3(0, (row - 1) * 2.1f, 0);
        Vec3 dx = right * 0.8f, dy(0, 0.8f, 0);
        lamps.Quad(c - dx - dy, c + dx - dy, c + dx + dy, c - dx + dy, in, {1, 0.97f, 0.85f, 1});
      }
  }
  GameObject* towers = scene.CreateObject("floodlights");
  auto* r = towers->AddComponent<MeshRenderer>(steel.Finish(), Unlit("floodlightSteel"));
  r->castShadows = false;
  GameObject* glow = scene.CreateObject("floodlightLamps", &towers->transform());
  auto* g = glow->AddComponent<MeshRenderer>(lamps.Finish(), Unlit("lamps"));
  g->materials[0]->emission = {0.3f, 0.3f, 0.25f};
  g->castShadows = false;
}

// A sheet of broken cloud high over the ground, fading out towards its edge.
void Clouds(Scene& scene) {
  constexpr int kRings = 6, kSegments = 32;
  constexpr float kRadius = 700, kHeight = 140;
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= kRings; ++r)
    for (int s = 0; s <= kSegments; ++s) {
      float radius = kRadius * r / kRings, a = 6.2831853f * s / kSegments;
      Vec3 p(std::sin(a) * radius, kHeight, std::cos(a) * radius);
      m->positions.push_back(p);
      m->normals.emplace_back(0, -1, 0);
      m->uvs.emplace_back(p.x / 300 + 0.3f, p.z / 300);
      float fade = 1 - static_cast<float>(r) / kRings;
      m->colors.emplace_back(1, 1, 1, std::min(1.0f, fade * 1.6f));
    }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      uint32_t a = r * (kSegments + 1) + s, b = a + 1, c = a + kSegments + 1, d = c + 1;
      m->indices.insert(m->indices.end(), {a, b, d, a, d, c});
    }
  m->RecalculateBounds();
  auto mat = std::make_shared<Material>("clouds", MaterialKind::transparent);
  mat->mainTexture = CloudTexture();
  mat->doubleSided = true;
  GameObject* o = scene.CreateObject("clouds");
  auto* r = o->AddComponent<MeshRenderer>(m, mat);
  r->castShadows = false, r->receiveShadows = false;
}

}  // namespace

void BuildStands(Scene& scene) {
  Baker bake(RenderSettings::current());
  auto crowdMat = Unlit("crowd", CrowdTexture(kCrowdRows));
  auto concreteMat = Unlit("stand");
  GameObject* stands = scene.CreateObject("stands");
  const float start = kPavilionBearing + kPavilionHalfWidth, span = 360 - 2 * kPavilionHalfWidth;
  const int slices = static_cast<int>(span / kStep);
  for (int sector = 0; sector < kSectors; ++sector) {
    MeshBuilder concrete, crowd;
    int first = sector * slices / kSectors, last = (sector + 1) * slices / kSectors;
    for (int i = first; i < last; ++i) {
      float b0 = start + i * kStep, b1 = b0 + kStep;
      Slice{b0, b1, bake, concrete, crowd}.Build();
      if (i % 5 == 0) Aisles(concrete, bake, b0);
    }
    if (sector == 0) EndWall(concrete, bake, start, 1);
    if (sector == kSectors - 1) EndWall(concrete, bake, start + span, -1);
    GameObject* part = scene.CreateObject("standSector" + std::to_string(sector), &stands->transform());
    for (const auto& [mesh, mat] : {std::pair{concrete.Finish(), concreteMat}, std::pair{crowd.Finish(), crowdMat}}) {
      GameObject* o = scene.CreateObject(mat->name, &part->transform());
      auto* r = o->AddComponent<MeshRenderer>(mesh, mat);
      r->castShadows = false, r->receiveShadows = false;
    }
    StandColliders(scene, part->transform(), start + first * kStep, start + last * kStep);
  }
  Floodlights(scene, bake);
  Clouds(scene);
}

}  // namespace vc::art
