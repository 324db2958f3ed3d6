#pragma once
// The bowler as fielder: after the release his fielding copy takes over from the run-up figure. He fields
// a blocked ball or one off the pads himself, or runs to his stumps to take a fielder's return and run a
// batsman out there, with the umpire or the third umpire to decide; he also waits out the leg-before
// appeal and the no-ball signal. His state is the engine's `fielder10Action`, and every branch ends in
// one report through the crew.

#include "engine/fielding/crew_state.h"

namespace vc {

class FieldPlacement;

enum class BowlerFielderAction {
  none,
  idle,
  run,
  pickupAttempt,
  pickedup,
  end,
  reachedNonStickerStump,
  waitForBall,
  waitToCollect,
  collectTheThrow,
  collectTheThrowAndStump,
  runOutAppeal,
  waitForThirdUmpireSignal,
  waitFor3rdUmpireResultForRunout,
  Show3rdUmpireResultForRunout,
  waitForResult,
  bowlerrunoutappealsandout,
  bowlerrunoutappealbutnotout,
  lbwAppeal,
  waitForLbwResult,
  umpireNoBallAction,
  umpireNoBallActionForLBW,
  umpireNoBallActionAfterBowlerCollectsBallFromFielder,
  finish,
};
std::string_view Text(BowlerFielderAction a);

class BowlerFielder {
 public:
  BowlerFielder(CrewState& crew, FieldPlacement& placement) : crew_(crew), placement_(placement) {}

  void ResetForBall();
  void ActivateBowler();
  BowlerFielderAction state() const;

 private:
  using Step = void (BowlerFielder::*)();
  void Set(BowlerFielderAction a);
  // Runs `step` once the present wait has lasted `seconds`.
  void After(float seconds, Step step);
  void Wait();
  bool Waited(float seconds) const;
  void HandOver();
  bool FieldsItHimself() const;
  void FieldTheBall(float dt);
  void RunAtTheBall(float dt);
  void PickUp();
  void TurnToTheStumps();
  void RunToStumps();
  void MoveToStumps(float dt);
  void TakeTheReturn();
  void WaitForBall();
  void StartRunOutReplay();
  void RunOutReplaySkipped();
  void ShowRunOutPending();
  void ShowRunOutDecision();
  void PostThirdUmpireResult();
  void PostNoBallRunOut();
  void PostNoBallNotOut();
  void OnWaitToCollect();
  void OnCollect(bool stump);
  void Hold();
  void OnEnd();
  void OnRunOutAppeal();
  void ReferRunOut();
  void OnRunOutResult();
  void PostRunOut(bool noBall);
  void PostRuns();
  void OnLbwAppeal();
  void OnLbwResult();
  void DeferredAfterSignal(DeferredNoBallOutcome outcome);

  CrewState& crew_;
  FieldPlacement& placement_;  // the fielders go back to their places while the umpire gives an lbw
  bool autoActivated_ = false, endAfterReturn_ = false;
  float closest_ = 10000, tookAt_ = 0;
  bool running_ = false;
  Vec3 runFrom_{0}, runTo_{0};
  float runSeconds_ = 0.7f, runElapsed_ = 0;
};

}  // namespace vc
