/*
 * Builds a small cricket scene entirely in code: textures painted texel by texel, boxes and trees,
 * two skinned figures, a bouncing ball and two cameras. BuildScene is the entry point; it calls
 * the helpers to make meshes and materials, hangs them on scene objects and wires the components
 * together by plain pointers. After that the motion comes from the components' Update: Swing turns
 * bones and Bounce moves the ball from the clock, while Picker answers input. A figure's mesh and
 * its skeleton are written as separate tables of coordinates in the same space, so a change to one
 * needs the matching change to the other.
 */
#include "render_demo/demo_scene.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderers.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail.h"

namespace vc::demo {
namespace {

// Clamps before the cast, because converting a float outside 0 to 255 to a byte is undefined. The
// cast drops the fraction, so 254.9 becomes 254.
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

void Put(Image& img, int x, int y, Vec3 c) {
  uint8_t* p = img.at(x, y);
  p[0] = Clamp8(c.x * 255), p[1] = Clamp8(c.y * 255), p[2] = Clamp8(c.z * 255), p[3] = 255;
}

// Two stripes of mown grass across the tile, with a fine grain that the mip-maps must tame.
TexturePtr GrassTexture() {
  Image img(256, 256);
  // The fixed seed and the row by row order, one draw a texel, give the same grain on each run.
  Rng rng(7);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      Vec3 base = x < 128 ? Vec3(0.32f, 0.55f, 0.20f) : Vec3(0.25f, 0.46f, 0.16f);
      Put(img, x, y, base * rng.Range(0.85f, 1.12f));
    }
  // Repeat wrapping is what lets the ground's textureScale of 24 tile this picture.
  return std::make_shared<Texture>(std::move(img), TextureFilter::trilinear, TextureWrap::repeat);
}

// A worn strip with the creases painted across it; v runs along the pitch's 22 m.
TexturePtr PitchTexture() {
  Image img(64, 512);
  Rng rng(11);
  for (int y = 0; y < 512; ++y) {
    // Row 0 is the +z end: z falls from about 10.98 in row 0 to -10.98 in row 511, some 4.3 cm a
    // row. The 22 must stay equal to the length of the pitch plane in BuildScene.
    float z = (1 - (static_cast<float>(y) + 0.5f) / 512) * 22 - 11;
    // Each line is 8 cm wide and so covers at least one row; one narrower than a row's 4.3 cm
    // could fall between two samples and vanish.
    bool crease = std::fabs(std::fabs(z) - 8.8f) < 0.04f || std::fabs(std::fabs(z) - 10.0f) < 0.04f;
    for (int x = 0; x < 64; ++x) {
      // The worn ground, 8% lighter, runs from 7.5 to 10.5 m from the middle at both ends. Crease
      // rows ignore it and take no random draw.
      float wear = std::fabs(std::fabs(z) - 9) < 1.5f ? 1.08f : 1.0f;
      Vec3 c = crease ? Vec3(0.95f) : Vec3(0.74f, 0.66f, 0.48f) * wear * rng.Range(0.9f, 1.08f);
      Put(img, x, y, c);
    }
  }
  return std::make_shared<Texture>(std::move(img));
}

// The position is relative to the parent when one is given. The renderer is returned so that the
// caller can switch off its shadows or reach its transform.
MeshRenderer* Solid(Scene& s, const char* name, MeshPtr mesh, MaterialPtr m, Vec3 at, Transform* parent = nullptr) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  return o->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
}

MaterialPtr Lit(const char* name, Vec4 color, float smooth = 0.3f) {
  auto m = std::make_shared<Material>(name, MaterialKind::lit, color);
  m->smoothness = smooth;
  return m;
}

// ---- The figure ----

struct Chain {
  // Joints and radii each number one more than bones, and neighbouring joints must not coincide,
  // since AddTube normalizes the step between them.
  std::vector<Vec3> joints;
  std::vector<float> radii;
  std::vector<int> bones;  // bone i runs from joint i to joint i + 1
  Vec4 color;
};

// A tube along the chain; near each inner joint its vertices share their weight between the two bones.
void AddTube(Mesh& m, const Chain& c) {
  constexpr int kSides = 12;
  int segments = static_cast<int>(c.bones.size());
  // The mesh may already hold other parts, so the new indices count from here. Each vertex must
  // add one entry to all five vertex arrays, or the later parts would slip out of line.
  auto first = static_cast<uint32_t>(m.positions.size());
  int rings = 0;
  constexpr int kSteps = 6;        // rings per bone
  constexpr float kBlend = 0.35f;  // the part of a bone near each end that shares weight with its neighbour
  // A bone's rings stop short of its far joint, where the next bone's first ring stands; the last
  // bone alone adds a ring to close the chain. Three bones give 3 * 6 + 1 = 19 rings, or 228
  // vertices.
  for (int i = 0; i < segments; ++i)
    for (int k = 0; k < kSteps || (i == segments - 1 && k == kSteps); ++k, ++rings) {
      float t = static_cast<float>(k) / kSteps;
      Vec3 a = c.joints[i], b = c.joints[i + 1];
      Vec3 axis = glm::normalize(b - a);
      // The cross product of parallel vectors is zero and cannot be normalized, so an almost
      // upright bone is crossed with x instead of y.
      Vec3 u = glm::normalize(glm::cross(axis, std::fabs(axis.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
      Vec3 v = glm::cross(axis, u);
      float r = Lerp(c.radii[i], c.radii[i + 1], t);
      Vec4 w(1, 0, 0, 0);
      std::array<uint8_t, 4> idx = {static_cast<uint8_t>(c.bones[i]), 0, 0, 0};
      // Half and half at the joint, all this bone's kBlend away from it.
      if (t < kBlend && i > 0) {
        // Rings 0, 1 and 2 keep 0.5, about 0.74 and about 0.98 for their own bone, and the
        // neighbour takes the rest, so the weights sum to one. The test on i leaves the chain's
        // open start wholly on its first bone and keeps bones[i - 1] in range.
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
      // The remainder closes the ring: side 11 joins vertex 11 to vertex 0.
      uint32_t a = first + k * kSides + s, b = first + k * kSides + (s + 1) % kSides;
      uint32_t c2 = a + kSides, d = b + kSides;
      // Round each ring from u towards v, then along the chain: this order faces outwards.
      m.indices.insert(m.indices.end(), {a, d, c2, a, b, d});
    }
}

// The ball hangs on one bone with full weight, so it turns rigidly. Its normals are not copied, as
// Figure recalculates them for the whole mesh.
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

// The order matters: Figure's rest and parent tables are indexed by it, and a parent must come
// before its children because the bones are created in one pass.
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

// Sets angles outright rather than adding to them, which works because the bones rest unrotated.
// The vector must be indexed by Bone.
class Swing : public Component {
 public:
  std::vector<Transform*> bones;
  float phase = 0;
  void Update() override {
    float t = Time::time() * 3 + phase;
    auto turn = [&](Bone b, Vec3 e) { bones[b]->SetLocalEulerAngles(e); };
    // The left arm shares its sign with the right thigh, so opposite limbs swing together.
    // Forearms stay between -55 and -5 degrees and shins between 0 and 40, so elbows and knees
    // bend one way only.
    turn(armL, {std::sin(t) * 45, 0, 8});
    turn(armR, {-std::sin(t) * 45, 0, -8});
    turn(foreL, {-30 - std::sin(t) * 25, 0, 0});
    turn(foreR, {-30 + std::sin(t) * 25, 0, 0});
    turn(thighL, {-std::sin(t) * 35, 0, 0});
    turn(thighR, {std::sin(t) * 35, 0, 0});
    turn(shinL, {20 + std::cos(t) * 20, 0, 0});
    turn(shinR, {20 - std::cos(t) * 20, 0, 0});
    turn(spine, {0, std::sin(t) * 10, 0});
  }
};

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
    bones[b] = &s.CreateObject("bone", p)->transform();
    // Rest positions are in the figure's space, and the unrotated parents make the local offset a
    // plain difference: foreL gets 1.22 - 1.5 = -0.28 in y.
    bones[b]->SetLocalPosition(rest[b] - (parent[b] < 0 ? Vec3(0) : rest[parent[b]]));
  }
  auto mesh = std::make_shared<Mesh>();
  Vec4 skin(0.78f, 0.58f, 0.45f, 1), white(0.93f, 0.93f, 0.9f, 1);
  AddTube(*mesh, {{{0, 0.86f, 0}, {0, 1.15f, 0}, {0, 1.38f, 0}, {0, 1.58f, 0}},
                  {0.15f, 0.14f, 0.19f, 0.06f},
                  {pelvis, spine, chest},
                  shirt});
  // The left side is negative x. Elbow, wrist, knee and ankle joints stand exactly at the rest
  // positions of the bones that turn them.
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
  // Normals and bounds need the finished geometry, so these follow the last tube and the head.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  root->transform().SetPosition(at);
  root->transform().SetEulerAngles({0, yaw, 0});
  auto* r = root->AddComponent<SkinnedMeshRenderer>();
  r->mesh = mesh;
  // One white material serves the whole body, as shirt, skin and trousers are coloured per vertex.
  r->materials.push_back(Lit("kit", Vec4(1), 0.2f));
  r->materials[0]->doubleSided = true;  // the tubes' ends are open
  r->bones = bones;
  // The bones must still be in the rest pose the mesh was modelled in, so this comes before Swing
  // can turn them.
  r->BindToCurrentPose();
  auto* swing = root->AddComponent<Swing>();
  swing->bones = bones;
  swing->phase = phase;
  // A name on the back, read from behind.
  GameObject* label = s.CreateObject("name", bones[chest]);
  // The figure faces +z, as its feet do. The torso's radius here is about 0.19, so 0.2 behind the
  // chest just clears the shirt.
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
    // A circle of radius 5 round x 0, z 4, with six bounces a lap. The absolute sine gives sharp
    // landings, and the lowest height, 0.12, keeps the ball of radius 0.11 above the ground.
    transform().SetPosition(
        {std::sin(t * 0.8f) * 5, 0.12f + std::fabs(std::sin(t * 2.4f)) * 2.5f, 4 + std::cos(t * 0.8f) * 5});
  }
};

// A click or tap on the ground moves the red box there (and logs the point), through the main camera's ray.
// Escape quits.
class Picker : public Component {
 public:
  // Both pointers are borrowed and must be set before the first Update.
  Camera* camera = nullptr;
  Transform* box = nullptr;
  void Update() override {
    if (Input::backPressed()) Engine::current().RequestQuit();
    if (!Input::GetMouseButtonDown(0)) return;
    Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // A level or rising ray has no ground ahead of it, and a slope near zero would blow up the
    // division below.
    if (ray.direction.y >= -1e-4f) return;
    // Solves for height zero: from 4.2 m up with a y direction of -0.3 the distance is 14. Objects
    // in the way are not tested, so a click on the stand lands on the ground behind it.
    Vec3 p = ray.GetPoint(-ray.origin.y / ray.direction.y);
    Log::Info("ground at x {:.2f} z {:.2f} under screen point {:.0f}, {:.0f}", p.x, p.z, Input::mousePosition().x,
              Input::mousePosition().y);
    box->SetPosition({p.x, 0.5f, p.z});
  }
};

void Trees(Scene& s) {
  MeshPtr high = MakeSphere(1.6f, 16, 24), low = MakeSphere(1.6f, 7, 10), trunk = MakeBox({0.4f, 3, 0.4f});
  auto leaves = Lit("leaves", {0.2f, 0.42f, 0.16f, 1}, 0.1f), bark = Lit("bark", {0.4f, 0.3f, 0.2f, 1});
  for (int i = 0; i < 7; ++i) {
    GameObject* tree = s.CreateObject("tree");
    tree->transform().SetPosition({-30 + 10.0f * i, 0, 45});
    Solid(s, "trunk", trunk, bark, {0, 1.5f, 0}, &tree->transform());
    MeshRenderer* near = Solid(s, "crown", high, leaves, {0, 3.6f, 0}, &tree->transform());
    MeshRenderer* far = Solid(s, "crown-low", low, leaves, {0, 3.6f, 0}, &tree->transform());
    auto* lod = tree->AddComponent<LodGroup>();
    lod->size = 5;
    // Both crowns stand in the same place and the group chooses by level, finest first. The trunk
    // is in neither level, so the group does not switch it.
    lod->levels = {{0.12f, {near}}, {0.01f, {far}}};
  }
}

}  // namespace

void BuildScene(Scene& s, bool broadcast) {
  RenderSettings& rs = RenderSettings::current();
  rs.shadowDistance = 70;

  auto grass = Lit("grass", Vec4(1), 0.05f);
  grass->mainTexture = GrassTexture();
  grass->textureScale = {24, 24};
  grass->specular = 0.05f;
  MeshRenderer* ground = Solid(s, "ground", MakePlane(240, 240, 4), grass, {0, 0, 0});
  ground->castShadows = false;
  auto pitchMat = Lit("pitch", Vec4(1), 0.1f);
  pitchMat->mainTexture = PitchTexture();
  // Raised 5 mm so that it does not flicker against the ground plane in the depth buffer.
  MeshRenderer* pitch = Solid(s, "pitch", MakePlane(3.05f, 22, 1), pitchMat, {0, 0.005f, 0});
  pitch->castShadows = false;
  pitch->transform().SetLocalScale({1, 1, 1});

  MeshRenderer* red = Solid(s, "red box", MakeBox({1, 1, 1}), Lit("red", {0.85f, 0.12f, 0.1f, 1}, 0.6f), {-4, 0.5f, 3});
  Solid(s, "blue box", MakeBox({1.5f, 0.6f, 1.5f}), Lit("blue", {0.15f, 0.3f, 0.8f, 1}, 0.5f), {4.5f, 0.3f, 9});
  Solid(s, "stand", MakeBox({30, 8, 6}), Lit("concrete", {0.7f, 0.7f, 0.72f, 1}), {0, 4, 70});
  auto glass = std::make_shared<Material>("glass", MaterialKind::transparent, Vec4(0.6f, 0.85f, 1, 0.35f));
  Solid(s, "glass", MakeBox({2, 2, 0.1f}), glass, {1.8f, 1, 1.5f})->castShadows = false;
  Trees(s);

  Figure(s, "batter", {0.3f, 0, 8.85f}, 0, {0.15f, 0.35f, 0.75f, 1}, 0);
  GameObject* leftie = Figure(s, "fielder", {-2.5f, 0, 11}, 200, {0.85f, 0.7f, 0.15f, 1}, 1.5f);
  // Mirrors the figure in x to make it left-handed. This turns the triangles' winding round, which
  // the double-sided kit tolerates.
  leftie->transform().SetLocalScale({-1, 1, 1});

  GameObject* ball = s.CreateObject("ball");
  ball->AddComponent<MeshRenderer>(MakeSphere(0.11f), Lit("leather", {0.75f, 0.05f, 0.05f, 1}, 0.8f));
  ball->AddComponent<Bounce>();
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = 0.2f;
  trail->startColor = {1, 1, 0.85f, 0.8f};
  trail->minVertexDistance = 0.05f;

  GameObject* main = s.CreateObject("main camera");
  main->transform().SetPosition({0, 4.2f, -9});
  main->transform().SetEulerAngles({14, 0, 0});
  auto* camera = main->AddComponent<Camera>();
  camera->fieldOfView = 45;
  // The broadcast view stands 60 m behind the middle and narrows to 10 degrees, which flattens the
  // depth as a long lens does.
  if (broadcast) {
    main->transform().SetPosition({0, 6.8f, -60});
    main->transform().SetEulerAngles({7.5f, 0, 0});
    camera->fieldOfView = 10;
  }
  // Clicks are cast through the main camera wherever they fall, including on the preview inset.
  auto* picker = main->AddComponent<Picker>();
  picker->camera = camera;
  picker->box = &red->transform();

  GameObject* top = s.CreateObject("preview camera");
  top->transform().SetPosition({0, 45, 5});
  top->transform().SetEulerAngles({90, 0, 0});
  auto* preview = top->AddComponent<Camera>();
  preview->rect = {0.08f, 0.72f, 0.25f, 0.25f};
  preview->depth = 1;
  preview->fieldOfView = 40;
}

}  // namespace vc::demo
