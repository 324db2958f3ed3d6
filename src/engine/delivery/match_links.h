#pragma once
// What the delivery engine asks of its neighbours: the fielding and umpiring crew, the match rules with
// their screens, and the cameras. Each is an interface that its own folder implements and hands to the
// controller; a link that is not set is skipped, as a missing scene object would be.

#include <string_view>

namespace vc {

// Keeper, fielders, runners, bowler as fielder and boundary watch.
class FieldingCrew {
 public:
  virtual ~FieldingCrew() = default;
  virtual void WicketKeeperPreBattingActions() = 0;
  virtual void WicketKeeperPostBattingActions() = 0;
  virtual void RunnerActions() = 0;
  virtual void ActivateBowler() = 0;
  virtual void ActivateFielders() = 0;
  virtual void LookForRunByComputerBatsman() = 0;
  virtual void ScanForBoundaryOrSix() = 0;
  // The per-ball reset of every fielder to the preset's places.
  virtual void ResetFielders() = 0;
  // The fielders' idle business between balls, and their warm-up routine.
  virtual void FielderExtraActions() = 0;
  virtual void FieldersRandomWarmUpAnimation() = 0;
};

// The match rules object and its in-match screens.
class MatchRules {
 public:
  virtual ~MatchRules() = default;
  virtual void ShowBowlingInterface(bool show) = 0;
  virtual void SetCanPauseGame(bool can) = 0;
  virtual void EnableMovement(bool enable) = 0;
  virtual void UpdateStripText(std::string_view text) = 0;
  virtual void BowlerToBatsman() = 0;
  virtual void ShowFreeHitBg(bool show) = 0;
  virtual void HideUIMenu(bool hide) = 0;
  virtual void EnablePauseButton(bool enable) = 0;
  // True while the rules show their match intro.
  virtual bool IntroPlaying() const = 0;
};

// The cameras that the delivery drives, the replay camera and the edge review.
class MatchCameras {
 public:
  virtual ~MatchCameras() = default;
  virtual void InitCamera() = 0;
  virtual void ZoomCameraToBowler() = 0;
  virtual void UpdateShadowsAndPreview() = 0;
  virtual void ReplayCameraMovement() = 0;
  virtual void CheckForHotspotPosition() = 0;
  virtual void RotateUltraMotionCameraBatsmanCelebration() = 0;
  virtual void LookForMainCameraTopDownView() = 0;
  virtual void StartGameIntro() = 0;
  // Back to the start of a ball: follow and side cameras reset, preview and umpire cameras off.
  virtual void ResetForBall() = 0;
};

}  // namespace vc
