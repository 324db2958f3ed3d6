// Velmoran Cricket: opens the window and plays until the player quits or the system asks it to stop.

#include <cstdio>

#include "platform/app/application.h"
#include "platform/app/options.h"
#include "platform/app/resources.h"
#include "platform/app/services.h"
#include "platform/core/clock.h"
#include "platform/render/quality.h"
#include "platform/sdl/window.h"
#include "platform/ui/svg.h"
#include "scenes/game.h"

int main(int argc, char** argv) {
  vc::ParsedOptions parsed = vc::ParseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const vc::Options& options = *parsed.options;
  vc::App::InstallSignalHandlers();

  vc::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fullscreen = options.fullscreen;
  window.icon = vc::ui::RasterizeSvg(vc::Resources::Path("ui/icons/app.svg").string(), 64, 64);
  vc::OpenedWindow opened = vc::OpenWindow(window);
  if (!opened.backend) {
    std::fprintf(stderr, "Velmoran Cricket cannot start: %s\n", opened.error.c_str());
    return 1;
  }
  uint64_t seed = options.seedGiven ? options.seed : static_cast<uint64_t>(vc::SystemClock().UnixSecondsNow());
  vc::Application app(std::move(opened.backend), {.seed = seed, .clock = nullptr});
  vc::GameStart start = vc::StartGame(app, options, true);
  if (!start.ok) {
    std::fprintf(stderr, "Velmoran Cricket cannot start: %s\n", start.error.c_str());
    return 1;
  }
  // A picture drawn by the CPU keeps its pace only at the lowest level.
  if (app.renderer().software()) vc::Quality::SetLevel(0);
  app.shouldStop = [] { return vc::App::TerminationRequested(); };
  app.Run();
  vc::StopGame();
  return 0;
}
