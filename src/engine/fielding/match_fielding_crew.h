#pragma once
// The fielding side and the umpires of a match: the keeper, the nine fielders, the bowler as fielder,
// the two runners and the boundary watch, behind the one link the delivery engine calls. Every delivery
// ends in exactly one ball report, posted to the engine's rules by whichever of them decides the ball.
//
// Built by the match scene once the engine has found its actors, and handed to it as its fielding link;
// it works on the engine, which must outlive it. It reads its markers from the engine's scene (a missing
// one keeps its usual place) and the field presets from the game's data, whose loader throws on a fault.

#include <memory>
#include <string>

#include "engine/delivery/match_links.h"

namespace vc {

class MatchController;

class MatchFieldingCrew : public FieldingCrew {
 public:
  explicit MatchFieldingCrew(MatchController& mc);
  ~MatchFieldingCrew() override;

  // Scene settings: the pause added to the waits that end a ball, and the user's runners' extra pace.
  void SetTimeBetweenBalls(float seconds);
  void SetAgilityFactor(float factor);
  // One line naming every machine's state, for a log or a failed check.
  std::string Describe() const;

  void WicketKeeperPreBattingActions() override;
  void WicketKeeperPostBattingActions() override;
  void RunnerActions() override;
  void ActivateBowler() override;
  void ActivateFielders() override;
  void LookForRunByComputerBatsman() override;
  void ScanForBoundaryOrSix() override;
  void ResetFielders() override;
  void FielderExtraActions() override;
  void FieldersRandomWarmUpAnimation() override;
  void ActivateWicketKeeper() override;
  void MoveWicketKeeperToStumps() override;
  void ChooseFieldersForShot() override;
  void makeFieldersToCelebrate(int except) override;
  bool StopKeeper() const override;
  void disableRunCancelBtn() override;
  void cancelRunningBetweenWicket() override;
  void ClearActiveFielders() override;
  void NoteHitAngle(float angle) override;

 private:
  struct Machines;
  std::unique_ptr<Machines> m_;
};

}  // namespace vc
