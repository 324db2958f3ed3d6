// Draws small scenes offscreen with the real GL renderer and checks facts about the pictures. Skipped when
// no OpenGL ES 3.0 context can be made.
#include <gtest/gtest.h>

#include "support/offscreen_app.h"

#include <cstdlib>

#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/text.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui_draw.h"
#include "platform/sdl/window.h"

// The GL driver and its compiler keep allocations to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\n";
}

namespace vc {
namespace {

// Each character a block: its left third solid, the rest clear, so that a mirrored label shows.
class BlockText : public TextRasterizer {
 public:
  // Half the font size per character across, the font size down: "ABCD" at 64 gives 128 by 64.
  TextMetrics Measure(std::string_view, int size, std::string_view text) override {
    int w = size * static_cast<int>(text.size()) / 2;
    return {w, size, size, size};
  }
  Image Render(std::string_view font, int size, std::string_view text, int) override {
    TextMetrics m = Measure(font, size, text);
    // Starts white with alpha 0, then raises just the alpha. The solid third is taken across the
    // whole picture: of 128 columns, 0 to 41 become opaque.
    Image img(m.width, m.height, 0xffffff00);
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width / 3; ++x) img.at(x, y)[3] = 255;
    return img;
  }
  bool HasGlyphs(std::string_view, std::string_view) override { return true; }
};

constexpr int kW = 320, kH = 180;

struct Rgb {
  int r, g, b;
};

class GlRenderTest : public ::testing::Test {
 protected:
  // Runs once before the first test. The application is shared by the whole suite, so whatever a
  // test changes in it lasts into the next one unless it is put back.
  static void SetUpTestSuite() { app_ = vc::test::OffscreenApp(kW, kH); }
  void SetUp() override {
    if (!app_) GTEST_SKIP() << "no OpenGL ES 3.0 context";
    // Quality and render settings outlive a test, so they go back to a known state before the
    // scene is built.
    Quality::SetLevel(2);
    RenderSettings::current() = RenderSettings();
    // A fresh name per test gives a scene of its own. The builder captures this fixture, which is
    // gone once the test ends, so an earlier name must not be loaded again.
    static int n = 0;
    std::string name = "t" + std::to_string(n++);
    app_->engine().scenes().Register(name, [this](Scene& s) { Build(s); });
    app_->engine().scenes().Load(name);
    shot_ = Image();
  }
  // The scene of every test: a grey ground seen from behind and above, looking along +z.
  void Build(Scene& s) {
    scene_ = &s;
    GameObject* cam = s.CreateObject("camera");
    cam->transform().SetPosition({0, 2, -6});
    cam->transform().SetEulerAngles({10, 0, 0});
    camera_ = cam->AddComponent<Camera>();
    // Centred 0.05 below zero and 0.1 thick, so the top of the ground is exactly y 0, where the
    // tests sample it.
    Box("ground", {0, -0.05f, 10}, {40, 0.1f, 40}, {0.6f, 0.6f, 0.6f, 1});
  }
  // The size goes into the mesh and the transform keeps scale 1. Needs scene_, which Build sets
  // first.
  MeshRenderer* Box(const char* name, Vec3 at, Vec3 size, Vec4 color, MaterialKind kind = MaterialKind::lit) {
    GameObject* o = scene_->CreateObject(name);
    o->transform().SetPosition(at);
    return o->AddComponent<MeshRenderer>(MakeBox(size), std::make_shared<Material>(name, kind, color));
  }
  Image& Shot() {
    shot_ = app_->Screenshot();
    // The file is named after the test alone, so in a test with several shots the last one is what
    // remains on disk.
    if (const char* dir = std::getenv("VC_TEST_PICTURES"))
      SavePng(shot_, std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    return shot_;
  }
  // The picture's colour where a world point lands (screen points count from the bottom).
  Rgb At(Vec3 world) {
    // Reads the last shot with the camera's present pose, so call Shot again after moving the
    // camera and before sampling. The point must lie inside the picture. Rows count from the top:
    // screen y 0 becomes row 179.
    Vec3 s = camera_->WorldToScreenPoint(world);
    return Pixel(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
  }
  Rgb Pixel(int x, int y) {
    const uint8_t* p = shot_.at(x, y);
    return {p[0], p[1], p[2]};
  }
  // Runs from 0 for black to 765 for white.
  static int Brightness(Rgb c) { return c.r + c.g + c.b; }

  static inline Application* app_ = nullptr;
  Scene* scene_ = nullptr;
  Camera* camera_ = nullptr;
  Image shot_;
};

TEST_F(GlRenderTest, SkyAboveGroundBelowAndXToTheRight) {
  Box("red", {1.5f, 0.5f, 2}, Vec3(1), {0.9f, 0.1f, 0.1f, 1}, MaterialKind::unlit);
  Box("blue", {-1.5f, 0.5f, 2}, Vec3(1), {0.1f, 0.1f, 0.9f, 1}, MaterialKind::unlit);
  Image& img = Shot();
  ASSERT_EQ(img.width, kW);
  Rgb sky = Pixel(kW / 2, 2), ground = Pixel(kW / 2, kH - 3);
  EXPECT_GT(sky.b, sky.r + 30) << "the top is sky blue";
  EXPECT_LT(std::abs(ground.r - ground.b), 25) << "the bottom is the grey ground";
  Rgb red = At({1.5f, 0.5f, 2}), blue = At({-1.5f, 0.5f, 2});
  EXPECT_GT(red.r, 180);
  EXPECT_LT(red.g, 60);
  EXPECT_GT(blue.b, 180);
  EXPECT_GT(camera_->WorldToScreenPoint({1.5f, 0.5f, 2}).x, kW / 2);

  // Pitched down, the horizon leaves the picture: ground at the top too.
  camera_->transform().SetEulerAngles({45, 0, 0});
  Shot();
  Rgb top = Pixel(kW / 2, 2);
  EXPECT_LT(std::abs(top.r - top.b), 25);
}

TEST_F(GlRenderTest, ShadowsDarkenTheGroundAtEveryQuality) {
  RenderSettings::current().sunDirection = {0, -1, 0};
  Box("floating", {0, 1.5f, 3}, Vec3(1), {0.9f, 0.9f, 0.9f, 1});
  for (int level = 0; level < Quality::kLevels; ++level) {
    Quality::SetLevel(level);
    Shot();
    // With the sun straight overhead the shadow lies right below the box, x -0.5 to 0.5 and z 2.5
    // to 3.5. The camera sees (0, 0, 3) underneath the box, while x 2.5 is well outside the
    // shadow.
    int under = Brightness(At({0, 0, 3})), open = Brightness(At({2.5f, 0, 3}));
    EXPECT_LT(under, open * 0.8) << "quality " << level;
  }
}

// The sun low ahead, so that the ground under the middle of the picture mirrors it towards the camera.
TEST_F(GlRenderTest, HighlightsShowOnShinySurfacesAndTheLowestLevelDropsFaintOnes) {
  // Mirrored by the ground, this light leaves along (0, 0.22, -0.98). From (0, 0, 3) the camera
  // lies along (0, 2, -9), which is (0, 0.217, -0.976) at unit length, so the sampled point sits
  // in the highlight.
  RenderSettings::current().sunDirection = {0, -0.22f, -0.98f};
  Material& ground = *scene_->Find("ground")->GetComponent<MeshRenderer>()->materials[0];
  ground.smoothness = 0.75f;
  // Measures what the highlight alone adds: the same point is shot without specular and then with
  // it, at the quality level in force, so differences in general brightness between levels cancel
  // out.
  auto glint = [&](float specular) {
    ground.specular = 0;
    Shot();
    int matt = Brightness(At({0, 0, 3}));
    ground.specular = specular;
    Shot();
    return Brightness(At({0, 0, 3})) - matt;
  };
  for (int level = 0; level < Quality::kLevels; ++level) {
    Quality::SetLevel(level);
    EXPECT_GT(glint(0.5f), 30) << "a shiny ball or bat keeps its highlight at quality " << level;
    const int faint = glint(0.04f);
    if (level == 0) {
      EXPECT_EQ(faint, 0) << "the grass is drawn matt at the lowest level";
    } else {
      EXPECT_GT(faint, 0) << "quality " << level;
    }
  }
}

// Haze thickens with distance: a far black board shows the haze colour, a near one stays nearly black.
TEST_F(GlRenderTest, HazeTintsFarThingsTowardsItsColour) {
  RenderSettings::current().hazeDensity = 0.01f;
  // Unlit black gives off no colour of its own, so whatever brightness is read comes from the
  // haze. The boards stand roughly 10 and 155 from the camera.
  Box("near", {0, 1, 4}, {2, 2, 0.1f}, {0, 0, 0, 1}, MaterialKind::unlit);
  Box("far", {0, 12, 150}, {40, 30, 1}, {0, 0, 0, 1}, MaterialKind::unlit);
  for (int level = 0; level < Quality::kLevels; ++level) {
    Quality::SetLevel(level);
    Shot();
    // The sample points lie just in front of the boards' faces, at z 3.95 and 149.5.
    Rgb near = At({0, 1, 3.9f}), far = At({0, 12, 149});
    EXPECT_LT(Brightness(near), 100) << "quality " << level;
    EXPECT_GT(Brightness(far), 4 * Brightness(near)) << "quality " << level;
    EXPECT_GT(far.b, far.r) << "the haze is a pale blue";
  }
}

TEST_F(GlRenderTest, CamerasDrawByDepthIntoTheirViewports) {
  GameObject* o = scene_->CreateObject("preview");
  auto* preview = o->AddComponent<Camera>();
  // The rectangle counts from the bottom, so this is the top right corner: columns 240 to 319,
  // rows 0 to 44. Pixel (310, 10) falls inside it and (310, 60) below it.
  preview->rect = {0.75f, 0.75f, 0.25f, 0.25f};
  preview->depth = 1;
  preview->clearFlags = CameraClear::solidColor;
  preview->backgroundColor = {0, 1, 0, 1};
  o->transform().SetPosition({0, 100, 0});  // sees nothing but its background
  Shot();
  Rgb inside = Pixel(kW - 10, 10), outside = Pixel(kW - 10, kH / 2 - 30);
  EXPECT_GT(inside.g, 240);
  EXPECT_LT(inside.r, 20);
  EXPECT_LT(outside.g, 240);
  // With a lower depth it draws first and the main camera covers it.
  preview->depth = -1;
  Shot();
  EXPECT_LT(Pixel(kW - 10, 10).g, 240);
}

TEST_F(GlRenderTest, FrameWithoutACameraShowsTheHorizonAndIsCounted) {
  // The count runs on through the shared application, so the test compares with the value before
  // its own single shot.
  int before = app_->renderer().framesWithoutCamera();
  camera_->SetEnabled(false);
  Shot();
  Vec3 h = RenderSettings::current().skyHorizon * 255.0f;
  Rgb c = Pixel(kW / 2, kH / 2);
  EXPECT_NEAR(c.r, h.x, 3);
  EXPECT_NEAR(c.b, h.z, 3);
  EXPECT_EQ(app_->renderer().framesWithoutCamera(), before + 1);
}

TEST_F(GlRenderTest, SkinnedMeshFollowsItsBone) {
  GameObject* figure = scene_->CreateObject("figure");
  Transform* bone = &scene_->CreateObject("bone", &figure->transform())->transform();
  MeshPtr mesh = MakeBox(Vec3(0.8f));
  // Bone index 0 with full weight ties the whole box to the first entry of skin->bones.
  mesh->boneIndices.assign(mesh->positions.size(), {0, 0, 0, 0});
  mesh->boneWeights.assign(mesh->positions.size(), Vec4(1, 0, 0, 0));
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
  skin->mesh = mesh;
  skin->materials.push_back(std::make_shared<Material>("m", MaterialKind::unlit, Vec4(1, 0, 1, 1)));
  skin->bones = {bone};
  // Binding has to come before the bone moves: it records the pose in which the mesh is at rest,
  // and later movement is measured from there.
  skin->BindToCurrentPose();
  bone->SetPosition({1.2f, 0.6f, 2});
  Shot();
  Rgb moved = At({1.2f, 0.6f, 2}), rest = At({0, 0.4f, 0});
  EXPECT_GT(moved.r, 200);
  EXPECT_GT(moved.b, 200);
  EXPECT_LT(moved.g, 60);
  // The box has no green, so green at its old place means that the background shows there again.
  EXPECT_GT(rest.g, 60) << "nothing left where it was bound";
}

TEST_F(GlRenderTest, TextOnAFigureStaysReadableWhenMirrored) {
  SetTextRasterizer(std::make_unique<BlockText>());
  GameObject* o = scene_->CreateObject("label");
  o->transform().SetPosition({0, 1, 0});
  auto* text = o->AddComponent<TextMesh>();
  text->SetText("ABCD");
  text->SetPixelSize(64);
  text->SetCharacterSize(0.02f);  // 2.56 by 1.28
  text->SetColor({1, 1, 0, 1});
  text->materials[0]->kind = MaterialKind::unlit;
  // The label spans x -1.28 to 1.28 and its solid third ends near -0.43. If a negative scale
  // flipped the quad, the solid part would turn up at x 1 instead of -1.
  for (float mirror : {1.0f, -1.0f}) {
    o->transform().SetLocalScale({mirror, 1, 1});
    Shot();
    Rgb left = At({-1.0f, 1, 0}), right = At({1.0f, 1, 0});
    EXPECT_GT(left.r, 200) << mirror;
    EXPECT_LT(left.b, 60) << mirror;
    EXPECT_LT(right.r, 200) << "the clear part is cut away, " << mirror;
  }
  // The rasteriser is global, so it is removed before other tests run.
  SetTextRasterizer(nullptr);
}

TEST_F(GlRenderTest, OverlayIsDrawnOverTheSceneInWindowPixels) {
  auto& hook = app_->engine().Get<OverlayHook>();
  hook.build = [](UiDrawList& list, int, int) {
    UiBatch b;
    Vec4 white(1);
    // A 40 by 20 rectangle made of two triangles sharing the diagonal from vertex 0 to 2. Overlay
    // y counts down from the top, so pixel (5, 5) is covered and (5, 30) is not.
    b.vertices = {
        {{0, 0}, {0, 0}, white}, {{40, 0}, {1, 0}, white}, {{40, 20}, {1, 1}, white}, {{0, 20}, {0, 1}, white}};
    b.indices = {0, 1, 2, 0, 2, 3};
    list.batches.push_back(b);
  };
  Shot();
  // The hook belongs to the shared engine and would go on drawing over later tests.
  hook.build = nullptr;
  Rgb corner = Pixel(5, 5), below = Pixel(5, 30);
  EXPECT_EQ(Brightness(corner), 765);
  EXPECT_LT(Brightness(below), 700);
}

}  // namespace
}  // namespace vc
