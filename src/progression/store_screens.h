#pragma once
// The menu's store and the popups around it, laid out by ui/store and ui/shortfall: the store's coins and
// tickets tabs with the five ticket packs bought for coins and the two videos (500 coins, 2 tickets); the
// ticket-shortfall popup that recommends a pack when a league match cannot be paid; and the free reward a
// video pays outside the store (100 coins or 2 tickets). Prices and packs are TicketStore's. Offline, every
// exchange stops at the no-internet popup and the wallet is not touched. BuildStoreScreens makes them and
// installs the menu's store links. A missing widget fails at load, naming the file and the name.

#include <array>
#include <functional>

#include "platform/core/singleton.h"
#include "progression/login_rewards.h"

namespace vc {

class Scene;
namespace ui {
class Button;
class Label;
}  // namespace ui

enum class StoreTab { coins, tickets };

class Store : public GenericSingleton<Store> {
 public:
  // Whether the network is there; the desktop's interfaces unless a test sets another.
  static inline std::function<bool()> online;
  // Shows a rewarded video and calls `paid` once it has been seen out; the ad manager's unless a test sets
  // another.
  static inline std::function<void(std::function<void()> paid)> rewardedVideo;

  explicit Store(GameObject* root);

  void ShowMe();
  void HideMe();
  void BackButtonClicked();
  void CoinButtonClicked() { OpenTab(StoreTab::coins); }
  void TicketButtonClicked() { OpenTab(StoreTab::tickets); }
  // Opens the store, when it is not open, on that tab.
  void OpenOn(StoreTab tab);
  // Buys pack `index` (0..4), or says the coins are short.
  void OpenConfirmationPopupTicket(int index);
  // A video for FreeRewardKind `index`; FreeCoins_Reward pays it once it has been seen out.
  void FreeRewards(int index);
  void FreeCoins_Reward();
  // The balance labels from the store.
  void ResetDetails();
  bool isOpen() const;

  int RewardNo = 0;
  int TicketIndex = 0;

 protected:
  void Start() override;

 private:
  void OpenTab(StoreTab tab);
  void Select(StoreTab tab);
  void StyleTab(ui::Button* tab, bool selected);

  Ref<GameObject> holder_;
  GameObject *coinContent_, *ticketContent_;
  ui::Button *coinsTab_, *ticketsTab_;
  ui::Label *coins_, *tickets_;
};

// The popup shown when a league match's tickets are short: the recommended pack, the store, a video.
class TemporaryStore : public GenericSingleton<TemporaryStore> {
 public:
  explicit TemporaryStore(GameObject* root);

  void ShowMe(int packIndex);
  void HideMe();
  void CancelButton();
  void GotoButton();
  void RecommendedPackButtonClicked();
  void WatchVideo();
  // The pack that covers the need: `index` becomes the first whose tickets reach it.
  int CalculateIndexValue(int ticketAmountNeeded);

  int index = 0;

 protected:
  void Start() override { HideMe(); }

 private:
  Ref<GameObject> holder_;
  ui::Label *tickets_, *coins_, *reason_;
};

// The video outside the store: kind 1 pays 100 coins, kind 3 two tickets.
class FreeRewards : public GenericSingleton<FreeRewards> {
 public:
  static constexpr int kCoins = 100;

  void ShowMe(int kind);
  void FreeCoins_Reward();

  int RewardNo = 0;
  static inline int count = 0;  // rewards being counted; a coin notice takes the back key only at 0
};

// True when the network is there; otherwise the no-internet popup opens and false comes back.
bool StoreOnline();

void BuildStoreScreens(Scene& scene);

}  // namespace vc
