#pragma once
// What the delivery engine asks of its neighbours: the fielding and umpiring crew, the match rules with
// their screens, and the cameras. Each is an interface that its own folder implements and hands to the
// controller; a link that is not set is skipped, as a missing scene object would be.

#include <string_view>

#include "platform/core/math.h"

namespace vc {

struct BallReport;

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
  // The keeper's move when the bowled ball bounces, and to the stumps after a bat contact.
  virtual void ActivateWicketKeeper() = 0;
  virtual void MoveWicketKeeperToStumps() = 0;
  // At bat contact: the fielders who go for the ball, from the shot's angle and distance.
  virtual void ChooseFieldersForShot() = 0;
  // Every fielder (but `except`, -1 for none) celebrates.
  virtual void makeFieldersToCelebrate(int except) = 0;
  // The keeper is held back from the ball (a stumping or run-out in hand).
  virtual bool StopKeeper() const = 0;
  // An edge to the keeper: no running, and no fielder goes for the ball.
  virtual void disableRunCancelBtn() = 0;
  // The user cancelled the run: both batsmen turn back.
  virtual void cancelRunningBetweenWicket() = 0;
  virtual void ClearActiveFielders() = 0;
  // The direction of the last hit, for the computer's next field.
  virtual void NoteHitAngle(float angle) = 0;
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
  virtual void SetCanResumeGame(bool can) = 0;
  // The bowling inputs are locked: the rules start the delivery.
  virtual void SendBowlingDatasToGame() = 0;
  // The user locked the speed: no more change of side for this ball.
  virtual void speedLocked() = 0;
  virtual void EnableRun(bool enable) = 0;
  virtual void EnableShot(bool enable) = 0;
  // The run button asks for a run for a second; the cancel button sends the batsmen back.
  virtual void InitRun(bool run) = 0;
  virtual void CancelRun() = 0;
  // Which gesture the rules read while the player bats (a BattingInputMode code).
  virtual void SetUserAction(int mode) = 0;
  virtual void PlayGameSound(std::string_view type) = 0;
  virtual void PlayComentary(std::string_view type, float delay) = 0;
  virtual void GetFinalBallAngle(float angle) = 0;
  // Asked each frame while the ball comes on: a swipe the striker has begun but not lifted is taken
  // where his finger is now.
  virtual void GetShotSelected() = 0;
  // The six strip: shown or hidden, with the distance text.
  virtual void ShowSixMeters(bool show, std::string_view text) = 0;
  // True while the rules show their match intro.
  virtual bool IntroPlaying() const = 0;
  // Scores the one result of a delivery.
  virtual void UpdateCurrentBall(const BallReport& report) = 0;
  // The big screen shows a third umpire's picture (a DecisionBoardImage number).
  virtual void ShowDecisionBoard(int image) = 0;
  // The four (0) or six (1) banner of a boundary hit off a front-foot no-ball.
  virtual void InitAnimation(int banner) = 0;
  // A banner's or a taken review's follow-up; a review replay starts from here.
  virtual void AnimationCompleted() = 0;
  // Every replay's end; the rules act on it only while a replay shows.
  virtual void ReplayCompleted() = 0;
  // The rules' action caption ("Action Replay", "3rd Umpire Replay") hidden.
  virtual void HideActionText() = 0;
  // The over's ball-track view: the caption blinks as its last ball ends, and its close lets the over
  // go on as the bowling scorecard's continue does.
  virtual void BlinkActionReplay() = 0;
  virtual void ShowScoreCard() = 0;
  // The screens of a third umpire's replay of a stumping or a run-out: its caption and skip button.
  virtual void GameIsOnStumpingReplay() = 0;
  virtual void GameIsOnThirdUmpireRunoutReplay() = 0;
  // The field preview's notice that the computer has changed its field for the user's batsman: shown at
  // the ball's set-up, gone once the ball is bowled.
  virtual void ShowFieldChangeAlert(bool show) = 0;
  // The field preview's bowler-side button goes to "left" or "right" as the bowler's side is set.
  virtual void UpdateBowlerSideChangeUI(std::string_view side) = 0;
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
  // The main camera closes in on the pitch during the run-up, over `seconds`.
  virtual void ZoomCameraToPitch(float seconds) = 0;
  virtual void ZoomCameraToUmpire() = 0;
  // The batted ball's direction and carry, for the follow and side cameras.
  virtual void SetBallAngle(float angle) = 0;
  virtual void SetBallFirstBounce(float carry) = 0;
  // Each frame while a fielder waits for the hit ball or picks it up: the side rig on the ball's side
  // (the right one for a `ballAngle` strictly between 90 and 270) puts its boundary camera by him.
  virtual void SetSideCameraPosition(Vec3 fielder, float ballAngle) = 0;
  // The edge review: whether this ball may take an edge, and the on-field decision on one; true when a
  // side may review it, and the edge cut-scene is then prepared.
  virtual bool CanProduceEdge() = 0;
  virtual bool OfferEdgeReview() = 0;
  // The umpire has signalled an lbw decision that a side may review: true when a review is under way, the
  // engine holding meanwhile; the review scores the ball itself, or, declined, hands it back in flight
  // (action 3) for the decision to stand.
  virtual bool OfferLbwReview() = 0;
  // In a replay, the replay camera follows the ball from here; its follow script runs when `script`.
  virtual void ReplayFollowBall(bool script) = 0;
  // Back to the start of a ball: follow and side cameras reset, preview and umpire cameras off.
  virtual void ResetForBall() = 0;
  // A replay of this ball: it bowls the ball again with `replayMode` set; its end, or its skip, which hands
  // a third umpire's ball back to the umpiring code in flight.
  virtual void ShowReplay() = 0;
  virtual void HideReplay() = 0;
};

}  // namespace vc
