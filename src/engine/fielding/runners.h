#pragma once
// Running between the wickets: the two batsmen back up, run when a run is called, cross, ground their
// bats and come to a halt, or turn back on a cancel; a run counts when the non-striker's figure reaches
// its line. The computer's batsmen call their own runs. The non-striker's state is the engine's
// `nonStrikerStatus`; the run-out tests the keeper and the bowler use are the crew's.

#include <vector>

#include "engine/fielding/crew_state.h"

namespace vc {

struct MatchActor;

enum class RunnerStatus { idle, getReady, backToCrease, run, reachTheCrease, comeToHalt };
std::string_view Text(RunnerStatus s);

class Runners {
 public:
  explicit Runners(CrewState& crew) : crew_(crew) {}
  static constexpr int kLastRun = 4;

  void ResetForBall();
  void RunnerActions();
  void LookForRunByComputerBatsman();
  void cancelRunningBetweenWicket();
  RunnerStatus nonStrikerStatus() const;
  RunnerStatus strikerStatus() const { return strikerStatus_; }

 private:
  struct Runner {
    const MatchActor* figure = nullptr;
    float speed = 0, heading = 0;
  };
  void Set(RunnerStatus s);
  void Buttons();
  void StartRun();
  void AimRunners();
  float HeadingTo(const MatchActor& figure, bool asStriker) const;
  void Move(Runner& r, float dt) const;
  void NonStrikerStep(float dt);
  void StrikerStep(float dt);
  void RunCompleted();
  bool InStartingHalf() const;
  bool Chasing() const;
  float SinceTheShot() const;
  void ReplayCalls();
  void StepUmpireAside();

  CrewState& crew_;
  RunnerStatus strikerStatus_ = RunnerStatus::idle;
  Runner striker_, nonStriker_;
  int direction_ = 1;  // -1 after a cancel: they go back to the ends they left
  bool aiCancelRun_ = false, umpireStepped_ = false;
  // The live ball's run calls and cancels, in seconds from the shot, kept for its replay.
  struct Calls {
    std::vector<float> runs, cancels;
    size_t nextRun = 0, nextCancel = 0;
  } calls_;
};

}  // namespace vc
