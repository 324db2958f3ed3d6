#include "scenes/match_wiring.h"

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "frontend/menu_shell.h"
#include "presentation/camera_director.h"
#include "presentation/field_players.h"
#include "presentation/presentation_link.h"
#include "presentation/replays.h"
#include "progression/result_screen.h"
#include "rules/game_mode.h"
#include "rules/hud/field_preview.h"
#include "rules/hud/match_hud.h"
#include "rules/match_screens.h"
#include "state/game_controller.h"

namespace vc {
namespace {

// The scene's first component of that type; the scene is still being built, so no singleton sees it yet.
template <class T>
T* InScene(const Scene& scene) {
  for (GameObject* o : scene.objects())
    if (T* c = o->GetComponent<T>()) return c;
  return nullptr;
}

void LinkControls(const Scene& scene, MatchRules& rules) {
  if (auto* bowling = InScene<BowlingControls>(scene)) bowling->rules = &rules;
  if (auto* batting = InScene<BattingControls>(scene)) batting->rules = &rules;
}

// The scene's rules, when they are there: the result links outlive the scene, so they look the rules up.
template <class F>
void WithRules(F f) {
  if (GameMode* gm = GameMode::instance()) f(*gm);
}

// The result screens ask the rules for the match's events and screen state, and leave through them.
void LinkResults() {
  ResultLinks::eventCounts = [] {
    GameMode* gm = GameMode::instance();
    return gm ? gm->EventCounts() : MatchEventCounts{};
  };
  ResultLinks::deleteCounterKeys = [] {
    WithRules([](GameMode& gm) { gm.counters.DeleteKeys(GameController::PlayModeSelected); });
  };
  ResultLinks::gameQuitted = [] { WithRules([](GameMode& gm) { gm.GameQuitted(); }); };
  ResultLinks::resetForReplay = [] {
    if (MatchController* mc = MatchController::instance()) mc->ResetAll();
    WithRules([](GameMode& gm) { gm.ResetVariables(); });
  };
  ResultLinks::playGameSound = [](std::string_view type) { WithRules([&](GameMode& gm) { gm.PlayGameSound(type); }); };
  ResultLinks::setResultShown = [](bool shown) { WithRules([&](GameMode& gm) { gm.SetResultShown(shown); }); };
  ResultLinks::hideMatchScreens = [] {
    WithRules([](GameMode& gm) {
      if (!gm.screens) return;
      gm.screens->PauseGameScreenHide(true);
      gm.screens->BoundaryAnimationHideMe();
    });
  };
  // The match summary's scorecards: 2 batting, 3 bowling.
  ResultLinks::openScorecard = [](int index) {
    WithRules([&](GameMode& gm) {
      if (!gm.screens) return;
      index == 2 ? gm.screens->BattingScorecardHide(false) : gm.screens->BowlingScorecardHide(false);
    });
  };
}

}  // namespace

void WireMatch(Scene& scene, const art::Ground& ground) {
  MatchController* mc = InScene<MatchController>(scene);
  if (!mc) return;
  PresentationLink* presentation = InScene<PresentationLink>(scene);
  Replays* replays = InstallReviews(scene, &ground);
  if (auto* director = InScene<CameraDirector>(scene)) director->reviews = replays;
  if (presentation) presentation->replays = replays;
  // The back key's handler, the flags, the popups and the loading screen that takes the player back.
  BuildMenuShell(scene);
  scene.CreateObject("AIFieldingSetupManager")->AddComponent<AIFieldingSetupManager>();
  GameMode* gm = scene.CreateObject("GameMode")->AddComponent<GameMode>();
  gm->presentation = presentation;
  mc->rules = gm;
  LinkControls(scene, *gm);
  MatchHud* hud = BuildMatchHud(scene);
  hud->LinkRules(*gm);
  // The field map follows the players and the ball.
  if (auto* players = InScene<FieldPlayers>(scene))
    players->preview = [](const FieldMap& at) {
      if (PreviewScreen* map = PreviewScreen::instance()) map->UpdatePreviewScreen({at.begin(), at.end()});
    };
  // The pause screen's layout stands open; the match starts with it closed.
  hud->PauseGameScreenHide(true);
  BuildResultScreens(scene);
  LinkResults();
}

}  // namespace vc
