#pragma once
// ReplaySmoothFollow: on the replay camera, keeps it `distance` behind its target along a damped heading
// and at a damped height above it (at most 6 m after a catch was tried, as
// MatchController::limitReplayCameraHeight says), looking at it. StandbyCam: turns a standby camera slowly
// round the ground behind the in-match screens. Unset objects are skipped.

#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "platform/tween/tween_core.h"

namespace vc {

class Camera;

class ReplaySmoothFollow : public Component {
 public:
  Transform* target = nullptr;
  float distance = 10, height = 5, heightDamping = 2, rotationDamping = 3;

 protected:
  void LateUpdate() override;
};

class StandbyCam : public GenericSingleton<StandbyCam> {
 public:
  Camera* standbyCam = nullptr;
  Camera* standByCamArcadeMode = nullptr;
  Transform* standbyCamPivot = nullptr;

  void RotateStandbyCam();
  void PauseTween();
  void RotateStandbyCamArcadeMode();
  void RotateBack();
  void PauseTweenArcadeModes();
  void DisableAllCams();
  // The scene's standby camera turning from the start (RotateStandbyCam) or stopped (PauseTween);
  // nothing without one.
  static void Turn(bool turn);

 private:
  TweenHandle tween_;
};

}  // namespace vc
