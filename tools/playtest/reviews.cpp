#include "playtest/reviews.h"

#include <filesystem>
#include <functional>
#include <ostream>

#include "art/figure/figure.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/ball_report.h"
#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "playtest/ground.h"
#include "presentation/ball_track.h"
#include "presentation/camera_director.h"
#include "presentation/edge_review.h"
#include "presentation/lbw_review.h"
#include "presentation/replays.h"
#include "scenes/broadcast_stage.h"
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

class Run {
 public:
  Run(Application& app, BroadcastStage& stage, std::string dir, std::ostream& err)
      : app_(app), stage_(stage), dir_(std::move(dir)), err_(err) {}

  // Runs `seconds` of ticks (calling `each` before every one) and pictures the live view as `name`.
  bool Shot(const std::string& name, float seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      if (each) each();
      app_.StepTicks(1);
    }
    app_.RunFrames(1);
    const std::string path = dir_ + "/" + name + ".png";
    if (SavePng(app_.Screenshot(), path)) return true;
    err_ << "playtest: cannot write " << path << "\n";
    return false;
  }

  // Runs ticks until `done` holds; false (with a line on the error stream) when it never does in `seconds`.
  bool Until(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      if (each) each();
      app_.StepTicks(1);
    }
    if (done()) return true;
    err_ << "playtest: a review stage never came\n";
    return false;
  }

 private:
  Application& app_;
  BroadcastStage& stage_;
  std::string dir_;
  std::ostream& err_;
};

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
  auto fly = [&] {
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

// An edge given out against the user's batsman, which he contests; then one given not out, which the
// computer contests, and its cut-scene.
bool PictureEdgeReview(Run& run, BroadcastStage& stage) {
  MatchController& mc = *stage.mc;
  EdgeReview& edge = *EdgeReview::instance();
  auto awaiting = [&](bool givenOut) {
    mc.ResetAll();
    mc.action = MatchAction::Hold;
    mc.battingBy = "user";
    mc.bowlingBy = "computer";
    edge.umpireChance = givenOut ? 100 : 0;
    edge.edgeChance = 100;
    mc.UltraEdgeCutscenePlaying = edge.OfferEdgeReview();
    mc.umpireAnimationPlayed = true;
    stage.cameras->ZoomCameraToUmpire();
    edge.ShowUltraEdgeReview(DotBall());
  };
  awaiting(true);
  bool ok = run.Shot("09-edge-prompt-user", 1.0f);
  edge.NoBtnClicked();
  awaiting(false);
  ok = ok && run.Shot("10-edge-prompt-computer", 3.3f);
  ok = ok && run.Shot("11-edge-review-taken", 2.0f);
  // The review replay has reached the stroke: the cut-scene takes the ball through the bat.
  mc.replayMode = mc.shotExecuted = true;
  GameController::reviewReplay = true;
  mc.batsmanAnimation = "HalvernLite_BatsmanIdle";
  mc.ball.transform->SetPosition({0.12f, 0.55f, 8.2f});
  mc.ShowBall(true);
  ok = ok && run.Shot("12-edge-cutscene", 1.5f);
  ok = ok && run.Until([&] { return !edge.snickoStatus.empty(); }, 30);
  ok = ok && run.Shot("13-edge-verdict", 1.0f);
  ok = ok && run.Shot("14-edge-signal", 4.0f);
  return ok;
}

bool PictureReplays(Run& run, BroadcastStage& stage) {
  Replays& replays = *Replays::instance();
  stage.mc->ResetAll();
  GameController::reviewReplay = GameController::stumpingAttempted = false;
  replays.ShowReplay();
  bool ok = run.Shot("15-replay-opening", 0.8f);
  ok = ok && run.Shot("16-replay-run-up", 2.6f);
  replays.SkipReplay();
  GameController::stumpingAttempted = true;
  replays.replayCamera->transform().SetPosition({-7, 1.2f, 8.8f});
  replays.ShowReplay();
  ok = ok && run.Shot("17-stumping-replay", 0.5f);
  replays.SkipStumpingReplay();
  GameController::stumpingAttempted = false;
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
  bool ok = run.Shot("18-ball-track-start", 1.0f);
  ok = ok && run.Shot("19-ball-track-flight", 8.0f);
  ok = ok && run.Shot("20-ball-track-side", 4.0f);
  manager->BallSimulationSkipped();
  manager->switchedOn = false;
  return ok;
}

}  // namespace

int RunReviews(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err) {
  std::unique_ptr<Application> picture = OpenPictureApp(width, height, err);
  if (!picture) return 1;
  Application& app = *picture;
  art::FigureArt art;
  std::string error;
  if (!art::LoadFigureArt(art, error) || !SetUpStageMatch(error)) {
    err << "playtest: " << error << "\n";
    return 1;
  }
  BroadcastStage stage;
  app.engine().scenes().Register("Stage", [&](Scene& scene) {
    stage = BuildBroadcastStage(scene, art);
    stage.cameras->reviews = InstallReviews(scene, &stage.ground);
    InstallBallTrack(scene);
  });
  app.engine().scenes().Load("Stage");
  app.StepTicks(2);
  std::filesystem::create_directories(dir);
  Quality::SetLevel(2);
  stage.mc->playIntro = false;
  for (TeamInfo& team : GameController::TeamList) team.noofDRSLeft = 2;
  GameController::myTeamIndex = GameController::BattingTeamIndex = 0;
  GameController::opponentTeamIndex = GameController::BowlingTeamIndex = 1;
  Run run(app, stage, dir, err);
  const bool ok = PictureLbwReview(run, stage) && PictureEdgeReview(run, stage) && PictureReplays(run, stage) &&
                  PictureBallTrack(run);
  out << "{\"reviewPictures\": " << (ok ? "true" : "false") << "}\n";
  return ok ? 0 : 1;
}

}  // namespace vc::playtest
