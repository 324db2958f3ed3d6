/*
 * Pays the rewards earned outside matches and arms the next one. Closing the calendar, the back
 * key and doubling all end in Claim7DayReward, which pays, takes a day off and asks UnbiasedTime
 * for the next calendar day or, after the last, for the daily reward. Tiles and payment work from
 * the remainingDays field, so it must be loaded with GetRemaingingDays or set before ShowMe. Both
 * popups take over the back key while open, and each claim gives it back.
 */
#include "progression/login_rewards.h"

#include "frontend/main_page.h"
#include "frontend/shell.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "progression/reward_clock.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

constexpr const char* kRemainingDaysKey = "remainingDays";

// A popup or tile part that was not bound is skipped.
void Show(GameObject* holder, bool on) {
  if (holder) holder->SetActive(on);
}

}  // namespace

void PayFreeReward(FreeRewardKind kind, int coins) {
  Log::Debug("Free Coins Rewarde");
  if (kind == FreeRewardKind::twoTickets) SavePlayerPrefs::SaveUserTickets(2, 0, 0);
  if (kind == FreeRewardKind::coins) SavePlayerPrefs::SaveUserCoins(coins, 0, 0);
}

void SevenDaysRewards::Start() {
  // An existing flag keeps its value; it is only created, as 0, once a day count has been stored.
  if (ProtectedPrefs::HasKey(kRemainingDaysKey) && !ProtectedPrefs::HasKey("Bonus7daysynced"))
    ProtectedPrefs::SetInt("Bonus7daysynced", 0);
}

int SevenDaysRewards::GetRemaingingDays() {
  // Once stored, the count wins over the field; the first call stores the field's value, 7 unless
  // it was set.
  if (ProtectedPrefs::HasKey(kRemainingDaysKey))
    remainingDays = ProtectedPrefs::GetInt(kRemainingDaysKey);
  else
    ProtectedPrefs::SetInt(kRemainingDaysKey, remainingDays);
  return remainingDays;
}

bool SevenDaysRewards::IsAvailable() const {
  return !ProtectedPrefs::HasKey(kRemainingDaysKey) || ProtectedPrefs::GetInt(kRemainingDaysKey) > 0;
}

// The back key claims the day, as the close does; the page's own handler comes back with HideMe.
void SevenDaysRewards::ShowMe() {
  if (NavigationBack* back = NavigationBack::instance()) back->CoverBack([this] { CloseButtonClicked(); });
  LoadPanels();
  // LoadPanels has just cleared the mark on each tile, so this has to follow it. With no days left
  // the index is 7, past the array, and no tile is marked.
  if (TodayIndex() >= 0 && TodayIndex() < kDays) {
    const SevenDaysRewardInfo& today = packages[TodayIndex()];
    if (today.today) today.today->SetActive(true);
  }
  claimed = false;
  GameController::pageName = "7days";
  Show(holder, true);
  showMe = false;
}

void SevenDaysRewards::HideMe() {
  // Asked before the holder is hidden, since isOpen reads the holder; hiding a closed popup leaves
  // the back key alone.
  if (isOpen()) {
    if (NavigationBack* back = NavigationBack::instance()) back->RestoreBack();
  }
  Show(holder, false);
  showMe = false;
}

void SevenDaysRewards::LoadPanels() {
  for (int i = 0; i < kDays; ++i) {
    const SevenDaysRewardInfo& tile = packages[i];
    if (tile.amount) tile.amount->text = std::to_string(DayCoins(i));
    // With 5 days left TodayIndex is 2: tiles 0 and 1 show as claimed, and 2 to 6 as normal.
    bool past = i < TodayIndex();
    Show(tile.deactivated, past);
    Show(tile.normal, !past);
    Show(tile.today, false);
  }
}

bool SevenDaysRewards::isOpen() const { return holder && holder->activeSelf(); }

void SevenDaysRewards::Claim7DayReward() {
  GameController::pageName = "landingPage";
  // Worked out before the day is taken off: 5 days left is index 2, so 2000 coins, or 4000
  // doubled. The flag is then cleared so that the next day pays once.
  int coins = DayCoins(TodayIndex()) * (doubleRewards ? 2 : 1);
  doubleRewards = false;
  SavePlayerPrefs::SaveUserCoins(coins, 0, coins);
  GameController::Coins = ProtectedPrefs::GetInt(GameController::CoinsKey);
  // Field and stored count go down together, and the test below sees the new value.
  ProtectedPrefs::SetInt(kRemainingDaysKey, --remainingDays);
  UnbiasedTime* clock = UnbiasedTime::Instance;
  if (remainingDays <= 0 && clock) {
    clock->firstTime = true;
    clock->StartDayRewards();
  } else {
    setTimer();
  }
  if (MainPage* landing = MainPage::instance()) landing->ResetDetails();
  HideMe();
}

void SevenDaysRewards::DoubleMyRewards() {
  doubleRewards = true;
  Claim7DayReward();
}

void SevenDaysRewards::setTimer() {
  if (UnbiasedTime::Instance) UnbiasedTime::Instance->SetSevenDayTimer();
}

void DailyRewards::ShowMe() {
  if (NavigationBack* back = NavigationBack::instance()) back->CoverBack([this] { ClaimDailyReward(); });
  GameController::pageName = "daily";
  Show(holder, true);
  claimed = false;
  showMe = false;
}

void DailyRewards::HideMe() { Show(holder, false); }

bool DailyRewards::isOpen() const { return holder && holder->activeSelf(); }

void DailyRewards::ClaimDailyReward() {
  // HideMe of this popup only hides it, so the back key taken in ShowMe is given back here.
  if (NavigationBack* back = NavigationBack::instance()) back->RestoreBack();
  claimed = true;
  SavePlayerPrefs::SaveUserCoins(claimAmount, 0, claimAmount);
  GameController::Coins = ProtectedPrefs::GetInt(GameController::CoinsKey);
  if (MainPage* landing = MainPage::instance()) landing->ResetDetails();
  SetTimer();
  HideMe();
}

void DailyRewards::SetTimer() {
  if (UnbiasedTime::Instance) UnbiasedTime::Instance->SetDailyRewardsTimer();
}

}  // namespace vc
