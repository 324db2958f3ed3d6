/*
 * Works out the target from the side that has just batted, shows it to the player, and on continue
 * moves the match to its second innings. Hide(false) refreshes the texts through UpdateTarget, and
 * Continue closes the panel before it hands over to the rules.
 */
#include "rules/hud/target_screen.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/hud_widgets.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

}  // namespace

TargetScreen::TargetScreen(GameObject* root) : root_(root), holder_(ui::WidgetObject(root, "holder")) {
  LogoFlag_ = ui::Widget<ui::Image>(root, "LogoFlag");
  TargetTxt_ = ui::Widget<ui::Label>(root, "TargetTxt");
  TeamNameTxt_ = ui::Widget<ui::Label>(root, "TeamNameTxt");
  ui::Widget<ui::Button>(root, "continueBtn")->onClick.AddListener([this] { Continue(); });
  holder_->SetActive(false);
}

bool TargetScreen::shown() const { return holder_->activeSelf(); }

void TargetScreen::UpdateTarget() {
  const TeamInfo& first = GC::TeamList[GC::BattingTeamIndex];
  // BattingTeamIndex must still name the side that batted first. A score of 150 sets 151, one run
  // more than a tie.
  if (GC::PlayModeSelected != PlayMode::TestMatch) GC::TargetToChase = first.currentMatchScores + 1;
  const std::string target = IntText(GC::TargetToChase);
  // If the opponent has just batted, the user chases and gets the longer wording with the overs;
  // otherwise the opponent's flag and name appear.
  const bool userChases = GC::BattingTeamIndex == GC::opponentTeamIndex;
  const TeamInfo& chasing = GC::TeamList[userChases ? GC::myTeamIndex : GC::opponentTeamIndex];
  ShowFlag(LogoFlag_, chasing);
  TeamNameTxt_->text = Upper(chasing.teamName);
  if (userChases) {
    int overs = GC::Overs[GC::oversSelectedIndex];
    TargetTxt_->text = "YOU NEED " + target + " RUNS IN " + IntText(overs) + " OVERS";
  } else {
    TargetTxt_->text = "TARGET " + target;
  }
}

void TargetScreen::Hide(bool hide) {
  ScreenRules* rules = HudRules();
  if (!hide) {
    if (rules) rules->RotateStandbyCam(true);
    // Filled in before the holder is switched on, so the panel never appears with an old target.
    UpdateTarget();
    holder_->SetActive(true);
    if (rules) rules->ShowStaticInterstitial();
    return;
  }
  Log::Debug("Banner Hide {}", root_->name());
  holder_->SetActive(false);
  if (rules) rules->RotateStandbyCam(false);
}

void TargetScreen::Continue() {
  GC::isAutoPlayed = false;
  Hide(true);
  // Innings count from 0, so 1 is the second. It is set before ResetVariables, so the rules reset
  // with the new innings already in force.
  GC::currentInnings = 1;
  if (ScreenRules* rules = HudRules()) rules->ResetVariables();
}

}  // namespace vc
