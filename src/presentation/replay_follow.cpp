/*
 * Moves two kinds of camera: one eases after a moving target in LateUpdate, the other is swung
 * round a pivot by long tweens. The follow part keeps no state between frames but its own
 * transform, from which each step starts. The standby part holds one tween handle for both of its
 * turns, so starting either replaces the handle of the last.
 */
#include "presentation/replay_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace vc {

namespace {

void Enable(Camera* c, bool on) {
  if (c) c->SetEnabled(on);
}

float Yaw(const Transform& t) { return t.eulerAngles().y; }

}  // namespace

// Behind the target along a damped heading, at a damped height, looking at it.
void ReplaySmoothFollow::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime();
  float wantedHeight = target->position().y + height;
  const MatchController* mc = MatchController::instance();
  // The cap is on the world height, not on the height above the target: with `height` 5 it bites
  // once the target is above 1 m.
  if (mc && mc->limitReplayCameraHeight) wantedHeight = std::min(wantedHeight, 6.0f);
  // The share of the gap closed grows with the frame time, 3 / 60 = 0.05 at 60 frames a second;
  // the clamp keeps a long frame from overshooting.
  const float angle = LerpAngle(Yaw(transform()), Yaw(*target), std::clamp(rotationDamping * dt, 0.0f, 1.0f));
  const float h = glm::mix(transform().position().y, wantedHeight, std::clamp(heightDamping * dt, 0.0f, 1.0f));
  const Quat currentRotation = EulerToQuat({0, angle, 0});
  Vec3 p = target->position() - currentRotation * Vec3(0, 0, 1) * distance;
  // The yaw-only offset is level, so `distance` is measured along the ground; the damped height
  // then replaces the target's own.
  p.y = h;
  transform().SetPosition(p);
  transform().LookAt(target->position());
}

// A full turn of the pivot in 380 s, there and back for ever, on real time.
void StandbyCam::RotateStandbyCam() {
  if (!standbyCamPivot) return;
  tween_ = {};
  Enable(standbyCam, true);
  standbyCamPivot->SetLocalEulerAngles({0, 0, 0});
  tween_ = Tweens::Rotate(*standbyCamPivot, {0, 360, 0}, 380, RotateMode::worldAxisAdd)
               .SetEase(Ease::linear)
               .SetLoops(-1, LoopType::yoyo)
               .SetUpdate(true);
}

void StandbyCam::PauseTween() {
  Enable(standbyCam, false);
  if (tween_.IsPlaying()) tween_.Pause();
}

void StandbyCam::Turn(bool turn) {
  StandbyCam* standby = instance();
  if (standby && turn) standby->RotateStandbyCam();
  if (standby && !turn) standby->PauseTween();
}

void StandbyCam::RotateStandbyCamArcadeMode() {
  if (!standbyCamPivot) return;
  tween_ = {};
  Enable(standByCamArcadeMode, true);
  // RotateBack calls this again when it completes, so the two legs alternate.
  const float seconds = standbyCamPivot->localEulerAngles().y >= 355 ? 30 : 60;
  tween_ = Tweens::RotateLocal(*standbyCamPivot, {0, 368, 0}, seconds, RotateMode::fastBeyond360)
               .SetUpdate(true)
               .OnComplete([this] { RotateBack(); });
}

void StandbyCam::RotateBack() {
  if (!standbyCamPivot) return;
  tween_ = Tweens::RotateLocal(*standbyCamPivot, {0, -8, 0}, 60, RotateMode::fastBeyond360)
               .SetUpdate(true)
               .OnComplete([this] { RotateStandbyCamArcadeMode(); });
}

void StandbyCam::PauseTweenArcadeModes() {
  Enable(standByCamArcadeMode, false);
  tween_ = {};
}

void StandbyCam::DisableAllCams() {
  Enable(standbyCam, false);
  Enable(standByCamArcadeMode, false);
}

}  // namespace vc
