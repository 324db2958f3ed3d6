#include "scenes/striker_rig.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "art/figure/ik.h"
#include "art/figure/skeleton.h"
#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace vc {
namespace {

using art::Bone;

Transform& BoneOf(GameObject& figure, Bone b) {
  Transform* t = figure.transform().FindDeep(art::Info(b).name);
  if (!t) throw std::runtime_error("the striker has no bone \"" + std::string(art::Info(b).name) + "\"");
  return *t;
}

// The vector from a bone's joint to its child's at rest: the bone's length and direction in its own space.
Vec3 Span(Bone from, Bone to) { return art::Info(to).rest - art::Info(from).rest; }

struct PieceSpec {
  const char* name;
  Bone bone;
  Vec3 centre, size;
};

// The blade hangs below the handle along the bat's -y, its face toward +z; the legs run from joint to joint.
std::array<PieceSpec, 6> Specs() {
  const float bladeLength = art::kBatLength - art::kHandleLength;
  const Vec3 shin = Span(Bone::shinL, Bone::footL), thigh = Span(Bone::thighL, Bone::shinL);
  const float shinLength = glm::length(shin), thighLength = glm::length(thigh);
  return {{
      {"BatCollider", Bone::bat, {0, -(art::kHandleLength + bladeLength / 2), 0}, {0.11f, bladeLength, 0.06f}},
      {"BatCollider2", Bone::bat, {0, -art::kHandleLength / 2, 0}, {0.1f, art::kHandleLength, 0.1f}},
      {"LeftLowerLeg", Bone::shinL, shin * 0.5f, {0.17f, shinLength, 0.17f}},
      {"RightLowerLeg", Bone::shinR, Span(Bone::shinR, Bone::footR) * 0.5f, {0.17f, shinLength, 0.17f}},
      {"LeftUpperLeg", Bone::thighL, thigh * 0.5f, {0.18f, thighLength, 0.18f}},
      {"RightUpperLeg", Bone::thighR, Span(Bone::thighR, Bone::shinR) * 0.5f, {0.18f, thighLength, 0.18f}},
  }};
}

// A point on the figure that turns and mirrors with the bone it hangs from.
void Point(Scene& scene, const char* name, Transform& bone, Vec3 at) {
  scene.CreateObject(name, &bone)->transform().SetLocalPosition(at);
}

}  // namespace

Vec3 StrikerRig::Blade::Nearest(Vec3 p) const {
  constexpr float kInset = 0.08f;  // of the blade's length at either end
  const Vec3 along = toe - top;
  const float t = glm::dot(p - top, along) / glm::dot(along, along);
  return top + along * std::clamp(t, kInset, 1 - kInset);
}

StrikerRig::Blade StrikerRig::BladeAt(const Clip& clip, float time, const Mat4& root) {
  static constexpr std::array kArm{Bone::pelvis,    Bone::spine,    Bone::chest, Bone::clavicleR,
                                   Bone::upperArmR, Bone::foreArmR, Bone::handR, Bone::bat};
  // The bones' paths, named once: the stroke's search calls this for every tick of the ball's path.
  static const std::array<std::string, kArm.size()> kPaths = [] {
    std::array<std::string, kArm.size()> paths;
    for (size_t i = 0; i < kArm.size(); ++i) paths[i] = art::BonePath(kArm[i]);
    return paths;
  }();
  Mat4 m = root;
  for (size_t i = 0; i < kArm.size(); ++i) {
    const Bone b = kArm[i];
    const art::BoneInfo& info = art::Info(b);
    Vec3 at = b == Bone::pelvis ? info.rest : info.rest - art::Info(info.parent).rest;
    Quat turn(1, 0, 0, 0);
    for (const ClipChannel& c : clip.channels())
      if (c.path == kPaths[i]) {
        if (!c.position.empty()) at = Sample(c.position, time);
        if (!c.rotation.empty()) turn = Sample(c.rotation, time);
      }
    m = m * glm::translate(Mat4(1), at) * glm::mat4_cast(turn);
  }
  return {Vec3(m * Vec4(0, -art::kHandleLength, 0, 1)), Vec3(m * Vec4(0, -art::kBatLength, 0, 1))};
}

// The stroke's clip against the ball's path, tick by tick from the stroke's start: at the first tick at
// which the ball's contact ray reaches the nearest point of the blade, the lean is what parts them across
// the line and in height, within the match code's limits. Without the clip, the match code's own lean from rest.
Vec3 StrikerRig::StrokeLean(const MatchController& mc, float& toContact) const {
  toContact = kEaseIn;
  auto* anim = gameObject().GetComponent<Animation>();
  const AnimationState* state = anim ? anim->GetState(mc.batsmanAnimation) : nullptr;
  if (!state) return reach->position() - rest_;
  const float speed = mc.wantedAnimationSpeed > 0 ? mc.wantedAnimationSpeed : 1;
  const Mat4 root = transform().localToWorld();
  const std::vector<Vec3> path = mc.BowledBallPath(kPathEnd, mc.ReadsTheTurn());
  for (size_t k = 0; k < path.size(); ++k) {
    const float seconds = static_cast<float>(k + 1) / kTicksPerSecond;
    if (seconds * speed > state->length()) break;
    const Blade blade = BladeAt(state->clip(), seconds * speed, root);
    const Vec3 meets = blade.Nearest(path[k]);
    if (path[k].z + kContactRay - kSetBack < meets.z) continue;
    toContact = seconds;
    const Vec3 lean = path[k] - meets + mc.StrokeMiss();
    return {std::clamp(lean.x, -mc.batReachLimit, mc.batReachLimit),
            std::clamp(lean.y, -mc.batReachDown, mc.batReachUp), 0};
  }
  return Vec3(0);
}

// The lean in force: nothing before the stroke; all of it by the contact frame, until the stroke ends.
Vec3 StrikerRig::Lean(const MatchController& mc) {
  if (!reach) return Vec3(0);
  const bool stroke = mc.shotExecuted && mc.shotPlayed != "bt6Leave";
  if (!stroke) rest_ = reach->position();
  if (stroke && !stroke_) {
    float toContact = 0;
    lean_ = StrokeLean(mc, toContact);
    easeIn_ = std::clamp(toContact * 0.8f, 0.05f, kEaseIn);
  }
  stroke_ = stroke;
  const auto* anim = gameObject().GetComponent<Animation>();
  const bool playing = stroke && anim && anim->IsPlaying(mc.batsmanAnimation);
  const float dt = Time::deltaTime();
  weight_ = std::clamp(weight_ + (playing ? dt / easeIn_ : -dt / kEaseOut), 0.0f, 1.0f);
  return Vec3(lean_.x, lean_.y, 0) * glm::smoothstep(0.0f, 1.0f, weight_);
}

void StrikerRig::LateUpdate() {
  if (const MatchController* mc = MatchController::instance()) {
    setBack_ = SetBack(*mc);
    const Vec3 lean = Lean(*mc);
    if (glm::length(lean) > 1e-4f) Reach(lean);
  }
  Follow();
}

// Both hands move by the lean and keep their turn; the bat hangs from the right one. The trunk leans a
// part of the way first, so the arms need not stretch the whole of it.
void StrikerRig::Reach(Vec3 lean) {
  const Vec3 targets[2] = {arms[0].hand->position() + lean, arms[1].hand->position() + lean};
  const Quat turns[2] = {arms[0].hand->rotation(), arms[1].hand->rotation()};
  const Vec3 spine = spineBone->position(), chest = chestBone->position();
  Turn(*spineBone, chest - spine, chest + lean * kTrunkShare - spine);
  for (size_t i = 0; i < 2; ++i) {
    BendArm(arms[i], targets[i]);
    arms[i].hand->SetRotation(turns[i]);
  }
}

// Turns `bone` so that the world direction `from` becomes `to`, in the figure's own space, before his
// mirroring (a left-hander's scale of -1 in x): the bones' rotations do not see that mirror.
void StrikerRig::Turn(Transform& bone, Vec3 from, Vec3 to) const {
  const Transform& root = transform();
  from = root.InverseTransformDirection(from) * root.lossyScale();
  to = root.InverseTransformDirection(to) * root.lossyScale();
  if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return;
  const Quat toRoot = root.rotation();
  bone.SetRotation(toRoot * Quat(glm::normalize(from), glm::normalize(to)) * glm::inverse(toRoot) * bone.rotation());
}

// Two-bone IK: the upper arm turns to put the elbow where the solution has it, then the forearm to put
// the wrist on the target.
void StrikerRig::BendArm(const Arm& arm, Vec3 target) {
  const Vec3 shoulder = arm.upper->position(), elbow = arm.fore->position(), wrist = arm.hand->position();
  const Vec3 pole = elbow + (elbow - (shoulder + wrist) * 0.5f);
  const art::LimbSolution s =
      art::SolveLimb(shoulder, glm::distance(shoulder, elbow), glm::distance(elbow, wrist), target, pole);
  Turn(*arm.upper, elbow - shoulder, s.mid - shoulder);
  Turn(*arm.fore, arm.hand->position() - arm.fore->position(), s.end - arm.fore->position());
}

// Along the coming ball's track, which rises after it bounces: a set-back along the pitch alone would put
// a flat blade's collider under the contact ray of a rising ball.
Vec3 StrikerRig::SetBack(const MatchController& mc) const {
  const Transform* track = mc.ballRayCastReferenceGOTransform;
  if (!track || mc.ballStatus != "bowling" || track->forward().z < 0.5f) return {0, 0, kSetBack};
  return glm::normalize(track->forward()) * kSetBack;
}

void StrikerRig::Follow() {
  for (Piece& p : pieces) {
    if (!p.bone || !p.collider) continue;
    const Mat4& m = p.bone->localToWorld();
    p.collider->SetPosition(Vec3(m * Vec4(p.centre, 1)) + setBack_);
    p.collider->SetRotation(LookRotation(glm::normalize(Vec3(m[2])), glm::normalize(Vec3(m[1]))));
  }
}

// Measured in metres in the blade's own frame: the match code scales the collider, not the blade drawn.
float StrikerRig::GapToBlade(Vec3 ball) const {
  const Transform* bat = pieces[0].collider;
  const Vec3 local = bat->InverseTransformPoint(ball + setBack_) * glm::abs(bat->lossyScale());
  const Vec3 half = bat->gameObject().GetComponent<BoxCollider>()->size * 0.5f - Vec3(kBallRadius);
  return glm::length(glm::max(glm::abs(local) - half, Vec3(0)));
}

StrikerRig* AddStrikerRig(Scene& scene, GameObject& striker) {
  auto* rig = striker.AddComponent<StrikerRig>();
  const auto specs = Specs();
  for (size_t i = 0; i < specs.size(); ++i) {
    GameObject* o = scene.CreateObject(specs[i].name);
    // The contact test is a ray from the ball's centre: the bat's boxes grow by the ball's radius, so that
    // a ball that touches the blade meets it.
    const bool bat = specs[i].bone == Bone::bat;
    o->AddComponent<BoxCollider>()->size = specs[i].size + Vec3(bat ? 2 * StrikerRig::kBallRadius : 0);
    rig->pieces[i] = {&BoneOf(striker, specs[i].bone), &o->transform(), specs[i].centre};
  }
  rig->arms = {{{&BoneOf(striker, Bone::upperArmL), &BoneOf(striker, Bone::foreArmL), &BoneOf(striker, Bone::handL)},
                {&BoneOf(striker, Bone::upperArmR), &BoneOf(striker, Bone::foreArmR), &BoneOf(striker, Bone::handR)}}};
  rig->spineBone = &BoneOf(striker, Bone::spine);
  rig->chestBone = &BoneOf(striker, Bone::chest);
  if (GameObject* reach = scene.Find("batReach")) rig->reach = &reach->transform();
  // The backs of his heels and of his front thigh: the wide line on his leg side runs past the furthest.
  Point(scene, "batsmanLeftShoeBackEdge", BoneOf(striker, Bone::footL), {0, -0.075f, -0.12f});
  Point(scene, "batsmanRightShoeBackEdge", BoneOf(striker, Bone::footR), {0, -0.075f, -0.12f});
  Point(scene, "batsmanLeftLegEdgePoint", BoneOf(striker, Bone::thighL),
        Span(Bone::thighL, Bone::shinL) * 0.3f + Vec3(0, 0, -0.1f));
  rig->Follow();
  return rig;
}

}  // namespace vc
