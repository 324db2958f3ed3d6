#pragma once
// The menu's landing page: the quick-play variants and the premier league, their unlocks by matches played
// and by coins, the rewarded coin and ticket grants, and the dispatcher that opens the page the result
// screens asked for. The menu's live backdrop is switched from here through LiveEnvHandler.

#include <array>
#include <string>

#include "platform/core/singleton.h"

namespace vc {
namespace ui {
class Button;
class Label;
class RectTransform;
}  // namespace ui

enum class QuickPlayVariant { standard, special, multiplayer };

// The six backdrops of the menu scene; exactly one is shown at a time.
enum class LiveEnvPanel {
  LiveMenu,
  QuickSelection,
  SpecialQuickSelection,
  MultiplayerQuickSelection,
  WorldCupSelection,
  TeamToss
};

class LiveEnvHandler : public Component {
 public:
  static constexpr int kPanels = 6;
  static inline Ref<LiveEnvHandler> Instance;  // the first handler made while none lived

  explicit LiveEnvHandler(std::array<GameObject*, kPanels> menus);

  void ShowMenu(LiveEnvPanel panel);
  void DisableAllMenus();
  void HandleLiveMenu() { ShowMenu(LiveEnvPanel::LiveMenu); }
  void CharaSelectionHandler(bool isQuick);
  void SpecialSelectionHandler(bool isSpecialQuick);
  void MultiplayerSelectionHandler(bool isMultiplayerQuick);
  void TeamTossHandler() { ShowMenu(LiveEnvPanel::TeamToss); }
  GameObject* menu(LiveEnvPanel panel) const { return allMenus_[static_cast<int>(panel)].get(); }

 private:
  std::array<Ref<GameObject>, kPanels> allMenus_;
};

// Matches played, as the result screens count them (protected "totalMatchPlayed", 0 when missing).
int MatchesPlayed();
// "Play  N Matches to Unlock" (two spaces for the special match, one for multiplayer); "Tap to Unlock" once
// no match is left to play.
std::string MatchesToUnlockText(int required, int played, bool special);
// A plain-store unlock flag reads unlocked only at exactly 1.
bool IsUnlocked(const std::string& key);

class MainPage : public GenericSingleton<MainPage> {
 public:
  static inline std::string insuffStatus;  // "tickets" or "coins": the store tab the shortfall opens

  int SM_MatchesRequried = 5;
  std::string SM_UnlockString = "is_SM_Unlock";
  int MP_MatchesRequried = 10;
  std::string MP_UnlockString = "is_MP_Unlock";
  int LeagueUnlockPrice = 10;
  std::string luagueUnlockString = "isluagueUnlock";

  std::string team_A_Name, team_B_Name;  // the pair drawn for the standard match
  bool isAnimating = false;              // an unlock or a shake is running

  // `holder` is the page root built from ui/landing.
  explicit MainPage(GameObject* holder);

  void ShowMe();
  void Hideme();
  void ResetDetails();
  void QuickPlay();
  void QuickPlay_Specail();
  void QuickPlay_Multiplayer();
  void OpenPremierLeague();
  void UnlockSpecialMatch();
  void Unlock_MP_Match();
  void UnlockLeague();
  void OpenStore();
  void GiveCoinReward();
  void GiveTicketReward();
  void CoinReward();
  void TicketReward();
  void RateUs();
  void OpenNoInternetPopup();
  void CloseNoInternetPopup();
  void GameExit();
  void CloseExitPopup();
  void CloseInsufficientPopup();
  void GoToStorePage();
  // The landing page's back handler: the back key does nothing here.
  void OpenQuitGamePopup() {}
  void DirectLink();
  void AsignSpecialMatch();
  // Shows the message panel with `text`.
  void ShowMessage(const std::string& text);

 protected:
  void Start() override;

 private:
  struct Unlockable {
    std::string* key;
    ui::Button* play;
    ui::Button* lock;
    ui::RectTransform* lockImage;
    ui::RectTransform* target;
  };
  void HandleUnlockPrefs(const Unlockable& u);
  void StartUnlock(const Unlockable& u, int price);
  void Shake(ui::RectTransform* lock);
  void HandleQuickTypeMatches(QuickPlayVariant variant);
  void ShowProgress();

  Ref<GameObject> holder_;
  Unlockable special_, multiplayer_, league_;
  ui::Label* coins_;
  ui::Label* tickets_;
  ui::Label* smMatches_;
  ui::Label* mpMatches_;
  ui::Label* message_;
  GameObject* messagePanel_;
  std::string flagA_, flagB_;
};

}  // namespace vc
