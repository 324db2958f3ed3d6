/*
 * Sets up the match scene that the HUD tests run in, and reads the screens' labels and widgets
 * back. The constructor fixes the screen size and stages the teams before loading the "Stadium"
 * scene, whose HUD reports to the fixture's RulesLog; one tick then lets the new objects run.
 * Tests drive the screens through static instances and GameController's static fields, so every
 * test starts by staging that shared state again.
 */
#include "hud_fixture.h"

#include <algorithm>

#include "engine/delivery/match_controller.h"
#include "frontend/shell.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/match_hud.h"

namespace vc::test {

using GC = GameController;

// Matches the whole string, so "GamePaused true" and "GamePaused false" are counted apart.
int RulesLog::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Besides logging, this puts the real card up if one exists.
void RulesLog::ShowBowlingScorecard() {
  calls.push_back("ShowBowlingScorecard");
  if (BowlingScorecard* card = BowlingScorecard::instance()) card->Hide(false);
}

void HudTest::StageTeams() {
  // The list is static and outlives a test; without the clear, a second test would add its teams
  // after the first one's.
  GC::TeamList.clear();
  auto team = [](const char* name, const char* code, const char* prefix) {
    TeamInfo t;
    t.teamName = name;
    t.abbrevation = code;
    t.KeeperIndex = 4;
    for (int i = 0; i < 11; ++i) {
      PlayerInfo p;
      p.PlayerName = std::string(prefix) + " Player" + std::to_string(i);
      p.ScoreboardName = std::string(prefix) + std::to_string(i);
      // The ranks run 1, 2, 3, 0, 1, 2 for players 5 to 10, so each of the four ranks occurs.
      if (i >= 5) {
        p.BowlerList.Style = "Right arm fast";
        p.BowlerList.bowlingRank = std::to_string(i % 4);
      }
      t.PlayerList.push_back(p);
    }
    return t;
  };
  GC::TeamList.push_back(team("Harbour Hawks", "HH", "Hawk"));
  GC::TeamList.push_back(team("Thunder Titans", "TT", "Titan"));
  GC::InitializeOvers();
  GC::oversSelectedIndex = 3;  // 20 overs
  GC::totalOvers = 20;
  GC::totalWickets = 10;
  GC::myTeamIndex = GC::BattingTeamIndex = 0;
  GC::opponentTeamIndex = GC::BowlingTeamIndex = 1;
  GC::PlayModeSelected = PlayMode::QuickPlay;
  GC::currentInnings = 0;
  GC::TargetToChase = 0;
  GC::StrikerIndex = 0, GC::NonStrikerIndex = 1, GC::CurrentBowlerIndex = 5;
  GC::gameCompleted = GC::isFromAutoPlay = false;
  GC::PowerPlay = false;
  GC::fielderChangeIndex = 1;
}

HudTest::HudTest() {
  Screen::Set(1280, 720);
  StageTeams();
  engine.scenes().Register("Stadium", [this](Scene& scene) {
    scene.CreateObject("shell")->AddComponent<FlagHolder>(std::vector<std::string>{"HH", "TT"});
    scene.CreateObject("shell")->AddComponent<NavigationBack>();
    scene.CreateObject("engine")->AddComponent<MatchController>();
    BuildMatchHud(scene)->rules = &rules;
  });
  engine.scenes().Load("Stadium");
  engine.Tick();
}

// The HUD holds a pointer to rules, which is declared after engine and so destroyed before it;
// unloading here ends the scene while the log still exists.
HudTest::~HudTest() { engine.scenes().UnloadAll(); }

void HudTest::PressBack() {
  // Down and up go in on separate ticks, so that a frame runs with the key held.
  auto& input = engine.Get<InputSystem>();
  input.PushKeyDown(Key::Escape);
  engine.Tick();
  input.PushKeyUp(Key::Escape);
  engine.Tick(2);
}

ui::Label* HudTest::LabelOf(Component* screen, const std::string& label) {
  return ui::Widget<ui::Label>(&screen->gameObject(), label);
}

std::string HudTest::Text(Component* screen, const std::string& label) { return LabelOf(screen, label)->text; }

bool HudTest::Active(Component* screen, const std::string& widget) {
  return ui::WidgetObject(&screen->gameObject(), widget)->activeInHierarchy();
}

}  // namespace vc::test
