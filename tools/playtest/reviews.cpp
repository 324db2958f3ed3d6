#include "playtest/reviews.h"

#include <ostream>

#include "engine/delivery/match_controller.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "playtest/stage_pictures.h"
#include "presentation/ball_track.h"
#include "presentation/camera_director.h"
#include "presentation/edge_review.h"
#include "presentation/lbw_review.h"
#include "presentation/replays.h"
#include "scenes/broadcast_stage.h"
#include "scenes/striker_rig.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

// The tracked ball of the pictures, as the replay flies it: from the hand to a good length just outside
// the line of off stump for a right-hander, then on to the stumps, ground speed 22 m/s.
struct TrackedBall {
  static constexpr Vec3 kRelease{0.91f, 2.2f, -8.8f}, kPitch{-0.02f, 0.05f, 5.2f}, kStumps{-0.07f, 0.52f, 10.2f};
  float travelled = 0;

  Vec3 At() const {
    const float toPitch = glm::distance(Vec2(kRelease.x, kRelease.z), Vec2(kPitch.x, kPitch.z));
    if (travelled < toPitch) {
      const float u = travelled / toPitch;
      Vec3 p = glm::mix(kRelease, kPitch, u);
      p.y += 0.9f * 4 * u * (1 - u);
      return p;
    }
    const float u = (travelled - toPitch) / glm::distance(Vec2(kPitch.x, kPitch.z), Vec2(kStumps.x, kStumps.z));
    Vec3 p = glm::mix(kPitch, kStumps, u);
    p.y = kPitch.y + (kStumps.y - kPitch.y) * std::sqrt(std::max(u, 0.0f));
    return p;
  }
  bool Bounced() const { return At().z >= kPitch.z; }
};

using Run = PictureRun;

// The user's batsman, given out on the pads, reviews; the ball is flown as the review replay flies it.
bool PictureLbwReview(Run& run, BroadcastStage& stage) {
  MatchController& mc = *stage.mc;
  LbwReview& lbw = *LbwReview::instance();
  mc.ResetAll();
  mc.battingBy = "user";
  mc.bowlingBy = "computer";
  mc.umpireOriginalDecision = mc.savedLBW = true;
  mc.action = MatchAction::Hold;
  stage.cameras->ZoomCameraToUmpire();
  lbw.waitForReview();
  bool ok = run.Shot("01-lbw-offer", 2.3f);
  lbw.YesBtnClicked();
  stage.cameras->Only(Replays::instance()->replayCamera);
  mc.replayMode = mc.ballReleased = true;
  mc.savedBallRayCastConnectedZposition = 9.0f;
  mc.batsmanAnimation = "bt6Leave";
  TrackedBall ball;
  auto fly = [&](int) {
    ball.travelled += 22 * Time::deltaTime();
    mc.ball.transform->SetPosition(ball.At());
    if (Transform* ref = mc.ballRayCastReferenceGOTransform) ref->SetPosition(ball.At());
    mc.flight.ballNoOfBounce = ball.Bounced() ? 1 : 0;
    mc.ShowBall(true);
  };
  ok = ok && run.Shot("02-lbw-tracking", 0.62f, fly);
  ok = ok && run.Shot("03-lbw-pitching", 1.2f, fly);
  ok = ok && run.Shot("04-lbw-impact", 2.0f, fly);
  ok = ok && run.Until([&] { return Time::timeScale() == 0 && lbw.rows[3].shown; }, 20, fly);
  ok = ok && run.Shot("05-lbw-stumps-side", 2.2f, fly);
  ok = ok && run.Shot("06-lbw-stumps-behind", 4.0f, fly);
  ok = ok && run.Shot("07-lbw-stumps-above", 4.0f, fly);
  ok = ok && run.Shot("08-lbw-signal", 5.0f);
  return ok;
}

// The review replay has reached the stroke: the cut-scene takes the ball through the bat, slows, plays
// the contact back and forth under the trace and the heat view, and freezes on the verdict. Pictured
// every quarter second of real time until the verdict, as `name`-NN.
bool PictureCutScene(Run& run, BroadcastStage& stage, const std::string& name) {
  MatchController& mc = *stage.mc;
  EdgeReview& edge = *EdgeReview::instance();
  mc.replayMode = mc.shotExecuted = true;
  GameController::reviewReplay = true;
  mc.batsmanAnimation = "HalvernLite_BatsmanIdle";
  // The live ball met the blade at knee height; the slow motion takes it from 0.75 m short of there.
  const Vec3 blade = mc.batCollider ? mc.batCollider->transform().position() - Vec3(0, 0, StrikerRig::kSetBack)
                                    : mc.batsman.transform->position() + Vec3(-0.3f, 0, 0.15f);
  mc.savedSummary = "connected";
  mc.savedBallConnectedPosition = {blade.x, 0.5f, blade.z};
  mc.ball.transform->SetPosition(mc.savedBallConnectedPosition + Vec3(0.05f, 0.05f, -0.75f));
  mc.ShowBall(true);
  bool ok = run.Until([&] { return edge.CutSceneShowing(); }, 5);
  for (int frame = 1; ok && frame <= 24 && edge.snickoStatus.empty(); ++frame)
    ok = run.Shot(Format("{}-{:02}", name, frame), 0.25f);
  return ok && run.Until([&] { return !edge.snickoStatus.empty(); }, 30) && run.Shot(name + "-verdict", 1.0f);
}

// An edge given out against the user's batsman, which he contests, and its cut-scene (no edge); then one
// given not out, which the computer contests, its cut-scene (an edge) and the umpire's signal.
bool PictureEdgeReview(Run& run, BroadcastStage& stage) {
  MatchController& mc = *stage.mc;
  EdgeReview& edge = *EdgeReview::instance();
  auto awaiting = [&](bool givenOut, bool edged) {
    mc.ResetAll();
    mc.action = MatchAction::Hold;
    mc.battingBy = "user";
    mc.bowlingBy = "computer";
    edge.umpireChance = givenOut ? 100 : 0;
    edge.edgeChance = edged ? 100 : 0;
    mc.UltraEdgeCutscenePlaying = edge.OfferEdgeReview();
    mc.umpireAnimationPlayed = true;
    stage.cameras->ZoomCameraToUmpire();
    edge.ShowUltraEdgeReview(DotBall());
  };
  awaiting(true, false);
  bool ok = run.Shot("09-edge-prompt-user", 1.0f);
  edge.YesBtnClicked();
  ok = ok && PictureCutScene(run, stage, "10-edge-missed") && run.Shot("11-edge-missed-signal", 4.0f);
  awaiting(false, true);
  ok = ok && run.Shot("12-edge-prompt-computer", 3.3f);
  ok = ok && run.Shot("13-edge-review-taken", 2.0f);
  ok = ok && PictureCutScene(run, stage, "14-edge-touched") && run.Shot("15-edge-touched-signal", 4.0f);
  return ok;
}

// The replay's opening; the third umpire's stumping replay, then his pending decision and his verdict on
// the big screen; and the run-out replay with its verdict.
bool PictureReplays(Run& run, BroadcastStage& stage) {
  Replays& replays = *Replays::instance();
  stage.mc->ResetAll();
  GameController::reviewReplay = GameController::stumpingAttempted = false;
  replays.ShowReplay();
  bool ok = run.Shot("16-replay-opening", 0.8f);
  ok = ok && run.Shot("17-replay-run-up", 2.6f);
  replays.SkipReplay();
  GameController::stumpingAttempted = true;
  replays.replayCamera->transform().SetPosition({-7, 1.2f, 8.8f});
  replays.ShowReplay();
  ok = ok && run.Shot("18-stumping-replay-start", 0.5f) && run.Shot("18-stumping-replay-ball", 3.7f) &&
       run.Shot("18-stumping-replay-crease", 2.5f);
  replays.SkipStumpingReplay();
  GameController::stumpingAttempted = false;
  replays.ShowDecisionBoard(1);
  ok = ok && run.Shot("19-stumping-pending", 1.0f);
  replays.ShowDecisionBoard(3);
  ok = ok && run.Shot("20-stumping-verdict-growing", 0.15f) && run.Shot("21-stumping-out", 1.0f);
  stage.mc->ResetAll();
  replays.ShowDecisionBoard(0);  // the next ball's screen shows the ground's own picture again
  replays.ShowReplay();
  ok = ok && run.Shot("22-runout-replay", 3.0f);
  replays.SkipThirdUmpireRunoutReplay();
  replays.ShowDecisionBoard(1);
  replays.ShowDecisionBoard(2);
  ok = ok && run.Shot("23-runout-not-out", 1.0f);
  stage.cameras->InitCamera();
  return ok;
}

// The over's ball-track view, switched on for the picture: six balls recorded, then flown again.
bool PictureBallTrack(Run& run) {
  BallSimulationManager* manager = BallSimulationManager::instance();
  if (!manager) return false;
  manager->switchedOn = true;
  const char* kinds[] = {"dot", "run", "four", "six", "wicket", "dot"};
  for (int ball = 0; ball < 6; ++ball) {
    // Aimed at the stumps from either side of the wicket, a little either way.
    const float straight = ball < 3 ? 87.9f : 92.8f;
    manager->SetTempData(straight + 0.3f * (ball % 3 - 1), 16.6f, 2.15f, 12.0f + ball, 0, ball % 2 ? 0.8f : -0.8f);
    manager->SetBallSimulationData(kinds[ball], "fast", ball < 3 ? "left" : "right", "right");
  }
  manager->StartBallSimulation();
  bool ok = run.Shot("24-ball-track-start", 1.0f);
  ok = ok && run.Shot("25-ball-track-flight", 8.0f);
  ok = ok && run.Shot("26-ball-track-side", 4.0f);
  manager->BallSimulationSkipped();
  manager->switchedOn = false;
  return ok;
}

}  // namespace

int RunReviews(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err) {
  std::unique_ptr<PictureStage> picture =
      OpenPictureStage(dir, width, height, err, [](Scene& scene, BroadcastStage& stage) {
        stage.cameras->reviews = InstallReviews(scene, &stage.ground);
        InstallBallTrack(scene);
      });
  if (!picture) return 1;
  BroadcastStage& stage = picture->stage;
  for (TeamInfo& team : GameController::TeamList) team.noofDRSLeft = 2;
  GameController::myTeamIndex = GameController::BattingTeamIndex = 0;
  GameController::opponentTeamIndex = GameController::BowlingTeamIndex = 1;
  Run run(*picture->app, dir, err);
  const bool ok = PictureLbwReview(run, stage) && PictureEdgeReview(run, stage) && PictureReplays(run, stage) &&
                  PictureBallTrack(run);
  out << "{\"reviewPictures\": " << (ok ? "true" : "false") << "}\n";
  return ok ? 0 : 1;
}

}  // namespace vc::playtest
