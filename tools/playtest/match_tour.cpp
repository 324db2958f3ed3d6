#include "playtest/match_tour.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "engine/delivery/match_controller.h"
#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/format.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_system.h"
#include "playtest/driver.h"
#include "rules/game_mode.h"
#include "state/game_controller.h"

namespace vc::playtest {

std::string QuickMatchScript(int width, int height) {
  return Format(
      "wait 0.5\npress consentAccept\nwait 4\npress installOk\nwait 4\npress sevenDaysClaim\nwait 0.8\n"
      "press quickPlayBtn\nwait 0.5\npress package1\npress NextButton\nwait 0.5\npress NextBtn\nwait 0.5\n"
      "press xiNext\nwait 1.8\nswipe {0} {1} {0} {2}\nwait 0.6\npress BatButton\nwait 3.5\n",
      width / 2, height * 3 / 4, height / 3);
}

namespace {

using GC = GameController;
constexpr int kTicksPerSecond = 60;
constexpr float kStallSeconds = 120;
constexpr float kMatchSeconds = 3600;
constexpr int kSwipeTicks = 11;  // the driver's swipe, from the finger down to its lift

// Every screen the tour sets out to picture, in the order a match usually brings them.
// clang-format off
const char* const kScreens[] = {
    "intro", "batting-scorecard", "bowling-scorecard", "batting", "pause", "pause-batting-card",
    "pause-bowling-card", "pause-settings", "quit-confirm", "resume-countdown", "focus-lost", "running",
    "banner-four", "banner-six", "banner-out", "transition", "batsman-out", "batsman-in", "over-summary", "target",
    "bowler-choice", "bowler-picked", "bowling", "field-preset", "over-summary-chase", "result"};
// clang-format on

using Controls = std::vector<ui::ControlInfo>;

const ui::ControlInfo* Shown(const Controls& shown, std::string_view name) {
  for (const ui::ControlInfo& c : shown)
    if (c.name == name) return &c;
  return nullptr;
}

bool Pressable(const Controls& shown, std::string_view name) {
  const ui::ControlInfo* c = Shown(shown, name);
  return c && c->interactable;
}

class MatchTour {
 public:
  MatchTour(Application& app, Driver& driver, const std::string& dir, std::ostream& err)
      : app_(app), driver_(driver), dir_(dir), err_(err) {}

  bool Run() {
    if (!ToStadium()) return false;
    int lastMove = 0;
    std::string state;
    while (!seen_.count("result")) {
      if (!Step()) return false;
      if (const std::string now = State(); now != state) state = now, lastMove = ticks_;
      if (ticks_ - lastMove > kStallSeconds * kTicksPerSecond)
        return Fail(Format("nothing moved on for {} s of play", kStallSeconds));
      if (ticks_ > kMatchSeconds * kTicksPerSecond) return Fail("no result after an hour of play");
    }
    for (const char* screen : kScreens)
      if (!seen_.count(screen)) err_ << "tour: the match never showed " << screen << "\n";
    return true;
  }

 private:
  // From the toss's result: the player who won it bats, and the match scene opens.
  bool ToStadium() {
    for (int i = 0; i < 60; ++i) {
      const Scene* scene = app_.engine().scenes().active();
      if (scene && scene->name() == "Stadium" && GameMode::instance()) return true;
      const Controls shown = ui::UiSystem::Get().VisibleControls();
      if (Pressable(shown, "continueButton") && !Press("continueButton")) return false;
      if (Pressable(shown, "BatButton") && !Press("BatButton")) return false;
      Wait(0.5f);
    }
    return Fail("the toss never led to the stadium");
  }

  // Looks at the screen and answers what it shows, or lets one tick pass.
  bool Step() {
    gm_ = GameMode::instance();
    mc_ = MatchController::instance();
    if (!gm_ || !mc_) return Fail("the stadium has no match");
    const Controls shown = ui::UiSystem::Get().VisibleControls();
    if (GC::gameCompleted && Shown(shown, "summaryBtn")) return Picture("result");
    // A banner and the overlay after it cover the screen for a moment: the player waits them out.
    if (const char* banner = Banner(shown)) {
      if (!seen_.count(banner)) return Wait(0.6f) && Picture(banner);
      if (std::string_view(banner) != "six-distance") return Tick();
    }
    switch (gm_->action) {
      case GameModeAction::Intro: return Wait(1.5f) && Picture("intro") && TapField();
      case GameModeAction::OutBatsmanCard: return Wait(0.6f) && Picture("batsman-out") && TapField();
      case GameModeAction::NewBatsmanCard: return Wait(0.6f) && Picture("batsman-in") && TapField();
      default: break;
    }
    if (Shown(shown, "tapText"))
      return Wait(0.4f) && Picture(GC::currentInnings == 0 ? "over-summary" : "over-summary-chase") &&
             TapAt({Screen::width() * 0.5f, Screen::height() * 0.5f});
    if (Shown(shown, "TargetTxt") && Pressable(shown, "continueBtn"))
      return Wait(0.4f) && Picture("target") && Press("continueBtn");
    if (Pressable(shown, "skipBtn")) return Picture("replay") && Press("skipBtn");
    for (const char* no : {"noBtn", "noButton"})
      if (Pressable(shown, no)) return Press(no);
    if (gm_->action == GameModeAction::BattingCard && Pressable(shown, "ContinueBtn"))
      return Wait(0.4f) && Picture("batting-scorecard") && Press("ContinueBtn");
    if (gm_->action == GameModeAction::BowlingCard && Pressable(shown, "ContinueBtn")) return BowlingCard(shown);
    if (mc_->bowlingBy == "user" && Shown(shown, "SpeedArrow")) return Bowl(shown);
    if (mc_->battingBy == "user") return Bat(shown);
    return Tick();
  }

  // The banner up now, by its name, once it has come in.
  static const char* Banner(const Controls& shown) {
    static const char* const kBanners[] = {"banner-four", "banner-six", "banner-out", "banner-hat-trick"};
    for (int i = 0; i < 4; ++i)
      if (Shown(shown, Format("ribbon{}", i))) return kBanners[i];
    if (Shown(shown, "overlayTitle")) return "transition";
    if (Shown(shown, "stripText")) return "six-distance";
    return nullptr;
  }

  // The player's side bowls next: he picks another bowler than the one offered, the first time.
  bool BowlingCard(const Controls& shown) {
    std::vector<const ui::ControlInfo*> rows;
    for (const ui::ControlInfo& c : shown)
      if (c.name == "ClickBtn" && c.interactable) rows.push_back(&c);
    if (rows.empty() || GC::myTeamIndex != GC::BowlingTeamIndex)
      return Wait(0.4f) && Picture("bowling-scorecard") && Press("ContinueBtn");
    if (!Wait(0.4f) || !Picture("bowler-choice")) return false;
    if (!seen_.count("bowler-picked")) {
      driver_.Tap(rows.back()->screenRect.center());
      if (!Wait(0.3f) || !Picture("bowler-picked")) return false;
    }
    return Press("ContinueBtn");
  }

  // The bowling meters: a tap on the field stops each needle in turn; the field map's next preset first.
  bool Bowl(const Controls& shown) {
    if (!seen_.count("bowling")) return Wait(0.3f) && Picture("bowling");
    if (!seen_.count("field-preset") && Pressable(shown, "NextBtn"))
      return Press("NextBtn") && Wait(0.3f) && Picture("field-preset");
    if (--bowlWait_ > 0) return Tick();
    bowlWait_ = 22;
    return TapField();
  }

  // The player's side bats: the pause menu and the lost focus once each before a ball, then a swipe that
  // lifts as the ball passes the pitch's middle, and the run button when the ball goes into the field.
  bool Bat(const Controls& shown) {
    const bool canPause = gm_->CanPauseGame && Pressable(shown, "pauseBtn") && !mc_->ballReleased;
    if (canPause && !seen_.count("pause")) return PauseMenu();
    if (canPause && !seen_.count("focus-lost") && gm_->deliveriesStarted > pausedBall_) return LoseFocus();
    if (Pressable(shown, "RunBtn") && mc_->ballStatus == "shotSuccess" && runPressed_ != gm_->deliveriesStarted) {
      runPressed_ = gm_->deliveriesStarted;
      return Press("RunBtn") && Picture("running");
    }
    if (!mc_->ballReleased || !mc_->ball || swungAt_ == gm_->deliveriesStarted) {
      if (!mc_->ballReleased && Shown(shown, "LoftBtn") && !seen_.count("batting")) return Picture("batting");
      lastZ_.reset();
      return Tick();
    }
    const float z = mc_->ball.transform->position().z;
    const float perTick = lastZ_ ? z - *lastZ_ : 0;
    lastZ_ = z;
    if (perTick <= 0 || z + perTick * kSwipeTicks < 0) return Tick();
    swungAt_ = gm_->deliveriesStarted;
    static const Vec2 kWays[] = {{0, 1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {1, 0.15f}, {-1, 0.15f}, {0.6f, -0.8f}};
    const Vec2 from = FieldPoint();
    const Vec2 way = kWays[gm_->deliveriesStarted % 6];
    driver_.Swipe(from, from + way * (Screen::height() * 0.25f));
    ticks_ += kSwipeTicks;
    return true;
  }

  // Every page of the pause menu in turn, then back to the match.
  bool PauseMenu() {
    pausedBall_ = gm_->deliveriesStarted;
    return Press("pauseBtn") && Wait(0.4f) && Picture("pause") && Press("battingScoreCard") && Wait(0.4f) &&
           Picture("pause-batting-card") && Press("BackBtn") && Wait(0.3f) && Press("bowlingScoreCard") && Wait(0.4f) &&
           Picture("pause-bowling-card") && Press("BackBtn") && Wait(0.3f) && Press("settingsBtn") && Wait(0.4f) &&
           Picture("pause-settings") && Press("settingsBack") && Wait(0.3f) && Press("quitBtn") && Wait(0.4f) &&
           Picture("quit-confirm") && Press("quitBack") && Wait(0.3f) && Press("resumeBtn") && Wait(0.5f) &&
           Picture("resume-countdown") && Wait(3);
  }

  // The window loses its focus before a ball: the pause screen comes up and nothing on the field moves
  // until the player resumes.
  bool LoseFocus() {
    const Vec3 bowler = mc_->bowler ? mc_->bowler.transform->position() : Vec3(0);
    const int deliveries = gm_->deliveriesStarted;
    app_.engine().SetFocused(false);
    if (!Wait(2)) return false;
    const Vec3 after = mc_->bowler ? mc_->bowler.transform->position() : Vec3(0);
    if (!gm_->isGamePaused || !Shown(ui::UiSystem::Get().VisibleControls(), "pauseTitle"))
      return Fail("the window lost focus where a pause is allowed, and the pause screen is not up");
    if (after != bowler || gm_->deliveriesStarted != deliveries)
      return Fail("the window lost focus and the match went on without the player");
    if (!Picture("focus-lost")) return false;
    app_.engine().SetFocused(true);
    return Wait(0.5f) && Press("resumeBtn") && Wait(3.5f);
  }

  // A point of the field that no control covers, as a player taps to go on.
  Vec2 FieldPoint() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Vec2 at : {Vec2(w * 0.5f, h * 0.55f), Vec2(w * 0.3f, h * 0.6f), Vec2(w * 0.7f, h * 0.6f),
                    Vec2(w * 0.5f, h * 0.7f), Vec2(w * 0.15f, h * 0.5f)})
      if (!ui::UiSystem::Get().Raycast(at)) return at;
    return {w * 0.5f, h * 0.55f};
  }

  bool TapField() { return TapAt(FieldPoint()); }
  bool TapAt(Vec2 at) {
    driver_.Tap(at);
    ticks_ += 3;
    return true;
  }

  bool Press(const std::string& name) {
    ticks_ += 3;
    return driver_.Press(name) || Fail(driver_.error());
  }

  bool Tick() { return Wait(1.0f / kTicksPerSecond); }
  bool Wait(float seconds) {
    const int n = std::max(1, static_cast<int>(std::lround(seconds * kTicksPerSecond)));
    app_.StepTicks(n);
    ticks_ += n;
    return true;
  }

  // The screen's picture, the first time it shows.
  bool Picture(const std::string& screen) {
    if (!seen_.insert(screen).second) return true;
    const std::string path = Format("{}/m{:02}-{}.png", dir_, static_cast<int>(seen_.size()), screen);
    return driver_.Shot(path) || Fail(driver_.error());
  }

  std::string State() const {
    if (!gm_ || !mc_) return {};
    return Format("{} {} {} {} {}", static_cast<int>(gm_->action), gm_->deliveriesStarted, mc_->ballStatus,
                  GC::currentInnings, seen_.size());
  }

  bool Fail(const std::string& what) {
    err_ << "tour: in the match, " << what << "\n  " << State() << "\n  on screen:" << ControlsOnScreen() << "\n";
    return false;
  }

  Application& app_;
  Driver& driver_;
  std::string dir_;
  std::ostream& err_;
  GameMode* gm_ = nullptr;
  MatchController* mc_ = nullptr;
  std::set<std::string> seen_;
  std::optional<float> lastZ_;
  int ticks_ = 0, bowlWait_ = 0, swungAt_ = -1, runPressed_ = -1, pausedBall_ = 1 << 30;
};

}  // namespace

bool PlayMatchTour(Application& app, Driver& driver, const std::string& dir, std::ostream& err) {
  return MatchTour(app, driver, dir, err).Run();
}

}  // namespace vc::playtest
