/*
 * Gives the scorecards and other match screens their common lookups and widget updates. Most
 * functions read the live singletons or GameController's static state at the moment of the call
 * and fall back to null, zero or no picture when something is absent. RowLook works in two steps:
 * From reads the sample styles once, then Apply puts them on a row.
 */
#include "rules/hud/hud_widgets.h"

#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/match_hud.h"
#include "state/game_controller.h"

namespace vc {

ScreenRules* HudRules() {
  MatchHud* hud = MatchHud::instance();
  return hud ? hud->rules : nullptr;
}

int InningsOvers() {
  int i = GameController::oversSelectedIndex;
  return i >= 0 && i < static_cast<int>(GameController::Overs.size()) ? GameController::Overs[i] : 0;
}

bool SidesReady() {
  int n = static_cast<int>(GameController::TeamList.size());
  int batting = GameController::BattingTeamIndex, bowling = GameController::BowlingTeamIndex;
  return batting >= 0 && batting < n && bowling >= 0 && bowling < n;
}

bool ShowCardButtons(ui::Button* continueBtn, ui::Button* backBtn) {
  ScreenRules* rules = HudRules();
  bool viewOnly = (rules && rules->isGamePaused()) || GameController::gameCompleted;
  // Auto-play overrides view-only after a completed match too, not just during a pause.
  if (viewOnly && GameController::isFromAutoPlay) {
    if (rules) rules->ClearGamePaused();
    viewOnly = false;
  }
  continueBtn->gameObject().SetActive(!viewOnly);
  backBtn->gameObject().SetActive(viewOnly);
  return viewOnly;
}

void SetDeviceBack(std::function<void()> handler) {
  // Replaces the previous page's handler; without a NavigationBack the new one is dropped.
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = std::move(handler);
}

void ShowFlag(ui::Image* image, const TeamInfo& team) {
  FlagHolder* flags = FlagHolder::instance();
  // The code is put in upper case before the search; an empty result clears any earlier flag.
  std::string found = flags ? flags->SearchFlagByName(Upper(team.abbrevation)) : "";
  image->sprite = found.empty() ? nullptr : ui::SvgSprite(Resources::Path(FlagHolder::FlagFile(found)).string());
}

RowLook RowLook::From(GameObject* root) {
  RowLook look;
  for (int i = 0; i < 3; ++i) look.highlight[i] = ui::Widget<ui::Image>(root, "state" + std::to_string(i))->color;
  look.bold = ui::Widget<ui::Label>(root, "boldName")->font;
  look.normal = ui::Widget<ui::Label>(root, "normalName")->font;
  return look;
}

void RowLook::Apply(ui::Image* highlightImage, ui::Label* name, int state, bool boldName) const {
  // The state indexes the array directly, so it must be 0, 1 or 2.
  highlightImage->color = highlight[state];
  name->font = boldName ? bold : normal;
}

}  // namespace vc
