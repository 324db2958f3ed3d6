#pragma once
// What the in-match screens ask of the match rules and of the stage around them (the presentation's
// cameras and views, the ads, the result pages). The rules hand one implementation to the screens
// (MatchHud::rules); while it is unset every call is skipped and every question reads as a match at play,
// not paused, innings running, with empty strip texts.

#include <string>

namespace vc {

class ScreenRules {
 public:
  virtual ~ScreenRules() = default;

  // The rules' strip texts: "45-2", "EXTRAS 7", "12.3(20)".
  virtual const std::string& ScoreStr() const = 0;
  virtual const std::string& ExtraStr() const = 0;
  virtual const std::string& OversStr() const = 0;
  virtual bool isGamePaused() const = 0;
  virtual bool inningsCompleted() const = 0;

  // The pause: the rules stop or restart the match (GameMode::GamePaused).
  virtual void GamePaused(bool paused) = 0;
  // Auto-play opened a scorecard: the rules' paused flag is cleared without a resume.
  virtual void ClearGamePaused() = 0;
  // May the pause screen resume the match (false when a menu entry is chosen, true on coming back).
  virtual void SetCanResumeGame(bool can) = 0;
  // The player leaves the match for the menu.
  virtual void GameQuitted() = 0;
  // The rules open the bowling scorecard (between overs or from the pause screen).
  virtual void ShowBowlingScorecard() = 0;
  // The chosen bowler's over begins: all players shown, the ball-track view ended, the over started.
  virtual void StartOver() = 0;
  // A result banner has run its time.
  virtual void AnimationCompleted() = 0;
  // The second innings is set up (GameMode::ResetVariables).
  virtual void ResetVariables() = 0;
  // A replay's skip button was pressed.
  virtual void SkipReplay() = 0;
  // The match summary after the match.
  virtual void ShowMatchSummary() = 0;

  // The stage: the field-map camera, the standby camera's slow turn behind a panel.
  virtual void ShowPreviewCamera(bool show) = 0;
  virtual void RotateStandbyCam(bool turn) = 0;
  // Ads: an interstitial when one is loaded; the static kind also starts loading one when none is.
  virtual void ShowInterstitial() = 0;
  virtual void ShowStaticInterstitial() = 0;
};

}  // namespace vc
