#pragma once
// The two side camera rigs (the left and the right of the ground, seen from behind the bowler), one piece
// of code with a table of what differs. While the fielders play a hit ball the fielding code hands a rig
// the fielder's ground point; the rig puts its boundary camera 8 m from it and, half a second later, arms
// a switch: from then on, in every frame in which the ball has run more than 40 m from the ground's centre
// after a first bounce short of 70, the boundary camera replaces the rig's side camera. Each new ball
// disarms it. The follow behaviour of camera type 0 (never selected by the match) is built too.
//
// The scene sets the objects; a missing one is skipped.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace vc {

class Camera;
class CustomSmoothLookAt;

enum class RigSide { left, right };

class SideRig : public Component {
 public:
  RigSide side = RigSide::left;
  Transform* target = nullptr;  // the ball
  GameObject* BLC = nullptr;    // the boundary camera's object
  Camera* mainCam = nullptr;    // the side camera it replaces
  CustomSmoothLookAt* lineCamera = nullptr;
  Camera* boundaryCam = nullptr;  // the left rig's second boundary camera, off in type 0
  float angle = 90;
  float RotateAngle = 270;  // the left rig's; the right rig's is 90
  float bouncesAt = 0;      // the shot's first-bounce distance
  bool boundaryCamEnable = false;
  // Camera type 0: the rig follows its target at `offset` while `canMove`.
  bool canMove = true;
  Vec3 offset{0};

  // The rig of that side in the loaded scene, or null; and both that exist.
  static SideRig* Of(RigSide side);
  static std::vector<SideRig*> All();

  void ResetCamera();
  void setCameraPosition(Vec3 p);
  void setCameraPositionWicket(Vec3 p);
  void CallDisableBoundaryCam();
  // Arms the switch ("EnableBoundaryCam" on the left rig, "SetBoundaryCam" on the right).
  void ArmBoundaryCam();

  // Camera type 0 only: the side camera's zoom from 60 to 40 degrees over 5 s; a 1 s move back to the
  // target; its look-at stopped; the left rig's 4 s drop to 10 m up, and its half-second wait (real time)
  // before it moves again; the right rig's 2 s move to the target.
  void ChangeFOV();
  void resetTween();
  void StopCameraLookAt();
  void MoverCameraDown();
  void delay();
  void PauseTween();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  const char* armMethod() const { return side == RigSide::left ? "EnableBoundaryCam" : "SetBoundaryCam"; }
  void PlaceBoundaryCamera(Vec3 p, float degrees);
  bool FollowType() const;
  float _lerpTime = 0;
};

}  // namespace vc
