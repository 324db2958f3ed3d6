// Stumps and bails with their broken-wicket clips, the ball, its markers and the hit effect.

#include <cmath>

#include "art/ground/builders.h"
#include "art/ground/mesh_builder.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"

namespace vc::art {

const std::vector<std::string> kStumpClips = {"idle",         "fastOffStump",   "fastLegStump",
                                              "fastMidStump", "spinOffStump",   "spinLegStump",
                                              "spinMidStump", "allThreeStumps", "legSideStumping"};

namespace {

constexpr float kStumpHeight = 0.72f, kStumpRadius = 0.018f, kStumpGap = 0.097f;  // 0.23 across the outsides
constexpr float kBailY = kStumpHeight + 0.012f;
constexpr float kFps = 25;
constexpr float kContactSetBack = 0.8f;  // the ball's contact ray looks ahead; see the colliders below
constexpr float kBallRadius = 0.05f;

// The parts of a wicket, off side (-x) first, as bones of one skinned mesh.
enum Part { stumpOff, stumpMid, stumpLeg, bailOff, bailLeg, kParts };
const char* const kPartNames[kParts] = {"stumpOff", "stumpMid", "stumpLeg", "bailOff", "bailLeg"};
const Vec3 kRest[kParts] = {
    {-kStumpGap, 0, 0}, {0, 0, 0}, {kStumpGap, 0, 0}, {-kStumpGap / 2, kBailY, 0}, {kStumpGap / 2, kBailY, 0}};

void AppendPart(Mesh& m, const MeshPtr& piece, Vec3 offset, int bone, Vec4 color) {
  auto first = static_cast<uint32_t>(m.positions.size());
  for (size_t i = 0; i < piece->positions.size(); ++i) {
    m.positions.push_back(piece->positions[i] + offset);
    m.normals.push_back(piece->normals[i]);
    m.uvs.push_back(piece->uvs[i]);
    m.colors.push_back(piece->colors.empty() ? color : piece->colors[i] * color);
    m.boneIndices.push_back({static_cast<uint8_t>(bone), 0, 0, 0});
    m.boneWeights.emplace_back(1, 0, 0, 0);
  }
  for (uint32_t i : piece->indices) m.indices.push_back(first + i);
}

MeshPtr WicketMesh() {
  auto m = std::make_shared<Mesh>();
  const Vec4 wood = Rgb(238, 226, 196), band = Rgb(20, 60, 160);
  for (int s = stumpOff; s <= stumpLeg; ++s) {
    MeshBuilder b;
    b.Cylinder({0, 0, 0}, kStumpRadius, kStumpHeight - 0.01f, 10, wood);
    b.Cylinder({0, 0.5f, 0}, kStumpRadius + 0.0015f, 0.08f, 10, band);  // a painted band
    AppendPart(*m, b.Finish(), kRest[s], s, Vec4(1));
  }
  for (int s = bailOff; s <= bailLeg; ++s) AppendPart(*m, MakeBox({0.11f, 0.02f, 0.02f}), kRest[s], s, wood);
  m->RecalculateBounds();
  return m;
}

struct Motion {
  Vec3 launch;        // metres a second; z is away from the pitch
  Vec3 spin;          // degrees a second about x, y, z
  float rest = 0.6f;  // seconds until it lies still
};

// Keys a flying, falling, spinning part from its rest pose; a stump pivots about its foot until it lies.
void KeyPart(Clip& clip, Part part, Motion m, float start, float away) {
  ClipChannel& ch = clip.Channel(kPartNames[part]);
  ch.AddPosition(0, kRest[part]);
  ch.AddRotation(0, Quat(1, 0, 0, 0));
  ch.AddPosition(start, kRest[part]);
  ch.AddRotation(start, Quat(1, 0, 0, 0));
  bool bail = part >= bailOff;
  for (int f = 1; f <= 20; ++f) {
    float t = m.rest * f / 20;
    Vec3 p = kRest[part] + Vec3(m.launch.x, m.launch.y, m.launch.z * away) * t;
    p.y -= bail ? 4.9f * t * t : 0;
    float ground = bail ? 0.01f : 0;
    Vec3 spin = m.spin * t;
    if (!bail) spin.x = std::min(spin.x, 84.0f);  // a stump lies down, never through the ground
    if (p.y < ground) p.y = ground, spin = m.spin * (m.rest * (f - 1) / 20);
    ch.AddPosition(start + t, p);
    ch.AddRotation(start + t, EulerToQuat({spin.x * away, spin.y, spin.z}));
  }
}

// A broken wicket: which stumps are struck, and how hard (pace knocks them flat, spin tilts them).
ClipPtr BrokenWicket(const std::string& name, std::vector<Part> struck, float power, float away) {
  auto clip = std::make_shared<Clip>(name, 36 / kFps);
  const float hit = 1 / kFps;
  for (int p = stumpOff; p <= stumpLeg; ++p) {
    bool isStruck = std::find(struck.begin(), struck.end(), p) != struck.end();
    float side = (p - 1) * 0.3f;
    Motion m = isStruck ? Motion{{side, 0, 0.5f * power}, {190 * power, 0, -side * 60}, 0.5f}
                        : Motion{{0, 0, 0.03f * power}, {12 * power, 0, side * 10}, 0.3f};
    KeyPart(*clip, static_cast<Part>(p), m, hit, away);
  }
  for (int b = bailOff; b <= bailLeg; ++b) {
    float side = b == bailOff ? -1.0f : 1.0f;
    Motion m{{side * (0.4f + 0.2f * power), 1.6f + 1.4f * power, 1.2f + 2.2f * power},
             {540 * power, side * 200, side * 360},
             0.55f + 0.15f * power};
    KeyPart(*clip, static_cast<Part>(b), m, hit, away);
  }
  return clip;
}

// The keeper whips the bails off from behind, towards the leg side.
ClipPtr Stumping(float away) {
  auto clip = std::make_shared<Clip>("legSideStumping", 30 / kFps);
  for (int p = stumpOff; p <= stumpLeg; ++p)
    KeyPart(*clip, static_cast<Part>(p), {{0, 0, -0.02f}, {-8, 0, 0}, 0.25f}, 1 / kFps, away);
  for (int b = bailOff; b <= bailLeg; ++b)
    KeyPart(*clip, static_cast<Part>(b), {{1.4f + (b - 3) * 0.3f, 1.8f, -1.2f}, {300, 120, -400}, 0.6f}, 1 / kFps,
            away);
  return clip;
}

void AddStumpClips(Animation& anim, float away) {
  auto idle = std::make_shared<Clip>("idle", 1 / kFps);
  for (int p = 0; p < kParts; ++p) {
    idle->Channel(kPartNames[p]).AddPosition(0, kRest[p]);
    idle->Channel(kPartNames[p]).AddRotation(0, Quat(1, 0, 0, 0));
  }
  anim.AddClip(idle);
  for (const char* type : {"fast", "spin"}) {
    float power = std::string(type) == "fast" ? 1.0f : 0.45f;
    std::string t = type;
    anim.AddClip(BrokenWicket(t + "OffStump", {stumpOff}, power, away));
    anim.AddClip(BrokenWicket(t + "LegStump", {stumpLeg}, power, away));
    anim.AddClip(BrokenWicket(t + "MidStump", {stumpMid}, power, away));
  }
  anim.AddClip(BrokenWicket("allThreeStumps", {stumpOff, stumpMid, stumpLeg}, 0.85f, away));
  anim.AddClip(Stumping(away));
  anim.Play("idle");
}

// `away` is +1 at the striker's end (a bowled ball carries the stumps towards +z) and -1 at the other.
Stumps BuildStumps(Scene& scene, const char* name, const char* colliderName, float z, float away) {
  Stumps s;
  s.object = scene.CreateObject(name);
  s.object->transform().SetPosition({0, 0, z});
  std::vector<Transform*> bones;
  for (int p = 0; p < kParts; ++p) {
    GameObject* part = scene.CreateObject(kPartNames[p], &s.object->transform());
    part->transform().SetLocalPosition(kRest[p]);
    bones.push_back(&part->transform());
  }
  auto* r = s.object->AddComponent<SkinnedMeshRenderer>();
  r->mesh = WicketMesh();
  r->materials.push_back(std::make_shared<Material>("stumps", MaterialKind::lit));
  r->materials[0]->smoothness = 0.5f;
  r->materials[0]->emission = {0.18f, 0.17f, 0.14f};
  r->bones = bones;
  r->BindToCurrentPose();
  r->castShadows = false;  // a blob under so thin a caster reads as a hole in the pitch
  s.animation = s.object->AddComponent<Animation>();
  AddStumpClips(*s.animation, away);
  // Set back along the ball's way by as far as its contact ray looks ahead, so the ball is seen to touch.
  // The ray starts at the ball's centre, so the box is the wicket grown by the ball's radius at its sides
  // and over the bails: a ball that clips the outside of a stump or a bail breaks the wicket.
  s.collider = scene.CreateObject(colliderName, &s.object->transform());
  const Vec3 size{2 * (kStumpGap + kStumpRadius + kBallRadius), kBailY + kBallRadius, 0.04f};
  s.collider->transform().SetLocalPosition({0, size.y / 2, kContactSetBack * away});
  s.collider->AddComponent<BoxCollider>()->size = size;
  return s;
}

// A bright burst at the bat that grows and fades in a third of a second, then removes itself.
class HitFlash : public Component {
 protected:
  void Update() override {
    age_ += Time::deltaTime();
    float k = age_ / kLife;
    transform().SetLocalScale(Vec3(0.3f + 1.4f * k));
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->material()->color.w = std::max(0.0f, 1 - k);
    if (k >= 1) Destroy(&gameObject());
  }

 private:
  static constexpr float kLife = 0.33f;
  float age_ = 0;
};

GameObject* MakeHitEffect(Scene& scene, Transform* parent) {
  static MeshPtr burst = [] {
    MeshBuilder b;
    for (int i = 0; i < 8; ++i) {  // eight rays in a star, seen from any side by doubling the faces
      float a = 6.2831853f * i / 8;
      Vec3 d(std::cos(a), std::sin(a), 0), side(-d.y, d.x, 0);
      b.Quad(side * 0.03f, d * 0.45f, -side * 0.03f, Vec3(0), {0, 0, -1}, {1, 0.95f, 0.7f, 1});
    }
    return b.Finish();
  }();
  GameObject* o = scene.CreateObject("BallHitEffect", parent);
  auto m = std::make_shared<Material>("hitFlash", MaterialKind::additive);
  m->doubleSided = true;
  auto* r = o->AddComponent<MeshRenderer>(burst, m);
  r->castShadows = false;
  o->AddComponent<HitFlash>();
  return o;
}

void BuildBall(Scene& scene, Ground& g) {
  g.ball = scene.CreateObject("ball");
  g.ball->transform().SetPosition({0, 2.2f, -8.8f});
  auto leather = std::make_shared<Material>("ball", MaterialKind::lit, Rgb(196, 18, 24));
  leather->smoothness = 0.75f, leather->specular = 0.5f, leather->emission = {0.12f, 0.0f, 0.0f};
  g.ballRenderer = g.ball->AddComponent<MeshRenderer>(MakeSphere(0.06f, 10, 16), leather);  // drawn a touch large
  g.ballCollider = g.ball->AddComponent<SphereCollider>();
  g.ballCollider->radius = kBallRadius;
  g.ballTrail = g.ball->AddComponent<TrailRenderer>();
  g.ballTrail->time = 0.3f;
  g.ballTrail->startWidth = 0.11f;
  g.ballTrail->startColor = {1, 0.96f, 0.9f, 0.75f};
  g.ballTrail->endColor = {1, 0.8f, 0.7f, 0};
  g.ballTrail->minVertexDistance = 0.08f;
  g.ballTrail->emitting = false;
  // The contact ray's origin follows the ball but not its spin, so it is not the ball's child.
  scene.CreateObject("ballRayCastReferenceGO")->transform().SetPosition(g.ball->transform().position());
}

MeshPtr Disc(float inner, float outer, Vec4 color) {
  MeshBuilder b;
  for (int i = 0; i < 32; ++i) {
    float a0 = 6.2831853f * i / 32, a1 = 6.2831853f * (i + 1) / 32;
    Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
    b.Quad(d0 * inner, d1 * inner, d1 * outer, d0 * outer, {0, 1, 0}, color);
  }
  return b.Finish();
}

GameObject* Marker(Scene& scene, const char* name, MeshPtr mesh, Vec4 color, Transform* parent) {
  GameObject* o = scene.CreateObject(name, parent);
  auto m = std::make_shared<Material>(name, MaterialKind::transparent, color);
  m->doubleSided = true;
  auto* r = o->AddComponent<MeshRenderer>(std::move(mesh), m);
  r->castShadows = false;
  return o;
}

void BuildSpots(Scene& scene, Ground& g) {
  g.bowlingSpot = scene.CreateObject("bowlingSpotGO");
  g.bowlingSpot->transform().SetPosition({0, 0.02f, 5});
  Marker(scene, "bowlingSpotModel", Disc(0.12f, 0.22f, Vec4(1)), {1, 0.85f, 0.1f, 0.9f}, &g.bowlingSpot->transform());
  MeshBuilder arrow;  // a chevron hovering above the spot, pointing down
  arrow.Quad({-0.14f, 0.5f, 0}, {0, 0.3f, 0}, {0, 0.36f, 0}, {-0.14f, 0.56f, 0}, {0, 0, -1}, Vec4(1));
  arrow.Quad({0, 0.3f, 0}, {0.14f, 0.5f, 0}, {0.14f, 0.56f, 0}, {0, 0.36f, 0}, {0, 0, -1}, Vec4(1));
  Marker(scene, "bowlingSpotArrow", arrow.Finish(), {1, 0.85f, 0.1f, 0.95f}, &g.bowlingSpot->transform());
  // The full-toss marker stands up, facing the bowler, where the ball should pass the crease.
  g.fullTossSpot = Marker(scene, "bowlingSpotFullTossGO", Disc(0.1f, 0.18f, Vec4(1)), {0.2f, 0.9f, 1, 0.9f}, nullptr);
  g.fullTossSpot->transform().SetPosition({0, 0.5f, 8.8f});
  g.fullTossSpot->transform().SetEulerAngles({-90, 0, 0});
  g.fullTossSpot->SetActive(false);
}

}  // namespace

void BuildProps(Scene& scene, Ground& g) {
  g.stump1 = BuildStumps(scene, "stump1", "Stump1Collider", 10, 1);
  g.stump2 = BuildStumps(scene, "stump2", "Stump2Collider", -10, -1);
  BuildBall(scene, g);
  BuildSpots(scene, g);
  g.hitEffect = MakeHitEffect;
  MakeHitEffect(scene, nullptr)->SetActive(false);  // the pattern the match code copies, by name
}

}  // namespace vc::art
