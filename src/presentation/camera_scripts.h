#pragma once
// Small behaviours on camera objects of the match scene.
//
// CustomSmoothLookAt: turns towards its target and, once started, glides after it at the offset it had
// then, in the frame's updates (the left rig's camera); SmoothLookAtTwo does the same after them (the right
// rig's). SmoothLookAt: turns towards its target. AutoFocus: narrows a camera's field of view as the ball runs away
// from a centre point, once the ball is released. All hold still while the ball is over the boundary line. Unset
// targets are skipped.

#include <optional>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween_core.h"

namespace vc {

class Camera;

// The point pulled in towards the ground's centre so that a camera there stands in front of the stands
// (which begin 80 m out); points above the roofs are left alone.
Vec3 InFrontOfTheStands(Vec3 p);

// Where the fielder nearest the ball stands, when one is within 25 m of it.
std::optional<Vec3> NearestFielder(Vec3 ball);

// Aims `cam` between the ball and the fielder going for it (none: the ball alone) and eases its field of
// view so that both stand well inside the picture, with at least some 20 m of ground round the ball.
void FrameBallAndFielder(Camera& cam, Vec3 ball, const Vec3* fielder, float dt);

// Turns `t` towards `target` by the fraction `f` (clamped to 0..1) of the way.
void TurnTowards(Transform& t, Vec3 target, float f);

class CustomSmoothLookAt : public Component {
 public:
  Transform* target = nullptr;
  float damping = 1;
  bool late = false;  // turns after the frame's updates
  bool canMove = false;
  Vec3 offset{0}, targetLastPos{0};

  void StartFollowTarget();
  void ResetCamera();

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void Step();
  TweenHandle tween_;
};

// The right rig's twin: the same glide, after every frame's updates.
class SmoothLookAtTwo : public CustomSmoothLookAt {
 public:
  SmoothLookAtTwo() { late = true; }
};

class SmoothLookAt : public Component {
 public:
  Transform* target = nullptr;
  float damping = 6;

 protected:
  void LateUpdate() override;
};

class AutoFocus : public Component {
 public:
  Transform* centerPoint = nullptr;
  Transform* ball = nullptr;
  Camera* cam = nullptr;
  float maxDistance = 60, startFov = 48, dampingFactor = 1.5f;

 protected:
  void Update() override;
};

}  // namespace vc
