/*
 * Takes the broadcast stage through a fixed sequence and saves a numbered picture at each point,
 * so that the match cameras can be looked at. RunCameras opens the stage and runs three parts in
 * order: the ball, the intro, then standby and replay. They share one stage, so each starts from
 * what the part before it left. Results are chained with &&: after the first failed picture no
 * more are taken, though the camera calls in between still run.
 */
#include "playtest/cameras.h"

#include <functional>
#include <ostream>

#include "platform/core/format.h"

#include "engine/delivery/match_controller.h"
#include "engine/fielding/field_presets.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "playtest/stage_pictures.h"
#include "presentation/camera_director.h"
#include "presentation/camera_scripts.h"
#include "presentation/intro_script.h"
#include "presentation/replay_follow.h"
#include "presentation/side_rig.h"
#include "scenes/broadcast_stage.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

// The pictures of the stage, and of batted balls on it.
class Run : public PictureRun {
 public:
  Run(Application& app, BroadcastStage& stage, const std::string& dir, std::ostream& err)
      : PictureRun(app, dir, err), stage_(stage) {}

  // A batted ball, pictured at each of `times` seconds after the contact; `live`, when given, is the
  // camera to watch it through; `armRig` gives the rig on the ball's side the chasing fielder's place.
  bool Hit(const std::string& name, StageHit hit, std::initializer_list<float> times, bool armRig,
           Camera* live = nullptr) {
    // Each hit starts from a reset match and half a second of settling, whatever was pictured
    // before.
    stage_.mc->ResetAll();
    Wait(0.5f);
    StartHit(stage_, hit);
    if (live) stage_.cameras->Only(live);
    float t = 0;
    bool ok = true;
    // Counts on across the pictures, so the ball flies on from where the last one caught it.
    int tick = 0;
    for (float at : times) {
      // The wait is the gap since the previous picture: times of 0.4, 1.2 and 2.2 wait 0.4, 0.8
      // and 1.0 seconds.
      if (ok)
        ok = Shot(Format("{}-{:.1f}s", name, at), at - t, [&](int) {
          ++tick;
          MoveHitBall(stage_, hit, tick / 60.0f);
          // The rig is placed once, one second after the contact, so the drive's first picture at
          // 0.4 s comes before it.
          if (armRig && tick == 60) ArmRigs(hit);
        });
      t = at;
    }
    return ok;
  }

 private:
  // What the fielding code does as a fielder waits for the ball: the rig on the ball's side is given his place.
  static void ArmRigs(const StageHit& hit) {
    const std::optional<Vec3> fielder = NearestFielder(HitBallAt(hit, 20));
    // An angle of 200 takes the right rig and 330 the left; exactly 90 or 270 also goes left.
    const bool backward = hit.angle > 90 && hit.angle < 270;
    if (SideRig* rig = SideRig::Of(backward ? RigSide::right : RigSide::left))
      rig->setCameraPosition(fielder.value_or(HitBallAt(hit, 20)));
  }

  // Borrowed; the PictureStage in RunCameras owns it and outlives the Run.
  BroadcastStage& stage_;
};

bool PictureBall(Run& run, BroadcastStage& stage) {
  MatchController& mc = *stage.mc;
  CameraDirector& cams = *stage.cameras;
  bool ok = run.Shot("01-before-ball", 1.0f);
  cams.ZoomCameraToPitch(5);
  ok = ok && run.Shot("02-run-up", 2.5f);
  ok = ok && run.Hit("03-drive-through-cover", {200, 27, 3}, {0.4f, 1.2f, 2.2f, 3.4f}, true);
  ok = ok && run.Hit("04-pull-to-midwicket", {330, 30, 4}, {1.0f, 2.5f}, true);
  ok = ok && run.Hit("05-lofted-straight", {268, 32, 14}, {0.6f, 1.6f, 3.0f}, false);
  // A bowled ball: the delivery holds while the main camera closes on the umpire.
  mc.ResetAll();
  mc.action = MatchAction::Stopped;
  cams.ZoomCameraToUmpire();
  ok = ok && run.Shot("06-umpire-zoom", 1.2f);
  cams.HideAllCamera();
  ok = ok && run.Shot("07-neutral-view", 0.1f);
  mc.ResetAll();
  cams.batsmanCelebration("century");
  ok = ok && run.Shot("08-celebration-start", 0.1f);
  ok = ok && run.Shot("09-celebration-orbit", 4.0f);
  // Ended here so that the celebration does not carry over into the intro pictures.
  cams.destroyCelebrationBatsman();
  return ok;
}

bool PictureIntro(Run& run, BroadcastStage& stage) {
  IntroScript* intro = IntroScript::instance();
  // No intro script fails the run, whereas a missing standby camera below merely skips its
  // picture.
  if (!intro) return false;
  stage.mc->ResetAll();
  stage.mc->playIntro = true;
  intro->StartGameIntro();
  // The waits add up: the five pictures fall 0.1, 3.1, 7.6, 10.6 and 14.6 seconds after the start.
  bool ok = run.Shot("10-intro-start", 0.1f);
  ok = ok && run.Shot("11-intro-sweep", 3.0f);
  ok = ok && run.Shot("12-intro-descent", 4.5f);
  ok = ok && run.Shot("13-intro-openers", 3.0f);
  ok = ok && run.Shot("14-intro-cards", 4.0f);
  intro->EndIntroCutScene();
  intro->RestoreMatchView();
  intro->initBatsmanExit();
  // UpdateIntro is called on each tick of the wait, which moves the walk along now that the intro
  // itself has ended.
  ok = ok && run.Shot("15-walk-off", 1.5f, [&](int) { intro->UpdateIntro(); });
  intro->initBatsmanEntry();
  ok = ok && run.Shot("16-walk-in", 1.5f, [&](int) { intro->UpdateIntro(); });
  intro->RestoreMatchView();
  return ok;
}

bool PictureStandbyAndReplay(Run& run, BroadcastStage& stage) {
  StandbyCam* standby = StandbyCam::instance();
  bool ok = true;
  if (standby) {
    stage.cameras->Only(standby->standbyCam);
    standby->RotateStandbyCam();
    ok = run.Shot("17-standby", 20.0f);
    // Stops the turning before the replay pictures are taken.
    standby->PauseTween();
  }
  Camera* replay = stage.cameras->replayCamera;
  if (auto* follow = replay->gameObject().GetComponent<ReplaySmoothFollow>()) follow->SetEnabled(true);
  ok = ok && run.Hit("18-replay-follow", {200, 27, 3}, {0.5f, 1.5f}, false, replay);
  stage.cameras->ShowPreviewCamera(true);
  ok = ok && run.Shot("19-field-map", 0.1f);
  return ok;
}

}  // namespace

int RunCameras(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err) {
  std::unique_ptr<PictureStage> picture = OpenPictureStage(dir, width, height, err);
  if (!picture) return 1;
  BroadcastStage& stage = picture->stage;
  Run run(*picture->app, stage, dir, err);
  // The order matters: a part that fails keeps the later ones from running.
  const bool ok = PictureBall(run, stage) && PictureIntro(run, stage) && PictureStandbyAndReplay(run, stage);
  out << "{\"cameraPictures\": " << (ok ? "true" : "false") << "}\n";
  return ok ? 0 : 1;
}

}  // namespace vc::playtest
