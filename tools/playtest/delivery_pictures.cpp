/*
 * Opens the stadium offscreen with its match rules detached, bowls a fast and a spin ball for each
 * of three cameras, and saves a PNG at four moments of each ball. The helpers change shared state:
 * the static fields of GameController, the enabled flag of the cameras and the singletons of the
 * match. The match controller is a raw pointer into the running game, so the application must
 * outlive its use.
 */
#include "playtest/delivery_pictures.h"

#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/app/application.h"
#include "platform/app/options.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "playtest/ground.h"
#include "rules/game_mode.h"
#include "scenes/game.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

struct Moment {
  const char* name;
  std::function<bool(const MatchController&)> reached;
};

}  // namespace

// A name that fits none of the cameras found leaves them all disabled.
void Show(const std::string& camera) {
  for (Camera* c : FindObjectsOfType<Camera>()) c->SetEnabled(c->gameObject().name() == camera);
}

// The bowler type and team index are static, so they are set before BowlNextBall and keep their
// values after the ball.
void BowlComputerBall(MatchController& mc, int bowlerType) {
  GameController::BowlerType = bowlerType;
  GameController::myTeamIndex = 2;  // the computer plays both sides: no panel for the player
  mc.BowlNextBall("computer", "computer");
  if (auto* bowling = BowlingControls::instance()) {
    bowling->ActivateBowlingControls();
    bowling->Hide(true);
  }
  mc.StartBowling();
}

MatchController* OpenStadiumWithoutRules(Application& app, std::ostream& err) {
  if (GameStart start = StartGame(app, Options{}, false, "Stadium"); !start.ok) {
    err << "playtest: " << start.error << "\n";
    return nullptr;
  }
  MatchController* mc = MatchController::instance();
  if (!mc) {
    err << "playtest: the stadium has no match engine\n";
    return nullptr;
  }
  // The rules object is switched off and both pointers to it are cleared, then one tick runs in
  // that state before the caller gets the controller.
  if (GameMode* gm = GameMode::instance()) gm->gameObject().SetActive(false);
  mc->rules = nullptr;
  if (auto* bowling = BowlingControls::instance()) bowling->rules = nullptr;
  app.StepTicks(1);
  return mc;
}

int PictureDeliveries(const std::string& dir, int width, int height, std::ostream& err) {
  std::unique_ptr<Application> picture = OpenPictureApp(width, height, err);
  if (!picture) return 1;
  Application& app = *picture;
  MatchController* mc = OpenStadiumWithoutRules(app, err);
  if (!mc) return 1;
  std::filesystem::create_directories(dir);
  Quality::SetLevel(2);
  // The moments must stand in the order a ball reaches them, because the loop below only steps
  // forward. For midPitch the ball must be released and past z = 0.
  const Moment moments[] = {
      {"runUp", [](const MatchController& m) { return m.action == MatchAction::RunUp; }},
      {"release", [](const MatchController& m) { return m.ballReleased; }},
      {"midPitch", [](const MatchController& m) { return m.ballReleased && m.ball.transform->position().z > 0; }},
      {"atTheBat", [](const MatchController& m) { return m.ballStatus != "bowling" && m.ballReleased; }},
  };
  const char* const bowlers[] = {"fast", "spin"};
  for (int ball = 0; ball < 2; ++ball) {
    for (const char* camera : {"mainCamera", "rightSideCamera", "closeUpCamera"}) {
      Show(camera);
      BowlComputerBall(*mc, ball == 0 ? 0 : 2);
      for (const Moment& m : moments) {
        // Waits at most 1200 ticks for a moment. If it never comes, the picture is taken anyway
        // under that moment's name, so a file alone doesn't prove the moment was reached.
        for (int i = 0; i < 60 * 20 && !m.reached(*mc); ++i) app.StepTicks(1);
        app.RunFrames(1);
        const std::string path = Format("{}/{}-{}-{}.png", dir, bowlers[ball], camera, m.name);
        if (!SavePng(app.Screenshot(), path)) {
          err << "playtest: cannot write " << path << "\n";
          return 1;
        }
      }
      // Another 120 ticks pass before the next camera's ball is bowled.
      for (int i = 0; i < 60 * 2; ++i) app.StepTicks(1);
    }
  }
  return 0;
}

}  // namespace vc::playtest
