#include "scenes/front_scenes.h"

#include "frontend/backdrop.h"
#include "frontend/coin.h"
#include "frontend/entry_fee.h"
#include "frontend/main_page.h"
#include "frontend/menu_shell.h"
#include "frontend/over_selection.h"
#include "frontend/playing_xi.h"
#include "frontend/settings_panel.h"
#include "frontend/startup.h"
#include "frontend/team_selection.h"
#include "frontend/toss_page.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "progression/league_screens.h"
#include "progression/reward_clock.h"
#include "progression/reward_popups.h"
#include "progression/store_screens.h"
#include "services/game_services.h"
#include "state/xml_reader.h"

namespace vc {
namespace {

// Fills the preloader's bar over its wait, so the start never looks stuck.
class LoadingBar : public Component {
 public:
  explicit LoadingBar(ui::Image* bar) : bar_(bar) {}

 protected:
  void Update() override { bar_->fillAmount = std::min(1.0f, bar_->fillAmount + Time::deltaTime() / 3.0f); }

 private:
  ui::Image* bar_;
};

// The start-up screens draw over a plain navy picture.
void AddPlainCamera(Scene& scene) {
  auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClear::solidColor;
  camera->backgroundColor = {0.024f, 0.05f, 0.12f, 1};
  camera->cullingMask = 0;
}

}  // namespace

void BuildAdsGame(Scene& scene) {
  AddPlainCamera(scene);
  ui::UiLayout::Load("ui/splash", scene);
  scene.CreateObject("AdsIntegration")->AddComponent<AdsIntegration>();
  scene.CreateObject("UnbiasedTime")->AddComponent<UnbiasedTime>();
}

void BuildPreloader(Scene& scene) {
  AddPlainCamera(scene);
  GameObject* screen = ui::UiLayout::Load("ui/preloader", scene);
  auto* handler = screen->AddComponent<PreloaderHandler>(ui::WidgetObject(screen, "InstallationPopup"));
  ui::Widget<ui::Button>(screen, "installOk")->onClick.AddListener([handler] {
    handler->InstallationOkButtonClicked();
  });
  screen->AddComponent<LoadingBar>(ui::Widget<ui::Image>(screen, "loadingBar"));
}

void BuildMainMenu(Scene& scene) {
  std::array<GameObject*, 6> backdrops = BuildMenuBackdrop(scene);
  BuildMenuShell(scene);
  GameObject* menu = scene.CreateObject("menu");
  menu->AddComponent<GUIDelta>();
  menu->AddComponent<LiveEnvHandler>(backdrops);
  GameObject* overs = ui::UiLayout::Load("ui/overs", scene);
  std::vector<OverSelection::OverLockItem> locks = {
      {ui::WidgetObject(overs, "package3Lock"), ui::Widget<ui::Button>(overs, "package3Unlock"), 5, "QPOversLock10"}};
  overs->AddComponent<OverSelection>(ui::WidgetObject(overs, "oversHolder"), std::move(locks));
  GameObject* teams = ui::UiLayout::Load("ui/teams", scene);
  teams->AddComponent<TeamSelection>(ui::WidgetObject(teams, "teamsHolder"));
  GameObject* eleven = ui::UiLayout::Load("ui/playingxi", scene);
  eleven->AddComponent<PlayingXI>(ui::WidgetObject(eleven, "xiHolder"));
  GameObject* fee = ui::UiLayout::Load("ui/entryfee", scene);
  fee->AddComponent<EntryFeeConfirmation>(ui::WidgetObject(fee, "feeHolder"));
  GameObject* toss = ui::UiLayout::Load("ui/toss", scene);
  GameObject* coin = BuildCoin(scene, &backdrops[static_cast<int>(LiveEnvPanel::TeamToss)]->transform());
  toss->AddComponent<TossPage>(ui::WidgetObject(toss, "tossHolder"), coin);
  GameObject* settings = ui::UiLayout::Load("ui/settings", scene);
  auto* panel = settings->AddComponent<SettingsPanel>(ui::WidgetObject(settings, "settingsHolder"));
  // The store and the league install the menu's links to them before the landing page reads them.
  BuildStoreScreens(scene);
  BuildLeagueScreens(scene);
  GameObject* landing = ui::UiLayout::Load("ui/landing", scene);
  landing->AddComponent<MainPage>(ui::WidgetObject(landing, "landingHolder"));
  ui::Widget<ui::Button>(landing, "settingsBtn")->onClick.AddListener([panel] { panel->showMe(); });
  BuildRewardPopups(scene);
  GameServices::AddUpdatePrompt(scene);
}

}  // namespace vc
