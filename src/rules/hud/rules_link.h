#pragma once
// The screens' link to the match rules object of the scene: each question and request goes to GameMode or,
// for the stage, to its presentation link and the ad manager. What the game has no screen or view for yet
// (the match summary page, the standby camera's turn) is skipped.

#include <string>

#include "rules/hud/hud_links.h"

namespace vc {

class GameMode;

class GameModeLink : public ScreenRules {
 public:
  explicit GameModeLink(GameMode& rules) : gm_(rules) {}

  const std::string& ScoreStr() const override;
  const std::string& ExtraStr() const override;
  const std::string& OversStr() const override;
  bool isGamePaused() const override;
  bool inningsCompleted() const override;
  void GamePaused(bool paused) override;
  void ClearGamePaused() override;
  void SetCanResumeGame(bool can) override;
  void GameQuitted() override;
  void ShowBowlingScorecard() override;
  void StartOver() override;
  void AnimationCompleted() override;
  void ResetVariables() override;
  void SkipReplay() override;
  void ShowMatchSummary() override {}
  void ShowPreviewCamera(bool show) override;
  void RotateStandbyCam(bool turn) override;
  void ShowInterstitial() override;
  void ShowStaticInterstitial() override;

 private:
  GameMode& gm_;
};

}  // namespace vc
