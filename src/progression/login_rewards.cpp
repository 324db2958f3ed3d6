#include "progression/login_rewards.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/reward_clock.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

constexpr const char* kRemainingDaysKey = "remainingDays";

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
  if (ProtectedPrefs::HasKey(kRemainingDaysKey) && !ProtectedPrefs::HasKey("Bonus7daysynced"))
    ProtectedPrefs::SetInt("Bonus7daysynced", 0);
}

int SevenDaysRewards::GetRemaingingDays() {
  if (ProtectedPrefs::HasKey(kRemainingDaysKey))
    remainingDays = ProtectedPrefs::GetInt(kRemainingDaysKey);
  else
    ProtectedPrefs::SetInt(kRemainingDaysKey, remainingDays);
  return remainingDays;
}

bool SevenDaysRewards::IsAvailable() const {
  return !ProtectedPrefs::HasKey(kRemainingDaysKey) || ProtectedPrefs::GetInt(kRemainingDaysKey) > 0;
}

void SevenDaysRewards::ShowMe() {
  claimed = false;
  GameController::pageName = "7days";
  Show(holder, true);
  showMe = false;
}

void SevenDaysRewards::HideMe() {
  Show(holder, false);
  showMe = false;
}

bool SevenDaysRewards::isOpen() const { return holder && holder->activeSelf(); }

void SevenDaysRewards::Claim7DayReward() {
  GameController::pageName = "landingPage";
  int coins = DayCoins(TodayIndex()) * (doubleRewards ? 2 : 1);
  doubleRewards = false;
  SavePlayerPrefs::SaveUserCoins(coins, 0, coins);
  ProtectedPrefs::SetInt(kRemainingDaysKey, --remainingDays);
  UnbiasedTime* clock = UnbiasedTime::Instance;
  if (remainingDays <= 0 && clock) {
    clock->firstTime = true;
    clock->StartDayRewards();
  } else {
    setTimer();
  }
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
  GameController::pageName = "daily";
  Show(holder, true);
  claimed = false;
  showMe = false;
}

void DailyRewards::HideMe() { Show(holder, false); }

bool DailyRewards::isOpen() const { return holder && holder->activeSelf(); }

void DailyRewards::ClaimDailyReward() {
  claimed = true;
  SavePlayerPrefs::SaveUserCoins(claimAmount, 0, claimAmount);
  if (UnbiasedTime::Instance) UnbiasedTime::Instance->SetDailyRewardsTimer();
  HideMe();
}

}  // namespace vc
