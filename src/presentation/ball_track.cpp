/*
 * Records the flight of each ball of an over and flies those balls again on simple sine arcs while
 * a camera cuts around them. SetTempData holds a flight until SetBallSimulationData files it under
 * the next index and appends it to the AutoSave texts, from which a resumed match can refill the
 * list. StartBallSimulation places the balls and starts the camera routine, and that routine, not
 * the manager, raises startSimulation and so lets Update move them. Both scripts reach each other
 * through instance() and do without the other when it is null. BallSimulationCompleted resets the
 * shared counters and flags, so the next over records from index 0.
 */
#include "presentation/ball_track.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "platform/tween/table_tween.h"
#include "state/auto_save.h"

namespace vc {

namespace {

// Serves as both the sphere's size and the resting height in BallMovement, so a ball touches the
// ground at y = 0.05.
constexpr float kBallRadius = 0.05f;
constexpr float kStumpsDepth = 9.95f;  // a ball flies until it passes the batsman's stumps

// Null when there is no match controller or it has no rules, so callers test the result before
// use.
MatchRules* Rules() {
  MatchController* mc = MatchController::instance();
  return mc ? mc->rules : nullptr;
}

// The saved texts' entries: every piece before a "|".
std::vector<std::string> Entries(const std::string& text) {
  // A piece counts only once its closing bar is found: "1.5|2|" gives two entries, and text after
  // the last bar is dropped.
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
    out.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return out;
}

// A missing or unreadable entry counts as 0, so texts of unequal length can be read with one
// index.
float EntryFloat(const std::vector<std::string>& entries, size_t i) {
  return i < entries.size() ? ParseFloat(entries[i]).value_or(0) : 0;
}

}  // namespace

std::optional<Vec4> BallTrackColour(std::string_view kind) {
  if (kind == "dot") return Vec4(0, 1, 0, 1);
  if (kind == "run") return Vec4(1, 0.9216f, 0.0157f, 1);
  if (kind == "four") return Vec4(1, 0, 1, 1);
  if (kind == "six") return Vec4(1, 0, 0, 1);
  if (kind == "wicket") return Vec4(1, 1, 1, 1);
  return std::nullopt;
}

BallSimulationManager* InstallBallTrack(Scene& scene) {
  GameObject* holder = scene.CreateObject("simulatedBallHolder");
  const MaterialPtr white =
      std::make_shared<Material>("simulatedBall", MaterialKind::unlit, Vec4(0.95f, 0.95f, 0.9f, 1));
  // The balls must hang under the holder, because Awake builds its list from the holder's
  // children.
  for (int i = 0; i < 6; ++i) {
    GameObject* ball = scene.CreateObject("simulatedBall" + IntText(i), &holder->transform());
    ball->transform().SetPosition({0.91f, 2.2f, -8.8f});
    ball->AddComponent<MeshRenderer>(MakeSphere(kBallRadius), white);
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.05f;
  }
  GameObject* view = scene.CreateObject("ballSimulationCamera");
  view->AddComponent<Camera>()->depth = 1;
  // The camera script comes after the Camera it looks up in its Awake, and the manager comes last,
  // so the holder, the balls and the camera script all exist by the time its own Awake looks for
  // them.
  view->AddComponent<BallSimulationCameraScripts>();
  return view->AddComponent<BallSimulationManager>();
}

void BallSimulationManager::Awake() {
  if (!simulatedBallHolder)
    if (GameObject* o = gameObject().scene().Find("simulatedBallHolder")) simulatedBallHolder = &o->transform();
  balls.clear();
  if (simulatedBallHolder)
    for (Transform* child : simulatedBallHolder->children()) {
      TrackedBall b;
      b.ball = child;
      b.trail = child->gameObject().GetComponent<TrailRenderer>();
      // Far longer than a showing lasts, so the paths of earlier balls stay visible while later
      // ones fly.
      if (b.trail) b.trail->time = 300;
      balls.push_back(b);
    }
  // Only y and z of this position are used later; SetBallOrigin picks x for each delivery.
  if (!balls.empty()) ballOriginPosition = balls[0].ball->position();
  currentSimulationBallIndex = 0;
  tempData = {};
  if (auto* camera = BallSimulationCameraScripts::instance()) camera->InitializeCamera();
  ShowAllBall(false);
}

void BallSimulationManager::SetTempData(float ballAngle, float horizontalSpeed, float projectileHeight,
                                        float spotLength, float swingValue, float spinValue) {
  // Spin is stored before swing, the reverse of the parameter order; SetBallSimulationData reads
  // the slots back in this stored order.
  tempData = {ballAngle, horizontalSpeed, projectileHeight, spotLength, spinValue, swingValue, 0};
}

void BallSimulationManager::SetBallSimulationData(const std::string& kind, const std::string& bowlerType,
                                                  const std::string& bowlerSide, const std::string& bowlerHand) {
  if (noOfBallDataSetted == 0) currentSimulationBallIndex = 0;
  // A pending restore has to run before the index is read, since it moves the index past the balls
  // already saved. The flag is dropped first, so the restore happens once.
  if (retriveSavedData) {
    retriveSavedData = false;
    RetriveBallSimulationData();
  }
  const int i = currentSimulationBallIndex;
  // With six balls a seventh delivery stops here: nothing is stored, saved or counted.
  if (i < 0 || i >= static_cast<int>(balls.size())) return;
  TrackedBall& b = balls[i];
  b.angle = tempData[0];
  b.horizontalSpeed = tempData[1];
  b.projectileHeight = tempData[2];
  b.spotLength = tempData[3];
  b.spinValue = tempData[4];
  b.swingValue = tempData[5];
  b.kind = kind;
  b.bowlerSide = bowlerSide;
  currentBowlerType = bowlerType;
  currentBowlerHand = bowlerHand;
  if (noOfBallDataSetted >= 5) settedSimulationData = true;
  // The count goes up before the save so that the saved count includes this ball, while the index
  // goes up after it because SaveBallSimulationData reads the ball at the current index.
  ++noOfBallDataSetted;
  SaveBallSimulationData();
  ++currentSimulationBallIndex;
}

// Appends this ball's entries; the count reads "0" once the over's sixth ball is in.
void BallSimulationManager::SaveBallSimulationData() {
  const TrackedBall& b = balls[currentSimulationBallIndex];
  auto add = [](std::string& text, float value) {
    AppendFloat(text, value);
    text += '|';
  };
  add(AutoSave::simulatedBallAngle, b.angle);
  add(AutoSave::simulatedBallHorizontalSpeed, b.horizontalSpeed);
  add(AutoSave::simulatedBallProjectileHeight, b.projectileHeight);
  add(AutoSave::simulatedBallSpotLength, b.spotLength);
  add(AutoSave::simulatedBallSwingValue, b.swingValue);
  add(AutoSave::simulatedBallSpinValue, b.spinValue);
  // The pairs hold pointers so that the loop appends to the AutoSave texts themselves and not to
  // copies.
  for (auto [text, entry] :
       {std::pair{&AutoSave::ballScoreData, &b.kind}, std::pair{&AutoSave::bowlerSide, &b.bowlerSide}}) {
    text->append(*entry);
    text->push_back('|');
  }
  AutoSave::currentBowlerType = currentBowlerType;
  AutoSave::currentBowlerHand = currentBowlerHand;
  AutoSave::noOfBallDataSetted = noOfBallDataSetted < 6 ? IntText(noOfBallDataSetted) : "0";
}

void BallSimulationManager::RetriveBallSimulationData() {
  noOfBallDataSetted = ParseInt(AutoSave::noOfBallDataSetted).value_or(0);
  // A count of 0, or one that can't be parsed, leaves the ball list as it is and puts the next
  // delivery at index 0.
  if (noOfBallDataSetted != 0) {
    const auto angle = Entries(AutoSave::simulatedBallAngle), speed = Entries(AutoSave::simulatedBallHorizontalSpeed);
    const auto height = Entries(AutoSave::simulatedBallProjectileHeight);
    const auto spot = Entries(AutoSave::simulatedBallSpotLength), swing = Entries(AutoSave::simulatedBallSwingValue);
    const auto spin = Entries(AutoSave::simulatedBallSpinValue), kind = Entries(AutoSave::ballScoreData);
    const auto side = Entries(AutoSave::bowlerSide);
    for (size_t i = 0; i < balls.size() && i < angle.size(); ++i) {
      TrackedBall& b = balls[i];
      b.angle = EntryFloat(angle, i);
      b.horizontalSpeed = EntryFloat(speed, i);
      b.projectileHeight = EntryFloat(height, i);
      b.spotLength = EntryFloat(spot, i);
      b.swingValue = EntryFloat(swing, i);
      b.spinValue = EntryFloat(spin, i);
      b.kind = i < kind.size() ? kind[i] : "";
      b.bowlerSide = i < side.size() ? side[i] : "";
    }
  }
  currentBowlerType = AutoSave::currentBowlerType;
  currentBowlerHand = AutoSave::currentBowlerHand;
  // Recording goes on after the restored balls: a saved count of 3 refills indices 0 to 2, and the
  // next delivery goes to index 3.
  currentSimulationBallIndex = noOfBallDataSetted;
}

// Clears only the saved copy and writes the match out. The balls, their count and the bowler's
// type and hand stay in the manager, which lets StartBallSimulation call this and still fly the
// over.
void BallSimulationManager::ClearAllSaveData() {
  for (std::string* text :
       {&AutoSave::simulatedBallAngle, &AutoSave::simulatedBallHorizontalSpeed,
        &AutoSave::simulatedBallProjectileHeight, &AutoSave::simulatedBallSpotLength,
        &AutoSave::simulatedBallSwingValue, &AutoSave::simulatedBallSpinValue, &AutoSave::ballScoreData,
        &AutoSave::bowlerSide, &AutoSave::currentBowlerType, &AutoSave::currentBowlerHand})
    text->clear();
  AutoSave::noOfBallDataSetted = IntText(0);
  AutoSave::SaveInGameMatch();
}

void BallSimulationManager::ShowAllBall(bool show) {
  for (TrackedBall& b : balls) {
    b.ball->gameObject().SetActive(show);
    // Bounces restart on showing as well as hiding, because the turn off the pitch is applied on
    // the first bounce only.
    b.bounces = 0;
    if (!show && b.trail) b.trail->Clear();
  }
}

void BallSimulationManager::StartBallSimulation() {
  currentSimulationBallIndex = 0;
  ShowAllBall(true);
  showingBallSimulation = true;
  ClearAllSaveData();
  if (MatchController* mc = MatchController::instance()) {
    mc->stump1.Play("idle");
    mc->stump2.Play("idle");
  }
  // FlyBalls uses the count as its bound when indexing the list, so it must not exceed the number
  // of balls.
  const int recorded = std::min(noOfBallDataSetted, static_cast<int>(balls.size()));
  for (int i = 0; i < recorded; ++i) {
    // 270 degrees is the top of the arc, where the sine is -1, so each ball starts at its full
    // height and falls.
    balls[i].projectileAngle = 270;
    SetBallOrigin(i);
    SetProjectileAnglePerSecond(i);
  }
  noOfBallDataSetted = recorded;
  SetTrailColors();
  Time::SetTimeScale(0.7f);
  if (auto* camera = BallSimulationCameraScripts::instance()) camera->StartBallSimulationCamera(recorded);
}

void BallSimulationManager::SetBallOrigin(int i) {
  const bool leftSide = balls[i].bowlerSide == "left", leftHand = currentBowlerHand == "left";
  const float x = leftSide ? (leftHand ? -0.89f : -0.7f) : (leftHand ? 0.7f : 0.91f);
  balls[i].ball->SetPosition({x, ballOriginPosition.y, ballOriginPosition.z});
  // Cleared after the move, so the trail doesn't draw a streak from the ball's old place to its
  // release point.
  if (balls[i].trail) balls[i].trail->Clear();
}

// Times the arc to the pitch: the fall from 270 to 360 degrees takes as long as covering
// spotLength at horizontalSpeed. With spotLength 9 and speed 18 that is 0.5 s, so the arc turns at
// 180 degrees a second and the swing at 360, half a turn by the bounce. A spotLength of 0 or less
// would make the division meaningless, so the rates are left unchanged.
void BallSimulationManager::SetProjectileAnglePerSecond(int i) {
  TrackedBall& b = balls[i];
  if (b.spotLength <= 0) return;
  b.projectileAnglePerSecond = 90 / b.spotLength * b.horizontalSpeed;
  b.swingAnglePerSecond = 180 / b.spotLength * b.horizontalSpeed;
}

void BallSimulationManager::SetTrailColors() {
  for (TrackedBall& b : balls)
    if (auto colour = BallTrackColour(b.kind); colour && b.trail) b.trail->startColor = b.trail->endColor = *colour;
}

void BallSimulationManager::Update() {
  // Until the camera routine raises the flag, balls hang at their release points and clicks or
  // touches here don't skip the view.
  if (!startSimulation) return;
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) return BallSimulationSkipped();
  FlyBalls();
}

// One ball flies at a time, each until it passes the stumps; after the last the view closes.
void BallSimulationManager::FlyBalls() {
  const int i = currentSimulationBallIndex;
  // The count is tested first, which keeps the index inside the list. A ball past the stumps falls
  // through to the next line, and its successor first moves on the following tick.
  if (i < noOfBallDataSetted && balls[i].ball->position().z <= kStumpsDepth) return BowlingBallMovement(i);
  if (++currentSimulationBallIndex < noOfBallDataSetted) return;
  startSimulation = false;
  if (MatchRules* rules = Rules()) rules->BlinkActionReplay();
}

void BallSimulationManager::BallMovement(int i) {
  TrackedBall& b = balls[i];
  const float dt = Time::deltaTime();
  Vec3 p = b.ball->position();
  // Height is computed afresh from the arc angle, while x and z build up step by step. With
  // projectileHeight 2.15 the ball is at 2.2 at 270 degrees and at 0.05 at 360. An angle of 90
  // sends it straight along z.
  p.y = kBallRadius - std::sin(b.projectileAngle * kDeg2Rad) * b.projectileHeight;
  p.x += std::cos(b.angle * kDeg2Rad) * b.horizontalSpeed * dt;
  p.z += std::sin(b.angle * kDeg2Rad) * b.horizontalSpeed * dt;
  b.ball->SetPosition(p);
  b.projectileAngle += b.projectileAnglePerSecond * dt;
  b.ball->Rotate({ballSpinningSpeedInX * dt, 0, ballSpinningSpeedInZ * dt});
}

void BallSimulationManager::BallSwingMovement(int i) {
  TrackedBall& b = balls[i];
  if (b.swingValue == 0) return;
  const float dt = Time::deltaTime();
  // The push follows the cosine, so it reverses halfway through the half turn made before the
  // pitch: the ball bends one way, then back.
  b.ball->Translate({-std::cos(b.swingAngle * kDeg2Rad) * b.swingValue * dt, 0, 0});
  b.swingAngle += b.swingAnglePerSecond * dt;
}

void BallSimulationManager::BowlingBallMovement(int i) {
  BallMovement(i);
  BallSwingMovement(i);
  TrackedBall& b = balls[i];
  // The arc has come down to the ground. Restarting at 180 keeps the height continuous, as the
  // sine is 0 at both angles, and the next arc rises to 270 and falls again. Each bounce is
  // quicker and lower: a height of 2.15 becomes 1.29, then 0.774.
  if (b.projectileAngle < 360) return;
  ++b.bounces;
  b.projectileAngle = 180;
  b.projectileAnglePerSecond *= 1.1f;
  b.projectileHeight *= 0.6f;
  ballSpinningSpeedInX = static_cast<float>(Random::Range(-3600, -1800));
  ballSpinningSpeedInZ = static_cast<float>(Random::Range(-3600, -1800));
  if (b.bounces != 1) return;
  // Spin bowling always turns by spinValue here, fast and medium only when the ball was swinging,
  // and their swing then ends. A turn of 5 takes an angle of 90 to 95, so the ball starts drifting
  // towards negative x.
  if (currentBowlerType == "spin") {
    b.angle += b.spinValue;
  } else if ((currentBowlerType == "fast" || currentBowlerType == "medium") && b.swingValue != 0) {
    b.angle += b.spinValue;
    b.swingValue = 0;
  }
}

void BallSimulationManager::BallSimulationSkipped() {
  // The cuts stop before the view closes; a routine left waiting could still raise startSimulation
  // afterwards.
  if (auto* camera = BallSimulationCameraScripts::instance()) camera->skip();
  BallSimulationCompleted();
}

// Closing the view also ends its slow motion, which the next ball would otherwise inherit.
void BallSimulationManager::BallSimulationCompleted() {
  // Remembered before the flags are cleared, so a skip with no view open leaves the time scale
  // alone and still goes on to the scorecard.
  const bool wasShowing = showingBallSimulation;
  currentSimulationBallIndex = 0;
  settedSimulationData = startSimulation = showingBallSimulation = false;
  noOfBallDataSetted = 0;
  ShowAllBall(false);
  if (auto* camera = BallSimulationCameraScripts::instance()) camera->EnableCamera(false);
  if (wasShowing) Time::SetTimeScale(1);
  if (MatchRules* rules = Rules()) rules->ShowScoreCard();
}

void BallSimulationCameraScripts::Awake() {
  if (!ballSimulationCamera) ballSimulationCamera = gameObject().GetComponent<Camera>();
}

void BallSimulationCameraScripts::InitializeCamera() {
  if (!ballSimulationCamera) return;
  ballSimulationCamera->fieldOfView = 40;
  ballSimulationCamera->SetEnabled(false);
}

void BallSimulationCameraScripts::EnableCamera(bool on) {
  if (ballSimulationCamera) ballSimulationCamera->SetEnabled(on);
}

void BallSimulationCameraScripts::ResetAllVariables() {
  cameraRightRearToStumpSetted = cameraLeftRearToStumpSetted = false;
  cameraSideToStumpSetted = cameraBottomRearToStumpSetted = false;
}

void BallSimulationCameraScripts::StartBallSimulationCamera(int balls) {
  EnableCamera(true);
  // Each camera place is guarded by a flag that lets it run once per showing, so the flags must be
  // down before the cuts begin.
  ResetAllVariables();
  timeInterval = balls * 0.6f;
  StartRoutine("cuts", Cuts(timeInterval));
}

void BallSimulationCameraScripts::skip() { StopRoutine("cuts"); }

// The cuts in the order of their times, on real time: the balls start to fly 2 s in.
Routine BallSimulationCameraScripts::Cuts(float interval) {
  // For six balls the interval is 3.6 s and the later cuts fall at 10.8, 14.4 and 18 s. The
  // lambdas hold this script's pointer, so it must outlive the routine.
  std::vector<std::pair<float, std::function<void()>>> cuts = {{0, [this] { SetCameraRightRearToStump(); }},
                                                               {2,
                                                                [] {
                                                                  if (auto* manager = BallSimulationManager::instance())
                                                                    manager->startSimulation = true;
                                                                }},
                                                               {3 * interval, [this] { SetCameraBottomReartoStump(); }},
                                                               {4 * interval, [this] { SetCameraSidetoStump(); }},
                                                               {5 * interval, [this] { SetCameraLeftRearToStump(); }}};
  // With few balls the listed order isn't the time order: for one ball the interval is 0.6 s, and
  // the first of the later cuts, at 1.8 s, comes before the start of flight at 2 s. Equal times
  // keep their listed order.
  std::stable_sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  float now = 0;
  for (auto& [at, cut] : cuts) {
    // The listed times count from the start of the routine, so each wait is the gap since the
    // previous cut: 2, 8.8, 3.6 and 3.6 s for six balls.
    const float wait = at - now;
    if (wait > 0) co_await WaitForSecondsRealtime(wait);
    now = at;
    cut();
  }
}

void BallSimulationCameraScripts::CutTo(Vec3 position, Vec3 rotation, float delay) {
  if (!ballSimulationCamera) return;
  GameObject& camera = ballSimulationCamera->gameObject();
  // The tweens ignore the time scale, as the waits in Cuts do; otherwise the 0.7 slow motion would
  // stretch them against the schedule.
  TableTween::MoveTo(camera, {{"position", position}, {"time", 1.2f}, {"delay", delay}, {"ignoretimescale", true}});
  TableTween::RotateTo(camera,
                       {{"rotation", rotation}, {"time", 1.2f}, {"delay", delay + 0.02f}, {"ignoretimescale", true}});
}

void BallSimulationCameraScripts::SetCameraRightRearToStump() {
  if (cameraRightRearToStumpSetted || !ballSimulationCamera) return;
  cameraRightRearToStumpSetted = true;
  ballSimulationCamera->fieldOfView = 40;
  // The opening shot jumps to a far side position and glides in after 0.2 s; the other places
  // glide from wherever the camera then is.
  ballSimulationCamera->transform().SetPosition({-21.937f, 6.4449f, -2.4234f});
  ballSimulationCamera->transform().SetEulerAngles({7.428f, 88.762f, 0});
  CutTo({-1.7783f, 2.3475f, 16.7059f}, {14.647f, 171.956f, 0}, 0.2f);
}

void BallSimulationCameraScripts::SetCameraLeftRearToStump() {
  if (cameraLeftRearToStumpSetted) return;
  cameraLeftRearToStumpSetted = true;
  // Mirrors the end of the opening shot across x = 0: same height and depth, with x and the yaw
  // negated.
  CutTo({1.7783f, 2.3475f, 16.7059f}, {14.647f, -171.956f, 0}, 0);
}

void BallSimulationCameraScripts::SetCameraSidetoStump() {
  if (cameraSideToStumpSetted) return;
  cameraSideToStumpSetted = true;
  CutTo({7.9507f, 1.0522f, 9.2357f}, {2.1f, -94.71f, 0}, 0);
}

void BallSimulationCameraScripts::SetCameraBottomReartoStump() {
  if (cameraBottomRearToStumpSetted) return;
  cameraBottomRearToStumpSetted = true;
  CutTo({-0.0428f, 1.3475f, 14.4192f}, {7.944f, -181.85f, 0}, 0);
}

}  // namespace vc
