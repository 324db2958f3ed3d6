/*
 * Carries the game from launch to the menu in timed steps. AdsIntegration keeps its object across
 * scene loads and starts the next scene in build order; PreloaderHandler fills the wallet and
 * settings in GameController, then shows the install notice or loads the menu. Keys in the plain
 * store mark the steps that run once per installation.
 */
#include "frontend/startup.h"

#include "frontend/shell.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

// Waits `delay` seconds, then loads the scene at the build position after the active one.
Routine LoadNextInBuildOrder(float delay) {
  co_await WaitForSeconds(delay);
  SceneManager& scenes = Engine::current().scenes();
  // The position is read after the wait, from the scene active at that moment: with 0 active,
  // scene 1 is loaded.
  scenes.LoadAsync(scenes.active()->buildIndex() + 1);
}

Routine WaitThenLoadMenu() {
  co_await WaitForSeconds(1.5f);
  Routine load = LoadSceneHeldBack("MainMenu");
  co_await load;
}

}  // namespace

void AdsIntegration::Awake() {
  // The flag is static, so a later instance returns here and is not kept as well.
  if (created) return;
  gameObject().DontDestroyOnLoad();
  created = true;
}

void AdsIntegration::Start() { StartRoutine("LoadNextScene", LoadNextInBuildOrder(2)); }

PreloaderHandler::PreloaderHandler(GameObject* installationPopup) : installationPopup_(installationPopup) {
  BindMethod("PreloaderAction", [this] { PreloaderAction(); });
}

void PreloaderHandler::Start() {
  PurgeSavedMatches();
  GetUserTicketDetails();
  GetUserCoinDetails();
  GetUserEarnedCoinDetails();
  GetSettingsList();
  Invoke("PreloaderAction", 1.5f);
}

// Once per installation the saved matches of modes 0 to 6 go; the Test match's is kept.
void PreloaderHandler::PurgeSavedMatches() {
  if (PlainPrefs::HasKey("LoftMeterAdded")) return;
  for (int mode = 0; mode <= 6; ++mode) {
    // DeleteFile takes no argument; the mode reaches it through this shared field, which is why
    // the field is set to QuickPlay after the loop.
    GC::PlayModeSelected = static_cast<PlayMode>(mode);
    AutoSave::DeleteFile();
  }
  // Written after the deletions, so a run cut short in the loop does them again next time.
  PlainPrefs::SetInt("LoftMeterAdded", 1);
  GC::PlayModeSelected = PlayMode::QuickPlay;
}

void PreloaderHandler::GetUserTicketDetails() {
  SavePlayerPrefs::SaveStartingBalance(GC::TicketsKey, 10);
  // Read back after the starting balance is dealt with, so the field takes what the store holds.
  GC::tickets = ProtectedPrefs::GetInt(GC::TicketsKey);
}

void PreloaderHandler::GetUserCoinDetails() {
  SavePlayerPrefs::SaveStartingBalance(GC::CoinsKey, 1000);
  GC::Coins = ProtectedPrefs::GetInt(GC::CoinsKey);
}

void PreloaderHandler::GetUserEarnedCoinDetails() {
  // Without the key, 0 is stored and GC::earnedCoins keeps the value it already has.
  if (ProtectedPrefs::HasKey("userEarnedCoins"))
    GC::earnedCoins = ProtectedPrefs::GetInt("userEarnedCoins");
  else
    ProtectedPrefs::SetInt("userEarnedCoins", 0);
}

// The stored switches are read and applied; a damaged record gives the defaults (see LoadPlayerPrefs).
void PreloaderHandler::GetSettingsList() { LoadPlayerPrefs::GetSettingsList(); }

void PreloaderHandler::PreloaderAction() {
  if (PlainPrefs::HasKey("InstallationPopup")) return LoadNextScene();
  installationPopup_->SetActive(true);
  // Marked when the notice appears and not when OK is pressed, so quitting with it open does not
  // bring it back.
  PlainPrefs::SetInt("InstallationPopup", 1);
}

void PreloaderHandler::InstallationOkButtonClicked() {
  installationPopup_->SetActive(false);
  LoadNextScene();
}

void PreloaderHandler::LoadNextScene() { StartRoutine("LoadNextScene", WaitThenLoadMenu()); }

}  // namespace vc
