#pragma once
// Action replays and the third umpire's replays. A replay is not a recording: it resets the scene and
// bowls the same delivery again with MatchController::replayMode set, and the delivery reads back every
// input and draw the live ball saved, so the replayed ball follows the live one. This object drives the
// replay camera (its opening moves along the run-up, then riding on the ball), ends replays and skips
// them; a third umpire's skip hands the ball back to the umpiring code in flight (action 3 or 4), which
// then decides it as the replay's end would have.
//
// One object in the match scene, reached through instance(), beside the leg-before and edge reviews; it
// is the reviews' side of the cameras' MatchReviews and hands each call on. It finds the replay camera,
// its target and the other match cameras by name; a missing one is logged and skipped. Every operation
// is safe without a running replay.

#include <array>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/core/singleton.h"
#include "platform/render/image.h"
#include "presentation/match_reviews.h"

namespace vc {

class Camera;
class MatchController;
class MeshRenderer;
class ReplaySmoothFollow;
class Scene;

// What the replay camera does each frame; the texts are the engine's own.
enum class ReplayCameraState { LookAt, Follow, BowledSlowDown, StumpingLookAt };
std::string_view ReplayCameraStateText(ReplayCameraState state);

namespace art {
struct Ground;
}

class Replays : public GenericSingleton<Replays>, public MatchReviews, public ReplayScreens {
 public:
  ReplayCameraState replayActionStatus = ReplayCameraState::LookAt;
  Camera* replayCamera = nullptr;
  Transform* replayController = nullptr;  // the camera's target: along the run-up, then on the ball
  // The replay camera's follow script, switched on and off by the replay; it follows the target.
  ReplaySmoothFollow* replayCameraScript = nullptr;
  float replayCameraRotationAngleInBoundary = 5;  // degrees a second, while the ball lies on the rope
  // The big screen and its pictures by DecisionBoardImage: the ground's own, pending, not out, out.
  MeshRenderer* bigScreen = nullptr;
  std::array<TexturePtr, 4> decisionPictures{};

  void ShowReplay() override;
  void ReviewReplay();
  void ActivateReplayCamera();
  void ReplayLookAtBowler();
  // Every frame: the replay camera, and the ball tracking of a leg-before review.
  void ReplayCameraMovement() override;
  // Every frame: the edge review's cut-scene.
  void CheckForHotspotPosition() override;
  bool CanProduceEdge() override;
  bool OfferEdgeReview() override;
  bool OfferLbwReview() override;
  // From the spot's fixing on, the camera rides on the ball; its follow script runs when `script`.
  void ReplayFollowBall(bool script) override;
  void BowledSlowDown();
  void HideReplay() override;
  void SkipReplay() override;
  void SkipStumpingReplay() override;
  void SkipThirdUmpireRunoutReplay() override;
  // The over's ball-track view is on screen.
  bool BallTrackReplayShowing() const override;
  // The third umpire's verdict on the big screen (a DecisionBoardImage number); the pending one turns the
  // broadcast to the screen, until the next ball's cameras take over.
  void ShowDecisionBoard(int image) override;
  // The edge review's parking of the ball, handed on to EdgeReview.
  bool EdgeReviewOpen() const override;
  void ShowUltraEdgeReview(const BallReport& report) override;
  // The run-out code's flash of very slow motion, then the replay's half speed or full speed.
  Routine UltraSlowMotion();

 protected:
  void Awake() override;

 private:
  MatchController* Engine() const;
  void FindCameras();
  void MoveReplayCamera();
  void EnableCamera(const char* name, bool on) const;
  void StopTweensOnActors() const;
  void PutBallBack() const;
  void LookAtBigScreen();
};

// The replays and both reviews on one object of `scene`, with the big screen of `ground` when given; the
// scene hands the result to the cameras (CameraDirector::reviews) and to the rules' link
// (PresentationLink::replays).
Replays* InstallReviews(Scene& scene, const art::Ground* ground = nullptr);

}  // namespace vc
