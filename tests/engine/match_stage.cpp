/*
 * Builds the scene that the match controller needs, without the real stadium: figures with timed
 * clips, box colliders and plain position markers, which are found by name. The pitch runs along
 * z, with the striker's stumps at 10 and the bowler's at -10, and many markers come in pairs
 * mirrored in x for left- and right-handers or in z for the two ends. The constructor puts all of
 * this in place first and wakes the controller last, with its three links pointing at one call
 * log. Clip lengths and event times are written in frames and turned into seconds when the clips
 * are made.
 */
#include "match_stage.h"

#include <algorithm>
#include <memory>

#include "engine/delivery/bowler_controller.h"
#include "engine/delivery/shot_table.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "platform/ui/layout.h"

namespace vc::test {

// The report is stored before the call is noted, so a hook that runs on this call already finds it
// at the back of `reports`.
void CallLog::UpdateCurrentBall(const BallReport& report) {
  reports.push_back(report);
  Note("UpdateCurrentBall");
}

// Compares whole entries. A call logged with its text or number must be asked for with it, as in
// "UpdateStripText Bowling round the wicket"; the bare name would give 0.
int CallLog::Count(const std::string& name) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

namespace {

// Frames per second of the clips: 50 frames last 2 seconds and 20 last 0.8.
constexpr int kFrames = 25;

// Clips of the figures, by name and length in frames.
using Clips = std::vector<std::pair<std::string, int>>;
// A name that contains "Idle" or "Loop" makes the clip loop (see Figure). The match is
// case-sensitive, so HalvernLite_BatsmanIdle repeats while plain "idle" plays once and ends.
const Clips kBatsmanClips = {{"HalvernLite_BatsmanIdle", 50},
                             {"HalvernLite_BatsmanStanceReady", 20},
                             {"HalvernLite_BatsmanTapLoop", 30},
                             {"run", 20},
                             {"reachTheCrease", 20},
                             {"idle", 50},
                             {"ReturnToCrease2", 30}};
// The run-ups are not listed here because they carry events; the constructor adds them from
// kRunUps.
const Clips kBowlerClips = {{"HalvernLite_BowlerIdle", 50}, {"Vexlo_fastIdle", 50}};
const Clips kKeeperClips = {{"HalvernLite_KeeperPreIdle01", 50},
                            {"getReady", 20},
                            {"getReadyForSpin", 20},
                            {"idle", 50},
                            {"chestCatch", 25},
                            {"chestCatchAppeal", 40},
                            {"spinHipCatch", 25},
                            {"rightShortCatch", 25},
                            {"rightSideCatch", 30},
                            {"rightCatchAppeal", 40},
                            {"diveRightAppeal", 40},
                            {"extremeRightJump2", 40},
                            {"leftShortCatch", 25},
                            {"leftSideCatch", 30},
                            {"extremeLeftJump", 40},
                            {"keeperRun", 20},
                            {"collectAndStand", 25},
                            {"collectStumpAppeal", 40},
                            {"appealFast", 40},
                            {"appealSpin", 40}};
// Used for both umpires, so a clip added here is there for the main and the side umpire.
const Clips kUmpireClips = {{"IdleGetReady", 50},
                            {"Idle", 50},
                            {"Out", 50},
                            {"Out2_New", 50},
                            {"NotOut", 50},
                            {"Crouch_toNotOut_New", 50},
                            {"3rd Umpire_New", 50},
                            {"WideBall_New", 50},
                            {"ByesFour_New", 50},
                            {"NoBallFreeHit_New", 75},
                            {"OutNoBallFreeHit_New", 75},
                            {"UmpireRun_New", 30}};
const Clips kRunnerClips = {{"HalvernLite_RunnerIdle", 50},
                            {"BackToCreaseNew", 20},
                            {"getReadyNew", 20},
                            {"run", 20},
                            {"reachTheCrease", 20},
                            {"idle", 50}};
// The full set for fielder10, not just an idle pose. None of these names matches the loop rule, so
// they all play once.
const Clips kIdle = {{"idle", 50},           {"run", 20},       {"lowCatch", 25},
                     {"appeal", 40},         {"lbwAppeal", 40}, {"collectAndStump", 30},
                     {"collectAndStand", 25}};
// Shared by the nine numbered fielders. Figure makes new Clip objects on each call, so what they
// share is the names and lengths.
const Clips kFielderClips = {{"idle", 50},
                             {"appeal", 40},
                             {"warmUp1", 30},
                             {"warmUp2", 30},
                             {"warmUp3", 30},
                             {"warmUp4", 30},
                             {"warmUp5", 30},
                             {"HalvernLite_FielderIdle01", 50},
                             {"HalvernLite_FielderIdle02", 50},
                             {"HalvernLite_FielderIdle03", 50},
                             {"HalvernLite_FielderIdle04", 50},
                             {"HalvernLite_FielderIdle05", 50},
                             {"run", 20},
                             {"runComplete", 60},
                             {"lowCatch", 25},
                             {"hipCatch", 25},
                             {"sideCatch", 25},
                             {"highCatch", 25},
                             {"chestCatch", 25},
                             {"runAndFieldForward", 30},
                             {"throw", 30},
                             {"diveStraight", 30},
                             {"walk", 30},
                             {"celebration", 30},
                             {"celebration2", 30},
                             {"celebrationRun", 40}};
const Clips kStumpClips = {{"idle", 50},
                           {"fastOffStump", 25},
                           {"fastLegStump", 25},
                           {"fastMidStump", 25},
                           {"spinOffStump", 25},
                           {"spinLegStump", 25},
                           {"spinMidStump", 25},
                           {"allThreeStumps", 25},
                           {"legSideStumping", 25},
                           {"offSideStumping", 25},
                           {"fielderRunoutIn", 25},
                           {"fielderRunoutAway", 25}};

// The run-up clips with their events at the frames the engine counts on: the zoom, the spot's freeze and
// the release (raised twice on its frame, which switches the ball's trail on), 40 frames and more before
// the end.
struct RunUp {
  const char* clip;
  // Frame numbers counted from the start of the clip. Dividing by kFrames gives seconds: a release
  // at frame 86 comes after 3.44 seconds.
  int zoom, freeze, release, length;
};
// After the release 44 frames are left in the fast run-up (130 - 86) and 42 in the other two (210
// - 168). Keep at least 40 when changing a length or a release, and keep the freeze before the
// release.
const RunUp kRunUps[] = {{"Vexlo_fastPaceBowling01", 1, 72, 86, 130},
                         {"Vexlo_mediumPaceBowling01", 45, 152, 168, 210},
                         {"Vexlo_spinPaceBowling01", 45, 152, 168, 210}};

}  // namespace

MatchStage::MatchStage(Engine& engine, CallLog& links) : scene_(engine.scenes().persistent()) {
  GameObject* batsman = Figure("batsman", {0.3f, 0, 8.85f}, kBatsmanClips);
  // Every shot of the table as a clip of its own, and the clips that some shots play under other names.
  ShotVariables::InitShotVariables();
  auto* shots = batsman->GetComponent<Animation>();
  // The cover drive and the leg glance carry the way back to the crease, as long as the stadium's.
  for (const auto& [key, value] : ShotVariables::optimalShotTable) {
    if (!key.ends_with("OptimalShotFrame")) continue;
    // 16 is the length of "OptimalShotFrame", so "bt6CoverDriveOptimalShotFrame" gives the clip
    // name "bt6CoverDrive". A change of the suffix above needs a change of this number.
    const std::string shot = key.substr(0, key.size() - 16);
    const bool returns = shot == "bt6CoverDrive" || shot == "bt6LegGlance";
    // A clip runs on for 30 frames after the shot's table frame: a value of 20 gives 50 frames, or
    // 2 seconds. The two shots with the way back last at least 100 frames, or 4 seconds, however
    // small their value is.
    shots->AddClip(std::make_shared<Clip>(shot, std::max(value + 30, returns ? 100.0f : 0.0f) / kFrames));
  }
  for (const char* clip : {"legGlanceYorkerLength_new", "backFootOnDrive_new", "backFootStraightDrive_new",
                           "lateSquareDrive_new", "bt6Leave"})
    shots->AddClip(std::make_shared<Clip>(clip, 40.0f / kFrames));
  Figure("runner", {1.6f, 0, -9.6f}, kRunnerClips);
  GameObject* bowler = Figure("bowler", {0.9f, 0, -25.1f}, kBowlerClips);
  bowler->AddComponent<BowlerController>();
  for (const RunUp& r : kRunUps) {
    auto clip = std::make_shared<Clip>(r.clip, float(r.length) / kFrames);
    // Events take seconds, like the clip's length, so each frame number goes through the same
    // division.
    clip->AddEvent(float(r.zoom) / kFrames, "TriggerCameraZoom");
    clip->AddEvent(float(r.freeze) / kFrames, "FreezeTheBowlingSpot");
    clip->AddEvent(float(r.release) / kFrames, "ReleaseTheBall");
    clip->AddEvent(float(r.release) / kFrames, "ReleaseTheBall");
    bowler->GetComponent<Animation>()->AddClip(clip);
  }
  Figure("fielder10", {0, 0, -4}, kIdle);
  Figure("wicketKeeper", {-0.3f, 0, 17}, kKeeperClips);
  Figure("mainUmpire", {0, 0, -14}, kUmpireClips);
  Figure("sideUmpire", {26, 0, 9.5f}, kUmpireClips);
  // Spreads the nine over the field, with no two in one place: fielder1 stands at x -24, z 7,
  // fielder5 at x 0, z 35 and fielder9 at x 24, z 63.
  for (int i = 1; i <= 9; ++i)
    Figure("fielder" + std::to_string(i), {float(i * 6 - 30), 0, float(i * 7)}, kFielderClips);
  // Contact colliders sit 0.8 behind what they stand for: the contact ray looks 1 ahead of the ball.
  Figure("stump1", {0, 0, 10}, kStumpClips);
  // The centre lies at half the height, so the box stands on the ground and reaches up to 0.72.
  // The same holds for the other stumps and for the board.
  Collider("Stump1Collider", {0, 0.36f, 10.8f})->size = {0.23f, 0.72f, 0.05f};
  Figure("stump2", {0, 0, -10}, kStumpClips);
  Collider("Stump2Collider", {0, 0.36f, -10.8f})->size = {0.23f, 0.72f, 0.05f};
  // The ball has no clips but is still built as a figure, which gives it the "skin" child with a
  // renderer.
  GameObject* ball = Figure("ball", {0, 2.2f, -8.8f}, {});
  ball->SetLayer(8);
  ball->AddComponent<SphereCollider>()->radius = 0.05f;
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<TrailRenderer>();
  GameObject* reach = Marker("batReach", {0, 0, 9.4f});
  // The two boxes meet without a gap: this one covers heights 0.05 to 0.85, and BatCollider2 goes
  // on from 0.85 to 1.05.
  Collider("BatCollider", {0, 0.45f, 9.4f})->size = {0.11f, 0.8f, 0.05f};
  Collider("BatCollider2", {0, 0.95f, 9.4f})->size = {0.11f, 0.2f, 0.05f};
  // As children of batReach, both bat boxes follow it, so moving that one object moves the whole
  // bat.
  for (const char* bat : {"BatCollider", "BatCollider2"}) scene_.Find(bat)->transform().SetParent(&reach->transform());
  Collider("Board", {0, 0.75f, 71.5f})->size = {140, 1.5f, 0.2f};
  // All four leg parts share one place and size, so the pads act as a single box from x 0.39 to
  // 0.51 and from height 0.05 to 0.55.
  for (const char* pad : {"LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg", "RightUpperLeg"})
    Collider(pad, {0.45f, 0.3f, 9.6f})->size = {0.12f, 0.5f, 0.12f};
  Marker("Fielder10Ball", {0, 1, -4})->AddComponent<MeshRenderer>();
  Marker("bowlerBall", {0.9f, 1, -25})->AddComponent<MeshRenderer>();
  // The same point as the batsman figure's start; keep the two in step. The left-hander's marker
  // mirrors it in x.
  Marker("RHBatsmanInitPos", {0.3f, 0, 8.85f});
  Marker("LHBatsmanInitPos", {-0.3f, 0, 8.85f});
  // For fast bowling the keeper's place is 7 behind the stumps at z 10, for spin only 0.9 behind
  // them.
  Marker("WicketKeeperInitPos4RHBFast", {-0.3f, 0, 17});
  Marker("WicketKeeperInitPos4LHBFast", {0.3f, 0, 17});
  Marker("WicketKeeperInitPos4RHBSpin", {-0.25f, 0, 10.9f});
  Marker("WicketKeeperInitPos4LHBSpin", {0.25f, 0, 10.9f});
  Marker("ballSpotAtCreaseLine", {0, 0, 8.8f});
  Marker("ballSpotAtStump", {0, 0, 10});
  Marker("ballOriginGO", {0.91f, 0, -8.8f});
  Marker("ballRayCastReferenceGO", {0, 0, -8.8f});
  Marker("ballTimingOrigin", {0, 0.5f, 8.8f});
  Marker("ballTimingFirstBounce", {0, 0, 0});
  Marker("groundCenterPoint", {0, 0, 0});
  // For the right-hander, forward is towards negative x and backward towards positive x; for the
  // left-hander the signs are swapped. Each start at x 0.3 or -0.3 lies between its own two
  // limits.
  Marker("RHBatsmanForwardLimit", {-0.25f, 0, 8.85f});
  Marker("RHBatsmanBackwardLimit", {0.8f, 0, 8.85f});
  Marker("LHBatsmanForwardLimit", {0.25f, 0, 8.85f});
  Marker("LHBatsmanBackwardLimit", {-0.8f, 0, 8.85f});
  Marker("ballCatchingSpot", {0, 0, 0});
  Marker("hideBowlingInterfaceSpot", {0, 0, -6});
  Marker("shotActivationMinLimit", {0, 0, -6});
  Marker("shotActivationMaxLimit", {0, 0, 6});
  Marker("stump1Crease", {0, 0, 8.8f});
  Marker("RHBMinWideLimit", {-1, 0, 8.8f});
  Marker("LHBMaxWideLimit", {1, 0, 8.8f});
  // Points on the striker, which turn and mirror with him: at his stance they lie at x 0.45 to 0.6.
  const std::pair<const char*, Vec3> points[] = {{"batsmanLeftShoeBackEdge", {0.15f, 0, -0.15f}},
                                                 {"batsmanRightShoeBackEdge", {0.1f, 0, -0.25f}},
                                                 {"batsmanLeftLegEdgePoint", {0.05f, 0.4f, -0.3f}}};
  for (const auto& [name, offset] : points)
    scene_.CreateObject(name, &batsman->transform())->transform().SetLocalPosition(offset);
  Marker("bowlingSpotGO", {0, 0.01f, 5});
  Marker("bowlingSpotModel", {0, 0.01f, 5})->AddComponent<MeshRenderer>();
  Marker("bowlingSpotArrow", {0, 0.5f, 5});
  Marker("bowlingSpotFullTossGO", {0, 0.3f, 8.8f});
  Marker("RHBatsmanMaxBowlLimitGO", {-0.85f, 0, 9.3f});
  Marker("RHBatsmanMinBowlLimitGO", {0.4f, 0, 11});
  Marker("LHBatsmanMaxBowlLimitGO", {0.85f, 0, 9.3f});
  Marker("LHBatsmanMinBowlLimitGO", {-0.4f, 0, 11});
  // "Min" and "Max" follow x here, from -1 to 1.2. Along z they run the other way, from 12.5 down
  // to 2.5, so a range check on z has to take the second marker as the lower end.
  Marker("userBowlingMinLimit", {-1, 0, 12.5f});
  Marker("userBowlingMaxLimit", {1.2f, 0, 2.5f});
  Marker("userBowlingFullTossTrigger", {0, 0, 8.8f});
  // Where the crew takes throws and runs, as the stadium has them.
  const std::pair<const char*, Vec3> crewMarkers[] = {{"wicketKeeperStraightBallStumping", {0, 0, 10.6f}},
                                                      {"wicketKeeperOffSideBallStumping", {-0.6f, 0, 10.5f}},
                                                      {"wicketKeeperLegSideBallStumping", {0.6f, 0, 10.5f}},
                                                      {"fielderStraightBallStumping", {0, 0, -10.6f}},
                                                      {"fielderOffSideBallStumping", {-0.6f, 0, -10.5f}},
                                                      {"fielderLegSideBallStumping", {0.6f, 0, -10.5f}},
                                                      {"stump2Crease", {0, 0, -8.8f}},
                                                      {"stump1Spot", {0, 0, 10}},
                                                      {"stump2Spot", {0, 0, -10}},
                                                      {"RHBStrikerRunningSpot", {0.9f, 0, -11}},
                                                      {"RHBNonStrikerRunningSpot", {0.9f, 0, 11}},
                                                      {"runnerStrikerRunningSpot", {1.3f, 0, -11}},
                                                      {"runnerNonStrikerRunningSpot", {1.3f, 0, 11}},
                                                      {"strikerNearCreaseSpot", {0, 0, -6}},
                                                      {"nonStrikerNearCreaseSpot", {0, 0, 6}},
                                                      {"strikerReachSpot", {0, 0, -7.28f}},
                                                      {"nonStrikerReachSpot", {0, 0, 7.28f}}};
  for (const auto& [name, at] : crewMarkers) Marker(name, at);
  Marker("wicketKeeperBall", {-0.3f, 1, 17})->AddComponent<MeshRenderer>();
  Marker("fielder10FastInit", {0.5f, 0, -4});
  Marker("fielder10SpinInit", {0.8f, 0, -7});
  // Loaded into the same scene ahead of the controller, so the countdown's objects are there when
  // it wakes.
  ui::UiLayout::Load("ui/resume_countdown", scene_);
  GameObject* engineObject = scene_.CreateObject("MatchController");
  // Kept inactive while the component is added and its links are set. On an active object the
  // controller would wake inside AddComponent, with the links not yet in place.
  engineObject->SetActive(false);
  mc_ = engineObject->AddComponent<MatchController>();
  // All three links are the same object, so the log holds one common order of fielding, rules and
  // camera calls.
  mc_->fielding = &links;
  mc_->rules = &links;
  mc_->cameras = &links;
  engineObject->SetActive(true);
}

GameObject* MatchStage::Find(const std::string& name) const { return scene_.Find(name); }

// The marker is the root that moves, and the renderer sits on a child. That child is called "skin"
// in every figure, so it has to be looked up through its parent and not by name in the scene.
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

// Returns the box so that the caller can set its size; the position is the centre of the object,
// not its foot.
BoxCollider* MatchStage::Collider(const std::string& name, Vec3 at) {
  return Marker(name, at)->AddComponent<BoxCollider>();
}

// The common base of figures, colliders and plain markers: a named object at a world position,
// with no parent.
GameObject* MatchStage::Marker(const std::string& name, Vec3 at) {
  GameObject* o = scene_.CreateObject(name);
  o->transform().SetPosition(at);
  return o;
}

}  // namespace vc::test
