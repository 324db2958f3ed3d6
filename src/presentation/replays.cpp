/*
 * Stages the last delivery again and steers the cameras through it. ShowReplay resets the engine,
 * puts the saved shot back and starts the bowling; from then on MoveReplayCamera acts each frame
 * on replayActionStatus, which moves from looking at the run-up to riding on the ball. HideReplay
 * undoes the replay's changes to ball, time scale and cameras before it tells the rules, and the
 * skips clear the actors first and then go through it. Calls about edge and leg-before reviews are
 * passed to their singletons, and the questions among them answer false when there is none.
 */
#include "presentation/replays.h"

#include "art/ground/ground.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderers.h"
#include "platform/tween/table_tween.h"
#include "presentation/ball_track.h"
#include "presentation/camera_director.h"
#include "presentation/edge_review.h"
#include "presentation/edge_review_screen.h"
#include "presentation/lbw_review.h"
#include "presentation/lbw_review_screen.h"
#include "presentation/replay_follow.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// Indexed by the enum's value, so the order must stay that of ReplayCameraState.
constexpr std::string_view kStateTexts[] = {"lookAt", "follow", "bowledSlowDown", "StumpingLookAt"};

// The big screen's pictures by number (the ground's own first), its size, and the view of it.
constexpr int kPendingPicture = 1, kNotOutPicture = 2, kOutPicture = 3;
constexpr Vec3 kBigScreenScale{0, 8, 16}, kBigScreenView{-76, 17, -3.8f};
constexpr float kBigScreenFov = 34;

// Where the target starts on the run-up, how long it takes to the crease and after what wait.
struct RunUpSweep {
  float startZ, time, delay;
};

// Any other bowler type gets no sweep, and ReplayLookAtBowler then leaves out the camera's opening
// move as well.
std::optional<RunUpSweep> SweepFor(const std::string& bowlerType) {
  if (bowlerType == "fast") return RunUpSweep{-24.9f, 3.2f, 0.5f};
  if (bowlerType == "medium") return RunUpSweep{-16, 4, 2.5f};
  if (bowlerType == "spin") return RunUpSweep{-12, 4, 2.5f};
  return std::nullopt;
}

// One chance in two, as a draw above 0 from -10 to 10.
bool Chance() { return Random::Range(-10.0f, 10.0f) > 0; }

void MoveSmoothly(GameObject& object, Vec3 to, float time, float delay) {
  TableTween::MoveTo(object, {{"position", to}, {"time", time}, {"delay", delay}, {"easetype", "easeInOutSine"}});
}

}  // namespace

std::string_view ReplayCameraStateText(ReplayCameraState state) { return kStateTexts[static_cast<int>(state)]; }

void Replays::Awake() { FindCameras(); }

// The cameras may be set up after this object: a replay looks again for what it has not found.
void Replays::FindCameras() {
  Scene& scene = gameObject().scene();
  // A pointer that is already set is kept, so calling this before every replay costs little and
  // never replaces a camera the scene assigned.
  if (GameObject* o = scene.Find("replayController"); o && !replayController) replayController = &o->transform();
  if (GameObject* o = scene.Find("replayCamera"); o && !replayCamera) replayCamera = o->GetComponent<Camera>();
  if (replayCamera && !replayCameraScript) {
    replayCameraScript = replayCamera->gameObject().GetComponent<ReplaySmoothFollow>();
    if (replayCameraScript && replayController) replayCameraScript->target = replayController;
  }
}

Replays* InstallReviews(Scene& scene, const art::Ground* ground) {
  GameObject* o = scene.CreateObject("reviews");
  auto* replays = o->AddComponent<Replays>();
  // Without a ground the big screen stays null and the pictures empty, and ShowDecisionBoard then
  // returns at its range or null checks.
  if (ground) {
    replays->bigScreen = ground->digitalScreenRenderer;
    replays->decisionPictures = ground->digitalBoardContent;
  }
  o->AddComponent<LbwReview>();
  o->AddComponent<EdgeReview>();
  o->AddComponent<LbwReviewScreen>();
  o->AddComponent<EdgeReviewScreen>();
  return replays;
}

MatchController* Replays::Engine() const { return MatchController::instance(); }

void Replays::EnableCamera(const char* name, bool on) const {
  if (GameObject* o = gameObject().scene().Find(name))
    if (auto* camera = o->GetComponent<Camera>()) camera->SetEnabled(on);
}

void Replays::ShowReplay() {
  MatchController* mc = Engine();
  if (!mc) return;
  FindCameras();
  if (!replayController || !replayCamera) Log::Warn("replays: the scene has no replayController or replayCamera");
  // Every replay starts from the same follow distance, whatever the last one left in the script.
  if (replayCameraScript) replayCameraScript->distance = 10;
  if (GameController::reviewReplay) return ReviewReplay();
  // A milestone's view gives way to the replay.
  if (CameraDirector* cameras = CameraDirector::instance(); cameras && cameras->Celebrating())
    cameras->destroyCelebrationBatsman();
  // Set before ResetAll and StartBowling, so that both already run as part of a replay.
  mc->replayMode = true;
  mc->ResetAll();
  ActivateReplayCamera();
  Time::SetTimeScale(1);
  // The added 5 keeps a whole-number draw from giving a standstill: -2 gives -15 degrees a second,
  // 0 gives 5 and 1 gives 15. The sign decides which way the view turns.
  replayCameraRotationAngleInBoundary = 10.0f * Random::Range(-2, 3) + 5;
  // Restored after the reset and before the bowling starts, so that the delivery begins with the
  // live ball's shot.
  mc->shotPlayed = mc->savedShotPlayed;
  mc->StartBowling();
  if (GameController::stumpingAttempted) {
    // Square of the striker's crease, low, where the third umpire looks for the bat and the bails.
    replayActionStatus = ReplayCameraState::StumpingLookAt;
    if (replayCamera) replayCamera->transform().SetPosition({-7, 1.2f, 8.8f});
  } else
    ReplayLookAtBowler();
}

// A review replay is not skippable and keeps the review's own pace; it opens on the replay camera like
// any other, until the review's cameras take over.
void Replays::ReviewReplay() {
  // Needs a MatchController; ShowReplay has checked for one before it comes here.
  MatchController* mc = Engine();
  mc->replayMode = true;
  mc->ResetAll();
  ActivateReplayCamera();
  Time::SetTimeScale(1);
  mc->shotPlayed = mc->savedShotPlayed;
  mc->StartBowling();
  ReplayLookAtBowler();
}

void Replays::ActivateReplayCamera() {
  // The replay camera goes on before the others go off, so there is a picture throughout.
  if (replayCamera) replayCamera->SetEnabled(true);
  for (const char* other : {"rightSideCamera", "leftSideCamera", "previewCamera", "umpireCamera", "mainCamera"})
    EnableCamera(other, false);
}

void Replays::ReplayLookAtBowler() {
  MatchController* mc = Engine();
  replayActionStatus = ReplayCameraState::LookAt;
  // The follow script writes the camera's position in every LateUpdate and would override the
  // opening moves, so it stays off until ReplayFollowBall.
  if (replayCameraScript) replayCameraScript->SetEnabled(false);
  if (!replayController || !mc) return;
  GameObject& target = replayController->gameObject();
  const Vec3 e = replayController->eulerAngles();
  replayController->SetEulerAngles({e.x, 0, e.z});
  const auto sweep = SweepFor(mc->currentBowlerType);
  if (sweep) {
    replayController->SetPosition({0, 2.3f, sweep->startZ});
    MoveSmoothly(target, {0, 2.3f, -8.88f}, sweep->time, sweep->delay);
  }
  // Mirrors the sideways positions for the bowler's side: a fair ball puts the target at x = 6, or
  // at x = -6 for "left".
  const float s = mc->bowlerSide == "left" ? -1.0f : 1.0f;
  const bool fast = mc->currentBowlerType == "fast";
  const Vec3 at = mc->overStepBall ? Vec3(11 * s, 2.3f, -8.8f) : Vec3(6 * s, 2.3f, 0);
  replayController->SetPosition(at);
  bool drawn = Chance();
  if (mc->overStepBall && mc->bowlerSide == "left") {
    replayController->SetPosition(at);
    // The second draw is made only if the first succeeded, so a moving opening comes up one time
    // in four here and one time in two otherwise.
    drawn = drawn && Chance();
  }
  // Without a draw or a sweep the camera stays where it is and only turns towards its target.
  if (drawn && sweep && replayCamera) {
    GameObject& camera = replayCamera->gameObject();
    if (!fast)
      MoveSmoothly(camera, mc->overStepBall ? Vec3(10 * s, 2.3f, -8.8f) : Vec3(6 * s, 5.3f, -5), 4, 2);
    else if (mc->overStepBall)
      replayController->SetPosition({11 * s, 1.3f, -10}), MoveSmoothly(camera, {10 * s, 2.3f, -8.8f}, 3, 0.5f);
    else
      replayController->SetPosition({16 * s, 1.3f, -37}), MoveSmoothly(camera, {10 * s, 2.3f, -15}, 3.2f, 0.5f);
  }
  // Aims at once; while the state is LookAt, MoveReplayCamera repeats this every frame as the
  // target or the camera moves.
  if (replayCamera) replayCamera->transform().LookAt(replayController->position());
}

// MoveReplayCamera now moves only the target. With `script` the follow script draws the camera
// along behind it; without, the camera stands still.
void Replays::ReplayFollowBall(bool script) {
  replayActionStatus = ReplayCameraState::Follow;
  if (replayCameraScript) replayCameraScript->SetEnabled(script);
}

// Stops the camera alone; the time scale is left as it is.
void Replays::BowledSlowDown() {
  replayActionStatus = ReplayCameraState::BowledSlowDown;
  if (replayCameraScript) replayCameraScript->SetEnabled(false);
}

void Replays::CheckForHotspotPosition() {
  if (EdgeReview* edge = EdgeReview::instance()) edge->CheckForHotspotPosition();
}

bool Replays::CanProduceEdge() {
  EdgeReview* edge = EdgeReview::instance();
  return edge && edge->CanProduceEdge();
}

bool Replays::OfferEdgeReview() {
  EdgeReview* edge = EdgeReview::instance();
  return edge && edge->OfferEdgeReview();
}

bool Replays::OfferLbwReview() {
  LbwReview* lbw = LbwReview::instance();
  return lbw && lbw->OfferReview();
}

void Replays::ReplayCameraMovement() {
  // The early returns in MoveReplayCamera end only the camera's part, so the leg-before tracking
  // is called in every frame, replay or not.
  MoveReplayCamera();
  if (LbwReview* lbw = LbwReview::instance()) lbw->TrackBall();
}

void Replays::MoveReplayCamera() {
  MatchController* mc = Engine();
  if (!mc || !mc->replayMode || !replayCamera || !replayController) return;
  Transform& camera = replayCamera->transform();
  if (GameController::stumpingAttempted) {
    // The camera stands where ShowReplay put it and turns with the ball until that reaches z =
    // 8.8, then holds its view there. This comes before the state switch, so no follow state can
    // pull the camera away.
    if (mc->ball && mc->ball.transform->position().z < 8.8f) camera.LookAt(mc->ball.transform->position());
    return;
  }
  // The broken wicket ends the ride: the camera holds on the stumps.
  if (replayActionStatus == ReplayCameraState::Follow && mc->ballStatus == "bowled") BowledSlowDown();
  switch (replayActionStatus) {
    case ReplayCameraState::Follow: {
      // Before the release and after the play the target keeps its last place, and the camera
      // settles behind it.
      if (mc->action != MatchAction::BallBowled && mc->action != MatchAction::BallHit) return;
      if (mc->ballOnboundaryLine)
        replayController->Rotate({0, replayCameraRotationAngleInBoundary * Time::deltaTime(), 0});
      else if (const Transform* ref = mc->ballRayCastReferenceGOTransform) {
        // Rotation is copied as well as position, because the follow script takes its heading from
        // the target's yaw.
        replayController->SetPosition(ref->position());
        replayController->SetRotation(ref->rotation());
      }
      // Until the ball is hit the target is held to the middle line with no yaw: a ball at x = 0.4
      // still gives x = 0. The ride down the pitch so stays straight when the ball moves sideways.
      if (mc->action == MatchAction::BallBowled) {
        const Vec3 p = replayController->position(), e = replayController->eulerAngles();
        replayController->SetPosition({0, p.y, p.z});
        replayController->SetEulerAngles({e.x, 0, e.z});
      }
      return;
    }
    case ReplayCameraState::LookAt: return camera.LookAt(replayController->position());
    case ReplayCameraState::BowledSlowDown:
      if (replayCameraScript) replayCameraScript->SetEnabled(false);
      return;
    case ReplayCameraState::StumpingLookAt: return;
  }
}

void Replays::PutBallBack() const {
  MatchController* mc = Engine();
  if (!mc->ball) return;
  // Stopped first, since a tween still running would carry the ball off again after it is put
  // back. The caller must have checked that there is a MatchController.
  TableTween::Stop(*mc->ball.object);
  mc->ball.transform->SetPosition(mc->ballInitPosition);
  mc->ball.transform->SetEulerAngles({0, 2, 180});
}

void Replays::HideReplay() {
  MatchController* mc = Engine();
  if (!mc) return;
  mc->replayMode = false;
  PutBallBack();
  Time::SetTimeScale(1);
  if (auto* edge = EdgeReview::instance()) edge->StopCutSceneRecorder();
  mc->pauseTheBall = false;
  GameController::cameraType = 1;
  EnableCamera("UltraEdgeCam", false);
  if (replayCameraScript) replayCameraScript->SetEnabled(false);
  if (replayCamera) replayCamera->SetEnabled(false);
  // Unless a view has already taken over from it (the umpire's, the big screen), the replay gives way to
  // the neutral view: never a frame without a picture.
  if (CameraDirector* cameras = CameraDirector::instance(); cameras && !cameras->AnyOn()) cameras->HideAllCamera();
  // The skips for stumpings and run-outs rely on this coming before their own change of action:
  // they set theirs after HideReplay has returned.
  mc->action = MatchAction::Idle;
  // When the computer has been hit for a four or a six it changes its field, drawing from the
  // lower indices under the fielding restriction and from 6 upwards without it.
  if (mc->bowlingBy == "computer" && (mc->currentBallNoOfRuns == 4 || mc->currentBallNoOfRuns == 6))
    mc->SetComputerFieldIndex(mc->fieldRestriction ? Random::Range(1, 6) : Random::Range(6, 10));
  if (mc->rules) mc->rules->ReplayCompleted();
  // Cleared only after ReplayCompleted, so the rules can still read the flag during that call.
  GameController::isFreeHit = false;
}

void Replays::StopTweensOnActors() const {
  MatchController* mc = Engine();
  // A move left running would drag an actor or a camera on after the skip has put it in its idle
  // state.
  for (const MatchActor* a : {&mc->wicketKeeper, &mc->fielder10, &mc->batsman})
    if (*a) TableTween::Stop(*a->object);
  if (replayController) TableTween::Stop(replayController->gameObject());
  if (replayCamera) TableTween::Stop(replayCamera->gameObject());
  for (const char* name : {"umpireCamera", "mainCamera"})
    if (GameObject* o = gameObject().scene().Find(name)) TableTween::Stop(*o);
}

void Replays::SkipReplay() {
  MatchController* mc = Engine();
  // A review replay has to run to its end, so the skip does nothing then.
  if (!mc || GameController::reviewReplay) return;
  mc->pauseTheBall = false;
  GameController::cameraType = 1;
  EnableCamera("UltraEdgeCam", false);
  if (mc->cameras) mc->cameras->ResetForBall();
  StopTweensOnActors();
  PutBallBack();
  if (auto* edge = EdgeReview::instance()) edge->StopCutSceneRecorder();
  mc->wicketKeeperStatus.clear();
  mc->fielder10Action.clear();
  if (mc->fielding) mc->fielding->ClearActiveFielders();
  for (const MatchActor& f : mc->fielders) f.Play("idle");
  mc->wicketKeeper.Play("idle");
  mc->fielder10.Play("idle");
  mc->bowler.Play("Vexlo_" + mc->currentBowlerType + "Idle");
  // Last, because it reports the end of the replay to the rules: by then the moves are stopped,
  // the statuses cleared and the players idle.
  HideReplay();
}

void Replays::SkipStumpingReplay() {
  MatchController* mc = Engine();
  // Tested here too, because SkipReplay returns without a sign and the lines after it would still
  // change the action.
  if (!mc || GameController::reviewReplay) return;
  SkipReplay();
  // SkipReplay has left the action at Idle, so the ball is handed back only now, with no
  // horizontal speed.
  mc->flight.horizontalSpeed = 0;
  mc->action = MatchAction::BallBowled;
}

void Replays::SkipThirdUmpireRunoutReplay() {
  MatchController* mc = Engine();
  if (!mc || GameController::reviewReplay) return;
  SkipReplay();
  mc->flight.horizontalSpeed = 0;
  mc->action = MatchAction::BallHit;
  // SkipReplay clears this text, so it has to be set afterwards.
  mc->fielder10Action = "runOutAppeal";
}

bool Replays::BallTrackReplayShowing() const {
  const BallSimulationManager* view = BallSimulationManager::instance();
  return view && view->showingBallSimulation;
}

// The pending decision turns the broadcast to the big screen; the verdict springs up on it.
void Replays::ShowDecisionBoard(int image) {
  // With four pictures the numbers 0 to 3 pass; anything else leaves screen and cameras alone.
  if (image < 0 || image >= static_cast<int>(decisionPictures.size())) return;
  if (image == kPendingPicture) LookAtBigScreen();
  if (!bigScreen || bigScreen->materials.empty()) return;
  // An empty slot keeps the picture shown before, but the scaling below still runs.
  if (const TexturePtr& picture = decisionPictures[image]) bigScreen->materials[0]->mainTexture = picture;
  GameObject& screen = bigScreen->gameObject();
  // A spring still running from an earlier verdict would overwrite the scale set next.
  TableTween::Stop(screen);
  if (image != kOutPicture && image != kNotOutPicture) return screen.transform().SetLocalScale(kBigScreenScale);
  screen.transform().SetLocalScale(Vec3(0));
  TableTween::ScaleTo(screen, {{"scale", kBigScreenScale}, {"time", 0.4f}, {"easetype", "spring"}});
}

// The intro camera stands where the stands are kept clear for it, square of the screen.
void Replays::LookAtBigScreen() {
  if (replayCamera) replayCamera->SetEnabled(false);
  CameraDirector* cameras = CameraDirector::instance();
  Camera* camera = cameras ? cameras->introCamera : nullptr;
  if (!camera) return;
  // The intro's tween and clip also write this camera's transform, so both are stopped before it
  // is placed.
  TableTween::Stop(camera->gameObject());
  if (auto* clips = camera->gameObject().GetComponent<Animation>()) clips->Stop();
  camera->transform().SetPosition(kBigScreenView);
  camera->transform().SetEulerAngles({0, -90, 0});
  camera->fieldOfView = kBigScreenFov;
  cameras->Only(camera);
}

bool Replays::EdgeReviewOpen() const {
  const EdgeReview* edge = EdgeReview::instance();
  return edge && edge->EdgeReviewOpen();
}

void Replays::ShowUltraEdgeReview(const BallReport& report) {
  if (EdgeReview* edge = EdgeReview::instance()) edge->ShowUltraEdgeReview(report);
}

Routine Replays::UltraSlowMotion() {
  Time::SetTimeScale(0.03f);
  // The wait runs on scaled time: 0.1 s at a scale of 0.03 lasts about 3.3 s on the clock.
  co_await WaitForSeconds(0.1f);
  // Looked up after the wait, since the replay may have ended meanwhile and full speed is then
  // due.
  const MatchController* mc = MatchController::instance();
  Time::SetTimeScale(mc && mc->replayMode ? 0.5f : 1);
}

}  // namespace vc
