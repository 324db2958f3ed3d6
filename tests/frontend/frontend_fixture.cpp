/*
 * Puts the game into a known state and then works it through pushed input and the list of visible
 * controls. Much of the game's state is static and outlives a test, so Restart resets it by hand
 * and the destructor clears the menu hooks a test may have set. Time moves only when the engine
 * ticks, 60 ticks to a second.
 */
#include "frontend_fixture.h"

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/startup.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "scenes/game.h"
#include "state/auto_save.h"

namespace vc::test {

FrontendTest::FrontendTest() {
  Screen::Set(1280, 720);
  Screen::SetSafeArea({0, 0, 1280, 720});
  Restart();
  // Registered once: Restart unloads scenes but a test can boot again after it without registering
  // them anew.
  RegisterScenes(engine.scenes());
}

void FrontendTest::Restart() {
  // Scenes go first, so that anything one writes while unloading is wiped with the stores.
  engine.scenes().UnloadAll();
  ProtectedPrefs::DeleteAll();
  PlainPrefs::DeleteAll();
  // The login calendar is used up, so that it does not pay into the balances these tests count; the
  // reward tests start it afresh.
  ProtectedPrefs::SetInt("remainingDays", 0);
  GameController::sndController = nullptr;
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  GameController::pageName.clear();
  GameController::PopupName.clear();
  GameController::screenToDisplay = "landingPage";
  GameController::Coins = GameController::tickets = GameController::earnedCoins = 0;
  AdsIntegration::created = false;
  LiveEnvHandler::Instance = nullptr;
}

FrontendTest::~FrontendTest() {
  MenuLinks::showRewarded = MenuLinks::showInterstitial = MenuLinks::storeBack = nullptr;
  MenuLinks::storeCoinsTab = MenuLinks::storeTicketsTab = nullptr;
}

// The added half rounds to the nearest tick: 3.6 seconds is 216 ticks even if the float product
// falls just short.
void FrontendTest::Wait(float seconds) { engine.Tick(static_cast<int>(seconds * 60 + 0.5f)); }

void FrontendTest::Press(const std::string& name) {
  for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls()) {
    if (c.name != name || !c.interactable) continue;
    auto& input = engine.Get<InputSystem>();
    input.PushPointerDown(InputSystem::Source::touch, 0, c.screenRect.center());
    engine.Tick();
    input.PushPointerUp(InputSystem::Source::touch, 0, c.screenRect.center());
    engine.Tick(2);
    return;
  }
  ADD_FAILURE() << "no pressable control \"" << name << "\" in " << SceneName();
}

void FrontendTest::Back() {
  auto& input = engine.Get<InputSystem>();
  input.PushKeyDown(Key::Escape);
  engine.Tick();
  input.PushKeyUp(Key::Escape);
  engine.Tick(2);
}

std::string FrontendTest::SceneName() {
  Scene* s = engine.scenes().active();
  return s ? s->name() : "";
}

bool FrontendTest::Shown(const std::string& name) {
  for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
    if (c.name == name) return true;
  return false;
}

std::string FrontendTest::TextOf(const std::string& name) {
  for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
    if (c.name == name) return c.text;
  return {};
}

void FrontendTest::Boot() {
  engine.scenes().Load(0);
  engine.Tick();
}

void FrontendTest::ToLanding() {
  Boot();
  Wait(3.6f);
  if (Shown("installOk")) Press("installOk");
  // Bounded at 600 ticks, ten seconds of game time, so a menu that does not come up fails the
  // assertion below instead of hanging.
  for (int i = 0; i < 600 && SceneName() != "MainMenu"; ++i) engine.Tick();
  engine.Tick(2);
  ASSERT_EQ(SceneName(), "MainMenu");
}

}  // namespace vc::test
