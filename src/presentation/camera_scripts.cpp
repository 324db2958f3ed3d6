#include "presentation/camera_scripts.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

std::optional<Vec3> NearestFielder(Vec3 ball) {
  std::optional<Vec3> best;
  const MatchController* mc = MatchController::instance();
  if (!mc) return best;
  float nearest = 25;
  for (const MatchActor& f : mc->fielders) {
    if (!f) continue;
    const Vec3 p = f.transform->position();
    const float d = std::hypot(p.x - ball.x, p.z - ball.z);
    if (d < nearest) nearest = d, best = p;
  }
  return best;
}

namespace {

// The tangent of the half-angle, about the camera's axis, within which the ball (and the fielder, head
// and feet) stand once the camera looks at `aim`.
float Spread(Camera& cam, Vec3 aim, Vec3 ball, const Vec3* fielder) {
  Transform& t = cam.transform();
  t.LookAt(aim);
  float spread = 0;
  std::vector<Vec3> points = {ball};
  if (fielder) points.insert(points.end(), {*fielder, *fielder + Vec3(0, 1.9f, 0)});
  for (Vec3 q : points) {
    const Vec3 local = t.InverseTransformPoint(q);
    if (local.z <= 0.5f) continue;
    spread = std::max({spread, std::abs(local.y) / local.z, std::abs(local.x) / local.z / cam.aspect()});
  }
  return spread;
}

}  // namespace

void FrameBallAndFielder(Camera& cam, Vec3 ball, const Vec3* fielder, float dt) {
  constexpr float kMargin = 0.75f, kMinFov = 6, kMaxFov = 40;
  const float d = glm::distance(ball, cam.transform().position());
  if (d < 2) return;
  float spread = Spread(cam, fielder ? glm::mix(ball, *fielder, 0.4f) : ball, ball, fielder);
  // When both do not fit, the ball alone.
  if (2 * std::atan(spread / kMargin) / kDeg2Rad > kMaxFov) spread = Spread(cam, ball, ball, nullptr);
  const float wanted = std::max(2 * std::atan(spread / kMargin), 2 * std::atan(10 / d)) / kDeg2Rad;
  // It widens at once, so that neither leaves the picture, and closes in gently.
  const float target = std::clamp(wanted, kMinFov, kMaxFov);
  cam.fieldOfView =
      target > cam.fieldOfView ? target : glm::mix(cam.fieldOfView, target, std::clamp(2 * dt, 0.0f, 1.0f));
}

void TurnTowards(Transform& t, Vec3 target, float f) {
  const Vec3 to = target - t.position();
  if (glm::dot(to, to) < 1e-8f) return;
  t.SetRotation(glm::slerp(t.rotation(), LookRotation(glm::normalize(to)), std::clamp(f, 0.0f, 1.0f)));
}

void CustomSmoothLookAt::StartFollowTarget() {
  if (!target) return;
  offset = transform().position() - target->position();
  targetLastPos = target->position() + offset;
  tween_.Kill();
  tween_ = Tweens::Move(transform(), targetLastPos, 1).SetAutoKill(false);
  canMove = true;
}

void CustomSmoothLookAt::ResetCamera() {
  tween_.Kill();
  canMove = false;
}

void CustomSmoothLookAt::Update() {
  if (!late) Step();
}

void CustomSmoothLookAt::LateUpdate() {
  if (late) Step();
}

// Turns to the target; while following, a target that has moved gives the glide a new end.
void CustomSmoothLookAt::Step() {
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

void SmoothLookAt::LateUpdate() {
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
