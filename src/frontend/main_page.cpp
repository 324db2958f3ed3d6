/*
 * Runs the landing page: it shows the wallet and the three lockable modes, unlocks them, and sends
 * the player on to a match setup, the league, the store or the toss. Two modes open by matches
 * played and the league by coins; PlainPrefs holds what is unlocked. The quick play entries leave
 * their choice in the static TeamSelectionRequest and then share one path into the over selection.
 * ShowMe refreshes the page but overwrites GC::screenToDisplay, so Start saves the requested
 * screen before calling it and restores it for DirectLink. LiveEnvHandler swaps the backdrop view
 * behind the pages.
 */
#include "frontend/main_page.h"

#include <algorithm>
#include <cmath>

#include "frontend/menu_links.h"
#include "frontend/over_selection.h"
#include "frontend/popups.h"
#include "frontend/shell.h"
#include "frontend/team_selection.h"
#include "frontend/toss_page.h"
#include "platform/app/services.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "progression/reward_clock.h"
#include "state/auto_save.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"
#include "state/xml_reader.h"

namespace vc {
namespace {

using GC = GameController;
constexpr const char* kTeamsResource = "PremierLeagueMatches/PremierLeagueMatches";
constexpr int kMultiplayerCoins = 500;
constexpr const char* kShortOfCoins = "You Dont have sufficient coins Right now.";

// The lock glides onto its target over 0.4 s; then the mode is unlocked for good.
Routine UnlockWithAnimation(MainPage* page, ui::RectTransform* lock, ui::RectTransform* target,
                            std::function<void()> done) {
  // The arguments are taken by value because the routine resumes on later frames, when StartUnlock
  // has returned and its local callback is gone.
  page->isAnimating = true;
  Vec2 from = lock->anchoredPosition();
  float elapsed = 0;
  while (elapsed < 0.4f) {
    elapsed += Time::deltaTime();
    // The last frame can overshoot 0.4 s; the clamp stops the lock on its target, as 0.41 s gives
    // t = 1 and not 1.025.
    float t = std::clamp(elapsed / 0.4f, 0.0f, 1.0f);
    lock->SetAnchoredPosition(from + (target->anchoredPosition() - from) * t);
    co_await NextFrame();
  }
  // done hides the lock before it is put back at its starting place, so the jump back is not seen.
  done();
  lock->SetAnchoredPosition(from);
  page->isAnimating = false;
}

Routine LockRotatePingPong(MainPage* page, ui::RectTransform* lock) {
  page->isAnimating = true;
  Quat rest = lock->transform().localRotation();
  float t = 0;
  while (t < 0.3f) {
    t += Time::deltaTime();
    // Swings 15 degrees either way, about 0.25 s a cycle. At 0.3 s the sine is near 0.94, some 14
    // degrees off centre, which is why the rest rotation has to be put back after the loop.
    lock->transform().SetLocalEulerAngles({0, 0, 15 * std::sin(25 * t)});
    co_await NextFrame();
  }
  lock->transform().SetLocalRotation(rest);
  page->isAnimating = false;
}

}  // namespace

// The views come in LiveEnvPanel order, and an entry may be null. While an Instance is set, a
// handler built later does not replace it.
LiveEnvHandler::LiveEnvHandler(std::array<GameObject*, kPanels> menus) {
  for (int i = 0; i < kPanels; ++i) allMenus_[i] = menus[i];
  if (!Instance) Instance = this;
}

void LiveEnvHandler::DisableAllMenus() {
  for (auto& m : allMenus_)
    if (m) m->SetActive(false);
}

// Turning every view off first leaves at most the chosen one active, and with it a single backdrop
// camera.
void LiveEnvHandler::ShowMenu(LiveEnvPanel panel) {
  DisableAllMenus();
  if (GameObject* m = menu(panel)) m->SetActive(true);
}

// In this handler and the next two, false selects the world cup view.
void LiveEnvHandler::CharaSelectionHandler(bool isQuick) {
  ShowMenu(isQuick ? LiveEnvPanel::QuickSelection : LiveEnvPanel::WorldCupSelection);
}
void LiveEnvHandler::SpecialSelectionHandler(bool isSpecialQuick) {
  ShowMenu(isSpecialQuick ? LiveEnvPanel::SpecialQuickSelection : LiveEnvPanel::WorldCupSelection);
}
void LiveEnvHandler::MultiplayerSelectionHandler(bool isMultiplayerQuick) {
  ShowMenu(isMultiplayerQuick ? LiveEnvPanel::MultiplayerQuickSelection : LiveEnvPanel::WorldCupSelection);
}

int MatchesPlayed() { return ProtectedPrefs::GetInt(GC::totalMatchPlayed, 0); }

// With 5 required and 3 played the text is "Play 2 Matches to Unlock".
std::string MatchesToUnlockText(int required, int played, bool special) {
  // Once the count is reached the lock opens at a tap; a count of nothing left would read as a fault.
  if (played >= required) return "Tap to Unlock";
  return std::string(special ? "Play  " : "Play ") + std::to_string(required - played) + " Matches to Unlock";
}

// A missing key reads as 0, which means locked. The exact comparison works because StartUnlock
// stores exactly 1.0f.
bool IsUnlocked(const std::string& key) { return PlainPrefs::GetFloat(key, 0) == 1.0f; }

MainPage::MainPage(GameObject* holder) : holder_(holder) {
  using ui::Widget;
  // Each entry keeps a pointer to its key string, not a copy, so the string must stay in place for
  // as long as the entry is used.
  auto unlockable = [&](std::string* key, const char* play, const char* lock, const char* image, const char* target) {
    return Unlockable{key, Widget<ui::Button>(holder, play), Widget<ui::Button>(holder, lock),
                      Widget<ui::RectTransform>(holder, image), Widget<ui::RectTransform>(holder, target)};
  };
  special_ = unlockable(&SM_UnlockString, "SM_Btn", "SM_UnlockBtn", "SM_Lock", "SM_lockTargetPoint");
  multiplayer_ = unlockable(&MP_UnlockString, "MP_Btn", "MP_UnlockBtn", "MP_Lock", "MP_lockTargetPoint");
  league_ = unlockable(&luagueUnlockString, "leagueBtn", "leagueUnlockBtn", "leagueLock", "lockTargetPoint");
  coins_ = Widget<ui::Label>(holder, "userCoins");
  tickets_ = Widget<ui::Label>(holder, "userTickets");
  smMatches_ = Widget<ui::Label>(holder, "SM_MatchesText");
  mpMatches_ = Widget<ui::Label>(holder, "MP_MatchesText");
  message_ = Widget<ui::Label>(holder, "notEnoughText");
  messagePanel_ = ui::WidgetObject(holder, "NotEnoughhCoin");
  auto bind = [&](const char* name, void (MainPage::*op)()) {
    // op is captured by value because the click comes after the constructor has returned. The
    // listener also holds the page itself, so the page must outlive these buttons' clicks.
    Widget<ui::Button>(holder, name)->onClick.AddListener([this, op] { (this->*op)(); });
  };
  bind("quickPlayBtn", &MainPage::QuickPlay);
  bind("SM_Btn", &MainPage::QuickPlay_Specail);
  bind("MP_Btn", &MainPage::QuickPlay_Multiplayer);
  bind("leagueBtn", &MainPage::OpenPremierLeague);
  bind("SM_UnlockBtn", &MainPage::UnlockSpecialMatch);
  bind("MP_UnlockBtn", &MainPage::Unlock_MP_Match);
  bind("leagueUnlockBtn", &MainPage::UnlockLeague);
  bind("coinRewardBtn", &MainPage::CoinReward);
  bind("ticketRewardBtn", &MainPage::TicketReward);
  bind("storeBtn", &MainPage::OpenStore);
  // Decided once, here: openStore has to be installed before the page is built, or the button
  // starts hidden.
  Widget<ui::Button>(holder, "storeBtn")->gameObject().SetActive(static_cast<bool>(MenuLinks::openStore));
  Widget<ui::Button>(holder, "messageClose")->onClick.AddListener([this] { messagePanel_->SetActive(false); });
  Widget<ui::Button>(holder, "rateBtn")->gameObject().SetActive(!MenuLinkUrl("rateUs").empty());
  bind("rateBtn", &MainPage::RateUs);
}

// The page the menu was entered for ("REPLAY", "NEXT MATCH") opens once the landing page has started.
void MainPage::Start() {
  std::string entered = GC::screenToDisplay;
  MenuLinks::Call(MenuLinks::showSmallBanner);
  ShowMe();
  SavePlayerPrefs::SaveWallet();
  ResetDetails();
  MenuLinks::Call(MenuLinks::showStaticInterstitial);
  GC::screenToDisplay = entered;
  DirectLink();
}

void MainPage::ShowMe() {
  int played = MatchesPlayed();
  // The key is stored only when the glide ends, so for a mode opening just now the
  // HandleUnlockPrefs calls below still show the lock, and the player sees it move.
  if (played >= SM_MatchesRequried && !isAnimating) StartUnlock(special_, -1);
  if (played >= MP_MatchesRequried && !isAnimating) StartUnlock(multiplayer_, -1);
  AsignSpecialMatch();
  ShowProgress();
  HandleUnlockPrefs(league_);
  HandleUnlockPrefs(special_);
  HandleUnlockPrefs(multiplayer_);
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->HandleLiveMenu();
  // Pages opened from here may install their own back handler, as OpenStore does; this line gives
  // the back key to the quit popup again.
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = [this] { OpenQuitGamePopup(); };
  if (OverSelection* overs = OverSelection::instance()) overs->HideMe();
  if (TeamSelection* teams = TeamSelection::instance()) teams->HideMe();
  messagePanel_->SetActive(false);
  GC::pageName = "landingPage";
  GC::screenToDisplay = "landingPage";
  ResetDetails();
  holder_->SetActive(true);
  // A calendar day or the daily reward may be due.
  if (UnbiasedTime::Instance) UnbiasedTime::Instance->StartDayRewards();
}

void MainPage::ShowProgress() {
  int played = MatchesPlayed();
  smMatches_->text = MatchesToUnlockText(SM_MatchesRequried, played, true);
  mpMatches_->text = MatchesToUnlockText(MP_MatchesRequried, played, false);
}

void MainPage::Hideme() { holder_->SetActive(false); }

void MainPage::ResetDetails() {
  tickets_->text = std::to_string(ProtectedPrefs::GetInt(GC::TicketsKey));
  coins_->text = std::to_string(ProtectedPrefs::GetInt(GC::CoinsKey));
}

// Shows either the play button or the lock with its image, never both, judged by the stored key
// alone.
void MainPage::HandleUnlockPrefs(const Unlockable& u) {
  bool open = IsUnlocked(*u.key);
  u.play->gameObject().SetActive(open);
  u.lock->gameObject().SetActive(!open);
  u.lockImage->gameObject().SetActive(!open);
}

// A price of -1 means no charge. The key is stored and the coins are taken in done, when the glide
// ends, so an animation that never finishes neither unlocks nor charges. The lambda captures a
// copy of u and does not depend on the caller's reference.
void MainPage::StartUnlock(const Unlockable& u, int price) {
  auto done = [this, u, price] {
    PlainPrefs::SetFloat(*u.key, 1.0f);
    if (price != -1) {
      // The first argument is the change to the balance, negative here and +100 in GiveCoinReward.
      SavePlayerPrefs::SaveUserCoins(-price, price, 0);
      ResetDetails();
    }
    u.play->gameObject().SetActive(true);
    u.lock->gameObject().SetActive(false);
    u.lockImage->gameObject().SetActive(false);
  };
  StartRoutine(UnlockWithAnimation(this, u.lockImage, u.target, done));
}

// A shake started during a glide would clear isAnimating before the glide is over, so it is
// skipped while a lock is moving.
void MainPage::Shake(ui::RectTransform* lock) {
  if (!isAnimating) StartRoutine(LockRotatePingPong(this, lock));
}

void MainPage::ShowMessage(const std::string& text) {
  message_->text = text;
  messagePanel_->SetActive(true);
}

// Once the match count is reached, a tap on the lock opens the mode free of charge. Before that it
// shakes the lock and tells how many matches are missing. Unlock_MP_Match works the same way.
void MainPage::UnlockSpecialMatch() {
  int played = MatchesPlayed();
  if (played < SM_MatchesRequried) {
    Shake(special_.lockImage);
    return ShowMessage("You need to " + std::to_string(SM_MatchesRequried - played) + " more Matches");
  }
  if (!isAnimating) StartUnlock(special_, -1);
}

void MainPage::Unlock_MP_Match() {
  int played = MatchesPlayed();
  if (played < MP_MatchesRequried) {
    Shake(multiplayer_.lockImage);
    return ShowMessage("You need to " + std::to_string(MP_MatchesRequried - played) + " more Matches");
  }
  if (!isAnimating) StartUnlock(multiplayer_, -1);
}

void MainPage::UnlockLeague() {
  // A balance equal to the price is enough. It is checked at the tap, while the coins are taken
  // about 0.4 s later, at the end of the glide.
  if (ProtectedPrefs::GetInt(GC::CoinsKey) < LeagueUnlockPrice) {
    Shake(league_.lockImage);
    return ShowMessage(kShortOfCoins);
  }
  if (!isAnimating) StartUnlock(league_, LeagueUnlockPrice);
}

// Draws the two teams for the standard and the multiplayer quick match; the special match uses
// fixed codes of its own. ShowMe calls this, so the pair can change whenever the landing page is
// shown.
void MainPage::AsignSpecialMatch() {
  FlagHolder* fh = FlagHolder::instance();
  // With a single flag the redraw loop below could never end. With fewer than two, the earlier
  // pair is kept.
  if (!fh || fh->flags.size() < 2) return;
  Rng& rng = Engine::current().decorRandom();
  int n = static_cast<int>(fh->flags.size());
  int a = rng.Range(0, n), b = a;
  while (b == a) b = rng.Range(0, n);
  team_A_Name = fh->flags[a];
  team_B_Name = fh->flags[b];
}

// Each quick play entry writes both flags, true or false, because the request is static and would
// otherwise carry the previous choice over.
void MainPage::QuickPlay() {
  TeamSelectionRequest::isSpecialEvent = false;
  TeamSelectionRequest::isMultiplayer = false;
  TeamSelectionRequest::TeamsIndex = {team_A_Name, team_B_Name};
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->CharaSelectionHandler(true);
  HandleQuickTypeMatches(QuickPlayVariant::standard);
}

void MainPage::QuickPlay_Specail() {
  TeamSelectionRequest::isSpecialEvent = true;
  TeamSelectionRequest::isMultiplayer = false;
  TeamSelectionRequest::TeamsIndex = {"AU", "KC"};
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->SpecialSelectionHandler(true);
  HandleQuickTypeMatches(QuickPlayVariant::special);
}

void MainPage::QuickPlay_Multiplayer() {
  // This is only a check of the balance: 499 coins are refused, 500 pass, and none are taken here.
  // Refusing first leaves the request and the backdrop as they were.
  if (ProtectedPrefs::GetInt(GC::CoinsKey) < kMultiplayerCoins) return ShowMessage(kShortOfCoins);
  TeamSelectionRequest::isSpecialEvent = false;
  TeamSelectionRequest::isMultiplayer = true;
  TeamSelectionRequest::TeamsIndex = {team_A_Name, team_B_Name};
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->MultiplayerSelectionHandler(true);
  HandleQuickTypeMatches(QuickPlayVariant::multiplayer);
}

// All three quick entries run as PlayMode::QuickPlay; what sets them apart travels in
// TeamSelectionRequest.
void MainPage::HandleQuickTypeMatches(QuickPlayVariant) {
  GC::matchType = "oneday";
  GC::PlayModeSelected = PlayMode::QuickPlay;
  // The saved match is dropped before the overs are chosen, so backing out of the over selection
  // does not bring it back. OpenPremierLeague reads the same save.
  AutoSave::DeleteFile();
  if (GUIDelta* teams = GUIDelta::instance()) teams->GetWorldCupTeams(kTeamsResource);
  if (OverSelection* overs = OverSelection::instance()) overs->ShowMe();
  Hideme();
}

void MainPage::OpenPremierLeague() {
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->ShowMenu(LiveEnvPanel::WorldCupSelection);
  GC::matchType = "oneday";
  GC::PlayModeSelected = PlayMode::PremierLeague;
  if (GUIDelta* teams = GUIDelta::instance()) teams->GetPremierLeagueTeams(kTeamsResource);
  // Any one of the three marks a league in progress: either stored key, or a match save that is
  // not empty. The check for a selected team is then skipped, and the tournament stage alone picks
  // the page, above 0 being the play-offs.
  bool going = ProtectedPrefs::HasKey("PremierLeague") || ProtectedPrefs::HasKey("PremierLeaguePlayOff") ||
               !AutoSave::ReadFile().empty();
  MenuLinks::Call(MenuLinks::loadLeagueSeason);
  if (going) {
    Log::Info("League is going on");
    if (GC::PremierLeagueTournamentStage > 0) {
      Log::Info("Premier League Stage: PLAY OFF");
      return MenuLinks::Call(MenuLinks::openPlayOffPage);
    }
    Log::Info("Premier League Stage: LEAGUE MATCHES");
    return MenuLinks::Call(MenuLinks::openLeaguePage);
  }
  Hideme();
  if (ProtectedPrefs::GetInt("PremierLeagueTeamsSelected", 0) != 0) {
    Log::Info("Team is already Selected");
    return MenuLinks::Call(MenuLinks::openLeaguePage);
  }
  Log::Info("Team Not Selected");
  if (OverSelection* overs = OverSelection::instance()) overs->ShowMe();
}

void MainPage::OpenStore() {
  // Going back runs ShowMe, which makes this page visible again and replaces this handler with the
  // quit popup.
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = [this] { ShowMe(); };
  GC::pageName = "store";
  MenuLinks::Call(MenuLinks::openStore);
  Hideme();
}

// The coins are saved before ResetDetails, which reads the label numbers from the stored
// preferences. GiveTicketReward keeps the same order.
void MainPage::GiveCoinReward() {
  Log::Info("100 Coins");
  SavePlayerPrefs::SaveUserCoins(100, 0, 0);
  ResetDetails();
  ShowMessage("You Have Recived 100 Coins");
}

void MainPage::GiveTicketReward() {
  Log::Info("2 Tickets");
  SavePlayerPrefs::SaveUserTickets(2, 0, 0);
  ResetDetails();
  ShowMessage("You Have Recived 2 Tickets");
}

void MainPage::CoinReward() {
  GiveCoinReward();
  MenuLinks::Call(MenuLinks::showRewarded);
}

void MainPage::TicketReward() {
  GiveTicketReward();
  MenuLinks::Call(MenuLinks::showRewarded);
}

void MainPage::RateUs() { App::OpenUrl(MenuLinkUrl("rateUs")); }

void MainPage::OpenNoInternetPopup() {
  GC::PopupName = "noInternet";
  if (Popups* popup = Popups::instance()) popup->ShowMe();
}

void MainPage::CloseNoInternetPopup() {
  if (Popups* popup = Popups::instance()) popup->HideMe();
}

void MainPage::GameExit() { App::Quit(); }

void MainPage::CloseExitPopup() {
  if (Popups* popup = Popups::instance()) popup->HideMe();
  GC::pageName = "landingPage";
}

void MainPage::CloseInsufficientPopup() {
  if (Popups* popup = Popups::instance()) popup->HideMe();
  GC::pageName = "store";
}

void MainPage::GoToStorePage() {
  if (OverSelection* overs = OverSelection::instance()) overs->HideMe();
  if (insuffStatus == "tickets") {
    MenuLinks::Call(MenuLinks::storeTicketsTab);
    return Hideme();
  }
  if (Popups* popup = Popups::instance()) popup->HideMe();
  MenuLinks::Call(MenuLinks::storeCoinsTab);
}

// Start has already shown the landing page, so a screen name with no branch here simply leaves it
// up. "CTLevels" and "SOLevels" do so too and only select the play mode.
void MainPage::DirectLink() {
  if (NavigationBack* back = NavigationBack::instance()) back->disableDeviceBack = false;
  const std::string& screen = GC::screenToDisplay;
  if (screen == "landingPage") return ShowMe();
  if (screen == "quickPlay") return QuickPlay();
  if (screen == "PremierLeague") return MenuLinks::Call(MenuLinks::openLeaguePage);
  if (screen == "PremierLeaguefixtures") return MenuLinks::Call(MenuLinks::openPlayOffPage);
  if (screen == "TossPage") {
    // The time scale is global, so a value left from earlier would also apply to the toss page.
    Time::SetTimeScale(1);
    Hideme();
    if (TossPage* toss = TossPage::instance()) toss->showMeDelay();
    return;
  }
  if (screen == "CTLevels") GC::PlayModeSelected = PlayMode::SuperChase;
  if (screen == "SOLevels") GC::PlayModeSelected = PlayMode::SuperOver;
}

}  // namespace vc
