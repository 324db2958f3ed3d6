/*
 * Assembles the splash, preloader and main menu scenes by loading their layouts and attaching the
 * components that run them to the loaded screens. The two start-up scenes need only a plain camera
 * and a few components. The main menu is built in a set order, since later pieces use earlier
 * ones: the backdrops hold the coin, and the landing page's button opens the settings panel. Its
 * players are dressed through a shared hook, MenuFigures::dress, which is set while the menu's
 * cast object lives.
 */
#include "scenes/front_scenes.h"

#include <algorithm>

#include "art/figure/figure.h"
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
#include "platform/anim/animation.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "presentation/kits.h"
#include "progression/league_screens.h"
#include "progression/reward_clock.h"
#include "progression/reward_popups.h"
#include "progression/store_screens.h"
#include "scenes/stadium_cast.h"
#include "services/game_services.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"

namespace vc {
namespace {

// Fills the preloader's bar over its wait, so the start never looks stuck.
class LoadingBar : public Component {
 public:
  explicit LoadingBar(ui::Image* bar) : bar_(bar) {}

 protected:
  // Adds a third of the bar per second, so an empty bar is full after three seconds; the cap holds
  // it there if the wait lasts longer. It follows time alone, not the progress of any loading.
  void Update() override { bar_->fillAmount = std::min(1.0f, bar_->fillAmount + Time::deltaTime() / 3.0f); }

 private:
  ui::Image* bar_;
};

// The start-up screens draw over a plain navy picture.
void AddPlainCamera(Scene& scene) {
  auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClear::solidColor;
  camera->backgroundColor = {0.024f, 0.05f, 0.12f, 1};
  // An empty mask leaves every scene layer out, so this camera only clears the picture to its
  // colour.
  camera->cullingMask = 0;
}

// The figures' art of the menu's players; the backdrop's dressing lasts as long as it does.
struct MenuCast : Component {
  // Kept in a component because the dress hook holds a pointer to it: the art must stay in place
  // for as long as the hook can be called. OnDestroy empties the hook, so the next scene cannot
  // reach art that is gone.
  art::FigureArt art;
  void OnDestroy() override { MenuFigures::dress = nullptr; }
};

// The spot's place among its view's spots: each side shows a different player.
int SpotNumber(const Transform& spot) {
  const Transform* view = spot.parent();
  // A spot without a parent has no neighbours to be counted among and takes the first player.
  if (!view) return 0;
  const auto& spots = view->children();
  return static_cast<int>(std::find(spots.begin(), spots.end(), &spot) - spots.begin());
}

// A player of the team `teamCode` in his kit, named on his back, standing at ease on `spot`; the spot's
// earlier player goes.
void DressSpot(const MenuCast& cast, GameObject& spot, const std::string& teamCode) {
  // Walks over a copy of the child list, since destroying a child may change the list itself. The
  // old figure goes even if no team matches below, which leaves the spot empty.
  for (Transform* old : std::vector<Transform*>(spot.transform().children())) Destroy(&old->gameObject());
  const auto& teams = GameController::TeamList;
  for (size_t team = 0; team < teams.size(); ++team) {
    // Only the team's side is put in upper case, so teamCode must already come in capitals to
    // match.
    if (Upper(teams[team].abbrevation) != teamCode) continue;
    const int player = SpotNumber(spot.transform());
    art::FigureSpec desc{"fielder", KitOf(cast.art, teamCode, static_cast<int>(team)), player, false, "", 0};
    // A squad with fewer players than the view has spots still gets its figure, only without a
    // name on the shirt.
    if (player < static_cast<int>(teams[team].PlayerList.size()))
      NameOnShirt(teams[team].PlayerList[static_cast<size_t>(player)], desc);
    GameObject* figure = art::BuildFigure(spot.scene(), cast.art, desc);
    // As a child of the spot the figure is found and removed by the next dressing.
    figure->transform().SetParent(&spot.transform(), false);
    figure->GetComponent<Animation>()->Play("HalvernLite_FielderIdle01");
    return;
  }
}

void InstallMenuFigures(Scene& scene) {
  auto* cast = scene.CreateObject("menuCast")->AddComponent<MenuCast>();
  std::string error;
  // Missing art is not fatal: the error is logged, the hook stays unset by this function and the
  // rest of the menu is still built.
  if (!art::LoadFigureArt(cast->art, error)) {
    Log::Error("the menu's players cannot be dressed: {}", error);
    return;
  }
  // Set only after the art has loaded, so the hook never dresses a figure from a failed load. It
  // captures the component's pointer, which stays valid until OnDestroy clears the hook.
  MenuFigures::dress = [cast](GameObject& spot, const std::string& teamCode) { DressSpot(*cast, spot, teamCode); };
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
  // The popup is handed over as an object found by its widget name, so the names here must agree
  // with those in the layout.
  auto* handler = screen->AddComponent<PreloaderHandler>(ui::WidgetObject(screen, "InstallationPopup"));
  ui::Widget<ui::Button>(screen, "installOk")->onClick.AddListener([handler] {
    handler->InstallationOkButtonClicked();
  });
  screen->AddComponent<LoadingBar>(ui::Widget<ui::Image>(screen, "loadingBar"));
}

void BuildMainMenu(Scene& scene) {
  // Indexed by LiveEnvPanel, as the toss below shows, so the order of the six must follow that
  // enum.
  std::array<GameObject*, 6> backdrops = BuildMenuBackdrop(scene);
  InstallMenuFigures(scene);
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
  // The coin goes under the toss backdrop, not under the toss layout, so it belongs to the scene
  // behind the page; the page receives it as a separate object.
  GameObject* coin = BuildCoin(scene, &backdrops[static_cast<int>(LiveEnvPanel::TeamToss)]->transform());
  toss->AddComponent<TossPage>(ui::WidgetObject(toss, "tossHolder"), coin);
  GameObject* settings = ui::UiLayout::Load("ui/settings", scene);
  // The pointer is kept for the landing page's settings button, so the panel has to exist before
  // that listener is added.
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
