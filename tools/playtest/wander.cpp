#include "playtest/wander.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "engine/delivery/match_controller.h"
#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/options.h"
#include "platform/app/services.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "rules/game_mode.h"
#include "scenes/game.h"
#include "state/game_controller.h"

// The sanitizers' runtime calls this back as it stops the process on a fault; absent without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace vc::playtest {
namespace {

using Json = nlohmann::ordered_json;
using GC = GameController;
using Controls = std::vector<ui::ControlInfo>;
constexpr int kTicksPerSecond = 60;
constexpr int kStuckTicks = 120 * kTicksPerSecond;
constexpr int kLookTicks = 6;           // he looks at the screen ten times a second
constexpr int kCheckTicks = 30;         // every position is checked twice a second
constexpr unsigned kHangSeconds = 120;  // of real time for the ticks between two looks
constexpr int kScreenWidth = 1280, kScreenHeight = 720;
// How a run of the game ended, as its process's exit status tells the wander.
constexpr int kTimeUp = 0, kFailed = 1, kQuit = 3;

// The last look at the game, kept where a crash or a hang can print it on its way down without allocating.
class LastLook {
 public:
  static void Set(const std::string& text) {
    const int next = 1 - shown_.load();
    const size_t n = std::min(text.size(), kSize - 1);
    std::memcpy(buffers_[next].data(), text.data(), n);
    buffers_[next][n] = '\0';
    shown_.store(next);
  }

  static void Print(const char* what) {
    Write("wander: ");
    Write(what);
    Write("\n");
    Write(buffers_[shown_.load()].data());
    Write("\n");
  }

  // The faults that end the process name the last look first; a hang ends it.
  static void Install() {
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
      struct sigaction was {};
      sigaction(sig, nullptr, &was);
      // The sanitizers catch some of these themselves and report more than a handler of ours could.
      if (was.sa_handler == SIG_DFL) std::signal(sig, Crashed);
    }
    std::signal(SIGALRM, Hung);
    if (__sanitizer_set_death_callback)
      __sanitizer_set_death_callback([] { Print("the sanitizers stopped the game"); });
  }

 private:
  static constexpr size_t kSize = 4096;

  static void Write(const char* text) {
    for (size_t n = std::strlen(text); n > 0;) {
      const ssize_t w = write(STDERR_FILENO, text, n);
      if (w <= 0) return;
      text += w, n -= static_cast<size_t>(w);
    }
  }

  static void Crashed(int sig) {
    Print(strsignal(sig));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }

  static void Hung(int) {
    Print("the game did not come back from its ticks within two minutes");
    _exit(kFailed);
  }

  static inline std::array<std::array<char, kSize>, 2> buffers_{};
  static inline std::atomic<int> shown_{0};
};

// What the wander has seen, added up over every start of the game.
struct Seen {
  double seconds = 0;
  std::set<std::string> pages, controls;
  std::map<std::string, int> started, finished;
  int seasons = 0, taps = 0, swipes = 0, keys = 0, focusLosses = 0, starts = 0;

  Json ToJson() const {
    return {{"gameHours", std::round(seconds / 36) / 100},
            {"starts", starts},
            {"pages", pages},
            {"controlsTapped", controls.size()},
            {"matchesStarted", started},
            {"matchesFinished", finished},
            {"seasonsEnded", seasons},
            {"taps", taps},
            {"swipes", swipes},
            {"keys", keys},
            {"focusLosses", focusLosses}};
  }

  // The child's own part, as it hands it to the wander.
  Json Part() const {
    return {{"seconds", seconds},   {"pages", pages},
            {"controls", controls}, {"started", started},
            {"finished", finished}, {"seasons", seasons},
            {"taps", taps},         {"swipes", swipes},
            {"keys", keys},         {"focusLosses", focusLosses}};
  }

  void Add(const Json& part) {
    seconds += part.at("seconds").get<double>();
    for (const auto& p : part.at("pages")) pages.insert(p.get<std::string>());
    for (const auto& c : part.at("controls")) controls.insert(c.get<std::string>());
    for (const auto& [kind, n] : part.at("started").items()) started[kind] += n.get<int>();
    for (const auto& [kind, n] : part.at("finished").items()) finished[kind] += n.get<int>();
    seasons += part.at("seasons").get<int>();
    taps += part.at("taps").get<int>(), swipes += part.at("swipes").get<int>(), keys += part.at("keys").get<int>();
    focusLosses += part.at("focusLosses").get<int>();
    ++starts;
  }
};

// The hands: input spread over the ticks, one step before each tick.
class Hands {
 public:
  Hands(Engine& engine, Rng& rng) : engine_(engine), input_(engine.Get<InputSystem>()), rng_(rng) {}

  bool busy() const { return !steps_.empty(); }

  void Step() {
    if (steps_.empty()) return;
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    if (step) step();
  }

  // A finger or the mouse, down for `hold` ticks.
  void Tap(Vec2 at, int hold) {
    const InputSystem::Source source = Source();
    Then([=, this] {
      input_.PushMouseMove(at);
      input_.PushPointerDown(source, 0, at);
    });
    Wait(hold);
    Then([=, this] { input_.PushPointerUp(source, 0, at); });
  }

  // From one point to another over `ticks` ticks, then lifted.
  void Drag(Vec2 from, Vec2 to, int ticks) {
    const InputSystem::Source source = Source();
    Then([=, this] { input_.PushPointerDown(source, 0, from); });
    for (int i = 1; i <= ticks; ++i)
      Then([=, this] { input_.PushPointerMove(source, 0, glm::mix(from, to, float(i) / float(ticks))); });
    Then([=, this] { input_.PushPointerUp(source, 0, to); });
  }

  void Press(Key key, int hold) {
    Then([=, this] { input_.PushKeyDown(key); });
    Wait(hold);
    Then([=, this] { input_.PushKeyUp(key); });
  }

  // The window loses its focus, as to another window, and gets it back `ticks` later; or it is put away
  // and brought back.
  void LoseFocus(int ticks, bool putAway) {
    Then([=, this] {
      input_.ReleaseAll();
      engine_.SetFocused(false);
      if (putAway) engine_.SetPaused(true);
    });
    Wait(ticks);
    Then([=, this] {
      if (putAway) engine_.SetPaused(false);
      engine_.SetFocused(true);
    });
  }

  void Wait(int ticks) {
    for (int i = 0; i < ticks; ++i) steps_.emplace_back();
  }

 private:
  InputSystem::Source Source() { return rng_.Range(0, 3) ? InputSystem::Source::touch : InputSystem::Source::mouse; }
  void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

  Engine& engine_;
  InputSystem& input_;
  Rng& rng_;
  std::deque<std::function<void()>> steps_;
};

const std::array kKeys = {Key::Up, Key::Down, Key::Left, Key::Right, Key::S,     Key::A,
                          Key::D,  Key::C,    Key::P,    Key::Space, Key::Return};

bool NameHas(std::string_view name, std::string_view word) {
  return std::search(name.begin(), name.end(), word.begin(), word.end(),
                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) != name.end();
}

// Controls that lead back or out are pressed less, so that play goes forward more than it turns back.
bool LeadsBack(std::string_view name) {
  for (std::string_view word : {"back", "close", "quit", "exit", "home", "cancel", "pause", "menu"})
    if (NameHas(name, word)) return true;
  return false;
}

// Controls that lead on are pressed more.
bool LeadsOn(std::string_view name) {
  for (std::string_view word : {"resume", "continue", "next", "play", "start", "claim", "done", "skip", "toss"})
    if (NameHas(name, word)) return true;
  return false;
}

// How much more or less than others a control is pressed: pausing and quitting a match least, so that most
// matches are played to their results.
float Leaning(std::string_view name) {
  if (NameHas(name, "quit") || NameHas(name, "pause")) return 0.02f;
  if (LeadsBack(name)) return 0.2f;
  return LeadsOn(name) ? 3.0f : 1.0f;
}

// A control's own key: its name and where it is, since lists repeat a name.
std::string ControlKey(const ui::ControlInfo& c) {
  return Format("{}@{},{}", c.name, int(c.screenRect.x), int(c.screenRect.y));
}

// Who plays the match that opens: the league, or quick play's standard, special or head-to-head match.
std::string MatchKind() {
  if (GC::PlayModeSelected == PlayMode::PremierLeague) return "league";
  if (GC::PlayModeSelected != PlayMode::QuickPlay) return Format("mode {}", ModeNumber(GC::PlayModeSelected));
  if (GC::isMultiplayerMatch) return "head-to-head";
  return GC::isSelectedMatch ? "special" : "quick";
}

std::string Clock(double seconds) {
  const int s = static_cast<int>(seconds);
  return Format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

// One start of the game on the data folder, until the game quits or the wander's time is up.
class Run {
 public:
  Run(const WanderOptions& o, int start, double secondsBefore)
      : o_(o),
        start_(start),
        secondsBefore_(secondsBefore),
        rng_(o.seed * 7919 + static_cast<uint64_t>(start)),
        app_(MakeHeadlessBackend(kScreenWidth, kScreenHeight),
             EngineOptions{.seed = o.seed * 7919 + static_cast<uint64_t>(start), .clock = nullptr}),
        hands_(app_.engine(), rng_) {}

  int Go(std::ostream& out, std::ostream& err) {
    err_ = &err;
    Options game;
    game.dataDir = o_.dataDir;
    // The links the game opens (rating, policies) lead nowhere: no browser starts from a test.
    App::SetUrlOpener("true");
    if (GameStart started = StartGame(app_, game, false); !started.ok) return Fail(started.error), kFailed;
    const int end = Play(out);
    StopGame();
    alarm(0);
    return end;
  }

  const Seen& seen() const { return seen_; }

 private:
  int Play(std::ostream& out) {
    const double total = o_.hours * 3600;
    for (;;) {
      if (app_.engine().quitRequested()) return kQuit;
      if (secondsBefore_ + seen_.seconds >= total) return kTimeUp;
      if (ticks_ % kLookTicks == 0 && !Look()) return kFailed;
      if (ticks_ % kCheckTicks == 0 && !Finite()) return kFailed;
      hands_.Step();
      app_.StepTicks(1);
      ++ticks_;
      seen_.seconds = double(ticks_) / kTicksPerSecond;
      if (ticks_ % (1800 * kTicksPerSecond) == 0) Progress(out);
    }
  }

  void Progress(std::ostream& out) {
    Json line = seen_.ToJson();
    line["type"] = "progress", line["seed"] = o_.seed, line["gameTime"] = Clock(secondsBefore_ + seen_.seconds);
    out << line.dump() << "\n" << std::flush;
  }

  // Ten times a second: what is on screen, the match under way, a screen with no way out, and the next move.
  bool Look() {
    alarm(kHangSeconds);
    const Controls shown = ui::UiSystem::Get().VisibleControls();
    const std::string page = Page();
    seen_.pages.insert(page);
    FollowMatch();
    const std::string now = Signature(shown, page);
    if (now != signature_) {
      signature_ = now, since_ = ticks_, tried_.clear(), backTried_ = elsewhereTried_ = false;
      LastLook::Set(Describe(shown, page));
    } else if (ticks_ % kTicksPerSecond == 0) {
      LastLook::Set(Describe(shown, page));
    }
    if (ticks_ - since_ > kStuckTicks && AllTried(shown))
      return Fail(Format("no way out: nothing moved on for {} s though every control shown was tapped",
                         kStuckTicks / kTicksPerSecond));
    if (!hands_.busy() && rng_.Range(0, 5) == 0) Move(shown);
    return true;
  }

  std::string Active() {
    const Scene* active = app_.engine().scenes().active();
    return active ? active->name() : "";
  }

  std::string Page() { return Active() + ":" + GC::pageName; }

  // What counts as moving on: another scene or page, a match state that changed, or other controls shown.
  std::string Signature(const Controls& shown, const std::string& page) {
    std::string s = page;
    if (Active() == "Stadium")
      if (const MatchController* mc = MatchController::instance())
        if (const GameMode* gm = GameMode::instance())
          s += Format("|{} {} {} {}", static_cast<int>(gm->action), static_cast<int>(mc->action), mc->ballStatus,
                      gm->deliveriesStarted);
    for (const ui::ControlInfo& c : shown) s += Format("|{}{}", c.name, c.interactable ? "*" : "");
    return s;
  }

  bool AllTried(const Controls& shown) const {
    if (!backTried_ || !elsewhereTried_) return false;
    return std::all_of(shown.begin(), shown.end(),
                       [&](const ui::ControlInfo& c) { return !c.interactable || tried_.count(ControlKey(c)); });
  }

  // The matches that open and end, and the seasons that end with them.
  void FollowMatch() {
    const bool inStadium = Active() == "Stadium";
    if (inStadium && !inMatch_) {
      inMatch_ = true, kind_ = MatchKind(), finished_ = false, completed_ = GC::gameCompleted;
      ++seen_.started[GC::GameStartsFromSave ? kind_ + " resumed" : kind_];
    }
    if (inStadium && GC::gameCompleted && !completed_ && !finished_) finished_ = true, ++seen_.finished[kind_];
    if (inStadium) completed_ = GC::gameCompleted;
    if (inStadium || !inMatch_) return;
    inMatch_ = false;
    if (finished_ && kind_ == "league" && !ProtectedPrefs::HasKey("PremierLeague") &&
        !ProtectedPrefs::HasKey("PremierLeaguePlayOff"))
      ++seen_.seasons;
  }

  // The next move: mostly a control on screen, else anywhere, a swipe, a key, now and then the focus lost.
  // A screen that has stood still for a minute gets the moves not yet tried on it first.
  void Move(const Controls& shown) {
    if (ticks_ - since_ > kStuckTicks / 2 && Untried(shown)) return;
    const int roll = rng_.Range(0, 1000);
    if (roll < 600 && TapControl(shown)) return;
    if (roll < 700) return TapAnywhere();
    if (roll < 820) return Swipe(rng_.Range(4, 12));
    if (roll < 850) return Swipe(rng_.Range(30, 120));
    if (roll < 960) return PressKey(kKeys[rng_.Range(0, int(kKeys.size()))], rng_.Range(1, 20));
    if (roll < 975) return PressKey(kKeys[rng_.Range(0, int(kKeys.size()))], rng_.Range(60, 300));
    if (roll < 993) return PressBack();
    ++seen_.focusLosses;
    hands_.LoseFocus(rng_.Range(5, 600), rng_.Range(0, 2) == 0);
  }

  bool Untried(const Controls& shown) {
    for (const ui::ControlInfo& c : shown)
      if (c.interactable && !tried_.count(ControlKey(c))) return Tap(c), true;
    if (!backTried_) return PressBack(), true;
    if (!elsewhereTried_) return TapAnywhere(), true;
    return false;
  }

  // A control shown, by weight: four times for one not yet tried on this screen, less for one that leads
  // back or out. The screen beside them weighs as one control, so that a screen showing only a control he
  // should seldom press (the match's pause) is mostly tapped elsewhere. False when nothing was tapped.
  bool TapControl(const Controls& shown) {
    std::vector<const ui::ControlInfo*> pool;
    std::vector<float> weights;
    for (const ui::ControlInfo& c : shown) {
      if (!c.interactable) continue;
      pool.push_back(&c);
      weights.push_back((tried_.count(ControlKey(c)) ? 1.0f : 4.0f) * Leaning(c.name));
    }
    float pick = rng_.Range(0.0f, std::accumulate(weights.begin(), weights.end(), 1.0f));
    for (size_t i = 0; i < pool.size(); ++i)
      if ((pick -= weights[i]) <= 0) return Tap(*pool[i]), true;
    return false;
  }

  // Somewhere inside the control, not only its middle.
  void Tap(const ui::ControlInfo& c) {
    const Rect& r = c.screenRect;
    const Vec2 at = r.center() + Vec2(rng_.Range(-0.3f, 0.3f) * r.width, rng_.Range(-0.3f, 0.3f) * r.height);
    tried_.insert(ControlKey(c));
    seen_.controls.insert(Active() + ":" + c.name);
    ++seen_.taps;
    hands_.Tap(at, rng_.Range(1, 4));
  }

  Vec2 Anywhere() { return {rng_.Range(0.0f, float(kScreenWidth)), rng_.Range(0.0f, float(kScreenHeight))}; }

  void TapAnywhere() {
    elsewhereTried_ = true;
    ++seen_.taps;
    hands_.Tap(Anywhere(), rng_.Range(1, 10));
  }

  void Swipe(int ticks) {
    ++seen_.swipes;
    const Vec2 from = Anywhere();
    const float angle = rng_.Range(0.0f, 6.2832f), length = rng_.Range(60.0f, 600.0f);
    hands_.Drag(from, from + Vec2(std::cos(angle), std::sin(angle)) * length, ticks);
  }

  void PressKey(Key key, int hold) {
    ++seen_.keys;
    hands_.Press(key, hold);
  }

  void PressBack() {
    backTried_ = true;
    PressKey(Key::Escape, rng_.Range(1, 4));
  }

  // Every object of the loaded scenes stands somewhere.
  bool Finite() {
    for (Scene* scene : app_.engine().scenes().loaded())
      for (GameObject* o : scene->objects()) {
        const Vec3 p = o->transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
          return Fail(o->name() + " is at a position that is not a number");
      }
    return true;
  }

  std::string Describe(const Controls& shown, const std::string& page) {
    std::string s = Format("  seed {}, start {}, game time {}\n  page {}, time scale {}", o_.seed, start_,
                           Clock(secondsBefore_ + seen_.seconds), page, app_.engine().timeScale);
    if (const GameMode* gm = Active() == "Stadium" ? GameMode::instance() : nullptr)
      s += Format(", rules {}, deliveries {}", static_cast<int>(gm->action), gm->deliveriesStarted);
    s += "\n  on screen:";
    for (const ui::ControlInfo& c : shown) s += " " + c.name + (c.interactable ? "*" : "");
    return s;
  }

  // The fault, the last look, and what a tap on each control shown meets.
  bool Fail(const std::string& what) {
    const Controls shown = ui::UiSystem::Get().VisibleControls();
    *err_ << "wander: " << what << "\n" << Describe(shown, Page()) << "\n";
    for (const ui::ControlInfo& c : shown) {
      if (!c.interactable) continue;
      const GameObject* hit = ui::UiSystem::Get().Raycast(c.screenRect.center());
      const Transform* parent = hit ? hit->transform().parent() : nullptr;
      *err_ << "  a tap on " << c.name << " meets "
            << (hit ? hit->name() + " of " + (parent ? parent->gameObject().name() : "-") : "nothing") << "\n";
    }
    *err_ << std::flush;
    return false;
  }

  const WanderOptions& o_;
  int start_;
  double secondsBefore_;
  Rng rng_;
  Application app_;
  Hands hands_;
  std::ostream* err_ = nullptr;
  Seen seen_;
  int ticks_ = 0, since_ = 0;
  std::string signature_, kind_;
  std::set<std::string> tried_;  // the controls tapped since the screen last moved on
  bool backTried_ = false, elsewhereTried_ = false;
  bool inMatch_ = false, finished_ = false, completed_ = false;
};

// One start of the game in a process of its own; its part of what was seen comes back through a pipe.
int StartInChild(const WanderOptions& o, int start, Seen& seen, std::ostream& out, std::ostream& err) {
  int fds[2];
  if (pipe(fds) != 0) return err << "wander: no pipe\n", kFailed;
  out.flush(), err.flush();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    LastLook::Install();
    Run run(o, start, seen.seconds);
    const int end = run.Go(out, err);
    const std::string part = run.seen().Part().dump();
    for (size_t done = 0; done < part.size();) {
      const ssize_t w = write(fds[1], part.data() + done, part.size() - done);
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    out.flush(), err.flush();
    std::_Exit(end);
  }
  close(fds[1]);
  std::string part;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) part.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return kFailed;
  if (const Json parsed = Json::parse(part, nullptr, false); !parsed.is_discarded()) seen.Add(parsed);
  if (WIFSIGNALED(status))
    err << "wander: seed " << o.seed << ": the game died of " << strsignal(WTERMSIG(status)) << "\n";
  return WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
}

}  // namespace

int RunWander(const WanderOptions& options, std::ostream& out, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  Seen seen;
  int end = kQuit;
  for (int start = 0; end == kQuit; ++start) end = StartInChild(options, start, seen, out, err);
  Json summary = {{"type", "wander"}, {"seed", options.seed}, {"passed", end == kTimeUp}};
  summary.update(seen.ToJson());
  summary["wallSeconds"] =
      std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
  out << summary.dump() << "\n" << std::flush;
  return end == kTimeUp ? 0 : 1;
}

}  // namespace vc::playtest
