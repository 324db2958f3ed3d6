// The renderer's demo: a small sunny ground with figures, a ball and its trail, in a window; or, with
// --shot, a picture drawn offscreen; or, with --bench, the time per frame.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "platform/sdl/window.h"
#include "render_demo/demo_scene.h"

namespace {

// Milliseconds per frame (drawing and presenting, one tick each) over `frames` frames.
double Bench(vc::Application& app, int frames) {
  app.RunFrames(60);  // software renderers compile their shader variants on first use
  auto start = std::chrono::steady_clock::now();
  app.RunFrames(frames);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Renderer demo"};
  std::string shot;
  int width = 1280, height = 720, quality = 2, frames = 120, bench = 0;
  bool fullscreen = false, broadcast = false;
  cli.add_option("--shot", shot, "Draw offscreen and save a PNG here");
  cli.add_option("--width", width);
  cli.add_option("--height", height);
  cli.add_option("--quality", quality, "0 low, 1 medium, 2 high")->check(CLI::Range(0, 2));
  cli.add_option("--frames", frames, "Ticks before the picture is taken");
  cli.add_option("--bench", bench, "Time this many frames in the window and print ms per frame");
  cli.add_flag("--fullscreen", fullscreen);
  cli.add_flag("--broadcast", broadcast, "Look from a match's broadcast camera, far behind and zoomed in");
  CLI11_PARSE(cli, argc, argv);

  vc::Quality::SetLevel(quality);
  vc::WindowOptions options;
  options.width = width;
  options.height = height;
  options.fullscreen = fullscreen;
  options.offscreen = !shot.empty();
  options.vsync = bench == 0;
  options.title = "Renderer demo";
  vc::OpenedWindow window = vc::OpenWindow(options);
  if (!window.backend) {
    std::fprintf(stderr, "%s\n", window.error.c_str());
    return 1;
  }
  vc::Application app(std::move(window.backend));
  app.engine().scenes().Register("demo", [broadcast](vc::Scene& s) { vc::demo::BuildScene(s, broadcast); });
  app.engine().scenes().Load("demo");
  if (!shot.empty()) {
    app.StepTicks(frames);
    return vc::SavePng(app.Screenshot(), shot) ? 0 : 1;
  }
  if (bench > 0) {
    std::printf("%s %dx%d: %.2f ms per frame\n", vc::Quality::settings().name, width, height, Bench(app, bench));
    return 0;
  }
  app.Run();
  return 0;
}
