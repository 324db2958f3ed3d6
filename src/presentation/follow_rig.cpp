/*
 * Swings the cameras out after a shot and keeps them on the ball. setBallAngle must come before
 * StartFollowTween, which places the cameras by that angle, starts their tweens and sets canMove;
 * from then on Update zooms and turns each frame until the ball is on the boundary line.
 * firstTimeCalled lets the swing start once, and Reset arms it again. SideLookAt is a separate,
 * simpler camera that turns to its target and may zoom.
 */
#include "presentation/follow_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "presentation/camera_director.h"
#include "presentation/camera_scripts.h"
#include "state/game_controller.h"

namespace vc {

namespace {

float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The circle is centred on the world origin, with 0 degrees along +x and 90 along +z: radius 40 at
// 90 degrees gives x 0, z 40.
Vec3 OnCircle(float radius, float degrees, float height) {
  const float a = degrees * kDeg2Rad;
  return {radius * std::cos(a), height, radius * std::sin(a)};
}

// Eased twice, so it starts and ends very gently: a quarter of the way gives about 0.03, halfway
// 0.5. Past `over` it stays at 1; `over` must be above zero.
float Eased(float lerpTime, float over) {
  const float t = std::clamp(lerpTime / over, 0.0f, 1.0f);
  return SmootherStep(t * t * (3 - 2 * t));
}

}  // namespace

float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

bool MainCameraMovement::Active() { return GameController::cameraType == 0; }

Camera* MainCameraMovement::own() const { return gameObject().GetComponent<Camera>(); }

Camera* MainCameraMovement::boundaryLineCamera() const { return BLC ? BLC->GetComponent<Camera>() : nullptr; }

void MainCameraMovement::Start() {
  if (!Active()) return;
  firstTimeCalled = true;
  if (Camera* blc = boundaryLineCamera()) blc->SetEnabled(false);
  start = transform().position();
}

void MainCameraMovement::Reset() {
  if (!Active()) return;
  firstTimeCalled = true;
  // Both tweens are made with SetAutoKill(false) and outlast their end, so they are killed here,
  // before the positions are restored; a live one could move the camera away again.
  tween_.Complete();
  tween_.Kill();
  reverseCamTween_.Complete();
  reverseCamTween_.Kill();
  transform().SetPosition(start);
  if (BLC) BLC->transform().SetPosition(BLCstart);
  if (Camera* blc = boundaryLineCamera()) blc->fieldOfView = 40;
  _lerpTime = 0;
}

void MainCameraMovement::setBallAngle(float a) {
  if (!Active()) return;
  shotAngle = a;
  const MatchController* mc = MatchController::instance();
  // A left-hander's angle is mirrored in x: 30 becomes 150. shotAngle keeps the unmirrored value
  // for the tests on the kind of shot.
  angle = (!mc || mc->currentBatsmanHand == "right") ? a : 180 - a;
}

// Once a ball, after the shot: the camera swings out along the ball's direction, off to one side of it.
void MainCameraMovement::StartFollowTween() {
  const MatchController* mc = MatchController::instance();
  if (!Active() || !firstTimeCalled) return;
  // These two shots return with firstTimeCalled still true, so no swing is used up.
  if (mc && (mc->shotPlayed == "bt6Defense" || mc->shotPlayed == "backFootDefenseHighBall")) return;
  const bool backward = shotAngle > 90 && shotAngle < 270;
  const bool right = GameController::StrikerHand == "right";
  // The side depends on both hand and direction: a right-hander's forward shot gets +15 to +30
  // degrees and his backward one -30 to -15, and a left-hander's the reverse. With angle 60 and a
  // positive offset the camera ends between 75 and 90 degrees.
  offsetAngle = (backward == right) ? Random::Decor().Range(-30.0f, -15.0f) : Random::Decor().Range(15.0f, 30.0f);
  // Kept alive after it finishes, because ReverseTween plays this same tween backwards.
  tween_ = Tweens::Move(transform(), OnCircle(40, angle + offsetAngle, 4), tweenTime).SetAutoKill(false);
  if (BLC) reverseCamTween_ = Tweens::Move(BLC->transform(), OnCircle(30, angle, 4), 6).SetAutoKill(false);
  setDummyCameraPosition();
  firstTimeCalled = false;
  canMove = true;
}

void MainCameraMovement::setDummyCameraPosition() {
  if (!DummyCam || !target) return;
  const Vec3 t = target->position();
  const float a = angle * kDeg2Rad;
  DummyCam->transform().SetPosition({t.x + 8 * std::cos(a), 4, t.z + 8 * std::sin(a)});
}

void MainCameraMovement::setCameraPosition(Vec3 p) {
  if (!Active() || !BLC) return;
  const float a = angle * kDeg2Rad;
  BLC->transform().SetPosition({p.x + 8 * std::cos(a), 4, p.z + 8 * std::sin(a)});
  ReverseTween();
}

void MainCameraMovement::ReverseTween() {
  if (Active()) tween_.PlayBackwards();
}

void MainCameraMovement::resetTween() {
  // Only before the first follow: once canMove is set this does nothing.
  if (Active() && !canMove && target) Tweens::Move(transform(), target->position() + offset, 3);
}

void MainCameraMovement::PauseTween() {
  if (Active() && target) Tweens::Move(transform(), target->position(), 2);
}

void MainCameraMovement::MoveCamForward() {
  if (Active() && camTarget) Tweens::Move(transform(), camTarget->position(), 7);
}

void MainCameraMovement::ChangeFOV() {
  Camera* cam = own();
  if (!Active() || !cam) return;
  _lerpTime += Time::deltaTime();
  // Blends from the current field of view, not a fixed start, so repeated calls close in faster
  // than the easing curve alone; it lands on FovEnd when _lerpTime reaches TransitionTime.
  cam->fieldOfView = glm::mix(cam->fieldOfView, FovEnd, Eased(_lerpTime, TransitionTime));
}

void MainCameraMovement::Update() {
  const MatchController* mc = MatchController::instance();
  if (!Active() || !target || !mc) return;
  tweenTime = 5;
  if (static_cast<int>(mc->action) <= 2 || !canMove) return;
  if (mc->ballOnboundaryLine) {
    tween_.Pause();
    reverseCamTween_.Pause();
    return;
  }
  Camera* cam = own();
  Camera* blc = boundaryLineCamera();
  // Both cameras must exist before the switch, so that turning one off never leaves the view
  // without the other.
  if (shotAngle > 220 && shotAngle <= 320 && cam && blc) {
    cam->SetEnabled(false);
    blc->SetEnabled(true);
  }
  if (cam && bouncesAt > 45 && cam->fieldOfView > 20) cam->fieldOfView -= 0.05f;
  // The step is per frame: from the 40 that Reset sets, reaching 20 takes about 400 frames.
  if (blc && mc->groundCenterPoint && GroundDistance(target->position(), mc->groundCenterPoint->position()) > 20 &&
      blc->fieldOfView > 20)
    blc->fieldOfView -= 0.05f;
  TurnTowards(transform(), target->position(), Time::deltaTime() * damping);
}

void SideLookAt::ChangeFOV() {
  Camera* cam = gameObject().GetComponent<Camera>();
  if (!cam) return;
  _lerpTime += Time::deltaTime();
  // Runs from 60 down to 20. The sixth power holds the zoom back until late: halfway through, 0.5
  // to the sixth takes off only about 0.6 degrees.
  cam->fieldOfView = 60 - 40 * std::min(1.0f, std::pow(Eased(_lerpTime, transitionTime), 6.0f));
}

void SideLookAt::LateUpdate() {
  if (GameController::cameraType != 0 || !target || !canLookAt) return;
  TurnTowards(transform(), target->position(), Time::deltaTime() * damping);
  const CameraDirector* cameras = CameraDirector::instance();
  if (zooms && cameras && cameras->rightSideCamera && cameras->rightSideCamera->enabled()) ChangeFOV();
}

}  // namespace vc
