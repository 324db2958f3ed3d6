/*
 * Stands in for the controller's three link interfaces with one recorder and declares the stage
 * that connects it. The controller calls the links during a tick, each action adds its name to one
 * list, and an optional hook can act back on the controller at that very moment. Questions that
 * return a value are answered from fixed or settable flags and leave no entry. The controller
 * keeps pointing at the log after the stage is built, so the log has to live as long as the engine
 * still ticks that controller.
 */
#pragma once
// A bare match stage for the engine's tests: the markers of the stadium as named objects, simple colliders
// for bat, pads and stumps, and figures whose clips have the names and lengths the engine waits on.
// Links record every call by name, so that a test can see what ran in a frame and in which order.

#include <functional>
#include <string>
#include <vector>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/engine.h"

namespace vc {
class BoxCollider;
}

namespace vc::test {

// Every call of the three links, in order; a hook may run on a call (a report that resets the ball).
struct CallLog : FieldingCrew, MatchRules, MatchCameras {
  std::vector<std::string> calls;
  // Empty by default, which Note checks for. It receives the full entry, including any text or
  // number added to the name.
  std::function<void(const std::string&)> hook;
  // The answer of IntroPlaying. Set it before the tick whose behaviour depends on it.
  bool introPlaying = false;
  int Count(const std::string& name) const;
  // Empties the list of calls alone; `reports`, the hook and the flags stay as they are.
  void Clear() { calls.clear(); }
  void Note(const std::string& name) {
    // The entry is added before the hook runs, so calls that the hook sets off come after the one
    // that caused them. A hook that clears the log also removes this entry.
    calls.push_back(name);
    if (hook) hook(name);
  }

  void WicketKeeperPreBattingActions() override { Note("WicketKeeperPreBattingActions"); }
  void WicketKeeperPostBattingActions() override { Note("WicketKeeperPostBattingActions"); }
  void RunnerActions() override { Note("RunnerActions"); }
  void ActivateBowler() override { Note("ActivateBowler"); }
  void ActivateFielders() override { Note("ActivateFielders"); }
  void LookForRunByComputerBatsman() override { Note("LookForRunByComputerBatsman"); }
  void ScanForBoundaryOrSix() override { Note("ScanForBoundaryOrSix"); }
  void ResetFielders() override { Note("ResetFielders"); }
  void FielderExtraActions() override { Note("FielderExtraActions"); }
  void FieldersRandomWarmUpAnimation() override { Note("FieldersRandomWarmUpAnimation"); }
  void ActivateWicketKeeper() override { Note("ActivateWicketKeeper"); }
  void MoveWicketKeeperToStumps() override { Note("MoveWicketKeeperToStumps"); }
  void ChooseFieldersForShot() override { Note("ChooseFieldersForShot"); }
  // The argument is dropped here and in most calls that take a number or a flag, so the log shows
  // that the call was made but not with which value.
  void makeFieldersToCelebrate(int) override { Note("makeFieldersToCelebrate"); }
  bool StopKeeper() const override { return false; }
  void disableRunCancelBtn() override { Note("disableRunCancelBtn"); }
  void cancelRunningBetweenWicket() override { Note("cancelRunningBetweenWicket"); }
  void ClearActiveFielders() override { Note("ClearActiveFielders"); }
  void NoteHitAngle(float) override { Note("NoteHitAngle"); }

  void ShowBowlingInterface(bool) override { Note("ShowBowlingInterface"); }
  // True and false give the same entry, so a test cannot tell from the log whether pausing was
  // switched on or off.
  void SetCanPauseGame(bool) override { Note("SetCanPauseGame"); }
  void EnableMovement(bool) override { Note("EnableMovement"); }
  // The text becomes part of the entry after a space, so both the call and its wording can be
  // checked with one Count.
  void UpdateStripText(std::string_view text) override { Note("UpdateStripText " + std::string(text)); }
  void BowlerToBatsman() override { Note("BowlerToBatsman"); }
  void ShowFreeHitBg(bool) override { Note("ShowFreeHitBg"); }
  void HideUIMenu(bool) override { Note("HideUIMenu"); }
  void EnablePauseButton(bool) override { Note("EnablePauseButton"); }
  void SetCanResumeGame(bool) override { Note("SetCanResumeGame"); }
  void SendBowlingDatasToGame() override { Note("SendBowlingDatasToGame"); }
  void speedLocked() override { Note("speedLocked"); }
  void EnableRun(bool) override { Note("EnableRun"); }
  void EnableShot(bool) override { Note("EnableShot"); }
  void InitRun(bool) override { Note("InitRun"); }
  void CancelRun() override { Note("CancelRun"); }
  void SetUserAction(int mode) override { Note("SetUserAction " + std::to_string(mode)); }
  void PlayGameSound(std::string_view type) override { Note("PlayGameSound " + std::string(type)); }
  // Keeps the type but not the number, so two calls that differ in the number alone look the same.
  void PlayComentary(std::string_view type, float) override { Note("PlayComentary " + std::string(type)); }
  void GetFinalBallAngle(float) override { Note("GetFinalBallAngle"); }
  void GetShotSelected() override { Note("GetShotSelected"); }
  void ShowSixMeters(bool, std::string_view text) override { Note("ShowSixMeters " + std::string(text)); }
  bool IntroPlaying() const override { return introPlaying; }
  void UpdateCurrentBall(const BallReport& report) override;
  void ShowDecisionBoard(int image) override { Note("ShowDecisionBoard " + std::to_string(image)); }
  void InitAnimation(int banner) override { Note("InitAnimation " + std::to_string(banner)); }
  // One copy per UpdateCurrentBall, in order of arrival and over all balls of the test, since
  // Clear does not touch it.
  std::vector<BallReport> reports;
  void AnimationCompleted() override { Note("AnimationCompleted"); }
  void ReplayCompleted() override { Note("ReplayCompleted"); }
  void HideActionText() override { Note("HideActionText"); }
  void BlinkActionReplay() override { Note("BlinkActionReplay"); }
  void ShowScoreCard() override { Note("ShowScoreCard"); }
  void GameIsOnStumpingReplay() override { Note("GameIsOnStumpingReplay"); }
  void GameIsOnThirdUmpireRunoutReplay() override { Note("GameIsOnThirdUmpireRunoutReplay"); }
  // Here the flag picks the name: false is logged as "HideFieldChangeAlert", which is not a method
  // of its own.
  void ShowFieldChangeAlert(bool show) override { Note(show ? "ShowFieldChangeAlert" : "HideFieldChangeAlert"); }
  void UpdateBowlerSideChangeUI(std::string_view side) override {
    Note("UpdateBowlerSideChangeUI " + std::string(side));
  }

  void InitCamera() override { Note("InitCamera"); }
  void ZoomCameraToBowler() override { Note("ZoomCameraToBowler"); }
  void UpdateShadowsAndPreview() override { Note("UpdateShadowsAndPreview"); }
  void ReplayCameraMovement() override { Note("ReplayCameraMovement"); }
  void CheckForHotspotPosition() override { Note("CheckForHotspotPosition"); }
  void RotateUltraMotionCameraBatsmanCelebration() override { Note("RotateUltraMotionCameraBatsmanCelebration"); }
  void LookForMainCameraTopDownView() override { Note("LookForMainCameraTopDownView"); }
  void StartGameIntro() override { Note("StartGameIntro"); }
  void ZoomCameraToPitch(float) override { Note("ZoomCameraToPitch"); }
  void ZoomCameraToUmpire() override { Note("ZoomCameraToUmpire"); }
  void ReplayFollowBall(bool) override { Note("ReplayFollowBall"); }
  void SetBallAngle(float) override { Note("SetBallAngle"); }
  void SetBallFirstBounce(float) override { Note("SetBallFirstBounce"); }
  void SetSideCameraPosition(Vec3, float) override { Note("SetSideCameraPosition"); }
  // False unless a test sets canEdge, so by default no edge comes about by way of this answer.
  bool CanProduceEdge() override { return canEdge; }
  // Both review offers are turned down, so play goes on without waiting for a review.
  bool OfferEdgeReview() override { return false; }
  bool OfferLbwReview() override { return false; }
  bool canEdge = false;
  void ResetForBall() override { Note("ResetForBall"); }
  void ShowReplay() override { Note("ShowReplay"); }
  void HideReplay() override { Note("HideReplay"); }
};

class MatchStage {
 public:
  // Builds the stage in the engine's persistent scene and wakes the controller with `links` set; the
  // controller's first frame runs on the first tick.
  MatchStage(Engine& engine, CallLog& links);
  // Valid from the end of the constructor on, which sets the pointer.
  MatchController& mc() { return *mc_; }
  GameObject* Find(const std::string& name) const;

 private:
  // The three builders add to the scene in layers: Figure and Collider both start from Marker and
  // put their components on the object it returns.
  GameObject* Figure(const std::string& name, Vec3 at, const std::vector<std::pair<std::string, int>>& clips);
  GameObject* Marker(const std::string& name, Vec3 at);
  BoxCollider* Collider(const std::string& name, Vec3 at);
  // A reference to the engine's own scene, so the engine must outlive the stage.
  Scene& scene_;
  // Points at a component that belongs to its object in the scene; the stage does not delete it.
  MatchController* mc_ = nullptr;
};

}  // namespace vc::test
