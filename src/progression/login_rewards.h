#pragma once
// The rewards outside matches: the seven-day login calendar, the daily coins that follow it, and the
// coins or tickets paid for watching a video. These are the menu scene's popups; the screens bind a
// `holder` (the popup's root, shown while open) and their buttons. When a day falls due is the reward
// clock's decision (reward_clock.h).

#include <array>
#include <string>

#include "platform/core/singleton.h"

namespace vc {

namespace ui {
class Label;
}

// What a watched video pays.
enum class FreeRewardKind { coins = 1, twoTickets = 3 };

// Pays a watched video: two tickets, or `coins` coins; neither is counted as earned.
void PayFreeReward(FreeRewardKind kind, int coins);

class SevenDaysRewards : public GenericSingleton<SevenDaysRewards> {
 public:
  static constexpr int kDays = 7;
  // 1000 coins on day 0, 500 more each day after (0..6).
  static int DayCoins(int day) { return 1000 + 500 * day; }

  // The stored "remainingDays", which becomes the field; when missing the field is stored as it stands.
  int GetRemaingingDays();
  // Days are left, or the count was never stored.
  bool IsAvailable() const;
  void SetRemainingDays(int value) { remainingDays = value; }
  int TodayIndex() const { return kDays - remainingDays; }

  void ShowMe();
  void HideMe();
  // Pays today (twice when doubleRewards is set), removes the day and arms the next one; after the last
  // day the reward clock starts the daily reward.
  void Claim7DayReward();
  void CloseButtonClicked() { Claim7DayReward(); }
  void DoubleMyRewards();
  // The next calendar day is due one day from now.
  void setTimer();
  bool isOpen() const;
  // The tiles: days before today claimed, today marked, the rest as they come.
  void LoadPanels();

  // One day's tile: its three looks and its amount.
  struct SevenDaysRewardInfo {
    GameObject *normal = nullptr, *deactivated = nullptr, *today = nullptr;
    ui::Label* amount = nullptr;
  };
  std::array<SevenDaysRewardInfo, kDays> packages{};
  int remainingDays = kDays;
  bool claimed = false;
  bool showMe = false;
  bool doubleRewards = false;
  GameObject* holder = nullptr;  // owned by the scene; may be absent

 protected:
  void Start() override;
};

class DailyRewards : public GenericSingleton<DailyRewards> {
 public:
  void ShowMe();
  void HideMe();
  // Pays claimAmount coins and makes the next one due a day from now.
  void ClaimDailyReward();
  // The next daily reward falls due a day from now.
  void SetTimer();
  bool isOpen() const;

  int claimAmount = 250;
  bool claimed = false;
  bool showMe = false;
  GameObject* holder = nullptr;
};

}  // namespace vc
