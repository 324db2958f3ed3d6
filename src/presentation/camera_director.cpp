/*
 * Chooses which match camera is live and where it stands, from the state that the match controller
 * holds. ResetForBall clears the three follow flags, and LookForMainCameraTopDownView then steps
 * through them frame by frame: the hit starts the top-down move, its end hands over to a side
 * camera, and the flags hold that choice until the next reset. The celebration is a separate path:
 * batsmanCelebration sets the view and records who is in sight, the per-frame orbit hides and
 * shows those figures, and destroyCelebrationBatsman or the next reset brings them back. Replay
 * and review calls pass straight on to `reviews`.
 */
#include "presentation/camera_director.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/tween/table_tween.h"
#include "presentation/camera_scripts.h"
#include "presentation/field_players.h"
#include "presentation/follow_rig.h"
#include "presentation/intro_script.h"
#include "presentation/match_reviews.h"
#include "presentation/side_rig.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The neutral view: square of the pitch on the off side, looking across it.
const Vec3 kNeutralPosition{-30, 6.8f, 0}, kNeutralRotation{10, 90, 0};
constexpr float kNeutralFov = 45;
// The side cameras' place before each ball; the right one films balls hit to +x from across the ground.
const Vec3 kRightSideStart{-28, 7.5f, 0}, kLeftSideStart{28, 7.5f, 0}, kPitchMiddle{0, 1, 3};
constexpr float kSideFov = 50;

Camera* CameraNamed(Scene& scene, std::string_view name) {
  GameObject* o = scene.Find(name);
  Camera* c = o ? o->GetComponent<Camera>() : nullptr;
  if (!c) Log::Error("match scene: no camera named \"{}\"", name);
  return c;
}

void Enable(Camera* c, bool on) {
  if (c) c->SetEnabled(on);
}

float Now() { return Time::time(); }

bool Visible(const MatchActor& a) { return !a.skin || a.skin->enabled(); }

// Everybody in sight on the field but the two batsmen.
std::vector<const MatchActor*> OthersInSight(const MatchController& mc) {
  // The pointers lead into the controller's own actors, so the list is good only while those stay
  // where they are in memory.
  std::vector<const MatchActor*> out;
  for (const MatchActor* a : {&mc.bowler, &mc.fielder10, &mc.wicketKeeper, &mc.mainUmpire, &mc.sideUmpire})
    if (*a && Visible(*a)) out.push_back(a);
  for (const MatchActor& f : mc.fielders)
    if (f && Visible(f)) out.push_back(&f);
  return out;
}

bool BallPickedUp(const MatchController& mc) { return mc.ballStatus == "throw" || mc.ballStatus == "picked"; }

}  // namespace

void CameraDirector::Awake() {
  FindCameras();
  // The scene's value is saved before the top-down move widens the view; InitCamera puts it back.
  if (mainCamera) mainCameraFieldOfView = mainCamera->fieldOfView;
  // ZoomCameraToBowler passes its completion to the tween as this string, so the two names must
  // stay the same or bowling would not open after the move.
  BindMethod("ZoomCameraToBowlerOnComplete", [this] { ZoomCameraToBowlerOnComplete(); });
}

void CameraDirector::FindCameras() {
  Scene& s = gameObject().scene();
  mainCamera = CameraNamed(s, "mainCamera");
  rightSideCamera = CameraNamed(s, "rightSideCamera");
  leftSideCamera = CameraNamed(s, "leftSideCamera");
  umpireCamera = CameraNamed(s, "umpireCamera");
  introCamera = CameraNamed(s, "introCamera");
  replayCamera = CameraNamed(s, "replayCamera");
  rightSideBoundaryCamera = CameraNamed(s, "rightSideBoundaryCamera");
  leftSideBoundaryCamera = CameraNamed(s, "leftSideBoundaryCamera");
  ultraMotionCamera = CameraNamed(s, "ultraMotionCamera");
  closeUpCamera = CameraNamed(s, "closeUpCamera");
  previewCamera = CameraNamed(s, "previewCamera");
}

// Only and AnyOn go through this list: a camera left out of it would stay on when another goes
// live. Entries may be null.
std::array<Camera*, 11> CameraDirector::Cameras() const {
  return {mainCamera,   rightSideCamera,         leftSideCamera,         umpireCamera,      introCamera,
          replayCamera, rightSideBoundaryCamera, leftSideBoundaryCamera, ultraMotionCamera, closeUpCamera,
          previewCamera};
}

bool CameraDirector::AnyOn() const {
  for (const Camera* c : Cameras())
    if (c && c->enabled()) return true;
  return false;
}

// A missing camera leaves the main one on: never a frame without a picture.
void CameraDirector::Only(Camera* live) {
  if (!live) live = mainCamera;
  for (Camera* c : Cameras()) Enable(c, c == live);
}

void CameraDirector::MainCameraAt(Vec3 position, Vec3 rotation, float fov) {
  if (!mainCamera) return;
  // A zoom still running would go on moving the camera away from the place set below.
  TableTween::Stop(mainCamera->gameObject());
  mainCamera->transform().SetPosition(position);
  mainCamera->transform().SetEulerAngles(rotation);
  mainCamera->fieldOfView = fov;
  mainCamera->SetEnabled(true);
}

// Before each ball and at a new innings: the main camera waits at the bowler's end.
void CameraDirector::InitCamera() {
  MatchController* mc = MatchController::instance();
  if (!mainCamera || !mc) return;
  const bool fast = mc->currentBowlerType == "fast";
  mainCamera->transform().SetPosition(fast ? fastBowlerZoomOutPosition : mainCameraZoomOutPosition);
  mainCamera->transform().SetEulerAngles(mainCameraInitRotation);
  mainCamera->fieldOfView = mainCameraFieldOfView;
  // During the intro the main camera is placed but the live camera is left alone, so the intro's
  // picture is not cut off.
  if (!mc->playIntro) Only(mainCamera);
}

// The start time works as a one-shot timer, negative when unset. With a start of 12.0 s, a call at
// 12.1 returns and one at 12.3 goes on, since more than 0.2 s have passed.
void CameraDirector::ZoomCameraToBowler() {
  MatchController* mc = MatchController::instance();
  if (!mc || mc->zoomCameraToBowlerStartTime < 0 || Now() - mc->zoomCameraToBowlerStartTime <= 0.2f) return;
  mc->zoomCameraToBowlerStartTime = -1;
  const Vec3 to = mc->currentBowlerType == "fast" ? fastBowlerZoomOutPosition : mainCameraZoomOutPosition;
  // Without a camera to move, the completion is called directly; otherwise the bowling interface
  // would not open.
  if (!mainCamera) return ZoomCameraToBowlerOnComplete();
  TableTween::MoveTo(mainCamera->gameObject(), {{"position", to},
                                                {"time", 0.0f},
                                                {"easetype", "easeInOutSine"},
                                                {"oncomplete", "ZoomCameraToBowlerOnComplete"},
                                                {"oncompletetarget", this}});
}

void CameraDirector::ZoomCameraToBowlerOnComplete() {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  mc->ActivateColliders(false);
  mc->canMakeShot = mc->batsmanTriggeredShot = false;
  mc->canShowZarkPowers = mc->bowlerIsWaiting = true;
  if (mc->rules) mc->rules->ShowBowlingInterface(true);
}

void CameraDirector::ZoomCameraToPitch(float seconds) {
  if (!mainCamera) return;
  TableTween::MoveTo(mainCamera->gameObject(),
                     {{"position", mainCameraZoomInPosition}, {"time", seconds}, {"easetype", "easeInOutSine"}});
}

void CameraDirector::ZoomCameraToUmpire() {
  if (!mainCamera) return;
  const Vec3 to = mainCameraZoomInPosition - Vec3(0, 0.5f, 0);
  TableTween::MoveTo(mainCamera->gameObject(), {{"position", to}, {"time", 1.0f}, {"easetype", "easeInOutSine"}});
}

// Each frame of a released ball, live and in replays.
void CameraDirector::LookForMainCameraTopDownView() {
  MatchController* mc = MatchController::instance();
  if (!mc || !mc->ball) return;
  // First, because it may start the top-down view that the lines below act on in the same frame.
  BallPastTheBatsman(*mc);
  if (mc->slipShot && mc->ballStatus != "bowling") return SlipShotDolly(*mc);
  // With the view started at 5.0 s the move runs until 5.8. From then on a side camera is chosen
  // and, in the same frame, begins to follow; while none can be chosen the main camera stays on
  // and the choice is tried again.
  if (mainCameraOnTopDownView && Now() - topDownViewStartTime < topDownViewZoomingSecs) return TopDownMove(*mc);
  if (mainCameraOnTopDownView && !sideCameraSelected) ChooseSideCamera(*mc);
  if (sideCameraSelected) SideCamerasFollow(*mc);
}

void CameraDirector::BallPastTheBatsman(MatchController& mc) {
  if (mc.ballStatus == "bowling" && !cameraToKeeper && mc.ball.transform->position().z > outOfPitchZPos) {
    // The ball has passed z 10.5 without being hit. The flag lets this happen once a ball, so a
    // miss lowers the confidence a single time.
    cameraToKeeper = true;
    if (mc.batsman.animation)
      if (AnimationState* clip = mc.batsman.animation->GetState(mc.batsmanAnimation)) clip->speed = 1;
    if (mc.batsmanConfidenceLevel) mc.DecreaseConfidenceLevel();
  } else if (mc.ballStatus == "shotSuccess" && !mc.slipShot && !mainCameraOnTopDownView && !sideCameraSelected) {
    mainCameraOnTopDownView = true;
    topDownViewStartTime = Now();
  }
}

// A ball to the slips: the main camera dollies along the pitch, towards the batsman until the ball is
// picked up, then back.
void CameraDirector::SlipShotDolly(MatchController& mc) {
  if (!mainCamera) return;
  Transform& cam = mainCamera->transform();
  const float step = 3 * Time::deltaTime() * (BallPickedUp(mc) ? -1 : 1);
  cam.SetPosition(cam.position() + Vec3(0, 0, step));
  if (mc.ballRayCastReferenceGOTransform) cam.LookAt(mc.ballRayCastReferenceGOTransform->position());
}

void CameraDirector::TopDownMove(MatchController& mc) {
  if (!mainCamera) return;
  Transform& cam = mainCamera->transform();
  const float dt = Time::deltaTime();
  const Vec3 ball = mc.ball.transform->position();
  const Vec3 p = cam.position();
  // The camera keeps to the ball's x while it climbs 3 m and runs 28 m a second. Over the 0.8 s of
  // the move that is 2.4 m up and 22.4 m forward, with the view widening by 20 degrees.
  cam.SetPosition({ball.x, p.y + 3 * dt, p.z + 28 * dt});
  Vec3 e = cam.eulerAngles();
  cam.SetEulerAngles({e.x + 17 * dt, e.y, e.z});
  mainCamera->fieldOfView += 25 * dt;
  cam.LookAt(ball);
}

void CameraDirector::ChooseSideCamera(MatchController& mc) {
  if (mc.ballStatus != "shotSuccess") return;
  const float a = mc.flight.ballAngle;
  // Angles below 90 or above 270 send the ball to +x, which the right camera films from x -28. An
  // angle of 30 picks the right camera, 200 the left; exactly 90 or 270 also goes left.
  Camera* side = (a < 90 || a > 270) ? rightSideCamera : leftSideCamera;
  if (!side) return;
  Enable(side, true);
  Enable(mainCamera, false);
  sideCameraSelected = true;
}

// The side cameras look at the ball; the live one keeps the fielder going for it in the picture too.
void CameraDirector::SideCamerasFollow(MatchController& mc) {
  const Vec3 ball = mc.ball.transform->position();
  // Once a ball that has bounced is on the boundary line, both cameras stop turning; one that gets
  // there without a bounce is still followed.
  const bool held = mc.ballOnboundaryLine && mc.flight.ballNoOfBounce > 0;
  for (Camera* side : {rightSideCamera, leftSideCamera}) {
    if (!side || held) continue;
    // Only the live camera in play is framed with the fielder. The other one, and both in a
    // replay, just turn to the ball while it is between 25 and 90 m away.
    if (side->enabled() && !mc.replayMode) {
      const std::optional<Vec3> fielder = NearestFielder(ball);
      FrameBallAndFielder(*side, ball, fielder ? &*fielder : nullptr, Time::deltaTime());
      continue;
    }
    const float d = glm::distance(side->transform().position(), ball);
    if (d <= 25 || d >= 90) continue;
    // The zoom tightens with distance: 25 degrees at 40 m. It would reach 0 at 90 m, which the
    // test above keeps out.
    if (mc.replayMode) side->fieldOfView = 45 - 0.5f * d;
    side->transform().LookAt(ball);
  }
}

void CameraDirector::HideAllCamera() {
  MainCameraAt(kNeutralPosition, kNeutralRotation, kNeutralFov);
  Only(mainCamera);
}

// Called at the start of every ball: the follow state cleared and the side cameras back in their places.
void CameraDirector::ResetForBall() {
  cameraToKeeper = mainCameraOnTopDownView = sideCameraSelected = false;
  for (auto [cam, at] : {std::pair{rightSideCamera, kRightSideStart}, std::pair{leftSideCamera, kLeftSideStart}}) {
    if (!cam) continue;
    cam->transform().SetPosition(at);
    cam->transform().LookAt(kPitchMiddle);
    cam->fieldOfView = kSideFov;
  }
  for (SideRig* rig : SideRig::All()) rig->ResetCamera();
  if (MainCameraMovement* follow = MainCameraMovement::instance()) {
    follow->Reset();
    follow->canMove = false;
  }
  // Also shows the figures that an unfinished celebration had hidden.
  resetUltraMotionVariables();
  // Every fielder shown again (the celebration and the umpire's view hide some), in his shirt.
  if (FieldPlayers* players = FieldPlayers::instance()) {
    players->distanceBetweenUmpireAndFielder(true);
    players->UpdatePlayersJerseyNumbers();
  }
  ShowPreviewCamera(false);
  Enable(umpireCamera, false);
}

void CameraDirector::UpdateShadowsAndPreview() {
  if (FieldPlayers* players = FieldPlayers::instance()) players->UpdatePreview();
}

void CameraDirector::ShowPreviewCamera(bool show) { Enable(previewCamera, show); }

void CameraDirector::StartGameIntro() {
  if (IntroScript* intro = IntroScript::instance()) intro->StartGameIntro();
}

// The milestone view: the celebration camera low and square of the batsman, who turns to face it.
void CameraDirector::batsmanCelebration(const std::string& celebration, bool afterOutBanner) {
  MatchController* mc = MatchController::instance();
  if (!mc || !mc->batsman || !ultraMotionCamera) return;
  Only(ultraMotionCamera);
  const bool right = mc->currentBatsmanHand != "left";
  Transform& cam = ultraMotionCamera->transform();
  const Vec3 at = mc->batsman.transform->position();
  // A right-hander is filmed from x -9 and turned to 270 degrees, towards -x; a left-hander from x
  // 12 and turned to 90, towards +x. The camera takes his z, so it stands square of him.
  cam.SetPosition({right ? -9.0f : 12.0f, afterOutBanner ? 2.5f : 1.0f, at.z});
  mc->batsman.transform->SetEulerAngles({0, right ? 270.0f : 90.0f, 0});
  cam.LookAt(at + Vec3(0, 1, 0));
  // Gathered before the orbit hides anybody, or the hidden ones would be missing from the list and
  // not come back.
  celebrationCast_ = OthersInSight(*mc);
  loadCelebrationBatsman(celebration);
}

void CameraDirector::loadCelebrationBatsman(const std::string& celebration) {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  mc->mainUmpire.Play("Idle");
  mc->sideUmpire.Play("Idle");
  mc->batsman.Play(celebration == "century" ? "HundredCelebration" : "FiftyCelebration");
  mc->action = MatchAction::Celebration;
}

// Each frame of the celebration: 20 degrees a second round the batsman, looking at his chest.
void CameraDirector::RotateUltraMotionCameraBatsmanCelebration() {
  MatchController* mc = MatchController::instance();
  if (!mc || !mc->batsman || !ultraMotionCamera) return;
  Transform& cam = ultraMotionCamera->transform();
  const Vec3 pivot = mc->batsman.transform->position();
  // Scaled by the frame's time, so a full circle takes 18 s at any frame rate. The turn is about
  // the vertical axis, which keeps the camera's distance and height.
  const Quat turn = EulerToQuat({0, 20 * Time::deltaTime(), 0});
  cam.SetPosition(pivot + turn * (cam.position() - pivot));
  cam.LookAt(pivot + Vec3(0, 1, 0));
  // A fielder or umpire in the camera's path steps out of the picture rather than be flown through; only
  // those in sight when the view began come back, so a figure put away for the ball stays away.
  for (const MatchActor* a : celebrationCast_) {
    // Measured over the ground, with the height left out. The test is made anew each frame, so a
    // figure returns once the camera is 1.5 m or more from him.
    const Vec3 p = a->transform->position() - cam.position();
    a->Show(std::hypot(p.x, p.z) >= 1.5f);
  }
}

void CameraDirector::destroyCelebrationBatsman() {
  HideAllCamera();
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  ShowFigure(mc->batsman.object, true);
  RestoreCelebrationCast();
}

// The list is emptied afterwards, so a second call, as when ResetForBall follows
// destroyCelebrationBatsman, changes nothing.
void CameraDirector::RestoreCelebrationCast() {
  for (const MatchActor* a : celebrationCast_) a->Show(true);
  celebrationCast_.clear();
}

bool CameraDirector::Celebrating() const { return ultraMotionCamera && ultraMotionCamera->enabled(); }

void CameraDirector::resetUltraMotionVariables() {
  MatchController* mc = MatchController::instance();
  Enable(ultraMotionCamera, false);
  // Before the return below, so the figures come back even without a camera or a controller.
  RestoreCelebrationCast();
  if (!ultraMotionCamera || !mc) return;
  const bool left = mc->currentBatsmanHand == "left";
  ultraMotionCamera->transform().SetPosition({left ? 9.0f : -9.0f, 2, 9});
  ultraMotionCamera->transform().SetEulerAngles({7, left ? -90.0f : 90.0f, 0});
}

// The shot's direction for the follow rig (the side rigs take none), and its carry for all three.
void CameraDirector::SetBallAngle(float angle) {
  if (MainCameraMovement* follow = MainCameraMovement::instance()) follow->setBallAngle(angle);
}

void CameraDirector::SetBallFirstBounce(float carry) {
  for (SideRig* rig : SideRig::All()) rig->bouncesAt = carry;
  if (MainCameraMovement* follow = MainCameraMovement::instance()) follow->setBallFirstBounce(carry);
}

void CameraDirector::SetSideCameraPosition(Vec3 fielder, float ballAngle) {
  const bool right = ballAngle > 90 && ballAngle < 270;
  if (SideRig* rig = SideRig::Of(right ? RigSide::right : RigSide::left)) rig->setCameraPosition(fielder);
}

void CameraDirector::ShowReplay() {
  if (reviews) reviews->ShowReplay();
}

void CameraDirector::HideReplay() {
  if (reviews) reviews->HideReplay();
}

void CameraDirector::ReplayCameraMovement() {
  if (reviews) reviews->ReplayCameraMovement();
}

void CameraDirector::CheckForHotspotPosition() {
  if (reviews) reviews->CheckForHotspotPosition();
}

// Without `reviews` the three questions answer no, so no edge is made and no review is offered.
bool CameraDirector::CanProduceEdge() { return reviews && reviews->CanProduceEdge(); }
bool CameraDirector::OfferEdgeReview() { return reviews && reviews->OfferEdgeReview(); }
bool CameraDirector::OfferLbwReview() { return reviews && reviews->OfferLbwReview(); }

void CameraDirector::ReplayFollowBall(bool script) {
  if (reviews) reviews->ReplayFollowBall(script);
}

}  // namespace vc
