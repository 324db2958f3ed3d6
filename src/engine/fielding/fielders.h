#pragma once
// The fielders chosen at the shot play the ball, one frame at a time: they chase to their chase points,
// dive, wait for the ball, pick it up when it comes within reach, and throw it to the keeper or to the
// bowler at his stumps; the catching states are the catches' own. A ball that comes to rest with nobody
// going for it is fetched by the nearest fielder, and one at the rope by the nearest within 20.

#include <string>

#include "engine/fielding/catches.h"
#include "engine/fielding/fielder_selection.h"

namespace vc {

class Fielders {
 public:
  Fielders(CrewState& crew, FielderSelection& selection, Catches& catches)
      : crew_(crew), selection_(selection), catches_(catches) {}
  static constexpr float kReach = 1.1f;      // a fielder's hands reach the ball this far (flat)
  static constexpr float kRestingSpeed = 3;  // slower than this a loose ball is fetched
  static constexpr float kThrowSpeed = 24;

  // The live ball's throw, kept through its replay so that the replayed throw repeats it: the receiver
  // ("WicketKeeper" or "Fielder10"; empty until a throw is made), the length and the first bounce (0 for
  // none).
  std::string savedThrowTo;
  float savedThrowLength = 0, savedThrowingFirstBounceDistance = 0;

  void ResetForBall();
  void ActivateFielders();
  // The ball is loose on the field: nobody holds it, it is no throw and it has not crossed the rope.
  bool BallLoose() const;

 private:
  void Converge();
  void Handle(ActiveFielder& f, float dt);
  void GoForChase(ActiveFielder& f, float dt);
  void FollowTheBall(ActiveFielder& f, float dt);
  void GiveUpTheChase(ActiveFielder& f, float dt);
  bool ShouldDive(const ActiveFielder& f, float dF) const;
  void RunToThePoint(ActiveFielder& f, float dt, float before);
  void DiveToField(ActiveFielder& f, float dt);
  void StopChasing(ActiveFielder& f, float dt);
  void AimSideCamera(const ActiveFielder& f) const;
  void WaitToPick(ActiveFielder& f);
  void PickupAttempt(ActiveFielder& f);
  void PickUp(ActiveFielder& f);
  void PickedUp(ActiveFielder& f);
  bool Release(ActiveFielder& f);
  void GoingToBoundary(ActiveFielder& f, float dt);
  void FetchFromBoundary();
  void FetchResting();
  bool WithinReach(const ActiveFielder& f) const;
  bool Pursuing() const;

  CrewState& crew_;
  FielderSelection& selection_;
  Catches& catches_;
  int nearestFielderIndex_ = -1;
  bool targetChosen_ = false, throwToBowler_ = false;
};

}  // namespace vc
