#pragma once
// What the match rules ask of the match's presentation: the intro and the batsmen's walks, replays and
// their skips, the milestone celebration view, the edge review's prompt and the preview camera. The rules hold a
// pointer to one implementation and skip every call while it is unset; the walks and replays then end at once, so that
// a match plays on without a stage.

#include <string_view>

namespace vc {

struct BallReport;

class MatchPresentation {
 public:
  virtual ~MatchPresentation() = default;

  // Intro and walks. Each walk's end (or the player's tap) comes back through GameMode::batsmanExitStopped
  // and GameMode::batsmanEntryStopped; the intro's end through GameMode::IntroCompleted.
  virtual void StartGameIntro() = 0;
  virtual void UpdateIntro() = 0;
  virtual void EndIntroCutScene() = 0;
  virtual void StopIntroFielderAnimation() = 0;
  virtual void initBatsmanExit() = 0;
  virtual void initBatsmanEntry() = 0;
  // The player's tap ends the walk now.
  virtual void batsmanExitStopped() = 0;
  virtual void batsmanEntryStopped() = 0;
  // Players and the main camera back after a walk or the intro.
  virtual void IntroCompleted() = 0;
  // The shirts of the side now fielding, when a saved match resumes mid-over.
  virtual void ChangePlayersJersy() = 0;

  // Replays. Each ends in GameMode::ReplayCompleted.
  virtual void ShowReplay() = 0;
  virtual void HideReplay() = 0;
  virtual void SkipReplay() = 0;
  virtual void SkipStumpingReplay() = 0;
  virtual void SkipThirdUmpireRunoutReplay() = 0;
  // The ball-track replay between overs is on screen.
  virtual bool BallTrackReplayShowing() const = 0;
  // The big screen's third-umpire picture, a DecisionBoardImage number.
  virtual void ShowDecisionBoard(int image) = 0;

  // The milestone view: "halfcentury" or "century"; destroyCelebrationBatsman brings the camera back.
  virtual void batsmanCelebration(std::string_view kind) = 0;
  virtual void destroyCelebrationBatsman() = 0;

  // The field-map camera on or off.
  virtual void ShowPreviewCamera(bool show) = 0;
  // The standby camera's slow turn round the ground behind a panel, from the start; or the camera off.
  virtual void RotateStandbyCam(bool turn) = 0;

  // The edge review: true while a caught-behind signal has played and either side may still review it.
  virtual bool EdgeReviewOpen() const = 0;
  // Parks the report and opens the review prompt; the review posts it again through UpdateCurrentBall.
  virtual void ShowUltraEdgeReview(const BallReport& report) = 0;
};

}  // namespace vc
