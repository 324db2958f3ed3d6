/*
 * Copies one player's record into the labels of two independent cards. On both, filling and
 * showing are separate calls: UpdateRecord writes the texts but does not open the card, and Hide
 * or Show switches it without refreshing them. Both look players up through the same range check,
 * and both start hidden.
 */
#include "rules/hud/batsman_cards.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/hud_widgets.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;

// Returns null for a team or player outside the lists. The pointer goes into the live list, so use
// it at once and do not keep it.
const PlayerInfo* Player(int team, int player) {
  if (team < 0 || team >= static_cast<int>(GC::TeamList.size())) return nullptr;
  const auto& list = GC::TeamList[team].PlayerList;
  return player >= 0 && player < static_cast<int>(list.size()) ? &list[player] : nullptr;
}

}  // namespace

BatsmanInfo::BatsmanInfo(GameObject* root) : root_(root), holder_(ui::WidgetObject(root, "outHolder")) {
  LogoFlag_ = Widget<ui::Image>(root, "LogoFlag");
  LogoTxt_ = Widget<ui::Label>(root, "LogoTxt");
  NameTxt_ = Widget<ui::Label>(root, "outNameTxt");
  StatusTxt_ = Widget<ui::Label>(root, "StatusTxt");
  RunsTxt_ = Widget<ui::Label>(root, "RunsTxt");
  BallsTxt_ = Widget<ui::Label>(root, "BallsTxt");
  FoursTxt_ = Widget<ui::Label>(root, "FoursTxt");
  SixesTxt_ = Widget<ui::Label>(root, "SixesTxt");
  StrikeRate_ = Widget<ui::Label>(root, "StrikeRate");
  Hide(true);
}

bool BatsmanInfo::shown() const { return holder_->activeSelf(); }

void BatsmanInfo::UpdateRecord(int team, int player) {
  const PlayerInfo* p = Player(team, player);
  // The second test proves that the batting side's index is valid and its list not empty, since
  // the flag below is read through that index without a check of its own.
  if (!p || !Player(GC::BattingTeamIndex, 0)) return;
  // The card wears the flag of the side now batting, whichever side the figures come from.
  ShowFlag(LogoFlag_, GC::TeamList[GC::BattingTeamIndex]);
  LogoTxt_->text = GC::TeamList[team].teamName;
  NameTxt_->text = Upper(p->PlayerName);
  const BatsmenInfo& b = p->BatsmanList;
  StatusTxt_->text = b.Status;
  RunsTxt_->text = IntText(b.RunsScored);
  BallsTxt_->text = IntText(b.BallsPlayed);
  FoursTxt_->text = IntText(b.Fours);
  SixesTxt_->text = IntText(b.Sixes);
  // The rate is read from the side now batting, as the figures are meant to be its batsman's.
  const PlayerInfo* now = Player(GC::BattingTeamIndex, player);
  // If the batting side has no player at this index, the rate falls back to the figures shown on
  // the card. When team is the batting side, both are the same record.
  const BatsmenInfo& r = now ? now->BatsmanList : b;
  StrikeRate_->text = StrikeRateText(r.RunsScored, r.BallsPlayed);
}

// The argument runs opposite to BatsmanRecord::Show: false opens this card.
void BatsmanInfo::Hide(bool hide) {
  if (hide) Log::Debug("Banner Hide {}", root_->name());
  holder_->SetActive(!hide);
}

BatsmanRecord::BatsmanRecord(GameObject* root) : batsmanRecord_(ui::WidgetObject(root, "batsmanRecord")) {
  Flag_ = Widget<ui::Image>(root, "Flag");
  TeamNameText_ = Widget<ui::Label>(root, "TeamNameText");
  NameTxt_ = Widget<ui::Label>(root, "inNameTxt");
  battingStyleText_ = Widget<ui::Label>(root, "battingStyleText");
  batsmanRecord_->SetActive(false);
}

bool BatsmanRecord::shown() const { return batsmanRecord_->activeSelf(); }

void BatsmanRecord::UpdateRecord(int team, int player) {
  const PlayerInfo* p = Player(team, player);
  if (!p) return;
  const TeamInfo& side = GC::TeamList[team];
  ShowFlag(Flag_, side);
  TeamNameText_->text = side.teamName;
  NameTxt_->text = Upper(p->PlayerName);
  // Only exactly "L" counts as left-handed; an empty or other value reads as right.
  battingStyleText_->text = p->BatsmanList.BattingHand == "L" ? "Left Hand Batsman" : "Right Hand Batsman";
}

void BatsmanRecord::Show(bool show) { batsmanRecord_->SetActive(show); }

}  // namespace vc
