/*
 * Holds the navigation, loading, message and crest code shared by the screens. NavigationBack
 * polls input in Update and routes the back key by GameController::pageName, which other screens
 * write. LoadingPanel raises its overlay and starts a routine that waits, resets the clock and
 * loads the scene. ErrorPopup fills in a message and leaves the display to Popups, while
 * FlagHolder turns team codes into sprite files.
 */
#include "frontend/shell.h"

#include <algorithm>
#include <cctype>

#include "frontend/menu_links.h"
#include "frontend/popups.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "state/game_controller.h"

namespace vc {

void NavigationBack::Update() {
  if (Input::GetMouseButtonUp(0) && ui::UiSystem::Get().selectedObject() && GameController::sndController)
    GameController::sndController->PlayButtonSnd();
  // Handled before the comparison below, so a page change made by the key is logged in the same
  // frame.
  if (Input::backPressed()) Back();
  // Each page that opens goes to the log, so that a run can be followed, and driven, from it.
  if (GameController::pageName != loggedPage_) {
    loggedPage_ = GameController::pageName;
    Log::Info("page \"{}\"", loggedPage_);
  }
}

void NavigationBack::Back() {
  if (disableDeviceBack) return;
  // This is a reference to the live id, which a handler may change; each named branch returns at
  // once, so no later comparison sees the changed value.
  const std::string& page = GameController::pageName;
  if (page == "store") return MenuLinks::Call(MenuLinks::storeBack);
  if (page == "powerHelp") return;
  if (page == "popup") {
    if (Popups* popup = Popups::instance()) popup->HideMe();
    return;
  }
  if (deviceBack) deviceBack();
}

void NavigationBack::CoverBack(DeviceBack close) {
  // There is one slot, so covers do not nest: a second CoverBack before RestoreBack would put
  // aside the first overlay's handler in place of the page's.
  tempDeviceBack = deviceBack;
  deviceBack = std::move(close);
}

Routine LoadSceneHeldBack(std::string name) {
  std::shared_ptr<AsyncLoad> load = Engine::current().scenes().LoadAsync(name);
  if (!load) co_return;
  load->allowSceneActivation = false;
  while (!load->isDone) {
    // The loop waits for isDone, so activation has to be released from inside it and not after it.
    if (load->progress >= 0.9f) load->allowSceneActivation = true;
    co_await NextFrame();
  }
}

LoadingPanel::LoadingPanel(GameObject* holder, GameObject* sceneLoading, GameObject* delayLoading)
    : holder_(holder), sceneLoading_(sceneLoading), delayLoading_(delayLoading) {
  // Invoke finds its target by name, so this string must match the one in ShowLoadingDelay.
  BindMethod("StopDelayLoading", [this] { StopDelayLoading(); });
}

void LoadingPanel::Start() { holder_->SetActive(false); }

namespace {
// The wait is in real time: the scene being left may have stopped its clock (a review's freeze, under the
// overlay, as a match is quit), and the one it leads to starts at the normal pace.
Routine WaitThenLoad(std::string scene) {
  co_await WaitForSecondsRealtime(3);
  Time::SetTimeScale(1);
  Routine load = LoadSceneHeldBack(std::move(scene));
  co_await load;
}
}  // namespace

void LoadingPanel::ShowSceneLoading(const std::string& scene) {
  holder_->SetActive(true);
  sceneLoading_->SetActive(true);
  delayLoading_->SetActive(false);
  // The routine takes its own copy of the name, since the caller's string may be gone when the 3 s
  // are over.
  StartRoutine("LoadNextScene", WaitThenLoad(scene));
}

void LoadingPanel::ShowLoadingDelay() {
  holder_->SetActive(true);
  sceneLoading_->SetActive(false);
  delayLoading_->SetActive(true);
  Invoke("StopDelayLoading", 1.5f);
}

void LoadingPanel::StopDelayLoading() { holder_->SetActive(false); }

void LoadingPanel::HideMe() {
  Log::Info("Banner Hide {}", gameObject().name());
  holder_->SetActive(false);
}

void ErrorPopup::showMe(const std::string& message) {
  GameController::PopupName = "errorPopup";
  Popups* popup = Popups::instance();
  if (!popup) return Log::Error("no popup to show \"{}\"", message);
  popup->content()->text = message;
  popup->ShowMe();
  GameController::CurrentMenu = "teamvalidate";
}

void ErrorPopup::OkButton() {
  GameController::CurrentMenu.clear();
  hideMe();
}

// Hides the root directly and not through Popups::HideMe, so the page id becomes "edit" and not
// the one saved on opening.
void ErrorPopup::hideMe() {
  GameController::pageName = "edit";
  if (Popups* popup = Popups::instance()) popup->holder()->SetActive(false);
}

ui::SpritePtr FlagHolder::Crest(std::string_view abbrevation) {
  // The code is put in capitals first, so "au" looks for ui/flags/AU.svg.
  auto path = Resources::Find(FlagFile(Upper(std::string(abbrevation))), {""});
  return path ? ui::SvgSprite(path->string()) : nullptr;
}

std::string FlagHolder::SearchFlagByName(std::string_view state) const {
  for (const std::string& flag : flags) {
    std::string upper = flag;
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Returns the list's own spelling, not the capitals, because FlagFile builds the file name
    // from it.
    if (upper == state) return flag;
  }
  return {};
}

}  // namespace vc
