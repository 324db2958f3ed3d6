#include "playtest/frames.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/app/application.h"
#include "platform/app/options.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "playtest/delivery_pictures.h"
#include "playtest/frame_timer.h"
#include "playtest/ground.h"
#include "playtest/resident.h"
#include "playtest/soak.h"
#include "rules/game_mode.h"
#include "rules/hud/match_hud.h"
#include "scenes/game.h"

namespace vc::playtest {
namespace {

constexpr int kWarmUpFrames = 30;    // the software renderer compiles a level's shaders on first use
constexpr int kAfterBatFrames = 90;  // the ball goes on into the field and the fielders move
constexpr int kMostFrames = 900;     // a ball that never reaches the striker still ends the timing
constexpr int kLiveBallsPerLevel = 2;

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Met by the bat, the pads or the stumps, or come past the striker's crease.
bool AtTheBat(const MatchController& mc) {
  return mc.ballReleased && (mc.ballStatus != "bowling" || (mc.ball && mc.ball.transform->position().z > 8.8f));
}

// One delivery of that bowler type (0 fast, 2 spin), timed from the run-up until the ball is well past the
// bat; then the ball settles, untimed. The view stays behind the bowler throughout. Pictured into `picture`,
// unless empty, as the ball reaches the striker.
bool TimeDelivery(Application& app, MatchController& mc, int bowlerType, const std::string& picture,
                  FrameTimer& timer) {
  BowlComputerBall(mc, bowlerType);
  bool pictured = picture.empty();
  for (int i = 0, after = 0; i < kMostFrames && after < kAfterBatFrames; ++i) {
    Show("mainCamera");
    timer.Frame(app);
    if (!AtTheBat(mc)) continue;
    if (++after == 1 && !pictured) pictured = SavePng(app.Screenshot(), picture);
  }
  app.StepTicks(120);
  return pictured;
}

// A fast ball and a spinner's at one level, after the warm-up.
bool TimeLevel(Application& app, MatchController& mc, int level, const std::string& picture, std::ostream& out) {
  Quality::SetLevel(level);
  app.RunFrames(kWarmUpFrames);
  // The scorecard and the intro's skip button that the match's opening shows in time would stay up, with
  // nothing to close them.
  if (MatchHud* hud = MatchHud::instance()) {
    hud->BattingScorecardHide(true);
    hud->SkipButtonShow(false);
  }
  FrameTimer timer;
  if (!TimeDelivery(app, mc, 0, picture, timer) || !TimeDelivery(app, mc, 2, "", timer)) return false;
  timer.Print(level, out);
  return true;
}

// The deliveries alone: the match rules, and with them their screens, stand aside.
void StandRulesAside(Application& app, MatchController& mc) {
  if (GameMode* gm = GameMode::instance()) gm->gameObject().SetActive(false);
  mc.rules = nullptr;
  if (auto* bowling = BowlingControls::instance()) bowling->rules = nullptr;
  app.StepTicks(1);
}

// The levels to time, first to last.
std::pair<int, int> Levels(const FramesOptions& options) {
  if (options.quality < 0) return {0, Quality::kLevels - 1};
  return {options.quality, options.quality};
}

// Times the frames of the live match's deliveries in play, level by level; the soak's own lines go nowhere.
int RunLiveFrames(const FramesOptions& options, std::ostream& out, std::ostream& err) {
  const auto [first, last] = Levels(options);
  FrameTimer timer;
  int level = -1, warm = 0;
  SoakOptions soak;
  soak.dataDir = options.dataDir;
  soak.frame = [&](Application& app, int deliveries, bool live) {
    if (!live) {
      app.StepTicks(1);
      return true;
    }
    const int wanted = first + (deliveries - 1) / kLiveBallsPerLevel;
    if (wanted != level) {
      if (level >= 0) timer.Print(level, out);
      if (wanted > last) return false;
      Quality::SetLevel(level = wanted);
      timer = FrameTimer(), warm = 0;
    }
    if (warm < kWarmUpFrames) {
      app.RunFrames(1);
      ++warm;
    } else {
      timer.Frame(app);
    }
    return true;
  };
  std::ostream nowhere(nullptr);
  if (RunSoak(soak, nowhere, err) != 0) return 1;
  out << "{\"peakResidentMb\": " << PeakResidentMb() << "}\n";
  return 0;
}

}  // namespace

int RunFrames(const FramesOptions& options, std::ostream& out, std::ostream& err) {
  // The lowest level is made for this; a GPU would make the figures say nothing about it.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  if (options.live) return RunLiveFrames(options, out, err);
  std::unique_ptr<Application> opened = OpenPictureApp(options.width, options.height, err);
  if (!opened) return 1;
  Application& app = *opened;
  if (!app.renderer().software()) err << "playtest: the renderer is not the software one; timing it anyway\n";
  Options game;
  game.dataDir = options.dataDir;
  auto t0 = std::chrono::steady_clock::now();
  const double cpu0 = MainCpuMs();
  if (GameStart start = StartGame(app, game, false, "Stadium"); !start.ok) {
    err << "playtest: " << start.error << "\n";
    return 1;
  }
  double loadMs = MsSince(t0), loadCpuMs = MainCpuMs() - cpu0;
  Show("mainCamera");
  app.RunFrames(1);
  double firstPictureMs = MsSince(t0), firstPictureCpuMs = MainCpuMs() - cpu0;
  MatchController* mc = MatchController::instance();
  if (!mc) {
    err << "playtest: the stadium has no match engine\n";
    return 1;
  }
  double busy[1] = {0};
  getloadavg(busy, 1);
  out << "{\"loadMs\": " << loadMs << ", \"firstPictureMs\": " << firstPictureMs << ", \"loadCpuMs\": " << loadCpuMs
      << ", \"firstPictureCpuMs\": " << firstPictureCpuMs << ", \"loadAverage\": " << busy[0] << "}\n";
  StandRulesAside(app, *mc);
  if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);
  const auto [first, last] = Levels(options);
  for (int level = first; level <= last; ++level) {
    const std::string path =
        options.pictures.empty() ? "" : options.pictures + "/frames-q" + std::to_string(level) + ".png";
    if (!TimeLevel(app, *mc, level, path, out)) {
      err << "playtest: cannot write " << path << "\n";
      return 1;
    }
  }
  out << "{\"peakResidentMb\": " << PeakResidentMb() << "}\n";
  StopGame();
  return 0;
}

}  // namespace vc::playtest
