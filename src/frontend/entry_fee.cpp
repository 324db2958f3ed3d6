/*
 * Looks up what a match costs in tickets and shows it in a confirmation popup. A fee is found by
 * joining the play mode's number and its stored overs index into the key of a fixed table. The
 * popup prints the result, and its buttons hand the decision to the playing eleven. The paid flags
 * are stored integers that this code sets and reads but does not clear.
 */
#include "frontend/entry_fee.h"

#include "frontend/playing_xi.h"
#include "frontend/shell.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// Indexed by ModeNumber without a range check, so the order must follow the mode numbers 0 to 7.
const char* const kOversKeys[] = {"QPOvers", "T20Overs", "PremierLeagueOvers", "WCOvers", "SC", "SO", "MP", "TMOvers"};
// Only the first four modes keep a paid flag.
const char* const kPaidKeys[] = {"QPPaid", "T20Paid", "PremierLeaguePaid", "WCPaid"};

}  // namespace

void PaymentDetails::InitPaymentValues() {
  PaymentAmount = {{"00", 1},  {"01", 2},  {"02", 5},  {"12", 20},  {"13", 40}, {"20", 20},
                   {"22", 20}, {"23", 40}, {"24", 60}, {"33", 40},  {"34", 60}, {"35", 100},
                   {"70", 0},  {"76", 30}, {"77", 60}, {"78", 120}, {"79", 150}};
}

std::string PaymentProcess::Key() { return Key(GC::PlayModeSelected); }

// With mode number 3 and WCOvers stored as 5 the key is "35", which the table prices at 100
// tickets. An unset index counts as 0.
std::string PaymentProcess::Key(PlayMode mode) {
  int n = ModeNumber(mode);
  return std::to_string(n) + std::to_string(ProtectedPrefs::GetInt(kOversKeys[n], 0));
}

int PaymentProcess::GenerateAmount() { return FeeFor(GC::PlayModeSelected); }

int PaymentProcess::FeeFor(PlayMode mode) {
  PaymentDetails::InitPaymentValues();
  auto it = PaymentDetails::PaymentAmount.find(Key(mode));
  return it == PaymentDetails::PaymentAmount.end() ? 0 : it->second;
}

bool PaymentProcess::FeePaid(PlayMode mode) {
  // The test on n also keeps the index inside kPaidKeys: a mode numbered 4 or more is never
  // reported paid, and MarkPaid ignores it.
  int n = ModeNumber(mode);
  return n <= 3 && ProtectedPrefs::GetInt(kPaidKeys[n], 0) == 1;
}

void PaymentProcess::MarkPaid(PlayMode mode) {
  int n = ModeNumber(mode);
  if (n <= 3) ProtectedPrefs::SetInt(kPaidKeys[n], 1);
}

EntryFeeConfirmation::EntryFeeConfirmation(GameObject* holder) : holder_(holder) {
  subText_ = ui::Widget<ui::Label>(holder, "subText");
  modeDetails_ = ui::Widget<ui::Label>(holder, "modeDetails");
  matchFees_ = ui::Widget<ui::Label>(holder, "matchFees");
  // The playing eleven is looked up at the click, so the popup can be built before it exists.
  ui::Widget<ui::Button>(holder, "feeConfirm")->onClick.AddListener([] {
    if (PlayingXI* eleven = PlayingXI::instance()) eleven->Continue();
  });
  ui::Widget<ui::Button>(holder, "feeClose")->onClick.AddListener([] {
    if (PlayingXI* eleven = PlayingXI::instance()) eleven->CloseEntryFeePopup();
  });
}

void EntryFeeConfirmation::ShowMe() {
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = [this] { HideMe(); };
  GC::pageName = "EFPopup";
  holder_->SetActive(true);
  if (ModeNumber(GC::PlayModeSelected) < 4) {
    GC::InitializeOvers();
    // The league reads its index from the same stored preference that its fee key uses.
    int index = GC::PlayModeSelected == PlayMode::PremierLeague ? ProtectedPrefs::GetInt("PremierLeagueOvers", 0)
                                                                : GC::oversSelectedIndex;
    modeDetails_->text = std::to_string(GC::Overs[index]) + " OVERS MATCH";
    ticketAmount_ = std::to_string(PaymentProcess::GenerateAmount());
  } else {
    modeDetails_->text = "SUPER OVER CHALLENGE";
    ticketAmount_ = "1";
  }
  if (GC::PlayModeSelected == PlayMode::PremierLeague) subText_->text = "VELMORAN T20 CUP";
  matchFees_->text = ticketAmount_;
}

void EntryFeeConfirmation::HideMe() {
  holder_->SetActive(false);
  if (PlayingXI* eleven = PlayingXI::instance()) eleven->ShowMe();
}

}  // namespace vc
