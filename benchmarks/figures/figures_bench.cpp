// Time of one frame with a full side's worth of players (fifteen figures, animated) seen from behind the
// bowler, offscreen at 1280x720, per quality level: the players' share of the match's frame budget.

#include <benchmark/benchmark.h>

#include <string>

#include "art/figure/figure.h"
#include "platform/anim/animation.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/renderers.h"
#include "platform/sdl/window.h"

namespace {

// One row per figure: BuildField hands the role to BuildFigure, moves the figure to the place and
// plays the clip by its name.
struct Placed {
  const char* role;
  vc::Vec3 at;
  const char* clip;
};

// The striker, the runner, the bowler, the keeper, nine fielders and two umpires.
const Placed kField[] = {{"batsman", {0.3f, 0, 8.85f}, "HalvernLite_BatsmanIdle"},
                         {"fielder", {1.6f, 0, -9.6f}, "run"},
                         {"bowler", {0.5f, 0, -12}, "HalvernLite_BowlerIdle"},
                         {"keeper", {-0.3f, 0, 17}, "HalvernLite_KeeperPreIdle01"},
                         {"fielder", {-4.7f, 0, 19}, "idle"},
                         {"fielder", {-6, 0, 18}, "idle"},
                         {"fielder", {-22, 0, 4}, "idle"},
                         {"fielder", {-28, 0, -14}, "run"},
                         {"fielder", {24, 0, 2}, "idle"},
                         {"fielder", {18, 0, -20}, "idle"},
                         {"fielder", {-10, 0, -35}, "run"},
                         {"fielder", {12, 0, 30}, "idle"},
                         {"fielder", {30, 0, 18}, "idle"},
                         {"umpire", {0, 0, -14}, "Idle"},
                         {"umpire", {26, 0, 9.5f}, "Idle"}};

// Runs as the "Field" scene's builder when the scene is loaded, so its cost falls before the timed
// frames.
void BuildField(vc::Scene& scene, const vc::art::FigureArt& art) {
  auto grass = std::make_shared<vc::Material>("grass", vc::MaterialKind::lit, vc::Vec4(0.3f, 0.52f, 0.22f, 1));
  scene.CreateObject("ground")->AddComponent<vc::MeshRenderer>(vc::MakePlane(160, 160, 1), grass);
  int n = 0;
  for (const Placed& p : kField) {
    // The counter runs from 0 to 14, so no two figures are built from the same arguments, even
    // where role and clip are alike.
    vc::GameObject* f = vc::art::BuildFigure(scene, art, {p.role, 1, n, false, "PLAYER", n + 1});
    f->transform().SetPosition(p.at);
    // Figures beyond the middle (z above 0) turn round to face the bowler's end, the others look
    // up the pitch: the striker at z 8.85 gets 180 degrees, the bowler at z -12 gets 0.
    f->transform().SetEulerAngles({0, p.at.z > 0 ? 180.0f : 0.0f, 0});
    f->GetComponent<vc::Animation>()->Play(p.clip);
    ++n;
  }
  vc::GameObject* cam = scene.CreateObject("camera");
  // Twelve units behind the bowler and above him, looking down the pitch past the middle.
  cam->transform().SetPosition({0, 3.2f, -24});
  cam->transform().LookAt({0, 0.8f, 10});
  cam->AddComponent<vc::Camera>()->fieldOfView = 32;
}

void BM_Figures(benchmark::State& state) {
  vc::WindowOptions window;
  window.offscreen = true;
  // Waiting for the display would put its refresh interval into the measured time.
  window.vsync = false;
  vc::OpenedWindow opened = vc::OpenWindow(window);
  vc::art::FigureArt art;
  std::string error;
  // Without a backend the art is not loaded and `error` stays empty, so the message then comes
  // from the window instead.
  if (!opened.backend || !vc::art::LoadFigureArt(art, error)) {
    state.SkipWithError(opened.backend ? error.c_str() : opened.error.c_str());
    return;
  }
  vc::Application app(std::move(opened.backend));
  // The scene builder keeps a reference to `art`, which is declared before `app` and so outlives
  // it.
  app.engine().scenes().Register("Field", [&art](vc::Scene& s) { BuildField(s, art); });
  app.engine().scenes().Load("Field");
  // Set before the warm-up, so that the untimed frames already run at the level being measured.
  vc::Quality::SetLevel(static_cast<int>(state.range(0)));
  app.RunFrames(30);  // the software renderer compiles its shaders on first use
  for (auto _ : state) app.RunFrames(1);
  state.SetLabel(vc::Quality::settings().name);
}
BENCHMARK(BM_Figures)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
