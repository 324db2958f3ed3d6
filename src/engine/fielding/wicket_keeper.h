#pragma once
// The wicket keeper: before the bat he takes or misses the ball, stumps a batsman who left his ground to
// a spinner, and with the umpires decides bowled, caught behind, stumped, wide and no-ball deliveries;
// after a hit he runs to his stumps, takes the fielders' throws and runs batsmen out. His state is the
// engine's `wicketKeeperStatus`; every decided ball ends in one report through the crew.

#include <optional>
#include <string>

#include "engine/fielding/crew_state.h"

namespace vc {

enum class KeeperStatus {
  idle,
  catchAttempt,
  catchEnd,
  catchMissed,
  CaughtBehind,
  waitForCaughtBehindResult,
  decisionPending,
  waitForWideSignal,
  umpireNoBallAction,
  bowledEnd,
  umpireNoBallActionForBowled,
  stumpingAttempt,
  stumpingAppeal,
  showWideSignalBeforeStumpingResult,
  waitForStumpingResult,
  waitFor3rdUmpireResult,
  Show3rdUmpireResult,
  waitToCollect,
  collectTheThrow,
  collectTheThrowAndStump,
  end,
  runOutAppeal,
  waitForResult,
  keepercollectsandout,
  keepercollectsandnotout,
  umpireNoBallActionAfterWKCollectsBallFromFielder,
  loopEnd,
};
std::string_view Text(KeeperStatus s);

// The take the keeper chooses for the ball's sideways distance from him.
struct KeeperTake {
  std::string clip;
  float leadFrames = 0;  // he starts the clip this many clip frames before the ball arrives
  bool diving = false;   // a diving catch of an edge
};
// `opposite` is the sideways distance to the ball's line, `right` the ball passing on his right (-x),
// `edge` an edge he can take, `spinnerClose` a spinner whose spot is within 6 of him.
KeeperTake ChooseKeeperTake(float opposite, bool right, bool edge, bool spinnerClose);
// The stumping window of the striker's shot clip, in frames, and his way back to the crease.
bool IsStumpOut(const std::string& shot, float clipFrames);
float GetBatsmanReturnFrameTimeToCrease(const std::string& shot);

class WicketKeeper {
 public:
  explicit WicketKeeper(CrewState& crew) : crew_(crew) {}
  static constexpr float kMaxReach = 1.75f;
  static constexpr float kShuffle = 1, kShuffleSpeed = 4;  // his step across, metres and metres a second

  void ResetForBall();
  // At the delivery's first bounce, and when an edge comes to him.
  void Activate();
  void PreBattingActions();
  void PostBattingActions();
  // At bat contact: the run to his stumps for the approach of the shot.
  void MoveToStumps();
  // He is in the middle of a stumping, and stays back from the ball.
  bool Busy() const;
  // An edge he dropped: he has gone to his stumps and takes throws from now on.
  bool AfterDroppedEdge() const { return droppedEdge_; }
  KeeperStatus status() const;

 private:
  using Step = void (WicketKeeper::*)();
  void Set(KeeperStatus s);
  // Runs `step` once the present wait has lasted `seconds`.
  void After(float seconds, Step step);
  void Wait() { since_ = crew_.Now(); }
  bool Waited(float seconds) const { return crew_.Since(since_, seconds); }
  void Shuffle();
  void HoldBall();
  void ChooseTake();
  void BeginTake();
  void BallReached();
  bool StumpingChance() const;
  void StartStumping();
  std::optional<float> HeelsZ() const;
  void ReturnFromWhereTheStrokeLeftHim(std::optional<float> strokeHeels);
  void RunToStumps();
  void Arrived();
  // Before the bat.
  bool BallHitTheStumps();
  void WatchTheBall();
  void TakeWhenItArrives();
  void OnCaughtBehind();
  void PostWide();
  void PostBeatenNoBall();
  void PostBowledNoBall();
  void ResumeStumpingAppeal();
  void OnCatchEnd();
  void OnCaughtBehindResult();
  void OnDecisionPending();
  void OnBowledEnd();
  void OnStumpingAttempt();
  bool FootBehindTheCrease() const;
  void OnStumpingAppeal();
  void ReferStumping();
  BallReport StumpingReport() const;
  void StartStumpingReplay();
  void StumpingReplaySkipped();
  void ShowDecisionBoard();
  void OnThirdUmpireResult();
  void OnShowStumpingResult();
  void SignalWide();
  // After a hit.
  void OnWaitToCollect();
  void OnCollect(bool stump);
  void OnEnd();
  void OnRunOutAppeal();
  void OnRunOutResult();
  void PostCollectedNoBall();
  void PostNoBallRunOut();
  void PostNoBallNotOut();
  void PostRunOut(bool noBall);
  void PostRunsOfTheBall();

  CrewState& crew_;
  bool active_ = false, takeChosen_ = false, droppedEdge_ = false;
  KeeperTake take_;
  float opposite_ = 0, theta_ = 0, shuffleLeft_ = 0;
  float since_ = 0, tookAt_ = 0;
  bool isStumped_ = false, wideSignalShown_ = false;
  float closest_ = 10000;
  // The run to the stumps, moved frame by frame.
  bool running_ = false;
  Vec3 runFrom_{0}, runTo_{0};
  float runSeconds_ = 1, runElapsed_ = 0;
};

}  // namespace vc
