// Time of one frame of the nets scene (a tick, drawing and presenting) offscreen at 1280x720, per quality
// level. On the software renderer this is the figure that decides the lowest level.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/quality.h"
#include "platform/sdl/window.h"
#include "scenes/game.h"

namespace {

void BM_Frame(benchmark::State& state) {
  vc::WindowOptions window;
  window.offscreen = true;
  window.vsync = false;
  vc::OpenedWindow opened = vc::OpenWindow(window);
  if (!opened.backend) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  char dir[] = "/tmp/velmoran-bench-XXXXXX";
  vc::Options options;
  options.dataDir = mkdtemp(dir);
  {
    vc::Application app(std::move(opened.backend));
    vc::StartGame(app, options, false);
    vc::Quality::SetLevel(static_cast<int>(state.range(0)));
    app.RunFrames(60);  // the software renderer compiles its shaders on first use
    for (auto _ : state) app.RunFrames(1);
    state.SetLabel(vc::Quality::settings().name);
  }
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
