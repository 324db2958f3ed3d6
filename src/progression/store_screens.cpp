/*
 * Runs the store page, the ticket shortfall popup and the rewarded-video payout, all built and
 * wired by BuildStoreScreens. Purchases and payouts change the protected store first; the wallet
 * in GameController, the labels and the landing page are then refreshed from it. Actions that need
 * a connection go through StoreOnline, which opens the no-internet popup itself when it returns
 * false. Screens find each other through instance() and tolerate a missing one.
 */
#include "progression/store_screens.h"

#include "progression/league_screens.h"

#include <string>

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/popups.h"
#include "frontend/shell.h"
#include "platform/app/services.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "progression/league_page_rows.h"
#include "progression/league_screens.h"
#include "progression/ticket_store.h"
#include "services/ads_manager.h"
#include "services/game_services.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;
using ui::WidgetObject;

const Vec4 kSelectedTab{34 / 255.0f, 224 / 255.0f, 180 / 255.0f, 1};   // the theme's accent
const Vec4 kUnselectedTab{30 / 255.0f, 56 / 255.0f, 104 / 255.0f, 1};  // the theme's navyLight
const Vec4 kSelectedLabel{10 / 255.0f, 22 / 255.0f, 48 / 255.0f, 1};
const Vec4 kUnselectedLabel{242 / 255.0f, 246 / 255.0f, 252 / 255.0f, 1};

void Bind(GameObject* root, const std::string& name, std::function<void()> action) {
  Widget<ui::Button>(root, name)->onClick.AddListener(std::move(action));
}

// The name is set before ShowMe, so it is in place while the popup opens; it is stored even when
// no popup exists.
void OpenPopup(const char* name) {
  GC::PopupName = name;
  if (Popups* popup = Popups::instance()) popup->ShowMe();
}

void RefreshLanding() {
  Scene* scene = Engine::current().scenes().active();
  if (scene && scene->name() == "MainMenu")
    if (MainPage* landing = MainPage::instance()) landing->ResetDetails();
}

// The wallet in memory follows the store after a payment.
void ReloadWallet() {
  GC::Coins = ProtectedPrefs::GetInt(GC::CoinsKey);
  GC::tickets = ProtectedPrefs::GetInt(GC::TicketsKey);
}

// `paid` may come after the scene has changed; the callers guard their objects with a Ref.
void RequestVideo(std::function<void()> paid) {
  // An installed rewardedVideo hook takes precedence over the ad manager. With neither, the
  // request is logged and paid is never called, so nothing is granted.
  if (Store::rewardedVideo) return Store::rewardedVideo(std::move(paid));
  if (AdsManager::Instance) return AdsManager::Instance->ShowRewarded(std::move(paid));
  Log::Warn("store: no ad manager for the video");
}

void WithStore(const std::function<void(Store&)>& action) {
  if (Store* store = Store::instance()) action(*store);
}

}  // namespace

// Store::online, when set, replaces the platform's reachability check. Callers only need to return
// on false, since the player has already been told.
bool StoreOnline() {
  if (Store::online ? Store::online() : App::IsReachable()) return true;
  OpenPopup("noInternet");
  return false;
}

// ---------------------------------------------------------------------------------------------- store

Store::Store(GameObject* root)
    : holder_(WidgetObject(root, "storeHolder")),
      coinContent_(WidgetObject(root, "Coin_Content")),
      ticketContent_(WidgetObject(root, "Ticket_Content")),
      coinsTab_(Widget<ui::Button>(root, "CoinsTabButton")),
      ticketsTab_(Widget<ui::Button>(root, "TicketsTabButton")),
      coins_(Widget<ui::Label>(root, "storeCoins")),
      tickets_(Widget<ui::Label>(root, "storeTickets")) {
  // CoinsPrice sets the count and TicketsPack is read with the same index, so both tables and the
  // layout's numbered widgets must cover the same packs. The index is captured by value because
  // the click comes after the loop has ended.
  for (int i = 0; i < static_cast<int>(TicketStore::CoinsPrice.size()); ++i) {
    std::string n = std::to_string(i);
    Widget<ui::Label>(root, "packTickets" + n)->text = std::to_string(TicketStore::TicketsPack[i]);
    Widget<ui::Label>(root, "packPrice" + n)->text = std::to_string(TicketStore::CoinsPrice[i]);
    Bind(root, "buyPack" + n, [this, i] { OpenConfirmationPopupTicket(i); });
  }
  Bind(root, "coinVideoBtn", [this] { FreeRewards(static_cast<int>(FreeRewardKind::coins)); });
  Bind(root, "ticketVideoBtn", [this] { FreeRewards(static_cast<int>(FreeRewardKind::twoTickets)); });
  Bind(root, "CoinsTabButton", [this] { CoinButtonClicked(); });
  Bind(root, "TicketsTabButton", [this] { TicketButtonClicked(); });
  Bind(root, "storeBackBtn", [this] { BackButtonClicked(); });
}

void Store::Start() { holder_->SetActive(false); }

bool Store::isOpen() const { return holder_->activeSelf(); }

// The store always opens on its coins; offline, the no-internet panel over its body says why it is idle.
void Store::ShowMe() {
  if (Popups* popup = Popups::instance())
    if (popup->holder()->activeSelf()) popup->HideMe();
  // Sent here from the league's fixtures for tickets, the store takes the page's place; its back key brings
  // the page back.
  if (LeaguePage* league = LeaguePage::instance(); league && league->shown()) league->HideMe();
  GC::pageName = "store";
  RefreshLanding();
  ResetDetails();
  holder_->SetActive(true);
  Select(StoreTab::coins);
}

void Store::HideMe() {
  holder_->SetActive(false);
  if (MainPage* landing = MainPage::instance()) landing->ShowMe();
}

void Store::BackButtonClicked() {
  NavigationBack* nav = NavigationBack::instance();
  // The handler is copied before HideMe, which may show the landing page, so a handler installed
  // by that page does not replace the one meant for this key press.
  NavigationBack::DeviceBack back = nav ? nav->deviceBack : nullptr;
  HideMe();
  // The page id goes before the handler runs, so that the page it opens keeps its own.
  GC::pageName.clear();
  if (back) back();
}

// Offline the tabs stay as they are behind the no-internet popup.
void Store::OpenTab(StoreTab tab) {
  if (StoreOnline()) Select(tab);
}

// Makes no connection check, so ShowMe can settle on the coins tab even offline; OpenTab is the
// checked way in.
void Store::Select(StoreTab tab) {
  bool coins = tab == StoreTab::coins;
  StyleTab(coinsTab_, coins);
  StyleTab(ticketsTab_, !coins);
  coinContent_->SetActive(coins);
  ticketContent_->SetActive(!coins);
}

// Offline, a closed store still opens, on its coins, and the no-internet popup follows; an open
// store keeps its current tab.
void Store::OpenOn(StoreTab tab) {
  if (!isOpen()) ShowMe();
  OpenTab(tab);
}

void Store::StyleTab(ui::Button* tab, bool selected) {
  if (auto* face = tab->gameObject().GetComponent<ui::Image>()) face->color = selected ? kSelectedTab : kUnselectedTab;
  if (ui::Label* label = tab->label()) label->color = selected ? kSelectedLabel : kUnselectedLabel;
}

// Buys at once if the coins suffice; a popup appears only on failure. TicketIndex changes only
// after a successful purchase.
void Store::OpenConfirmationPopupTicket(int index) {
  if (!StoreOnline()) return;
  if (!TicketStore::BuyTicketsThruCoins(index)) {
    // The current back handler is saved before the popup opens, so that it can be restored when
    // the popup closes.
    if (NavigationBack* nav = NavigationBack::instance()) nav->tempDeviceBack = nav->deviceBack;
    GC::PopupName = "insuffPopup";
    MainPage::insuffStatus = "coins";
    if (Popups* popup = Popups::instance()) {
      popup->ShowMe();
      // The texts are set after ShowMe, so they replace whatever it put there.
      popup->title()->text = "INSUFFICIENT COINS";
      popup->content()->text = "You need more Coins!";
    }
    return;
  }
  TicketIndex = index;
  ReloadWallet();
  ResetDetails();
  if (Popups* popup = Popups::instance())
    if (popup->holder()->activeSelf()) popup->HideMe();
  RefreshLanding();
  // Set last, so that closing the popup or refreshing the landing page cannot leave another page
  // id behind.
  GC::pageName = "store";
}

// The kind is kept in RewardNo and read again when the video pays, not captured by the callback.
// If the store is gone by then, the Ref is empty and nothing is paid.
void Store::FreeRewards(int index) {
  RewardNo = index;
  if (!StoreOnline()) return;
  Log::Debug("Give Reward");
  RequestVideo([self = Ref<Store>(this)] {
    if (self) self->FreeCoins_Reward();
  });
}

void Store::FreeCoins_Reward() {
  PayFreeReward(static_cast<FreeRewardKind>(RewardNo), TicketStore::kVideoCoins);
  ReloadWallet();
  ResetDetails();
  RefreshLanding();
}

// Reads the protected store directly, so the labels do not depend on ReloadWallet having run.
void Store::ResetDetails() {
  coins_->text = std::to_string(ProtectedPrefs::GetInt(GC::CoinsKey));
  tickets_->text = std::to_string(ProtectedPrefs::GetInt(GC::TicketsKey));
}

// ---------------------------------------------------------------------------------------------- shortfall

TemporaryStore::TemporaryStore(GameObject* root)
    : holder_(WidgetObject(root, "shortfallHolder")),
      tickets_(Widget<ui::Label>(root, "RecommendedTicketText")),
      coins_(Widget<ui::Label>(root, "RecommendedCoinText")),
      reason_(Widget<ui::Label>(root, "shortfallText")) {
  Bind(root, "shortfallBuy", [this] { RecommendedPackButtonClicked(); });
  Bind(root, "shortfallStore", [this] { GotoButton(); });
  Bind(root, "shortfallVideo", [this] { WatchVideo(); });
  Bind(root, "shortfallCancel", [this] { CancelButton(); });
}

// packIndex only chooses what is displayed, while the buy button uses the member index set by
// CalculateIndexValue. Pass the value that method returned, or the pack shown and the pack bought
// will differ. An index outside the tables throws from at().
void TemporaryStore::ShowMe(int packIndex) {
  reason_->text = Format("A league match costs {} tickets. Top up with this pack:", LeaguePages::MatchFee());
  tickets_->text = std::to_string(TicketStore::TicketsPack.at(packIndex));
  coins_->text = std::to_string(TicketStore::CoinsPrice.at(packIndex));
  holder_->SetActive(true);
}

void TemporaryStore::HideMe() { holder_->SetActive(false); }

// The other ways out of the popup also come through here, so the back key is restored whichever
// one is taken.
void TemporaryStore::CancelButton() {
  if (NavigationBack* nav = NavigationBack::instance()) nav->RestoreBack();
  HideMe();
}

// The store's back key comes back to the league page, which the popup stood over.
void TemporaryStore::GotoButton() {
  CancelButton();
  if (!StoreOnline()) return;
  if (Store* store = Store::instance()) store->ShowMe();
}

void TemporaryStore::RecommendedPackButtonClicked() {
  // Closing comes first because a failed purchase saves the current back handler, which must by
  // then be the restored one.
  CancelButton();
  if (Store* store = Store::instance()) store->OpenConfirmationPopupTicket(index);
}

// The popup stays open while the video runs; FreeRewards::FreeCoins_Reward closes it when the
// reward is paid.
void TemporaryStore::WatchVideo() {
  if (vc::FreeRewards* video = vc::FreeRewards::instance()) video->ShowMe(static_cast<int>(FreeRewardKind::twoTickets));
}

int TemporaryStore::CalculateIndexValue(int ticketAmountNeeded) {
  index = TicketStore::CalculateIndexValue(ticketAmountNeeded);
  return index;
}

// ---------------------------------------------------------------------------------------------- free reward

void FreeRewards::ShowMe(int kind) {
  RewardNo = kind;
  if (!StoreOnline()) return;
  RequestVideo([self = Ref<FreeRewards>(this)] {
    if (self) self->FreeCoins_Reward();
  });
}

void FreeRewards::FreeCoins_Reward() {
  // The popup closes before the kind is checked, so an unknown kind still dismisses it but pays
  // nothing.
  if (TemporaryStore* shortfall = TemporaryStore::instance()) shortfall->CancelButton();
  auto kind = static_cast<FreeRewardKind>(RewardNo);
  if (kind != FreeRewardKind::coins && kind != FreeRewardKind::twoTickets) return;
  PayFreeReward(kind, kCoins);
  ReloadWallet();
  // The store exists only in scenes that built it, so its labels are refreshed only when it is
  // found.
  if (Store* store = Store::instance()) store->ResetDetails();
  RefreshLanding();
}

// ---------------------------------------------------------------------------------------------- building

void BuildStoreScreens(Scene& scene) {
  // Each component takes its widgets from its own layout root, so the layout has to be loaded
  // first. FreeRewards needs no widgets and shares the shortfall root.
  GameObject* root = ui::UiLayout::Load("ui/store", scene);
  root->AddComponent<Store>(root);
  GameServices::AddNoInternetPanel(WidgetObject(root, "storeBody")->transform());
  GameObject* shortfall = ui::UiLayout::Load("ui/shortfall", scene);
  shortfall->AddComponent<TemporaryStore>(shortfall);
  shortfall->AddComponent<FreeRewards>();
  // The links look the store up, so that a call from another scene finds none rather than a stale one.
  MenuLinks::openStore = [] { WithStore([](Store& s) { s.ShowMe(); }); };
  MenuLinks::storeBack = [] { WithStore([](Store& s) { s.BackButtonClicked(); }); };
  MenuLinks::storeCoinsTab = [] { WithStore([](Store& s) { s.OpenOn(StoreTab::coins); }); };
  MenuLinks::storeTicketsTab = [] { WithStore([](Store& s) { s.OpenOn(StoreTab::tickets); }); };
}

}  // namespace vc
