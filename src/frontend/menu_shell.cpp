/*
 * Assembles the shared screen pieces: a plain shell object carries the back key, the validation
 * message and the flags, while the popup and the loading overlay come from layouts whose named
 * widgets are handed to their controllers.
 */
#include "frontend/menu_shell.h"

#include "frontend/popups.h"
#include "frontend/shell.h"
#include "platform/core/time.h"
#include "platform/ui/layout.h"

namespace vc {
namespace {

// Turns the loading ring in real time, so it spins however the game's time is scaled.
class Spin : public Component {
 protected:
  // Scaling by the frame's length keeps the speed at 300 a second: a frame of 0.02 s turns the
  // ring by -6 about z.
  void Update() override { transform().Rotate({0, 0, -Time::unscaledDeltaTime() * 300}); }
};

}  // namespace

void BuildMenuShell(Scene& scene) {
  GameObject* shell = scene.CreateObject("shell");
  shell->AddComponent<NavigationBack>();
  shell->AddComponent<ErrorPopup>();
  shell->AddComponent<FlagHolder>(std::vector<std::string>{"AU", "KC", "VR", "HH", "SS", "TT"});
  GameObject* popup = ui::UiLayout::Load("ui/popup", scene);
  popup->AddComponent<Popups>(ui::WidgetObject(popup, "popupHolder"));
  GameObject* loading = ui::UiLayout::Load("ui/loading", scene);
  for (const char* ring : {"loadingRing", "delayRing"}) ui::WidgetObject(loading, ring)->AddComponent<Spin>();
  loading->AddComponent<LoadingPanel>(ui::WidgetObject(loading, "loadingHolder"),
                                      ui::WidgetObject(loading, "sceneLoadingPanel"),
                                      ui::WidgetObject(loading, "delayLoadingPanel"));
}

}  // namespace vc
