/*
 * Renders the animation clips of the figures to PNG sheets, with close-ups of each role and one
 * view of a whole field, in an offscreen window. RenderClipSheets sets up the window, lettering
 * and art; RenderAll then shows one role's figure at a time. For each frame Sheet sets the clip's
 * time, Look aims the camera and cuts out its corner of the window, and Paste shrinks that onto
 * the sheet. The field view comes last because it changes the camera's rectangle and field of
 * view, which Look depends on.
 */
#include "playtest/clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "art/figure/figure.h"
#include "platform/anim/animation.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderers.h"
#include "platform/render/text.h"
#include "platform/sdl/ttf_text.h"
#include "platform/sdl/window.h"

namespace vc::playtest {
namespace {

// A tile is drawn at 360 by 480 and halved on the sheet, so eight frames in two rows make a sheet
// of 1440 by 480.
constexpr int kTileW = 360, kTileH = 480, kFrames = 8, kViewW = 1280, kViewH = 720;
// These must equal the role names in the clip scripts, which are matched against them; they also
// name the output folders.
const char* const kRoles[] = {"batsman", "bowler", "keeper", "fielder", "umpire"};

// Both the camera and the figures belong to the scene; these are plain pointers to them.
struct Stage {
  Camera* camera = nullptr;
  std::map<std::string, GameObject*> figures;
};

void BuildStage(Scene& scene, const art::FigureArt& art, Stage& stage) {
  RenderSettings::current().sunDirection = {-0.45f, -0.75f, -0.5f};  // from behind the cameras
  auto grass = std::make_shared<Material>("grass", MaterialKind::lit, Vec4(0.3f, 0.52f, 0.22f, 1));
  scene.CreateObject("ground")->AddComponent<MeshRenderer>(MakePlane(30, 30, 1), grass);
  GameObject* cam = scene.CreateObject("camera");
  stage.camera = cam->AddComponent<Camera>();
  stage.camera->fieldOfView = 32;
  // The rectangle is in fractions of the window: 360/1280 = 0.28125 wide and 480/720, two thirds,
  // high. Tile cuts out the same area, so the two must change together.
  stage.camera->rect = {0, 0, static_cast<float>(kTileW) / kViewW, static_cast<float>(kTileH) / kViewH};
  int player = 0;
  for (const char* role : kRoles) {
    // The remainder keeps the team index in range when there are more roles than teams.
    art::FigureSpec desc{role, player % art::kTeamCount, player * 2 + 1, false, "KASHYAP", 7 + player * 9};
    GameObject* f = art::BuildFigure(scene, art, desc);
    // The figures share one spot, so all start hidden and RenderAll shows them in turn.
    f->SetActive(false);
    stage.figures[role] = f;
    ++player;
  }
}

// Averages each block of scale by scale pixels into one, channel by channel, rounding down: 10,
// 11, 12 and 14 give 47 / 4 = 11. Nothing here checks bounds, so the shrunken tile must fit the
// sheet at x0, y0.
void Paste(Image& sheet, const Image& tile, int x0, int y0, int scale) {
  for (int y = 0; y < tile.height / scale; ++y)
    for (int x = 0; x < tile.width / scale; ++x) {
      uint8_t* d = sheet.at(x0 + x, y0 + y);
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int j = 0; j < scale; ++j)
          for (int i = 0; i < scale; ++i) sum += tile.at(x * scale + i, y * scale + j)[c];
        d[c] = static_cast<uint8_t>(sum / (scale * scale));
      }
    }
}

// The camera draws into the bottom-left corner of the window; pictures run from the top.
Image Tile(const Image& view) {
  Image tile(kTileW, kTileH);
  // With a view 720 high this copies rows 240 to 719, at four bytes a pixel.
  for (int y = 0; y < kTileH; ++y) std::copy_n(view.at(0, view.height - kTileH + y), kTileW * 4, tile.at(0, y));
  return tile;
}

// Looks at the figure's pelvis from `from` (relative to it, in metres).
Image Look(Application& app, Stage& stage, GameObject& figure, Vec3 from, Vec3 aim) {
  // The pelvis gives the place on the ground but not the height, so the picture follows a moving
  // figure sideways without bobbing along with it.
  Vec3 centre = figure.transform().Find("pelvis")->position() * Vec3(1, 0, 1) + aim;
  // An aim above 1 is measured from the head instead: 1.3 looks 0.3 below it, wherever the pose
  // puts it. The sheets pass exactly 1.0 and so keep a fixed height.
  if (aim.y > 1) centre.y = figure.transform().FindDeep("head")->position().y + aim.y - 1.6f;
  stage.camera->transform().SetPosition(centre + from);
  stage.camera->transform().LookAt(centre);
  return Tile(app.Screenshot());
}

bool Sheet(Application& app, Stage& stage, GameObject& figure, const std::string& clip, const std::string& path) {
  auto* anim = figure.GetComponent<Animation>();
  anim->Play(clip);
  AnimationState* state = anim->GetState(clip);
  bool loop = state->clip().wrap() == WrapMode::loop;
  Image sheet(kTileW / 2 * kFrames, kTileH, 0xffffffff);
  for (int i = 0; i < kFrames; ++i) {
    // A looping clip ends where it begins, so its frames stop at 7/8 of the length and do not show
    // the first pose twice. Other clips divide by 7, which puts the last frame at the very end.
    state->time = state->length() * static_cast<float>(i) / (loop ? kFrames : kFrames - 1);
    // Applies the pose for the time just set, without an engine tick that would move the clip on.
    anim->Sample();
    // The upper row looks along z and the lower along x, both from 4.6 away.
    Paste(sheet, Look(app, stage, figure, {0, 0.3f, 4.6f}, {0, 1.0f, 0}), i * kTileW / 2, 0, 2);
    Paste(sheet, Look(app, stage, figure, {4.6f, 0.3f, 0}, {0, 1.0f, 0}), i * kTileW / 2, kTileH / 2, 2);
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return SavePng(sheet, path);
}

// The whole fielding side and both batsmen in their idles, seen from behind the bowler at full size.
void SaveFieldView(Application& app, const art::FigureArt& art, Scene& scene, Stage& stage, const std::string& path) {
  const struct {
    const char* role;
    Vec3 at;
    float yaw;
    const char* clip;
  } field[] = {{"batsman", {0.3f, 0, 8.85f}, 270, "HalvernLite_BatsmanIdle"},
               {"keeper", {-0.3f, 0, 17}, 180, "HalvernLite_KeeperPreIdle01"},
               {"bowler", {0.6f, 0, -11}, 0, "HalvernLite_BowlerIdle"},
               {"umpire", {0, 0, -14}, 0, "Idle"},
               {"fielder", {-4.7f, 0, 19}, 180, "idle"},
               {"fielder", {-6.2f, 0, 18}, 180, "idle"},
               {"fielder", {-16, 0, 2}, 120, "idle"},
               {"fielder", {9, 0, 4}, 250, "walk"},
               {"fielder", {-7, 0, -4}, 20, "run"},
               {"fielder", {1.6f, 0, -9.6f}, 180, "idle"}};
  int n = 0;
  for (const auto& f : field) {
    GameObject* o = art::BuildFigure(scene, art, {f.role, 2, n, false, "PLAYER", n + 1});
    o->transform().SetPosition(f.at);
    o->transform().SetEulerAngles({0, f.yaw, 0});
    o->GetComponent<Animation>()->Play(f.clip);
    ++n;
  }
  // Lets the clips run a little, so the figures are caught in motion and not at their first frame.
  app.StepTicks(20);
  // The picture now fills the window, so from here on Tile would cut out just a part of it.
  stage.camera->rect = {0, 0, 1, 1};
  stage.camera->fieldOfView = 28;
  stage.camera->transform().SetPosition({0.4f, 3, -23});
  stage.camera->transform().LookAt({0, 1, 9});
  SavePng(app.Screenshot(), path);
}

int RenderAll(Application& app, const art::FigureArt& art, const std::string& dir) {
  Scene* scene = app.engine().scenes().active();
  Stage stage;
  BuildStage(*scene, art, stage);
  app.StepTicks(1);
  int sheets = 0;
  for (const char* role : kRoles) {
    GameObject& figure = *stage.figures[role];
    figure.SetActive(true);
    app.StepTicks(1);
    // Only sheets that were actually saved are counted.
    for (const art::ClipScript& s : art.scripts)
      if (s.role == role && Sheet(app, stage, figure, s.name, fmt::format("{}/{}/{}.png", dir, role, s.name))) ++sheets;
    // The close-ups show the role's first clip at its start (the rest pose when it has none).
    auto first =
        std::find_if(art.scripts.begin(), art.scripts.end(), [&](const art::ClipScript& s) { return s.role == role; });
    if (first != art.scripts.end()) {
      auto* anim = figure.GetComponent<Animation>();
      anim->Play(first->name);
      // The sheets left the clip at a later time, so it is set back before the close-ups.
      anim->GetState(first->name)->time = 0;
      anim->Sample();
    }
    std::filesystem::create_directories(dir + "/closeup");
    SavePng(Look(app, stage, figure, {1.2f, 0.1f, 2.3f}, {0, 1.3f, 0}), fmt::format("{}/closeup/{}.png", dir, role));
    SavePng(Look(app, stage, figure, {-0.9f, 0.1f, -2.4f}, {0, 1.3f, 0}),
            fmt::format("{}/closeup/{}-back.png", dir, role));
    // Hidden again, or it would stand inside the next role's figure.
    figure.SetActive(false);
  }
  // A left-hander is the same figure mirrored: his lettering must still read.
  GameObject* left = art::BuildFigure(*scene, art, {"batsman", 3, 5, true, "KASHYAP", 45});
  // Posed through Play and a single tick, as this figure needs no particular frame.
  left->GetComponent<Animation>()->Play("HalvernLite_BatsmanIdle");
  app.StepTicks(1);
  SavePng(Look(app, stage, *left, {0.5f, 0.1f, -2.5f}, {0, 1.3f, 0}), dir + "/closeup/batsman-left-back.png");
  left->SetActive(false);
  SaveFieldView(app, art, *scene, stage, dir + "/field.png");
  std::cout << fmt::format("{} sheets and {} close-ups in {}\n", sheets, std::size(kRoles), dir);
  return 0;
}

}  // namespace

int RenderClipSheets(const std::string& dir) {
  WindowOptions window;
  window.width = kViewW;
  window.height = kViewH;
  window.offscreen = true;
  OpenedWindow opened = OpenWindow(window);
  // Without a window backend nothing can be drawn, so the run ends with 1 and the reason on the
  // error stream.
  if (!opened.backend) {
    std::cerr << "playtest clips: no GPU (" << opened.error << ")\n";
    return 1;
  }
  Application app(std::move(opened.backend));
  // Set before any figure is built, since their names and numbers are lettering. One that is
  // already installed is kept.
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  art::FigureArt art;
  std::string error;
  if (!art::LoadFigureArt(art, error)) {
    std::cerr << "playtest clips: " << error << "\n";
    return 1;
  }
  // RenderAll draws into the active scene, so an empty one is registered and loaded first.
  app.engine().scenes().Register("Clips", [](Scene&) {});
  app.engine().scenes().Load("Clips");
  return RenderAll(app, art, dir);
}

}  // namespace vc::playtest
