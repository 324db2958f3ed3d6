#include "playtest/season.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/options.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/store/data_store.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "playtest/ground.h"
#include "playtest/soak.h"
#include "progression/league_texts.h"
#include "progression/result_screen.h"
#include "scenes/game.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

using Json = nlohmann::ordered_json;
using GC = GameController;
constexpr int kTicksPerSecond = 60;
constexpr int kStallTicks = 120 * kTicksPerSecond;
constexpr int kMostRuns = 40;
constexpr const char* kLeagueKeys[] = {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable",
                                       "PremierLeagueMatchIndex"};

// How one run of the game ended, as its process's exit status tells the season: 1 failed, 2 the season
// over, 10 + the matches it finished when it stopped for a restart.
enum class RunEnd { failed, restarted, seasonOver };
struct Ended {
  RunEnd end = RunEnd::failed;
  int matches = 0;
  int Status() const { return end == RunEnd::failed ? 1 : end == RunEnd::seasonOver ? 2 : 10 + matches; }
  static Ended FromStatus(int status) {
    if (status >= 10) return {RunEnd::restarted, status - 10};
    return {status == 2 ? RunEnd::seasonOver : RunEnd::failed, 0};
  }
};

// The league match being played: its place in the season, as the menus left it.
struct Fixture {
  int stage = 0, playoffIndex = 0;
};

std::string SeasonEnd(const Fixture& last, bool won) {
  if (last.stage == 0) return "outside the top four";
  if (last.stage == 3) return won ? "champion" : "lost the final";
  return last.stage == 2 ? "lost qualifier 2" : "lost the eliminator";
}

// The stored points table's rows; none once the play-offs have begun.
std::vector<std::string> StoredRows() {
  std::vector<std::string> rows = Split(ProtectedPrefs::GetString("PremierLeaguePointsTable"), '|');
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// Every match gives its two sides a game each and two points between them, its runs are scored by one
// side and conceded by the other, and each side's rate is its runs per over faced less its runs per over
// bowled. Empty when the table adds up, else what does not.
std::string TableFault(const std::vector<std::string>& rows) {
  int points = 0, played = 0, scored = 0, conceded = 0;
  for (const std::string& text : rows) {
    std::optional<PointsTableRow> row = PointsTableRow::Parse(text);
    if (!row) return "a stored row does not read: " + text;
    points += row->points, played += row->played, scored += row->runsScored, conceded += row->runsConceded;
    if (row->played == 0) continue;
    double rate = row->runsScored / double(row->oversFaced) - row->runsConceded / double(row->oversBowled);
    if (std::abs(row->netRunRate - rate) > 0.0006)
      return Format("row {} has a rate of {}, not {:.3f}", text, row->netRunRate, rate);
  }
  if (points != played) return Format("the table has {} points for {} games", points, played);
  if (scored != conceded) return Format("the table has {} runs scored and {} conceded", scored, conceded);
  return "";
}

// The visitor of the menus: each look he answers the first thing on screen that asks for an answer, as a
// player would, with his own plan for the run: which team to take, whether to watch a video, when to shop.
class Visitor {
 public:
  Visitor(Rng& rng, Application& app, int teamSteps)
      : rng_(rng), app_(app), input_(app.engine().Get<InputSystem>()), teamSteps_(teamSteps) {}

  // Returns the name of what he pressed, or empty.
  std::string Answer(const std::vector<ui::ControlInfo>& shown, int tick) {
    Lift();
    if (tick < holdUntil_) return "";
    if (const ui::ControlInfo* ad = Shown(shown, "adClose")) {
      if (!adSince_) adSince_ = tick;
      // A video is watched to its end before it is closed, so that its reward is paid.
      return tick - *adSince_ > 4 * kTicksPerSecond ? Press(*ad) : "";
    }
    adSince_.reset();
    for (auto answer : {&Visitor::Notices, &Visitor::Store, &Visitor::Toss, &Visitor::League, &Visitor::Landing})
      if (std::string pressed = (this->*answer)(shown); !pressed.empty()) {
        // A video takes a moment to come up; he waits for it rather than press on under it.
        if (pressed.find("Reward") != std::string::npos) holdUntil_ = tick + 2 * kTicksPerSecond;
        return pressed;
      }
    return "";
  }

  void Lift() {
    if (lifted_) input_.PushPointerUp(InputSystem::Source::touch, 0, *lifted_);
    lifted_.reset();
  }

 private:
  static const ui::ControlInfo* Shown(const std::vector<ui::ControlInfo>& shown, std::string_view name) {
    for (const ui::ControlInfo& c : shown)
      if (c.name == name && c.interactable) return &c;
    return nullptr;
  }

  std::string First(const std::vector<ui::ControlInfo>& shown, std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (const ui::ControlInfo* c = Shown(shown, name)) return Press(*c);
    return "";
  }

  // Notices, popups and claims: each has one answer that goes on.
  std::string Notices(const std::vector<ui::ControlInfo>& shown) {
    return First(shown, {"consentAccept", "installOk", "sevenDaysClaim", "dailyClaim", "messageClose", "failedClose",
                         "button1", "redoNo", "feeConfirm", "shortfallBuy"});
  }

  // In the store he buys the smallest ticket pack once, then goes back.
  std::string Store(const std::vector<ui::ControlInfo>& shown) {
    if (!Shown(shown, "storeBackBtn")) return "";
    if (bought_) return First(shown, {"storeBackBtn"});
    if (std::string pressed = First(shown, {"buyPack0"}); !pressed.empty()) return bought_ = true, pressed;
    return First(shown, {"TicketsTabButton", "storeBackBtn"});
  }

  // The coin goes up with a swipe; he calls either way and, when he wins it, bats or bowls as it takes him.
  std::string Toss(const std::vector<ui::ControlInfo>& shown) {
    if (Shown(shown, "BatButton") && Shown(shown, "BowlButton"))
      return First(shown, {rng_.Range(0, 2) ? "BatButton" : "BowlButton"});
    if (std::string pressed = First(shown, {"continueButton"}); !pressed.empty()) return pressed;
    for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
      if (c.name == "swipeText") return Swipe(), "swipe";
    return "";
  }

  // The league's road: the shortest overs, his team, the eleven, the fixtures and the bracket.
  std::string League(const std::vector<ui::ControlInfo>& shown) {
    if (Shown(shown, "NextBtn") && teamSteps_ > 0 && Shown(shown, "myRight"))
      return --teamSteps_, First(shown, {"myRight"});
    if (std::string pressed =
            First(shown, {"xiNext", "playoffContinue", "ContinueBtn", "Playnow", "NextBtn", "NextButton"});
        !pressed.empty())
      return pressed;
    return First(shown, {"package1"});
  }

  // On the landing page: a video for coins once a run, the store when tickets run short, then the league.
  std::string Landing(const std::vector<ui::ControlInfo>& shown) {
    if (!Shown(shown, "leagueBtn") && !Shown(shown, "leagueUnlockBtn")) return "";
    if (!watched_ && Shown(shown, "coinRewardBtn")) return watched_ = true, First(shown, {"coinRewardBtn"});
    if (!watchedForTickets_ && ProtectedPrefs::GetInt(GC::TicketsKey) < 10 && Shown(shown, "ticketRewardBtn"))
      return watchedForTickets_ = true, First(shown, {"ticketRewardBtn"});
    if (!shopped_ && ProtectedPrefs::GetInt(GC::TicketsKey) < 10 && Shown(shown, "storeBtn"))
      return shopped_ = true, bought_ = false, First(shown, {"storeBtn"});
    return First(shown, {"leagueUnlockBtn", "leagueBtn"});
  }

  std::string Press(const ui::ControlInfo& c) {
    Tap(c.screenRect.center());
    return c.name;
  }

  void Tap(Vec2 at) {
    input_.PushMouseMove(at);
    input_.PushPointerDown(InputSystem::Source::touch, 0, at);
    lifted_ = at;
  }

  // Up the middle of the screen, over a few ticks as a finger moves.
  void Swipe() {
    const Vec2 from{640, 180}, to{640, 480};
    input_.PushPointerDown(InputSystem::Source::touch, 0, from);
    for (int i = 1; i <= 6; ++i) {
      app_.StepTicks(1);
      input_.PushPointerMove(InputSystem::Source::touch, 0, from + (to - from) * (i / 6.0f));
    }
    app_.StepTicks(1);
    lifted_ = to;
  }

  Rng& rng_;
  Application& app_;
  InputSystem& input_;
  int teamSteps_;
  std::optional<Vec2> lifted_;
  std::optional<int> adSince_;
  int holdUntil_ = 0;
  bool watched_ = false, watchedForTickets_ = false, shopped_ = false, bought_ = false;
};

// Headless, or drawn offscreen for pictures; none when there is no picture to be had.
std::unique_ptr<Application> MakeApp(uint64_t seed, const std::string& pictures, std::ostream& err) {
  if (!pictures.empty()) return OpenPictureApp(1280, 720, err);
  return std::make_unique<Application>(MakeHeadlessBackend(1280, 720), EngineOptions{.seed = seed, .clock = nullptr});
}

// One run of the game, as one process: from its start on the data folder to the restart its plan calls
// for, or to the first page of the next season once this one has ended.
class Run {
 public:
  Run(const SeasonOptions& o, int run, int matchesBefore, std::ostream& out, std::ostream& err)
      : o_(o),
        out_(out),
        err_(err),
        rng_(o.seed * 1000 + static_cast<uint64_t>(run)),
        owned_(MakeApp(o.seed * 1000 + static_cast<uint64_t>(run), o.picturesDir, err)),
        app_(*owned_),
        match_(matchesBefore),
        run_(run),
        visitor_(rng_, app_, static_cast<int>(o.seed % 6)) {
    soakOptions_.player = o.player, soakOptions_.seed = o.seed * 1000 + static_cast<uint64_t>(run);
    soakOptions_.picturesDir = o.picturesDir;
    // A run plays one or two matches; one in four ends in the middle of its last match.
    matchesLeft_ = rng_.Range(1, 3);
    if (rng_.Range(0, 4) == 0) stopAfter_ = rng_.Range(2, 14);
  }

  Ended Go() {
    if (!owned_) return {};
    Options game;
    game.dataDir = o_.dataDir;
    if (GameStart start = StartGame(app_, game, false); !start.ok) return Fail(start.error), Ended{};
    // What this start found stored: a season that ended unseen, its last lines cut off by a kill, shows here.
    const bool found = TableLine();
    soak_ = std::make_unique<SoakMatch>(app_, soakOptions_, out_, err_);
    const int before = match_;
    RunEnd end = found ? Menus() : RunEnd::failed;
    StopGame();
    return {end, match_ - before};
  }

 private:
  RunEnd Menus() {
    std::string last;
    for (int tick = 0, lastMove = 0, repeats = 0; tick - lastMove < kStallTicks; ++tick) {
      ShortenOvers();
      if (Active() == "Stadium") {
        if (std::optional<RunEnd> end = PlayMatch()) return *end;
        lastMove = tick;
        continue;
      }
      if (seasonEnded_ && NewSeasonShown()) return NewSeasonClean() ? RunEnd::seasonOver : RunEnd::failed;
      if (tick % 6 == 0)
        if (std::string pressed = visitor_.Answer(ui::UiSystem::Get().VisibleControls(), tick); !pressed.empty()) {
          // A press that leads nowhere, again and again, is as stuck as no press at all.
          repeats = pressed == last ? repeats + 1 : 0, last = pressed;
          if (repeats < 40) lastMove = tick;
          if (!Picture(pressed)) return RunEnd::failed;
        }
      app_.StepTicks(1);
    }
    return Fail("nothing on the menus moved on for 120 s"), RunEnd::failed;
  }

  // The league's overs as stored for the toss, cut to the season's short ones.
  void ShortenOvers() {
    const int index = o_.overs == 5 ? 1 : 0;
    if (ProtectedPrefs::HasKey("PremierLeagueOvers") && ProtectedPrefs::GetInt("PremierLeagueOvers") != index)
      ProtectedPrefs::SetInt("PremierLeagueOvers", index);
  }

  std::string Active() {
    const Scene* active = app_.engine().scenes().active();
    return active ? active->name() : "";
  }

  // The stadium's match, to the menu after its result or to the run's planned stop in its middle; then
  // the table line. A value when the run ends here.
  std::optional<RunEnd> PlayMatch() {
    visitor_.Lift();
    const Fixture fixture{GC::PremierLeagueTournamentStage, GC::PremierLeagueMatchIndex};
    const bool stopping = matchesLeft_ == 1 && stopAfter_.has_value();
    if (!soak_->Play(match_, stopping ? stopAfter_ : std::nullopt)) return RunEnd::failed;
    if (stopping && Active() == "Stadium") return RunEnd::restarted;
    ++match_;
    app_.StepTicks(2);
    if (!TableLine()) return RunEnd::failed;
    if (!ProtectedPrefs::HasKey("PremierLeague") && !ProtectedPrefs::HasKey("PremierLeaguePlayOff")) {
      seasonEnded_ = true;
      end_ = SeasonEnd(fixture, soak_->won());
      return std::nullopt;
    }
    if (--matchesLeft_ == 0) return RunEnd::restarted;
    return std::nullopt;
  }

  // With pictures: each menu screen the first time in a run that the visitor answers it, as he sees it.
  bool Picture(const std::string& pressed) {
    if (o_.picturesDir.empty() || !pictured_.insert(pressed).second) return true;
    const std::string path = Format("{}/r{:02}-menu-{:02}-{}.png", o_.picturesDir, run_, pictured_.size(), pressed);
    std::filesystem::create_directories(o_.picturesDir);
    return SavePng(app_.Screenshot(), path) || Fail("cannot write " + path);
  }

  bool TableLine() {
    const std::vector<std::string> rows = StoredRows();
    Json line = {{"type", "table"},
                 {"stage", GC::PremierLeagueTournamentStage},
                 {"rows", rows},
                 {"coins", ProtectedPrefs::GetInt(GC::CoinsKey)},
                 {"tickets", ProtectedPrefs::GetInt(GC::TicketsKey)},
                 {"ticketsSpent", ProtectedPrefs::GetInt("userSpendTickets")},
                 {"stored", Stored()}};
    out_ << line.dump() << "\n" << std::flush;
    const std::string fault = TableFault(rows);
    return fault.empty() || Fail(fault);
  }

  // Nothing the game shows waits to be written: a store that could not be opened keeps nothing.
  bool Stored() {
    DataStore& store = app_.engine().Get<DataStore>();
    return store.isOpen() && !store.pending();
  }

  // The next season's road opens on the overs screen, as for a league never begun.
  bool NewSeasonShown() const {
    for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
      if (c.name == "package1" && c.interactable) return true;
    return false;
  }

  bool NewSeasonClean() {
    for (const char* key : kLeagueKeys)
      if (ProtectedPrefs::HasKey(key)) return Fail(Format("the next season starts with \"{}\" stored", key));
    if (GC::PremierLeagueMyCurrentMatchIndex != 0 || GC::PremierLeagueMatchIndex != 0)
      return Fail("the next season does not start at its first match");
    out_ << Json{{"type", "season"}, {"end", end_}, {"matches", match_}, {"runs", run_ + 1}}.dump() << "\n";
    return true;
  }

  bool Fail(const std::string& what) {
    err_ << Format("season: seed {}, run {}, match {}: {}\n  on screen: ", o_.seed, run_, match_, what);
    for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
      err_ << c.name << (c.interactable ? "* " : " ");
    err_ << "\n";
    return false;
  }

  const SeasonOptions& o_;
  std::ostream &out_, &err_;
  Rng rng_;
  std::unique_ptr<Application> owned_;
  Application& app_;
  SoakOptions soakOptions_;
  std::unique_ptr<SoakMatch> soak_;
  int match_, run_, matchesLeft_ = 1;
  std::optional<int> stopAfter_;
  Visitor visitor_;
  bool seasonEnded_ = false;
  std::string end_;
  std::set<std::string> pictured_;
};

// Runs `run` in a process of its own, as a player's next start of the game would be.
Ended InChild(const SeasonOptions& o, int run, int matchesBefore, std::ostream& out, std::ostream& err) {
  out.flush();
  pid_t child = fork();
  if (child == 0) {
    const Ended ended = Run(o, run, matchesBefore, out, err).Go();
    out.flush();
    err.flush();
    std::_Exit(ended.Status());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {};
  return Ended::FromStatus(WEXITSTATUS(status));
}

}  // namespace

int RunSeason(const SeasonOptions& options, std::ostream& out, std::ostream& err) {
  for (int run = 0, matches = 0; run < kMostRuns; ++run) {
    const Ended ended = InChild(options, run, matches, out, err);
    if (ended.end != RunEnd::restarted) return ended.end == RunEnd::seasonOver ? 0 : 1;
    matches += ended.matches;
  }
  err << Format("season: seed {}: the season did not end in {} runs of the game\n", options.seed, kMostRuns);
  return 1;
}

}  // namespace vc::playtest
