#pragma once
// The bowling spot: the marker on the pitch where the ball will pitch. The computer draws it inside the
// limits for the striker's hand, with a per-over correction that keeps some balls straight; the user's
// starts at random inside the user limits and is steered during the run-up until it freezes. A spot past
// the full-toss trigger turns the ball into a full toss, shown by a second marker at the striker's crease.
// The front-foot no ball steps the bowler forward at a fixed frame of his run-up.
//
// Markers are found by name in the controller's scene; without the spot itself every operation is skipped.

#include <string>

#include "platform/core/math.h"

namespace vc {

class MatchController;
class RendererComponent;
class Transform;

class BowlingSpot {
 public:
  explicit BowlingSpot(MatchController& mc) : mc_(mc) {}

  // Finds the markers; a missing one is logged with its name.
  void Find();

  Transform* bowlingSpotGO = nullptr;
  RendererComponent* bowlingSpotModel = nullptr;
  Transform* bowlingSpotArrow = nullptr;
  Transform* bowlingSpotFullTossGO = nullptr;
  Transform *RHBatsmanMaxBowlLimitGO = nullptr, *RHBatsmanMinBowlLimitGO = nullptr;
  Transform *LHBatsmanMaxBowlLimitGO = nullptr, *LHBatsmanMinBowlLimitGO = nullptr;
  Transform *userBowlingMinLimit = nullptr, *userBowlingMaxLimit = nullptr;
  Transform* userBowlingFullTossTrigger = nullptr;
  Transform* ballOriginGO = nullptr;
  Transform *ballSpotAtCreaseLine = nullptr, *ballSpotAtStump = nullptr;

  int FullTossChance = 0;  // carries over from ball to ball
  bool IsFullTossBall = false;
  std::string animationStatus = "idle";  // "idle", "spin" or "spinToFreeze"
  float initRotationSpeed = 360, rotationSpeed = 360;
  float zoomMin = 0.5f, freezingDuring = 0.5f;
  float freezingStartTime = 0, scaleDuringFreeze = 1;
  bool userBowlingSpotSelected = false;
  bool isNoBallSet = false, isSlowMotionSetForNoBall = false;
  Vec2 prevMousePos{0, 0};
  float creaseLineHypotenuse = 0;  // of the last full toss; read at the release

  // The ball's reset.
  void Reset();
  void FindNewBowlingSpot();
  void ShowBowlingSpot();
  void HideBowlingSpot();
  void ShowFullTossSpot(bool show);
  void AvoidWideBall();
  void FullTossFunction();
  // Run each frame of the run-up, in this order.
  void enableBowlingSpot();
  void UserChangingBowlingSpot();
  void checkForLineNoBall();
  void FreezeBowlingSpot();
  // Keeps the full-toss marker inside its display bounds while a full toss is aimed.
  void HoldFullTossMarker();
  // The release x of the current side and hand; `x` when the side or hand is unknown.
  float ReleaseX(float x) const;

 private:
  void ComputerSpot();
  void UserDragChecks();
  void MoveSpotBy(Vec3 delta);
  void ClampToUserLimits();
  void SteerWithKeys();
  void PlaceFullTossMarker(Vec3 start, Vec3 spot, float lineAngle, float hypotenuse);
  void setLineNoBall();
  bool UserBowls() const;

  MatchController& mc_;
};

}  // namespace vc
