/*
 * Dresses the scene's popup from a constant table and turns its button presses into menu actions.
 * ShowMe looks up GameController::PopupName, writes the texts, passes each button's side to Apply,
 * which binds Run to that side's action, and then has CentreLoneButton place the buttons. The page
 * id is shared state: it is put aside in tempPageName on opening and copied back on closing. The
 * coin-reward notice uses the same slot and also borrows the back key through NavigationBack.
 */
#include "frontend/popups.h"

#include <array>

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "progression/store_screens.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using Show = PopupEntry::Show;
using A = PopupAction;
// The null label leaves the hidden button's caption as it was, and with A::none no listener is
// bound to it.
constexpr PopupEntry::Side kHidden{Show::hidden, nullptr, A::none};
constexpr PopupEntry::Side kOkClose{Show::shown, "OK", A::close};

// clang-format off
constexpr std::array<PopupEntry, 19> kEntries{{
    {"errorPopup", "", nullptr, kHidden, kOkClose},
    {"incompletePopup2", "RESET Tournament", "Restart Tournament? (All progress will be lost)",
     {Show::shown, "YES", A::resetYes}, {Show::shown, "NO", A::resetNo}},
    {"insuffPopup", nullptr, nullptr, {Show::shown, "Get More", A::getMore}, {Show::shown, "CANCEL", A::cancelShortfall}},
    {"noInternet", "NO INTERNET", "Internet Connection needed", kHidden, kOkClose},
    {"incompletePopup1", "INCOMPLETE MATCH", "You have an unfinished game. Continue it?",
     {Show::shown, "YES", A::none}, {Show::shown, "NO,END IT", A::none}},
    {"toss", "REDO TOSS", "Watch a video to redo the toss?", {Show::shown, "YES", A::none}, {Show::shown, "NO", A::none}},
    {"squadWarning", "GO BACK", "You've already bought this! (Match entry fees will be lost.)",
     {Show::unchanged, "YES", A::none}, {Show::shown, "NO", A::none}},
    {"editPopup", "WARNING", "Discard changes?", {Show::shown, "YES", A::none}, {Show::shown, "NO", A::none}},
    {"exitPopup", "EXIT", "Exit Game?", {Show::shown, "YES", A::quitGame}, {Show::shown, "NO", A::closeExit}},
    {"MaxUpgradePopup", "MAX UPGRADE", "Upgrade already maxed.", {Show::shown, "OK", A::none}, kHidden},
    {"insuffPopupGround", nullptr, nullptr, {Show::shown, "Get More", A::none}, {Show::shown, "CANCEL", A::close}},
    {"insuffTicketsGround", nullptr, nullptr, {Show::shown, "Get More", A::none}, {Show::shown, "CANCEL", A::close}},
    {"insuffXP", nullptr, nullptr, {Show::shown, "OK", A::closeToStore}, kHidden},
    {"noVid", "NO VIDEO", "No video available at this time", kHidden, kOkClose},
    {"googlesignin", "GOOGLE SIGNIN", "Please SignIn into your Google Account", kHidden, kOkClose},
    {"FreeRewardsInfo", "REWARDED", "You've won 50 Coins!", kHidden, kOkClose},
    {"FreeTickets", "REWARDED", "You've won 1 Ticket!", kHidden, kOkClose},
    {"FreeTokens", "REWARDED", "You've won 1 Ticket!", kHidden, kOkClose},
    {"InsufficientFreeSpin", nullptr, nullptr, {Show::unchanged, nullptr, A::none}, {Show::unchanged, nullptr, A::none}},
}};
// clang-format on

bool InMenu() {
  Scene* scene = Engine::current().scenes().active();
  return scene && scene->name() == "MainMenu";
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it.
const PopupEntry* FindPopupEntry(std::string_view name) {
  for (const PopupEntry& e : kEntries)
    if (e.name == name) return &e;
  return nullptr;
}

Popups::Popups(GameObject* holder)
    : holder_(holder),
      title_(ui::Widget<ui::Label>(holder, "title")),
      content_(ui::Widget<ui::Label>(holder, "content")),
      buttons_{ui::Widget<ui::Button>(holder, "button1"), ui::Widget<ui::Button>(holder, "button2")} {
  // The places are read here, before CentreLoneButton has moved anything; read later, they could
  // record the centred 0 as a button's home.
  for (int i = 0; i < 2; ++i)
    homeX_[i] = buttons_[i]->gameObject().GetComponent<ui::RectTransform>()->anchoredPosition().x;
}

void Popups::Start() { holder_->SetActive(false); }

void Popups::ShowMe() {
  // Saved before the next line overwrites it, since HideMe restores the page id from here.
  GameController::tempPageName = GameController::pageName;
  GameController::pageName = "popup";
  holder_->SetActive(true);
  // The same two buttons serve all the entries, so without this a press would also run actions
  // bound by popups shown earlier. Listeners bound from outside through button(i) go as well, so a
  // caller that wants its own must add them after ShowMe.
  for (ui::Button* b : buttons_) b->onClick.RemoveAllListeners();
  // With a name the table does not hold, the texts and the buttons' visibility stay as the last
  // popup left them, and the buttons have no listeners.
  if (const PopupEntry* e = FindPopupEntry(GameController::PopupName)) {
    if (e->title) title_->text = e->title;
    // For "errorPopup" the content is null, so the message ErrorPopup::showMe wrote into the label
    // just before the call survives.
    if (e->content) content_->text = e->content;
    Apply(e->first, 0);
    Apply(e->second, 1);
  }
  // Has to follow both Apply calls, because it reads which buttons they left active.
  CentreLoneButton();
  if (InMenu())
    if (MainPage* page = MainPage::instance()) page->ResetDetails();
}

void Popups::Apply(const PopupEntry::Side& side, int index) {
  ui::Button* b = buttons_[index];
  if (side.show != Show::unchanged) b->gameObject().SetActive(side.show == Show::shown);
  if (side.label)
    if (ui::Label* label = b->label()) label->text = side.label;
  // The action is copied into the listener, which therefore does not depend on the side reference
  // after this call returns.
  if (side.action != A::none) b->onClick.AddListener([this, action = side.action] { Run(action); });
}

// A popup with one answer shows it in the middle; two sit where the layout puts them.
void Popups::CentreLoneButton() {
  // For example "noInternet" shows button2 alone, so x becomes 0; "exitPopup" shows both, so each
  // button returns to its homeX_. The height p.y is kept in either case.
  bool both = buttons_[0]->gameObject().activeSelf() && buttons_[1]->gameObject().activeSelf();
  for (int i = 0; i < 2; ++i) {
    auto* rect = buttons_[i]->gameObject().GetComponent<ui::RectTransform>();
    Vec2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({both ? homeX_[i] : 0, p.y});
  }
}

void Popups::HideMe() {
  GameController::pageName = GameController::tempPageName;
  holder_->SetActive(false);
}

void Popups::Setholderactive() { holder_->SetActive(true); }

void Popups::ShowCoinRewardPopup(int) {
  GameController::tempPageName = GameController::pageName;
  // With no page id, NavigationBack::Back matches none of its named pages and falls through to
  // deviceBack, which is where the notice's close handler is put below.
  GameController::pageName.clear();
  if (FreeRewards::count != 0) return;
  if (NavigationBack* back = NavigationBack::instance()) back->CoverBack([this] { HideCoinRewardPopup(); });
}

void Popups::HideCoinRewardPopup() {
  FreeRewards::count = 0;
  GameController::pageName = GameController::tempPageName;
  if (NavigationBack* back = NavigationBack::instance()) back->RestoreBack();
}

// Unlike HideCoinRewardPopup, this leaves FreeRewards::count as it is.
void Popups::HideCoinRewardPopupDeviceback() {
  GameController::pageName = GameController::tempPageName;
  if (NavigationBack* back = NavigationBack::instance()) back->RestoreBack();
  GameController::pageName = "store";
}

void Popups::Run(PopupAction action) {
  // Null outside the menu scene, and also in it when no MainPage lives; the cases below then take
  // the route that does without the main page.
  MainPage* page = InMenu() ? MainPage::instance() : nullptr;
  switch (action) {
    case A::none: return;
    case A::close: return HideMe();
    case A::quitGame: return App::Quit();
    case A::closeExit:
      // Closing first means the saved page id is already back when CloseExitPopup runs.
      HideMe();
      if (page) page->CloseExitPopup();
      return;
    case A::getMore:
      if (NavigationBack* back = NavigationBack::instance()) back->RestoreBack();
      if (page) return page->GoToStorePage();
      MenuLinks::Call(MenuLinks::storeCoinsTab);
      HideMe();
      // Written after HideMe, which would otherwise put the saved page id back over "store". The
      // closeToStore case keeps the same order.
      GameController::pageName = "store";
      return;
    case A::cancelShortfall:
      if (page) return page->CloseInsufficientPopup();
      return HideMe();
    case A::resetYes: return MenuLinks::Call(MenuLinks::resetTournamentYes);
    case A::resetNo: return MenuLinks::Call(MenuLinks::resetTournamentNo);
    case A::closeToStore:
      HideMe();
      GameController::pageName = "store";
      return;
  }
}

}  // namespace vc
