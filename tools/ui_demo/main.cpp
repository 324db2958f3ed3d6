// The UI demo: a themed panel with every kind of widget, in a window or drawn offscreen to a picture.
//   ui_demo                          a window (Escape closes it)
//   ui_demo --shot out.png --size 2560x1080 [--frames 90] [--hover playButton] [--press optionsButton]

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "demo_window.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/sdl/ttf_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace vc::demo {
namespace {

using namespace vc::ui;

// Runs a demo screen in one of two ways: live in a window, or for a fixed number of ticks that end
// in a saved PNG. Run opens the window, installs the text rasterizer, creates the engine, then
// registers and loads the scene, whose builder loads the panel layout and hands its root to
// DemoScreen. From there widget events reach the screen through listeners set up in Bind, while
// Update animates the timer. Both modes build a fresh draw list from the UI system and pass it to
// the window.
const char* kPlayers[20][2] = {
    {"Arjun Vellaway", "Opener"},     {"Tomas Brenner", "Opener"},    {"Kiran Castell", "Top order"},
    {"Rafe Okonde", "Captain"},       {"Jaspar Lindqvist", "Middle"}, {"Milo Hartigan", "All-rounder"},
    {"Devan Sorrell", "Keeper"},      {"Oskar Mbeki", "All-rounder"}, {"Nathan Quell", "Spin"},
    {"Idris Fairwood", "Pace"},       {"Luca Thorne", "Pace"},        {"Sami Rydell", "Reserve"},
    {"Ewan Castillo", "Reserve"},     {"Harun Blake", "Spin"},        {"Piet Vandermeer", "Pace"},
    {"Callum Ashgrove", "Middle"},    {"Yusuf Delacroix", "Keeper"},  {"Bram Holloway", "Pace"},
    {"Teo Marchetti", "All-rounder"}, {"Aled Penrose", "Top order"}};

// The demo's screen logic: click counts, the slider's value and the running session timer.
class DemoScreen : public Component {
 public:
  // Must run before the first Update, which uses the cached timer pointers without a null check.
  void Bind(GameObject* root) {
    status_ = Widget<Label>(root, "status");
    timer_ = Widget<ui::Image>(root, "timer");
    timerValue_ = Widget<Label>(root, "timerValue");
    auto* volumeLabel = Widget<Label>(root, "volumeLabel");
    Widget<Button>(root, "playButton")->onClick.AddListener([this] { ++play_, ShowCounts(); });
    Widget<Button>(root, "optionsButton")->onClick.AddListener([this] { ++options_, ShowCounts(); });
    // Captures the label pointer by value, since the local variable is gone by the time the slider
    // moves. The cast drops the fraction, so 79.9 shows as 79.
    Widget<Slider>(root, "volume")->onValueChanged.AddListener([volumeLabel](float v) {
      volumeLabel->text = fmt::format("MUSIC VOLUME {}", int(v));
    });
    auto* content = Widget<ScrollView>(root, "order")->content.get();
    // The bound matches the size of kPlayers; change both together.
    for (int i = 0; i < 20; ++i) AddRow(*content, i);
  }

 protected:
  void Update() override {
    // A six-second sawtooth on unscaled time: at 15 s, 15 / 6 = 2.5 leaves 0.5, so the image is
    // half filled and the label reads 50%.
    float t = std::fmod(Time::unscaledTime() / 6.0f, 1.0f);
    timer_->fillAmount = t;
    timerValue_->text = fmt::format("{}%", int(t * 100));
  }

 private:
  void AddRow(RectTransform& content, int i) {
    GameObject* row = UiLayout::Load("ui/demo_row", &content.transform());
    row->SetName(fmt::format("row{}", i + 1));
    // Rows sit 96 units apart after an 8 unit margin: row 0 at -8, row 1 at -104, row 19 at -1832.
    row->GetComponent<RectTransform>()->SetAnchoredPosition({0, -8.0f - i * 96.0f});
    Widget<Label>(row, "number")->text = std::to_string(i + 1);
    Widget<Label>(row, "player")->text = kPlayers[i][0];
    Widget<Label>(row, "role")->text = kPlayers[i][1];
    std::string name = kPlayers[i][0];
    row->GetComponent<Button>()->onClick.AddListener([this, name] { status_->text = "Selected " + name; });
  }
  void ShowCounts() { status_->text = fmt::format("Play pressed {} times, options {} times", play_, options_); }

  Label* status_ = nullptr;
  ui::Image* timer_ = nullptr;
  Label* timerValue_ = nullptr;
  int play_ = 0, options_ = 0;
};

void BuildScene(Scene& scene) {
  GameObject* root = UiLayout::Load("ui/test_panel", scene);
  root->AddComponent<DemoScreen>()->Bind(root);
}

// Succeeds only when both numbers convert: "1280x720" gives 2, while "1280" gives 1 and makes Run
// exit with 2.
bool ParseSize(const std::string& text, int& w, int& h) { return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2; }

// The centre of the visible control of that name; false when none is shown.
bool ControlCentre(const std::string& name, Vec2& at) {
  // The first match wins; on failure `at` keeps its old value.
  for (const ControlInfo& c : UiSystem::Get().VisibleControls())
    if (c.name == name) {
      at = c.screenRect.center();
      return true;
    }
  Log::Error("no visible control \"{}\"", name);
  return false;
}

// Returns 0 on success, 1 when the window, scene or picture fails, and 2 for a malformed size.
// CLI11_PARSE returns from here by itself on bad arguments or --help.
int Run(int argc, char** argv) {
  CLI::App app("UI demo");
  std::string shot, size = "1280x720", hover, press;
  int frames = 90;
  app.add_option("--shot", shot, "save one frame to this PNG instead of opening a window");
  app.add_option("--size", size, "window size WxH");
  app.add_option("--frames", frames, "ticks before the picture is taken");
  app.add_option("--hover", hover, "rest the mouse on this control");
  app.add_option("--press", press, "hold the pointer down on this control");
  CLI11_PARSE(app, argc, argv);
  int w = 0, h = 0;
  if (!ParseSize(size, w, h)) return 2;

  DemoWindow window;
  // A non-empty --shot path also selects offscreen drawing.
  if (!window.Open(w, h, !shot.empty())) return 1;
  SetTextRasterizer(MakeTtfText());
  Engine engine;
  auto& input = engine.Get<InputSystem>();
  engine.scenes().Register("demo", BuildScene);
  try {
    if (!engine.scenes().Load("demo")) return 1;
  } catch (const UiError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  const Vec4 background(0.02f, 0.04f, 0.09f, 1);
  if (!shot.empty()) {
    // The scene runs before the lookup, because ControlCentre searches only controls that are
    // visible at that moment.
    engine.Tick(frames);
    Vec2 at;
    if (!hover.empty() && ControlCentre(hover, at)) input.PushMouseMove(at);
    // No release follows, so the picture shows the control held down. An unknown name is logged
    // and the picture is still taken.
    if (!press.empty() && ControlCentre(press, at)) input.PushPointerDown(InputSystem::Source::mouse, 0, at);
    // Gives the UI time to respond to the pushed input; with the default 90, the picture comes
    // after 102 ticks.
    engine.Tick(12);
    UiDrawList list;
    UiSystem::Get().Draw(list, window.width(), window.height());
    window.Draw(list, background);
    return SavePng(window.ReadPixels(), shot) ? 0 : 1;
  }
  auto next = std::chrono::steady_clock::now();
  while (window.Pump(input)) {
    engine.Tick();
    UiDrawList list;
    UiSystem::Get().Draw(list, window.width(), window.height());
    window.Draw(list, background);
    window.Present();
    // Advancing the deadline by a fixed step, about 60 frames a second, keeps work time from
    // adding to the interval. After a 20 ms frame the sleep returns at once and the next frame has
    // about 13 ms left.
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace
}  // namespace vc::demo

int main(int argc, char** argv) { return vc::demo::Run(argc, argv); }
