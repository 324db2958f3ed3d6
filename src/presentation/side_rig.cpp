/*
 * Places a boundary camera near the point where a fielder goes for the ball and cuts to it once
 * the ball is far enough out. The two setCameraPosition calls place the camera and schedule the
 * arming by name; Update does nothing until boundaryCamEnable is set, then tests the distance and
 * makes the cut. ResetCamera has to run between balls, since it takes back both the armed switch
 * and an arming still pending. Methods that test FollowType take a different path, or do nothing,
 * outside camera type 0.
 */
#include "presentation/side_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "presentation/camera_scripts.h"
#include "presentation/follow_rig.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr float kKeepOff = 7;  // metres between the boundary camera and the ball

// Height is left out, so a ball high in the air counts by the spot below it.
float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Camera* CameraOf(GameObject* o) { return o ? o->GetComponent<Camera>() : nullptr; }

void Enable(Camera* c, bool on) {
  if (c) c->SetEnabled(on);
}

Routine MoveAgainAfterAWait(SideRig* rig) {
  co_await WaitForSecondsRealtime(0.5f);
  rig->canMove = true;
}

}  // namespace

SideRig* SideRig::Of(RigSide side) {
  for (SideRig* rig : FindObjectsOfType<SideRig>())
    if (rig->side == side) return rig;
  return nullptr;
}

std::vector<SideRig*> SideRig::All() { return FindObjectsOfType<SideRig>(); }

bool SideRig::FollowType() const { return GameController::cameraType == 0; }

// Both names: the side is set after the rig wakes.
void SideRig::Awake() {
  BindMethod("EnableBoundaryCam", [this] { ArmBoundaryCam(); });
  BindMethod("SetBoundaryCam", [this] { ArmBoundaryCam(); });
}

void SideRig::Start() {
  if (!FollowType()) return;
  Enable(side == RigSide::left ? boundaryCam : CameraOf(BLC), false);
  if (target) Tweens::Move(transform(), target->position(), 1).SetAutoKill(false);
}

// Before every ball: the boundary camera off and the switch disarmed. The line cameras of both rigs stop
// following, so that no side camera starts a ball where the last one carried it.
void SideRig::ResetCamera() {
  if (lineCamera) lineCamera->ResetCamera();
  Enable(CameraOf(BLC), false);
  if (side == RigSide::left) Enable(boundaryCam, false);
  boundaryCamEnable = false;
  // An arming scheduled late in the last ball would otherwise go off during the new one.
  CancelInvoke(armMethod());
  if (!FollowType()) return;
  Tweens::Kill(transform());
  Tweens::Move(transform(), {0, 0, 8.8f}, 1);
  for (SideLookAt* look : FindObjectsOfType<SideLookAt>()) look->Rewind();
}

void SideRig::PlaceBoundaryCamera(Vec3 p, float degrees) {
  if (!BLC) return;
  const float a = degrees * kDeg2Rad;
  // The angle runs from the x axis towards z. With the defaults the left rig passes 270 + 90 =
  // 360, which puts the camera at x + 8; the right rig passes 90 outside type 0, which gives z +
  // 8. The result is then fitted by InFrontOfTheStands.
  BLC->transform().SetPosition(InFrontOfTheStands({p.x + 8 * std::cos(a), 4, p.z + 8 * std::sin(a)}));
  BLC->transform().LookAt(p + Vec3(0, 1, 0));
}

void SideRig::setCameraPosition(Vec3 p) {
  const MatchController* mc = MatchController::instance();
  // In a replay the left rig neither moves nor arms; the right one still does.
  if (side == RigSide::left && mc && mc->replayMode) return;
  if (lineCamera) lineCamera->StartFollowTarget();
  const bool rotated = side == RigSide::left || FollowType();
  PlaceBoundaryCamera(p, rotated ? RotateAngle + angle : angle);
  Invoke(armMethod(), 0.5f);
}

void SideRig::setCameraPositionWicket(Vec3 p) {
  if (!FollowType()) {
    if (lineCamera) lineCamera->StartFollowTarget();
    PlaceBoundaryCamera(p, RotateAngle + angle);
    Invoke(armMethod(), 0.5f);
    return;
  }
  // Type 0 uses a fixed diagonal instead: 90 + 135 + 180 = 405, the same as 45 degrees, and arms
  // sooner.
  PlaceBoundaryCamera(p, angle + 135 + 180);
  Invoke(armMethod(), 0.3f);
}

void SideRig::CallDisableBoundaryCam() {
  if (!FollowType()) return;
  boundaryCamEnable = false;
  Enable(CameraOf(BLC), false);
}

void SideRig::ArmBoundaryCam() {
  if (FollowType())
    if (MainCameraMovement* follow = MainCameraMovement::instance()) follow->PauseTween();
  boundaryCamEnable = true;
}

void SideRig::ChangeFOV() {
  SideLookAt* look = mainCam ? mainCam->gameObject().GetComponent<SideLookAt>() : nullptr;
  if (!FollowType() || !mainCam || (side == RigSide::left && (!look || !look->canLookAt))) return;
  _lerpTime += Time::deltaTime();
  const float t = std::clamp(_lerpTime / 5, 0.0f, 1.0f);
  // Two easings in a row flatten both ends of the zoom: halfway, at 2.5 s, the view is 50 degrees,
  // and from 5 s on it stays at 40.
  mainCam->fieldOfView = 60 - 20 * SmootherStep(t * t * (3 - 2 * t));
}

void SideRig::resetTween() {
  if (FollowType() && !canMove && target) Tweens::Move(transform(), target->position() + offset, 1);
}

void SideRig::StopCameraLookAt() {
  if (!FollowType() || !mainCam) return;
  if (SideLookAt* look = mainCam->gameObject().GetComponent<SideLookAt>()) look->canLookAt = false;
}

void SideRig::MoverCameraDown() {
  if (!FollowType() || side != RigSide::left) return;
  const Vec3 p = transform().position();
  Tweens::NewSequence(*this).Append(Tweens::Move(transform(), {p.x, 10, p.z}, 4));
}

void SideRig::delay() {
  if (!FollowType() || side != RigSide::left) return;
  StartRoutine(MoveAgainAfterAWait(this));
}

void SideRig::PauseTween() {
  if (FollowType() && side == RigSide::right && target) Tweens::Move(transform(), target->position(), 2);
}

// The switch: the boundary camera takes over once the ball runs past 40 m after a first bounce short of 70.
void SideRig::Update() {
  const MatchController* mc = MatchController::instance();
  if (!target || !boundaryCamEnable || bouncesAt >= 70 || !mc || !mc->groundCenterPoint) return;
  // Returning here changes no camera, so a ball that comes back inside 40 m does not bring the
  // side camera back.
  if (GroundDistance(target->position(), mc->groundCenterPoint->position()) <= 40) return;
  Camera* boundary = CameraOf(BLC);
  Enable(boundary, true);
  Enable(mainCam, false);
  // It backs away from a ball that comes at it, and keeps the ball and the fielder going for it in its
  // picture.
  if (BLC) {
    const Vec3 ball = target->position(), at = BLC->transform().position();
    Vec3 away = at - ball;
    away.y = 0;
    const float gap = glm::distance(at, ball);
    // The gap includes height but the push is level: at a gap of 5 m the camera moves 2 m
    // outwards. The length test avoids normalizing a zero vector when the ball is straight below.
    if (gap < kKeepOff && glm::length(away) > 0.01f)
      BLC->transform().SetPosition(InFrontOfTheStands(at + glm::normalize(away) * (kKeepOff - gap)));
  }
  // With no fielder found a null is passed on, and the ball is framed without one.
  const std::optional<Vec3> fielder = NearestFielder(target->position());
  if (boundary) FrameBallAndFielder(*boundary, target->position(), fielder ? &*fielder : nullptr, Time::deltaTime());
}

}  // namespace vc
