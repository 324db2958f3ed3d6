// The test driver: plays the real game without a window.
//
//   playtest script [--data-dir D] [--seed S] [--size WxH] [--matches-played N] FILE|-
//   playtest ground [--size WxH] DIR
//   playtest clips DIR
//   playtest tour [--size WxH] DIR  (the match's cameras and reviews in DIR/cameras and DIR/reviews)
//   playtest hud [--size WxH] DIR
//   playtest cameras [--size WxH] DIR
//   playtest reviews [--size WxH] DIR
//   playtest delivery [--size WxH] DIR
//   playtest fielding [--size WxH] DIR
//   playtest frames [--size WxH] [--quality L] [--live] [DIR]
//   playtest soak [--matches N] [--overs 3|5|10|20] [--difficulty D] [--player P] [--seed S] [--bat B]
//                 [--input keys|touch|mouse] [--pictures DIR]
//   playtest season [--seed S] [--data-dir D] [--overs 3|5] [--player P] [--pictures DIR]
//   playtest wander [--hours H] [--seed S] [--data-dir D]
//
// Without --data-dir it plays on a scratch save that it deletes at the end.

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "platform/app/options.h"
#include "platform/sdl/window.h"
#include "platform/store/prefs.h"
#include "playtest/cameras.h"
#include "playtest/clips.h"
#include "playtest/delivery_pictures.h"
#include "playtest/driver.h"
#include "playtest/fielding_film.h"
#include "playtest/frames.h"
#include "playtest/ground.h"
#include "playtest/hud.h"
#include "playtest/match_tour.h"
#include "playtest/result_tour.h"
#include "playtest/reviews.h"
#include "playtest/season.h"
#include "playtest/soak.h"
#include "playtest/tour.h"
#include "playtest/wander.h"
#include "scenes/game.h"
#include "state/game_controller.h"

namespace {

// What plays on after the script, deciding as it goes; false when it failed.
using Then = std::function<bool(vc::Application&, vc::playtest::Driver&)>;

int RunCommands(const vc::Options& options, const std::string& text, const std::string& file,
                const std::function<void()>& stage = nullptr, const Then& then = nullptr);

// A fresh, throw-away data folder, removed at the end. Its house adverts answer at once, so that a scripted
// wait always finds them, and fill as `services` says.
struct Scratch {
  explicit Scratch(bool make, const char* services = R"({"ads": {"latencySeconds": 0}})") {
    if (!make) return;
    char pattern[] = "/tmp/velmoran-playtest-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cerr << "playtest: cannot make a scratch data folder\n";
      return;
    }
    dir = pattern;
    std::ofstream(dir + "/services.json") << services << "\n";
  }
  ~Scratch() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

// `matchesPlayed` above 0 counts that many matches into the save before the script plays.
int RunScript(const vc::Options& options, const std::string& file, int matchesPlayed) {
  std::stringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(file);
    if (!in) {
      std::cerr << "playtest: cannot read " << file << "\n";
      return 2;
    }
    text << in.rdbuf();
  }
  if (matchesPlayed <= 0) return RunCommands(options, text.str(), file);
  return RunCommands(options, text.str(), file, [matchesPlayed] {
    vc::ProtectedPrefs::SetInt(vc::GameController::totalMatchPlayed, matchesPlayed);
  });
}

// `stage` writes into the new save before the script plays, `then` plays on after it.
int RunCommands(const vc::Options& options, const std::string& text, const std::string& file,
                const std::function<void()>& stage, const Then& then) {
  vc::playtest::ParseResult script = vc::playtest::ParseScript(text);
  if (!script.error.empty()) {
    std::cerr << "playtest: " << file << ": " << script.error << "\n";
    return 2;
  }
  vc::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.offscreen = true;
  vc::OpenedWindow opened = vc::OpenWindow(window);
  std::unique_ptr<vc::Backend> backend = std::move(opened.backend);
  if (!backend) {
    std::cerr << "playtest: no GPU (" << opened.error << "); running without pictures\n";
    backend = vc::MakeHeadlessBackend(options.width, options.height);
  }
  vc::Application app(std::move(backend), {.seed = options.seedGiven ? options.seed : 1, .clock = nullptr});
  vc::GameStart start = vc::StartGame(app, options, false);
  if (!start.ok) {
    std::cerr << "playtest: " << start.error << "\n";
    return 1;
  }
  if (stage) stage();
  vc::playtest::Driver driver(app, std::cout);
  bool ran = driver.Run(script.commands);
  if (!ran) std::cerr << "playtest: " << file << ": " << driver.error() << "\n";
  ran = ran && (!then || then(app, driver));
  vc::StopGame();
  return ran ? 0 : 1;
}

// Runs `game` in a process of its own; true when it ends with status 0.
bool InChild(const std::function<int()>& game) {
  pid_t child = fork();
  if (child == 0) std::exit(game());
  int status = 1;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Velmoran Cricket test driver"};
  cli.require_subcommand(1);
  vc::Options options;
  std::string size, file;
  CLI::App* script = cli.add_subcommand("script", "Play a script of taps, swipes, keys, waits and pictures");
  script->add_option("--data-dir", options.dataDir, "Folder for the saved game");
  auto* seed = script->add_option("--seed", options.seed, "Seed for the match's random numbers");
  script->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  int matchesPlayed = 0;
  script->add_option("--matches-played", matchesPlayed, "Matches counted as played in the save, before the script");
  script->add_option("file", file, "The script, or - for standard input")->required();
  std::string groundDir;
  CLI::App* ground = cli.add_subcommand("ground", "Picture the stadium from each camera and time its frames");
  ground->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  ground->add_option("dir", groundDir, "Folder for the pictures")->required();
  std::string clipsDir;
  CLI::App* clips =
      cli.add_subcommand("clips", "Draw every player clip as a sheet of frames, and a close-up of each role");
  clips->add_option("dir", clipsDir, "Folder for the pictures")->required();
  std::string tourDir;
  CLI::App* tour = cli.add_subcommand("tour", "Play to every screen and popup on a new save, picturing each");
  tour->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  tour->add_option("dir", tourDir, "Folder for the pictures")->required();
  std::string hudDir;
  CLI::App* hud = cli.add_subcommand("hud", "Picture every in-match screen over the stadium, with a staged chase");
  hud->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  hud->add_option("dir", hudDir, "Folder for the pictures")->required();
  std::string camerasDir;
  CLI::App* cameras =
      cli.add_subcommand("cameras", "Picture the match cameras at each stage of a ball, the intro and the walks");
  cameras->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  cameras->add_option("dir", camerasDir, "Folder for the pictures")->required();
  std::string reviewsDir;
  CLI::App* reviews = cli.add_subcommand("reviews", "Picture the replays and the reviews at each of their stages");
  reviews->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  reviews->add_option("dir", reviewsDir, "Folder for the pictures")->required();
  std::string deliveryDir;
  CLI::App* delivery =
      cli.add_subcommand("delivery", "Picture deliveries in the stadium from behind the bowler and the side");
  delivery->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  delivery->add_option("dir", deliveryDir, "Folder for the pictures")->required();
  std::string fieldingDir;
  CLI::App* fielding = cli.add_subcommand(
      "fielding", "Frame by frame in the stadium: a catch, a dive, a throw, a run-out and a stumping, a sheet each");
  fielding->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  fielding->add_option("dir", fieldingDir, "Folder for the sheets")->required();
  vc::playtest::FramesOptions framesOptions;
  CLI::App* frames = cli.add_subcommand(
      "frames", "Time the frames of a delivery seen from behind the bowler on the software renderer, per quality");
  frames->add_option("--size", size, "Screen size, WxH (default 1280x720)");
  frames->add_option("--quality", framesOptions.quality, "One quality level, 0 to 2 (default each)")
      ->check(CLI::Range(0, 2));
  frames->add_flag("--live", framesOptions.live, "Time a live match with its screens and HUD instead");
  frames->add_option("dir", framesOptions.pictures, "Folder for a picture per quality level");
  vc::playtest::SoakOptions soakOptions;
  CLI::App* soak = cli.add_subcommand(
      "soak",
      "Play whole quick matches in the stadium without drawing, from the first scorecard to the menu after "
      "the result, one JSON line per delivery and per match; the player acts through keys and taps only.");
  soak->add_option("--matches", soakOptions.matches, "Matches to play")->check(CLI::PositiveNumber);
  soak->add_option("--overs", soakOptions.overs, "Overs an innings")->check(CLI::IsMember({3, 5, 10, 20}));
  soak->add_option("--difficulty", soakOptions.difficulty, "easy, medium or hard")
      ->check(CLI::IsMember({"easy", "medium", "hard"}));
  soak->add_option("--player", soakOptions.player, "good, novice, idle or monkey")
      ->check(CLI::IsMember({"good", "novice", "idle", "monkey"}));
  soak->add_option("--seed", soakOptions.seed, "Seed of the match and of the player");
  soak->add_option("--input", soakOptions.input, "The player's keys, touch or mouse")
      ->check(CLI::IsMember({"keys", "touch", "mouse"}));
  soak->add_option("--bat", soakOptions.bat, "The player's side bats first, second, or as the toss falls")
      ->check(CLI::IsMember({"first", "second", "toss"}));
  soak->add_option("--pictures", soakOptions.picturesDir,
                   "Draw offscreen and picture the first balls of each innings and every screen the player answers");
  vc::playtest::SeasonOptions seasonOptions;
  CLI::App* season = cli.add_subcommand(
      "season",
      "Play a premier-league season to its end from a new save through the menus and real matches, restarting "
      "the game between matches and in the middle of some; the soak's lines, and the points table at each start "
      "and after each match");
  season->add_option("--seed", seasonOptions.seed, "Seed of the season's matches, plan and player");
  season->add_option("--data-dir", options.dataDir, "Folder for the saved game (default: a scratch save)");
  season->add_option("--overs", seasonOptions.overs, "The league's overs, shortened to this")
      ->check(CLI::IsMember({3, 5}));
  season->add_option("--player", seasonOptions.player, "good, novice, idle or monkey")
      ->check(CLI::IsMember({"good", "novice", "idle", "monkey"}));
  season->add_option("--pictures", seasonOptions.picturesDir,
                     "Draw offscreen and picture each menu screen answered, and the soak's pictures of the matches");
  vc::playtest::WanderOptions wanderOptions;
  CLI::App* wander = cli.add_subcommand(
      "wander",
      "Random taps, swipes, keys and lost focus across every menu and match from a new save, for hours of game "
      "time; fails on a crash, a position that is not a number or a screen with no way out");
  wander->add_option("--hours", wanderOptions.hours, "Hours of game time")->check(CLI::PositiveNumber);
  wander->add_option("--seed", wanderOptions.seed, "Seed of the input and of the game");
  wander->add_option("--data-dir", options.dataDir, "Folder for the saved game (default: a scratch save)");
  CLI11_PARSE(cli, argc, argv);
  if (clips->parsed()) {
    // The sheets, and the ground from every match camera beside them.
    int rc = vc::playtest::RenderClipSheets(clipsDir);
    return rc != 0 ? rc : vc::playtest::RunGround(clipsDir + "/cameras", 1280, 720, std::cout, std::cerr);
  }
  if (!size.empty() && !vc::ParseSize(size, options.width, options.height)) {
    std::cerr << "playtest: --size: expected WxH, for example 1280x720\n";
    return 2;
  }
  if (cameras->parsed())
    return vc::playtest::RunCameras(camerasDir, options.width, options.height, std::cout, std::cerr);
  if (reviews->parsed())
    return vc::playtest::RunReviews(reviewsDir, options.width, options.height, std::cout, std::cerr);
  if (delivery->parsed()) return vc::playtest::PictureDeliveries(deliveryDir, options.width, options.height, std::cerr);
  if (fielding->parsed()) return vc::playtest::FilmFielding(fieldingDir, options.width, options.height, std::cerr);
  if (ground->parsed()) return vc::playtest::RunGround(groundDir, options.width, options.height, std::cout, std::cerr);
  if (hud->parsed()) return vc::playtest::RunHud(hudDir, options.width, options.height, std::cerr);
  options.seedGiven = seed->count() > 0;
  // Without --data-dir the driver plays on a fresh, throw-away save, never the player's own.
  Scratch scratch(options.dataDir.empty());
  if (options.dataDir.empty()) options.dataDir = scratch.dir;
  if (options.dataDir.empty()) return 1;
  if (frames->parsed()) {
    framesOptions.width = options.width, framesOptions.height = options.height;
    framesOptions.dataDir = options.dataDir;
    return vc::playtest::RunFrames(framesOptions, std::cout, std::cerr);
  }
  if (soak->parsed()) {
    soakOptions.dataDir = options.dataDir;
    return vc::playtest::RunSoak(soakOptions, std::cout, std::cerr);
  }
  if (season->parsed()) {
    seasonOptions.dataDir = options.dataDir;
    return vc::playtest::RunSeason(seasonOptions, std::cout, std::cerr);
  }
  if (wander->parsed()) {
    wanderOptions.dataDir = options.dataDir;
    return vc::playtest::RunWander(wanderOptions, std::cout, std::cerr);
  }
  if (!tour->parsed()) return RunScript(options, file, matchesPlayed);
  // The tour, then the advert formats that the shipped settings leave unfilled on a second new save that
  // fills them all, then the screens of a season under way on saves staged for them. Each game gets a
  // process of its own, as a player's would.
  if (!InChild([&] {
        return RunCommands(options, vc::playtest::TourScript(tourDir, options.width, options.height), "tour");
      }))
    return 1;
  // A whole quick match on a save of its own, played by touch, with every in-match screen.
  Scratch match(true);
  options.dataDir = match.dir;
  if (!InChild([&] {
        return RunCommands(options, vc::playtest::QuickMatchScript(options.width, options.height), "match tour",
                           nullptr, [&](vc::Application& app, vc::playtest::Driver& driver) {
                             return vc::playtest::PlayMatchTour(app, driver, tourDir, std::cerr);
                           });
      }))
    return 1;
  // Quick matches played again from the toss until each ending has come, with the result's pages.
  Scratch results(true);
  options.dataDir = results.dir;
  if (!InChild([&] {
        return RunCommands(options, vc::playtest::QuickMatchScript(options.width, options.height), "result tour",
                           nullptr, [&](vc::Application& app, vc::playtest::Driver& driver) {
                             return vc::playtest::PictureQuickPlayResults(app, driver, tourDir, std::cerr);
                           });
      }))
    return 1;
  Scratch adverts(true, vc::playtest::kAllAdvertsFilled);
  options.dataDir = adverts.dir;
  if (!InChild([&] { return RunCommands(options, vc::playtest::AdvertTourScript(tourDir), "advert tour"); })) return 1;
  for (const vc::playtest::StagedTour& staged : vc::playtest::StagedTours(tourDir)) {
    Scratch save(true);
    options.dataDir = save.dir;
    if (!InChild([&] { return RunCommands(options, staged.script, "staged tour", staged.stage, staged.then); }))
      return 1;
  }
  // The match as it is broadcast: each stage of a ball, the intro and the walks, every replay and review.
  const int w = options.width, h = options.height;
  return InChild([&] { return vc::playtest::RunCameras(tourDir + "/cameras", w, h, std::cout, std::cerr); }) &&
                 InChild([&] { return vc::playtest::RunReviews(tourDir + "/reviews", w, h, std::cout, std::cerr); })
             ? 0
             : 1;
}
