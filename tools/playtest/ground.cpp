/*
 * Builds the stadium in an offscreen application, pictures it from each camera, adds a ball in
 * flight and a hit, and then times the first camera's view at each quality level. RunGround drives
 * this: loading its scene fills one Ground, which the later steps share. A view is chosen by
 * enabling one camera and disabling the rest, and the engine runs on before each screenshot.
 */
#include "playtest/ground.h"

#include <chrono>
#include <filesystem>
#include <ostream>

#include "art/ground/ground.h"
#include "platform/app/application.h"
#include "platform/core/template.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/text.h"
#include "platform/render/trail.h"
#include "platform/sdl/ttf_text.h"
#include "platform/sdl/window.h"
#include "playtest/frame_timer.h"

namespace vc::playtest {
namespace {

void Solo(const art::Ground& ground, const Camera* shown) {
  for (Camera* c : ground.cameras) c->SetEnabled(c == shown);
}

// Falls back to the first camera when no name matches, so the ground must have at least one.
Camera* Named(const art::Ground& ground, const std::string& name) {
  for (Camera* c : ground.cameras)
    if (c->gameObject().name() == name) return c;
  return ground.cameras.front();
}

// The ball in flight down the pitch with its trail, seen from the umpire; then the burst at the bat.
bool PictureBallAndHit(Application& app, art::Ground& ground, const std::string& dir, std::ostream& err) {
  Solo(ground, Named(ground, "umpireCamera"));
  ground.ballTrail->emitting = true;
  // The last step, tick 39, has t = 0.65: height 2.2 - 2.08 + 0.676 = 0.796 and z -8.8 + 16.25 =
  // 7.45, so the ball is still in the air and short of the burst at z 8.6.
  for (int tick = 0; tick < 40; ++tick) {
    float t = tick / 60.0f;
    ground.ball->transform().SetPosition({0.2f * t, 2.2f - 3.2f * t + 1.6f * t * t, -8.8f + 25 * t});
    app.StepTicks(1);
  }
  bool ok = SavePng(app.Screenshot(), dir + "/ballInFlight.png");
  Solo(ground, Named(ground, "closeUpCamera"));
  Instantiate(ground.hitEffect, Vec3(0.3f, 0.9f, 8.6f), Quat(1, 0, 0, 0));
  app.StepTicks(3);
  ok = ok && SavePng(app.Screenshot(), dir + "/hitEffect.png");
  if (!ok) err << "playtest: cannot write the ball pictures\n";
  return ok;
}

}  // namespace

std::unique_ptr<Application> OpenPictureApp(int width, int height, std::ostream& err, uint64_t seed) {
  WindowOptions window;
  window.width = width, window.height = height, window.offscreen = true, window.vsync = false;
  OpenedWindow opened = OpenWindow(window);
  if (!opened.backend) {
    err << "playtest: no GPU (" << opened.error << ")\n";
    return nullptr;
  }
  // A rasterizer that is already set stays, so a second application in the same process does not
  // replace it.
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  return std::make_unique<Application>(std::move(opened.backend), EngineOptions{.seed = seed, .clock = nullptr});
}

int RunGround(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err) {
  std::unique_ptr<Application> picture = OpenPictureApp(width, height, err);
  if (!picture) return 1;
  Application& app = *picture;
  art::Ground ground;
  double loadMs = 0;
  // The builder writes to the locals above by reference; they are filled only once Load has run
  // it.
  app.engine().scenes().Register("Ground", [&](Scene& scene) {
    auto t0 = std::chrono::steady_clock::now();
    ground = art::BuildGround(scene);
    loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  });
  app.engine().scenes().Load("Ground");
  out << "{\"loadMs\": " << loadMs << "}\n";
  std::filesystem::create_directories(dir);
  Quality::SetLevel(2);
  for (Camera* c : ground.cameras) {
    Solo(ground, c);
    app.RunFrames(2);
    std::string path = dir + "/" + c->gameObject().name() + ".png";
    if (!SavePng(app.Screenshot(), path)) {
      err << "playtest: cannot write " << path << "\n";
      return 1;
    }
  }
  if (!PictureBallAndHit(app, ground, dir, err)) return 1;
  // The hit picture left its own camera on.
  Solo(ground, ground.cameras.front());
  for (int level = 0; level < Quality::kLevels; ++level) {
    Quality::SetLevel(level);
    // Twenty frames run untimed at the new level; the sixty after them go into a fresh timer, so
    // levels do not mix.
    app.RunFrames(20);
    FrameTimer timer;
    for (int i = 0; i < 60; ++i) timer.Frame(app);
    timer.Print(level, out);
    SavePng(app.Screenshot(), dir + "/mainCamera-q" + std::to_string(level) + ".png");
  }
  return 0;
}

}  // namespace vc::playtest
