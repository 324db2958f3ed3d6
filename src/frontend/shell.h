#pragma once
// The pieces every screen of the game shares: the back key, the loading overlay, the team-validation
// message and the flag lookup. Each scene with a screen carries one of each, reached as scene singletons.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/ui/sprite.h"

namespace vc {

// Sends the device back key to the page shown now, by GameController::pageName: "store" goes to the store,
// "powerHelp" is ignored, "popup" closes the generic popup, any other page runs `deviceBack` when one is
// set. A release of the pointer on a control also plays the button sound when a sound manager lives.
class NavigationBack : public GenericSingleton<NavigationBack> {
 public:
  using DeviceBack = std::function<void()>;
  DeviceBack deviceBack;      // the shown page's handler; callers clear it before loading a scene
  DeviceBack tempDeviceBack;  // put aside by an overlay while it covers the page
  bool disableDeviceBack = false;

  // The back key's decision, as on a release of the key.
  void Back();
  // An overlay opens over the page: its `close` becomes the back handler until RestoreBack.
  void CoverBack(DeviceBack close);
  void RestoreBack() { deviceBack = tempDeviceBack; }

 protected:
  void Update() override;

 private:
  std::string loggedPage_;  // the page last written to the log
};

// The overlay shown while a scene loads and during short hand-overs. `holder` is its root, with the two
// children shown for each. The overlay stays up until the scene it loads replaces this one.
class LoadingPanel : public GenericSingleton<LoadingPanel> {
 public:
  LoadingPanel(GameObject* holder, GameObject* sceneLoading, GameObject* delayLoading);

  // Shows the overlay, then 3 s later loads `scene`, letting it activate once it is 90 % loaded.
  void ShowSceneLoading(const std::string& scene);
  // Shows the short hand-over overlay and hides it 1.5 s later.
  void ShowLoadingDelay();
  void StopDelayLoading();
  void HideMe();

 protected:
  void Start() override;

 private:
  Ref<GameObject> holder_, sceneLoading_, delayLoading_;
};

// A team-validation message shown through the generic popup with one "OK" button.
class ErrorPopup : public GenericSingleton<ErrorPopup> {
 public:
  void showMe(const std::string& message);
  void OkButton();
  void hideMe();
};

// The team flags: SVG crests named by the teams' codes in capitals (assets/ui/flags/AU.svg).
class FlagHolder : public GenericSingleton<FlagHolder> {
 public:
  explicit FlagHolder(std::vector<std::string> names) : flags(std::move(names)) {}

  // The first flag whose name in capitals is exactly `state` (which is not converted itself); empty when none.
  std::string SearchFlagByName(std::string_view state) const;
  // The file of a flag found by SearchFlagByName, relative to assets/.
  static std::string FlagFile(std::string_view flag) { return "ui/flags/" + std::string(flag) + ".svg"; }
  // The crest of a team code in any scene, the menu's holder or not; null when the game has none by that name.
  static ui::SpritePtr Crest(std::string_view abbrevation);

  std::vector<std::string> flags;  // in list order
};

// Loads the scene at `name` in the background and lets it activate once it is 90 % loaded.
Routine LoadSceneHeldBack(std::string name);

}  // namespace vc
