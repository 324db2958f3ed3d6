#include "scenes/showcase_world.h"

#include "art/ground/ground.h"

#include <cmath>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderers.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail.h"

namespace vc {
namespace {

MaterialPtr Lit(const char* name, Vec4 color, float smooth = 0.3f) {
  auto m = std::make_shared<Material>(name, MaterialKind::lit, color);
  m->smoothness = smooth;
  return m;
}

// ---- The figure ----

struct Chain {
  std::vector<Vec3> joints;
  std::vector<float> radii;
  std::vector<int> bones;  // bone i runs from joint i to joint i + 1
  Vec4 color;
};

// A tube along the chain; near each inner joint its vertices share their weight between the two bones.
void AddTube(Mesh& m, const Chain& c) {
  constexpr int kSides = 12;
  int segments = static_cast<int>(c.bones.size());
  auto first = static_cast<uint32_t>(m.positions.size());
  int rings = 0;
  constexpr int kSteps = 6;        // rings per bone
  constexpr float kBlend = 0.35f;  // the part of a bone near each end that shares weight with its neighbour
  for (int i = 0; i < segments; ++i)
    for (int k = 0; k < kSteps || (i == segments - 1 && k == kSteps); ++k, ++rings) {
      float t = static_cast<float>(k) / kSteps;
      Vec3 a = c.joints[i], b = c.joints[i + 1];
      Vec3 axis = glm::normalize(b - a);
      Vec3 u = glm::normalize(glm::cross(axis, std::fabs(axis.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
      Vec3 v = glm::cross(axis, u);
      float r = Lerp(c.radii[i], c.radii[i + 1], t);
      Vec4 w(1, 0, 0, 0);
      std::array<uint8_t, 4> idx = {static_cast<uint8_t>(c.bones[i]), 0, 0, 0};
      // Half and half at the joint, all this bone's kBlend away from it.
      if (t < kBlend && i > 0) {
        float own = 0.5f + 0.5f * t / kBlend;
        w = {own, 1 - own, 0, 0};
        idx[1] = static_cast<uint8_t>(c.bones[i - 1]);
      } else if (t > 1 - kBlend && i + 1 < segments) {
        float own = 0.5f + 0.5f * (1 - t) / kBlend;
        w = {own, 1 - own, 0, 0};
        idx[1] = static_cast<uint8_t>(c.bones[i + 1]);
      }
      for (int s = 0; s < kSides; ++s) {
        float ang = static_cast<float>(s) / kSides * 6.2831853f;
        m.positions.push_back(glm::mix(a, b, t) + (u * std::cos(ang) + v * std::sin(ang)) * r);
        m.colors.push_back(c.color);
        m.uvs.emplace_back(static_cast<float>(s) / kSides, t);
        m.boneIndices.push_back(idx);
        m.boneWeights.push_back(w);
      }
    }
  for (int k = 0; k + 1 < rings; ++k)
    for (int s = 0; s < kSides; ++s) {
      uint32_t a = first + k * kSides + s, b = first + k * kSides + (s + 1) % kSides;
      uint32_t c2 = a + kSides, d = b + kSides;
      // Round each ring from u towards v, then along the chain: this order faces outwards.
      m.indices.insert(m.indices.end(), {a, d, c2, a, b, d});
    }
}

void AddHead(Mesh& m, Vec3 centre, float radius, int bone, Vec4 color) {
  MeshPtr ball = MakeSphere(radius, 8, 12);
  auto first = static_cast<uint32_t>(m.positions.size());
  for (const Vec3& p : ball->positions) {
    m.positions.push_back(centre + p);
    m.colors.push_back(color);
    m.uvs.emplace_back(0, 0);
    m.boneIndices.push_back({static_cast<uint8_t>(bone), 0, 0, 0});
    m.boneWeights.emplace_back(1, 0, 0, 0);
  }
  for (uint32_t i : ball->indices) m.indices.push_back(first + i);
}

enum Bone {
  pelvis,
  spine,
  chest,
  neck,
  head,
  armL,
  foreL,
  handL,
  armR,
  foreR,
  handR,
  thighL,
  shinL,
  footL,
  thighR,
  shinR,
  footR,
  kBones
};

constexpr const char* kBoneNames[kBones] = {"pelvis", "spine", "chest",  "neck",  "head",  "armL",
                                            "foreL",  "handL", "armR",   "foreR", "handR", "thighL",
                                            "shinL",  "footL", "thighR", "shinR", "footR"};

// The path of a bone below the figure's object, as clips name it.
std::string BonePath(const Transform* bone, const Transform* root) {
  std::string path;
  for (const Transform* t = bone; t && t != root; t = t->parent())
    path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
  return path;
}

// A loop of gentle weight shifts, and a full stroke: the shoulders wind up, the arms come through and finish high.
void AddFigureClips(Animation& anim, const std::vector<Transform*>& bones, const Transform* root) {
  auto key = [&](Clip& c, Bone b, float frame, Vec3 euler) {
    c.Channel(BonePath(bones[b], root)).AddRotation(frame / kClipFramesPerSecond, EulerToQuat(euler));
  };
  auto idle = std::make_shared<Clip>("idle", 48 / kClipFramesPerSecond, WrapMode::loop);
  for (float f : {0.0f, 24.0f, 48.0f}) {
    float s = f == 24 ? 1.0f : -1.0f;
    key(*idle, spine, f, {0, 4 * s, 0});
    key(*idle, armL, f, {-10 + 4 * s, 0, 10});
    key(*idle, armR, f, {-10 - 4 * s, 0, -10});
    key(*idle, foreL, f, {-20, 0, 0});
    key(*idle, foreR, f, {-20, 0, 0});
    key(*idle, thighL, f, {-4 * s, 0, 0});
    key(*idle, thighR, f, {4 * s, 0, 0});
  }
  auto stroke = std::make_shared<Clip>("stroke", 40 / kClipFramesPerSecond, WrapMode::once);
  const struct {
    float frame;
    float spineYaw, armPitch, armYaw, forePitch, knee;
  } poses[] = {{0, 0, -10, 0, -20, 0},
               {10, -35, -70, -40, -40, 15},
               {18, 10, 20, 10, -10, 25},
               {26, 45, -80, 50, -50, 10},
               {40, 0, -10, 0, -20, 0}};
  for (const auto& p : poses) {
    key(*stroke, spine, p.frame, {0, p.spineYaw, 0});
    key(*stroke, armL, p.frame, {p.armPitch, p.armYaw, 10});
    key(*stroke, armR, p.frame, {p.armPitch, p.armYaw, -10});
    key(*stroke, foreL, p.frame, {p.forePitch, 0, 0});
    key(*stroke, foreR, p.frame, {p.forePitch, 0, 0});
    key(*stroke, thighL, p.frame, {-p.knee, 0, 0});
    key(*stroke, shinL, p.frame, {p.knee * 1.5f, 0, 0});
  }
  anim.AddClip(idle);
  anim.AddClip(stroke);
  anim.Play("idle");
}

GameObject* Figure(Scene& s, const char* name, Vec3 at, float yaw, Vec4 shirt, float phase) {
  GameObject* root = s.CreateObject(name);
  const Vec3 rest[kBones] = {
      {0, 0.95f, 0},      {0, 1.15f, 0},      {0, 1.35f, 0},    {0, 1.55f, 0},     {0, 1.62f, 0},     {-0.23f, 1.5f, 0},
      {-0.23f, 1.22f, 0}, {-0.23f, 0.97f, 0}, {0.23f, 1.5f, 0}, {0.23f, 1.22f, 0}, {0.23f, 0.97f, 0}, {-0.1f, 0.92f, 0},
      {-0.1f, 0.5f, 0},   {-0.1f, 0.08f, 0},  {0.1f, 0.92f, 0}, {0.1f, 0.5f, 0},   {0.1f, 0.08f, 0}};
  const int parent[kBones] = {-1,   pelvis, spine,  chest,  neck,  chest,  armL,   foreL, chest,
                              armR, foreR,  pelvis, thighL, shinL, pelvis, thighR, shinR};
  std::vector<Transform*> bones(kBones);
  for (int b = 0; b < kBones; ++b) {
    Transform* p = parent[b] < 0 ? &root->transform() : bones[parent[b]];
    bones[b] = &s.CreateObject(kBoneNames[b], p)->transform();
    bones[b]->SetLocalPosition(rest[b] - (parent[b] < 0 ? Vec3(0) : rest[parent[b]]));
  }
  auto mesh = std::make_shared<Mesh>();
  Vec4 skin(0.78f, 0.58f, 0.45f, 1), white(0.93f, 0.93f, 0.9f, 1);
  AddTube(*mesh, {{{0, 0.86f, 0}, {0, 1.15f, 0}, {0, 1.38f, 0}, {0, 1.58f, 0}},
                  {0.15f, 0.14f, 0.19f, 0.06f},
                  {pelvis, spine, chest},
                  shirt});
  for (float side : {-1.0f, 1.0f}) {
    Bone arm = side < 0 ? armL : armR, fore = side < 0 ? foreL : foreR, hand = side < 0 ? handL : handR;
    Bone thigh = side < 0 ? thighL : thighR, shin = side < 0 ? shinL : shinR, foot = side < 0 ? footL : footR;
    float ax = 0.23f * side, lx = 0.1f * side;
    AddTube(*mesh, {{{ax, 1.5f, 0}, {ax, 1.22f, 0}, {ax, 0.97f, 0}, {ax, 0.86f, 0}},
                    {0.06f, 0.05f, 0.04f, 0.035f},
                    {arm, fore, hand},
                    shirt});
    AddTube(*mesh, {{{lx, 0.95f, 0}, {lx, 0.5f, 0}, {lx, 0.08f, 0}, {lx, 0.05f, 0.2f}},
                    {0.085f, 0.06f, 0.05f, 0.04f},
                    {thigh, shin, foot},
                    white});
  }
  AddHead(*mesh, {0, 1.74f, 0.01f}, 0.11f, head, skin);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  root->transform().SetPosition(at);
  root->transform().SetEulerAngles({0, yaw, 0});
  auto* r = root->AddComponent<SkinnedMeshRenderer>();
  r->mesh = mesh;
  r->materials.push_back(Lit("kit", Vec4(1), 0.2f));
  r->materials[0]->doubleSided = true;  // the tubes' ends are open
  r->bones = bones;
  r->BindToCurrentPose();
  auto* anim = root->AddComponent<Animation>();
  AddFigureClips(*anim, bones, &root->transform());
  anim->GetState("idle")->time = phase;
  // A name on the back, read from behind.
  GameObject* label = s.CreateObject("name", bones[chest]);
  label->transform().SetLocalPosition({0, 0.02f, -0.2f});
  auto* text = label->AddComponent<TextMesh>();
  text->SetText("RANA 7");
  text->SetCharacterSize(0.0035f);
  text->SetColor({0.1f, 0.1f, 0.3f, 1});
  return root;
}

// ---- Moving things ----

class Bounce : public Component {
 public:
  void Update() override {
    float t = Time::time();
    transform().SetPosition(
        {std::sin(t * 0.8f) * 5, 0.12f + std::fabs(std::sin(t * 2.4f)) * 2.5f, 4 + std::cos(t * 0.8f) * 5});
  }
};

}  // namespace

void BuildShowcaseWorld(Scene& s) {
  art::Ground ground = art::BuildGround(s);
  // The nets have their own view of the batsman, with the ground's top-down view in its small window.
  for (Camera* c : ground.cameras) c->SetEnabled(c->gameObject().name() == "previewCamera");

  Figure(s, "batter", {0.3f, 0, 8.85f}, 0, {0.15f, 0.35f, 0.75f, 1}, 0);
  GameObject* leftie = Figure(s, "fielder", {-2.5f, 0, 11}, 200, {0.85f, 0.7f, 0.15f, 1}, 1.5f);
  leftie->transform().SetLocalScale({-1, 1, 1});

  ground.ball->AddComponent<Bounce>();
  ground.ballTrail->emitting = true;

  GameObject* main = s.CreateObject("main camera");
  main->transform().SetPosition({-1.2f, 2.2f, 2.6f});
  main->transform().LookAt({2.4f, 1.1f, 9.8f});
  main->AddComponent<Camera>()->fieldOfView = 40;
}

}  // namespace vc
