#pragma once
// The follow rig of camera type 0: after a hit the main camera swings out to a radius of 40 along the
// ball's direction, a boundary-line camera and a dummy target are placed, and the cameras narrow their
// field of view while the ball runs. Every operation does nothing unless GameController::cameraType is 0;
// the match never selects it, so in the game the rig only keeps the shot's direction and carry.
//
// MainCameraMovement sits on the main camera; LeftCameraLookAt and RightCameraLookAt on the side cameras.
// Unset objects are skipped.

#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "platform/tween/tween_core.h"

namespace vc {

class Camera;

// t³·(t·(6t − 15) + 10).
float SmootherStep(float t);

class MainCameraMovement : public GenericSingleton<MainCameraMovement> {
 public:
  GameObject* BLC = nullptr;  // the boundary-line camera
  GameObject* DummyCam = nullptr;
  Transform* target = nullptr;  // the ball
  Transform* camTarget = nullptr;
  float angle = 90, shotAngle = 0, offsetAngle = 0, bouncesAt = 0;
  float tweenTime = 5, FovEnd = 30, TransitionTime = 3.5f, damping = 6;
  Vec3 start{0}, BLCstart{0, 6.8f, 8}, offset{0};
  bool firstTimeCalled = false, canMove = false;

  void Reset();
  void setBallAngle(float a);
  void setBallFirstBounce(float d) { bouncesAt = d; }
  void StartFollowTween();
  void setDummyCameraPosition();
  void setCameraPosition(Vec3 p);
  void ReverseTween();
  void resetTween();
  void PauseTween();
  void MoveCamForward();
  void ChangeFOV();

 protected:
  void Start() override;
  void Update() override;

 private:
  static bool Active();
  Camera* own() const;
  Camera* boundaryLineCamera() const;
  float _lerpTime = 0;
  TweenHandle tween_, reverseCamTween_;
};

// A side camera that turns to the ball and may zoom while the right side camera is live; the two sides are
// LeftCameraLookAt and RightCameraLookAt below.
class SideLookAt : public Component {
 public:
  Transform* target = nullptr;
  float damping = 6;
  float transitionTime = 6;
  bool zooms = true;  // the right camera zooms as it turns
  bool canLookAt = true;

  void ChangeFOV();
  void Rewind() { _lerpTime = 0; }

 protected:
  void LateUpdate() override;

 private:
  float _lerpTime = 0;
};

// The left one's zoom takes 4.5 s and nothing starts it.
class LeftCameraLookAt : public SideLookAt {
 public:
  LeftCameraLookAt() {
    zooms = false;
    transitionTime = 4.5f;
  }
};

// The right one zooms over 6 s as it turns.
class RightCameraLookAt : public SideLookAt {};

}  // namespace vc
