#pragma once
// The boundary: the ball crossing the rope scores four or six off the bat, and four byes or a wide to the
// rope when it touched no bat; a boundary off a front-foot no-ball waits for its banner and the no-ball
// signal. It also turns a ball back off the boards, or lets it fly over them. One report per ball.

#include "engine/fielding/crew_state.h"

namespace vc {

enum class BoundaryAction {
  none,
  boundary,
  lineNoBallBoundary,
  updateBoundaryBall,
  wideAndBoundary,
  umpireNoBallAction,
  waitForWideSignal,
  loopEnd,
};
std::string_view Text(BoundaryAction a);

class BoundaryWatch {
 public:
  explicit BoundaryWatch(CrewState& crew) : crew_(crew) {}
  static constexpr float kFenceHeight = 1.5f;

  void ResetForBall();
  void ScanForBoundaryOrSix();
  BoundaryAction action() const { return action_; }

 private:
  using Step = void (BoundaryWatch::*)();
  // Runs `step` once the present wait has lasted `seconds`.
  void After(float seconds, Step step);
  void PostNoBallBoundary();
  void PostNoBallExtras();
  void PostExtras();
  bool Crossed() const;
  void OnCrossing();
  void OnBoundary();
  void OnLineNoBallBoundary();
  void OnWideAndBoundary();
  void Fence();
  void Wait() { since_ = crew_.Now(); }
  bool Waited(float seconds) const { return crew_.Since(since_, seconds); }

  CrewState& crew_;
  BoundaryAction action_ = BoundaryAction::none;
  float since_ = 0;
  int runs_ = 0;
  bool wide_ = false;
};

}  // namespace vc
