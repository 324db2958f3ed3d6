#include "presentation/camera_scripts.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "state/game_controller.h"

namespace vc {

namespace {

bool BallOnTheLine() {
  const MatchController* mc = MatchController::instance();
  return mc && mc->ballOnboundaryLine;
}

}  // namespace

Vec3 InFrontOfTheStands(Vec3 p) {
  constexpr float kCameraRadius = 77, kAboveTheRoofs = 42;
  const float r = std::hypot(p.x, p.z);
  if (p.y >= kAboveTheRoofs || r <= kCameraRadius) return p;
  return {p.x * kCameraRadius / r, p.y, p.z * kCameraRadius / r};
}

void TurnTowards(Transform& t, Vec3 target, float f) {
  const Vec3 to = target - t.position();
  if (glm::dot(to, to) < 1e-8f) return;
  t.SetRotation(glm::slerp(t.rotation(), LookRotation(glm::normalize(to)), std::clamp(f, 0.0f, 1.0f)));
}

void LineCamera::StartFollowTarget() {
  if (!target) return;
  offset = transform().position() - target->position();
  targetLastPos = target->position() + offset;
  tween_.Kill();
  tween_ = Tweens::Move(transform(), targetLastPos, 1).SetAutoKill(false);
  canMove = true;
}

void LineCamera::ResetCamera() {
  tween_.Kill();
  canMove = false;
}

void LineCamera::Update() {
  if (!late) Step();
}

void LineCamera::LateUpdate() {
  if (late) Step();
}

// Turns to the target; while following, a target that has moved gives the glide a new end.
void LineCamera::Step() {
  if (!target || BallOnTheLine()) return;
  TurnTowards(transform(), target->position(), Time::deltaTime() * damping);
  const Vec3 wanted = target->position() + offset;
  const Vec3 moved = wanted - targetLastPos;
  if (!canMove || glm::dot(moved, moved) < 1e-10f) return;
  if (tween_.IsActive()) {
    tween_.ChangeEndValue(wanted, true).Restart();
  } else {
    tween_ = Tweens::Move(transform(), wanted, 1).SetAutoKill(false);
  }
  targetLastPos = wanted;
}

void LookAtCamera::LateUpdate() {
  if (!target || BallOnTheLine()) return;
  TurnTowards(transform(), target->position(), Time::deltaTime() * damping);
}

// 48 degrees at the centre, 8 just inside 60 m; beyond that the view is left as it was.
void AutoFocus::Update() {
  const MatchController* mc = MatchController::instance();
  if (!cam || !ball || !centerPoint || GameController::cameraType != 1) return;
  if (!mc || static_cast<int>(mc->action) <= 2) return;
  const float d = glm::distance(ball->position(), centerPoint->position());
  if (d < maxDistance) cam->fieldOfView = startFov - d / dampingFactor;
}

}  // namespace vc
