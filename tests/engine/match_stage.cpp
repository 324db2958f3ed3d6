#include "match_stage.h"

#include <algorithm>
#include <memory>

#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"

namespace vc::test {

int CallLog::Count(const std::string& name) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

namespace {

constexpr int kFrames = 25;

// Clips of the figures, by name and length in frames.
using Clips = std::vector<std::pair<std::string, int>>;
const Clips kBatsmanClips = {
    {"HalvernLite_BatsmanIdle", 50}, {"HalvernLite_BatsmanStanceReady", 20}, {"HalvernLite_BatsmanTapLoop", 30}};
const Clips kBowlerClips = {{"HalvernLite_BowlerIdle", 50},
                            {"Vexlo_fastIdle", 50},
                            {"Vexlo_fastPaceBowling01", 130},
                            {"Vexlo_mediumPaceBowling01", 210},
                            {"Vexlo_spinPaceBowling01", 210}};
const Clips kKeeperClips = {
    {"HalvernLite_KeeperPreIdle01", 50}, {"getReady", 20}, {"getReadyForSpin", 20}, {"idle", 50}};
const Clips kUmpireClips = {{"IdleGetReady", 50}, {"Idle", 50}};
const Clips kRunnerClips = {{"HalvernLite_RunnerIdle", 50}};
const Clips kIdle = {{"idle", 50}};

}  // namespace

MatchStage::MatchStage(Engine& engine, CallLog& links) : scene_(engine.scenes().persistent()) {
  Figure("batsman", {0.3f, 0, 8.85f}, kBatsmanClips);
  Figure("runner", {1.6f, 0, -9.6f}, kRunnerClips);
  Figure("bowler", {0.9f, 0, -25.1f}, kBowlerClips);
  Figure("fielder10", {0, 0, -4}, kIdle);
  Figure("wicketKeeper", {-0.3f, 0, 17}, kKeeperClips);
  Figure("mainUmpire", {0, 0, -14}, kUmpireClips);
  Figure("sideUmpire", {26, 0, 9.5f}, kUmpireClips);
  for (int i = 1; i <= 9; ++i) Figure("fielder" + std::to_string(i), {float(i * 6 - 30), 0, float(i * 7)}, kIdle);
  Figure("stump1", {0, 0, 10 + 0.8f}, kIdle)->AddComponent<BoxCollider>()->size = {0.23f, 0.72f, 0.05f};
  Figure("stump2", {0, 0, -10}, kIdle)->AddComponent<BoxCollider>()->size = {0.23f, 0.72f, 0.05f};
  GameObject* ball = Figure("ball", {0, 2.2f, -8.8f}, {});
  ball->SetLayer(8);
  ball->AddComponent<SphereCollider>()->radius = 0.05f;
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<TrailRenderer>();
  Marker("batCollider", {0.3f, 0.5f, 9.6f})->AddComponent<BoxCollider>()->size = {0.11f, 0.8f, 0.05f};
  Marker("batCollider2", {0.3f, 0.2f, 9.6f})->AddComponent<BoxCollider>()->size = {0.11f, 0.2f, 0.05f};
  Marker("boardCollider", {0, 0.75f, 71.5f})->AddComponent<BoxCollider>()->size = {140, 1.5f, 0.2f};
  for (const char* pad : {"leftLowerLegObject", "rightLowerLegObject", "leftUpperLegObject", "rightUpperLegObject"})
    Marker(pad, {0.3f, 0.3f, 9.6f})->AddComponent<CapsuleCollider>()->radius = 0.07f;
  Marker("Fielder10Ball", {0, 1, -4})->AddComponent<MeshRenderer>();
  Marker("bowlerBall", {0.9f, 1, -25})->AddComponent<MeshRenderer>();
  Marker("RHBatsmanInitPos", {0.3f, 0, 8.85f});
  Marker("LHBatsmanInitPos", {-0.3f, 0, 8.85f});
  Marker("WicketKeeperInitPos4RHBFast", {-0.3f, 0, 17});
  Marker("WicketKeeperInitPos4LHBFast", {0.3f, 0, 17});
  Marker("WicketKeeperInitPos4RHBSpin", {-0.25f, 0, 10.9f});
  Marker("WicketKeeperInitPos4LHBSpin", {0.25f, 0, 10.9f});
  Marker("ballSpotAtCreaseLine", {0, 0, 8.8f});
  Marker("fielder10FastInit", {0.5f, 0, -4});
  Marker("fielder10SpinInit", {0.8f, 0, -7});
  GameObject* engineObject = scene_.CreateObject("MatchController");
  engineObject->SetActive(false);
  mc_ = engineObject->AddComponent<MatchController>();
  mc_->fielding = &links;
  mc_->rules = &links;
  mc_->cameras = &links;
  engineObject->SetActive(true);
}

GameObject* MatchStage::Find(const std::string& name) const { return scene_.Find(name); }

GameObject* MatchStage::Figure(const std::string& name, Vec3 at, const Clips& clips) {
  GameObject* o = Marker(name, at);
  scene_.CreateObject("skin", &o->transform())->AddComponent<MeshRenderer>();
  auto* anim = o->AddComponent<Animation>();
  for (const auto& [clip, frames] : clips) {
    const WrapMode wrap = clip.find("Idle") != std::string::npos || clip.find("Loop") != std::string::npos
                              ? WrapMode::loop
                              : WrapMode::once;
    anim->AddClip(std::make_shared<Clip>(clip, float(frames) / kFrames, wrap));
  }
  return o;
}

GameObject* MatchStage::Marker(const std::string& name, Vec3 at) {
  GameObject* o = scene_.CreateObject(name);
  o->transform().SetPosition(at);
  return o;
}

}  // namespace vc::test
