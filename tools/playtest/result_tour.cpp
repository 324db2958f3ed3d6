#include "playtest/result_tour.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/format.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_system.h"
#include "playtest/driver.h"
#include "playtest/soak.h"
#include "progression/result_screen.h"
#include "rules/game_mode.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

using GC = GameController;
constexpr int kTicksPerSecond = 60;
constexpr int kMostMatches = 10;  // a tie is rare: the tour names it missing rather than play on for it
constexpr int kMostLooks = 240;   // two minutes of menus, a look every half second
constexpr int kMostReplays = 3;

// A quick match's ending, and how the player goes for it: which side he takes at the toss, how he plays.
struct Ending {
  const char* name;
  MatchOutcome outcome;
  bool batFirst;
  const char* player;
};

// clang-format off
const Ending kEndings[] = {
    {"won-by-runs", MatchOutcome::Win, true, "good"},
    {"won-by-wickets", MatchOutcome::Win, false, "good"},
    {"lost-by-runs", MatchOutcome::Loss, false, "idle"},
    {"lost-by-wickets", MatchOutcome::Loss, true, "idle"},
    {"tied", MatchOutcome::Tie, false, "novice"},
};
// clang-format on

bool ResultUp() {
  const GameOverDisplay* display = GameOverDisplay::instance();
  return GC::gameCompleted && display && display->shown();
}

class ResultRoad {
 public:
  ResultRoad(Application& app, Driver& driver, const std::string& dir, std::ostream& err)
      : app_(app), driver_(driver), dir_(dir), err_(err) {}

  bool QuickPlay() {
    std::vector<const Ending*> pending;
    for (const Ending& e : kEndings) pending.push_back(&e);
    int pictured = 0;
    for (int match = 0; match < kMostMatches && !pending.empty(); ++match) {
      if (match > 0 && (!Press("replayBtn") || !WaitForMenu())) return false;
      const Ending& aim = *pending.front();
      if (!ToStadium(aim.batFirst) || !PlayToResult(aim.player)) return false;
      const Ending& came = Came();
      auto it = std::find(pending.begin(), pending.end(), &came);
      if (it == pending.end()) continue;
      pending.erase(it);
      ++pictured;
      if (!Pages(Format("x{}-{}", pictured, came.name), pictured == 1)) return false;
    }
    for (const Ending* e : pending) err_ << "tour: no quick match ended " << e->name << "\n";
    return Press("summaryBtn") && Wait(1.0f) && Shot("x-summary");
  }

  bool PlayOff(const std::string& prefix, const char* player, const std::function<void()>& restage) {
    for (int match = 0;; ++match) {
      if (!Shot(prefix + "1-bracket") || !ToStadium(true) || !PlayToResult(player)) return false;
      if (!Wait(2.5f) || !Shot(prefix + "2-result")) return false;
      // A match to be won and lost is played again from the same bracket, a few times at most.
      const bool again =
          restage && match < kMostReplays && GameOverScreen::instance()->result().outcome == MatchOutcome::Loss;
      if (!Press("rightBtn") || !Wait(1.2f) || !Shot(prefix + "3-payout")) return false;
      if (!Press("rightBtn") || !WaitForMenu() || !Wait(1.0f) || !Shot(prefix + "4-after")) return false;
      if (!again) return true;
      if (Shown("failedClose") && (!Press("failedClose") || !Wait(0.5f))) return false;
      restage();
      if (!Press("leagueBtn") || !Wait(0.8f)) return false;
    }
  }

 private:
  // The ending the finished match came to.
  const Ending& Came() const {
    const MatchOutcome outcome = GameOverScreen::instance()->result().outcome;
    const bool batFirst = GC::meFirstBatting != 0;
    for (const Ending& e : kEndings)
      if (e.outcome == outcome && (outcome == MatchOutcome::Tie || e.batFirst == batFirst)) return e;
    return kEndings[0];
  }

  // The outcome page and the payout; the first time, the doubled-coins offer taken as well.
  bool Pages(const std::string& name, bool offer) {
    if (!Wait(2.5f) || !Shot(name + "-outcome") || !Press("rightBtn") || !Wait(1.2f) || !Shot(name + "-payout"))
      return false;
    if (offer && !Shown("doubleCoinsBtn")) err_ << "tour: the payout offers no doubled coins\n";
    if (offer && Shown("doubleCoinsBtn") &&
        (!Press("doubleCoinsBtn") || !Wait(0.8f) || !WatchVideo() || !Shot(name + "-payout-doubled")))
      return false;
    return Press("leftBtn") && Wait(1.2f);
  }

  // Answers the menus and the toss as a player would until the match opens: the side to take when he wins
  // the toss is `batFirst`'s.
  bool ToStadium(bool batFirst) {
    for (int look = 0; look < kMostLooks; ++look) {
      const Scene* scene = app_.engine().scenes().active();
      if (scene && scene->name() == "Stadium" && GameMode::instance() && !ResultUp()) return true;
      if (Shown("BatButton") && Shown("BowlButton")) {
        if (!Press(batFirst ? "BatButton" : "BowlButton")) return false;
      } else if (std::optional<std::string> name =
                     First({"playoffContinue", "Playnow", "xiNext", "feeConfirm", "redoNo", "continueButton"})) {
        if (!Press(*name)) return false;
      } else if (Visible("swipeText")) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        driver_.Swipe({w * 0.5f, h * 0.25f}, {w * 0.5f, h * 0.67f});
      }
      Wait(0.5f);
    }
    return Fail("the menus never led to the stadium");
  }

  // The soak's player plays the open match until its result is up.
  bool PlayToResult(const char* player) {
    SoakOptions options;
    options.player = player;
    options.seed = static_cast<uint64_t>(++matches_);
    options.frame = [](Application& app, int, bool) {
      app.StepTicks(1);
      return !ResultUp();
    };
    std::ostringstream lines;
    SoakMatch soak(app_, options, lines, err_);
    if (!soak.Play(matches_)) return false;
    return ResultUp() || Fail("the match was left without its result");
  }

  // The result has led back to the menu scene.
  bool WaitForMenu() {
    for (int look = 0; look < kMostLooks; ++look) {
      const Scene* scene = app_.engine().scenes().active();
      if (scene && scene->name() == "MainMenu") return true;
      Wait(0.5f);
    }
    return Fail("the result never led back to the menu");
  }

  // A rewarded video that came up is watched to its end and closed.
  bool WatchVideo() {
    if (!Shown("adClose")) return true;
    return Wait(3.2f) && Press("adClose") && Wait(0.6f);
  }

  static bool Visible(const std::string& name) {
    for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
      if (c.name == name) return true;
    return false;
  }
  static bool Shown(const std::string& name) {
    for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
      if (c.name == name && c.interactable) return true;
    return false;
  }
  static std::optional<std::string> First(std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (Shown(name)) return name;
    return std::nullopt;
  }

  bool Wait(float seconds) {
    app_.StepTicks(static_cast<int>(seconds * kTicksPerSecond));
    return true;
  }
  bool Press(const std::string& name) { return driver_.Press(name) || Fail(driver_.error()); }
  bool Shot(const std::string& name) { return driver_.Shot(Format("{}/{}.png", dir_, name)) || Fail(driver_.error()); }

  bool Fail(const std::string& what) {
    err_ << "tour: on the way to a result, " << what << "\n  on screen:" << ControlsOnScreen() << "\n";
    return false;
  }

  Application& app_;
  Driver& driver_;
  std::string dir_;
  std::ostream& err_;
  int matches_ = 0;
};

}  // namespace

bool PictureQuickPlayResults(Application& app, Driver& driver, const std::string& dir, std::ostream& err) {
  return ResultRoad(app, driver, dir, err).QuickPlay();
}

bool PicturePlayOffResult(Application& app, Driver& driver, const std::string& dir, const std::string& prefix,
                          const char* player, const std::function<void()>& restage, std::ostream& err) {
  return ResultRoad(app, driver, dir, err).PlayOff(prefix, player, restage);
}

}  // namespace vc::playtest
