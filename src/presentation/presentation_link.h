#pragma once
// The presentation as the match rules see it: the intro and the walks (IntroScript), the milestone view and
// the field map's camera (CameraDirector), the shirts (FieldPlayers), and the replays and reviews handed on
// to `replays`. It is also the intro's way back to the rules (GameMode::instance() and its screens).
//
// Without `replays` a replay ends at once (GameMode::ReplayCompleted), no edge review is open and the big
// screen keeps its picture, so that a match plays on; a missing scene singleton is skipped.

#include <string_view>

#include "platform/core/object.h"
#include "presentation/intro_script.h"
#include "rules/match_presentation.h"

namespace vc {

class ReplayScreens;

class PresentationLink : public Component, public MatchPresentation, public IntroRules {
 public:
  ReplayScreens* replays = nullptr;

  // MatchPresentation.
  void StartGameIntro() override;
  void UpdateIntro() override;
  void EndIntroCutScene() override;
  void StopIntroFielderAnimation() override;
  void initBatsmanExit() override;
  void initBatsmanEntry() override;
  void batsmanExitStopped() override;
  void batsmanEntryStopped() override;
  void IntroCompleted() override;
  void ChangePlayersJersy() override;
  void ShowReplay() override;
  void HideReplay() override;
  void SkipReplay() override;
  void SkipStumpingReplay() override;
  void SkipThirdUmpireRunoutReplay() override;
  bool BallTrackReplayShowing() const override;
  void ShowDecisionBoard(int image) override;
  void batsmanCelebration(std::string_view kind) override;
  void destroyCelebrationBatsman() override;
  void ShowPreviewCamera(bool show) override;
  void RotateStandbyCam(bool turn) override;
  bool EdgeReviewOpen() const override;
  void ShowUltraEdgeReview(const BallReport& report) override;

  // IntroRules: the intro's steps back to the rules.
  void ShowBatsmanRecord(int team, int player) override;
  void HideBatsmanRecord() override;
  void IntroEnded() override;
  void WalkInEnded() override;
  void WalkOffEnded() override;
  void SetCanPauseGame(bool can) override;
};

}  // namespace vc
