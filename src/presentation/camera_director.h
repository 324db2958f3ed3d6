#pragma once
// The match's cameras: which one is live at each stage of a ball, the view of the bowler before it, the
// follow of the batted ball (a rising top-down move, then the side camera on the ball's side), the zoom
// towards the umpire after a bowled ball, the neutral view, and the milestone celebration's orbit.
//
// One object of the match scene carries it; it finds its cameras by their names in cameras.txt when it
// wakes (a missing one is logged and skipped) and drives the figures of MatchController::instance(). The
// replays and reviews are reached through `reviews`; the intro through IntroScript::instance(); the
// players' kits and the field map through FieldPlayers::instance(). Anything missing is skipped, and at
// least the main camera stays on, so that no frame goes without a camera.

#include <array>
#include <string>
#include <vector>

#include "engine/delivery/match_links.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

class Camera;
class MatchController;
struct MatchActor;
class MatchReviews;

class CameraDirector : public GenericSingleton<CameraDirector>, public MatchCameras {
 public:
  MatchReviews* reviews = nullptr;

  Camera *mainCamera = nullptr, *rightSideCamera = nullptr, *leftSideCamera = nullptr;
  Camera *umpireCamera = nullptr, *introCamera = nullptr, *replayCamera = nullptr;
  Camera *rightSideBoundaryCamera = nullptr, *leftSideBoundaryCamera = nullptr;
  Camera *ultraMotionCamera = nullptr, *closeUpCamera = nullptr, *previewCamera = nullptr;

  Vec3 mainCameraZoomOutPosition{0, 6.8f, -60};
  Vec3 fastBowlerZoomOutPosition{0, 6.8f, -68};
  Vec3 mainCameraZoomInPosition{0, 6.8f, -45};
  Vec3 mainCameraInitRotation{7.5f, 0, 0};
  float mainCameraFieldOfView = 13;  // the broadcast view's, read from the scene when it wakes
  float topDownViewZoomingSecs = 0.8f;
  float outOfPitchZPos = 10.5f;
  float topDownViewStartTime = 0;
  bool cameraToKeeper = false, mainCameraOnTopDownView = false, sideCameraSelected = false;

  // MatchCameras: what the delivery asks of the cameras.
  void InitCamera() override;
  void ZoomCameraToBowler() override;
  void UpdateShadowsAndPreview() override;
  void ReplayCameraMovement() override;
  void CheckForHotspotPosition() override;
  void RotateUltraMotionCameraBatsmanCelebration() override;
  void LookForMainCameraTopDownView() override;
  void StartGameIntro() override;
  void ZoomCameraToPitch(float seconds) override;
  void ZoomCameraToUmpire() override;
  void SetBallAngle(float angle) override;
  void SetBallFirstBounce(float carry) override;
  void SetSideCameraPosition(Vec3 fielder, float ballAngle) override;
  bool CanProduceEdge() override;
  bool OfferEdgeReview() override;
  bool OfferLbwReview() override;
  void ReplayFollowBall(bool script) override;
  void ResetForBall() override;
  void ShowReplay() override;
  void HideReplay() override;

  // The tween's completion: the ball may be bowled.
  void ZoomCameraToBowlerOnComplete();
  // Main camera on, square of the pitch, every other camera off.
  void HideAllCamera();
  // The milestone view: "halfcentury" or "century"; after an out banner the camera stands higher, over
  // the fielders gathered round the wicket.
  void batsmanCelebration(const std::string& celebration, bool afterOutBanner = false);
  void loadCelebrationBatsman(const std::string& celebration);
  void destroyCelebrationBatsman();
  bool Celebrating() const;
  // Some camera of the match is on.
  bool AnyOn() const;
  void resetUltraMotionVariables();
  // The field map's camera and panel.
  void ShowPreviewCamera(bool show);
  // Switches every match camera off but `live`, which goes on (the main camera when `live` is null).
  void Only(Camera* live);

 protected:
  void Awake() override;

 private:
  void FindCameras();
  void BallPastTheBatsman(MatchController& mc);
  void SlipShotDolly(MatchController& mc);
  void TopDownMove(MatchController& mc);
  void ChooseSideCamera(MatchController& mc);
  void SideCamerasFollow(MatchController& mc);
  void MainCameraAt(Vec3 position, Vec3 rotation, float fov);
  void RestoreCelebrationCast();
  std::array<Camera*, 11> Cameras() const;

  std::vector<const MatchActor*> celebrationCast_;  // in sight when the milestone view began
};

}  // namespace vc
