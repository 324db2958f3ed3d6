// A delivery seen through a broadcast camera from behind the bowler, with the bowling panel on screen.
// The pictures are saved into $VC_TEST_PICTURES when it is set; the checks find the ball in them.

#include <gtest/gtest.h>

#include "support/offscreen_app.h"

#include <cstdlib>
#include <memory>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "match_stage.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/renderers.h"
#include "platform/sdl/window.h"
#include "platform/ui/layout.h"
#include "state/game_controller.h"

namespace vc::test {
namespace {

// The size of the offscreen picture, also used to flip rows and to keep pixel reads inside it.
constexpr int kW = 960, kH = 540;

// Runs the engine in one offscreen application shared by the suite. Each test builds its own scene
// with a camera, lets the match or panel run, takes a screenshot and looks for expected colours at
// computed places. SetUp resets the GameController statics, because they keep their values between
// tests.
class DeliveryPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = OffscreenApp(kW, kH); }
  void SetUp() override {
    // Without a graphics context there is no application, so the tests are skipped instead of
    // failing on a null pointer.
    if (!app_) GTEST_SKIP() << "no OpenGL ES 3.0 context";
    GameController::StrikerHand = GameController::BowlerHand = "right";
    GameController::BowlerType = 0;
    GameController::BowlingSpeed = 8;
    GameController::BowlingSwing = 3;
    GameController::myTeamIndex = 2;  // a computer side on each end
    GameController::BattingTeamIndex = GameController::opponentTeamIndex = 1;
    GameController::BowlingTeamIndex = 0;
    GameController::TeamList.clear();
  }
  // Gives an actor of the bare stage a simple visible shape. The cast requires that the actor's
  // skin is a MeshRenderer. The offset lifts a box by half its height so that it stands on the
  // ground: 0.36 for stumps 0.72 high.
  static void Dress(const MatchActor& a, MeshPtr mesh, Vec4 colour, Vec3 offset = Vec3(0)) {
    auto* skin = static_cast<MeshRenderer*>(a.skin);
    skin->mesh = std::move(mesh);
    skin->materials = {std::make_shared<Material>(a.object->name(), MaterialKind::lit, colour)};
    skin->transform().SetLocalPosition(offset);
  }
  void Ground(Scene& s, const char* name, Vec3 at, Vec3 size, Vec4 colour) {
    s.CreateObject(name)->AddComponent<MeshRenderer>(MakeBox(size),
                                                     std::make_shared<Material>(name, MaterialKind::lit, colour));
    // Finds the object again by name, so each name may be used just once in a scene.
    s.Find(name)->transform().SetPosition(at);
  }
  Image Shot(const char* name) {
    Image shot = app_->Screenshot();
    // Saving is optional; the checks work on the picture in memory.
    if (const char* dir = std::getenv("VC_TEST_PICTURES")) SavePng(shot, std::string(dir) + "/" + name + ".png");
    return shot;
  }
  // The brightest pixel near where the ball is drawn: the ball is white against the grass and the pitch.
  int BallBrightness(const Image& shot, Camera& camera, Vec3 ball) {
    const Vec3 s = camera.WorldToScreenPoint(ball);
    int best = 0;
    // Searches 7 by 7 pixels, since the projected centre is cut to whole pixels and the ball
    // covers few of them.
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        // Screen points count y from the bottom and picture rows from the top, so y 0 becomes row
        // 539.
        const int x = static_cast<int>(s.x) + dx, y = kH - 1 - static_cast<int>(s.y) + dy;
        // Pixels beyond the edge are skipped; if the ball is out of the picture the result is 0
        // and the check fails.
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        const uint8_t* p = shot.at(x, y);
        // The sum of the three colours reaches 765 for pure white. The tests ask for more than
        // 600, above the 510 of the pitch's own colour.
        best = std::max(best, p[0] + p[1] + p[2]);
      }
    return best;
  }
  static inline Application* app_ = nullptr;
};

TEST_F(DeliveryPictureTest, TheBallIsSeenInFlightAndAtTheBat) {
  CallLog links;
  Engine& engine = app_->engine();
  engine.scenes().Register("nets", [](Scene&) {});
  engine.scenes().Load("nets");
  Scene& s = *engine.scenes().active();
  GameObject* cam = s.CreateObject("mainCamera");
  cam->transform().SetPosition({0, 6.8f, -45});
  // Tilted 7.5 degrees down from a height of 6.8, the view meets the ground about 51.6 ahead, near
  // z 6.6 and so just before the striker's crease. The narrow field of view makes up for the
  // distance.
  cam->transform().SetEulerAngles({7.5f, 0, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 10;
  // The boxes are 0.1 thick and set at slightly different heights: the grass ends at 0, the pitch
  // at 0.01 and the creases at 0.015. Each layer so shows above the one below instead of
  // flickering through it.
  Ground(s, "grass", {0, -0.05f, 0}, {160, 0.1f, 160}, {0.22f, 0.45f, 0.2f, 1});
  Ground(s, "pitch", {0, -0.04f, 0}, {3.05f, 0.1f, 22}, {0.78f, 0.7f, 0.52f, 1});
  Ground(s, "crease", {0, -0.035f, 8.8f}, {3.05f, 0.1f, 0.05f}, {1, 1, 1, 1});
  Ground(s, "creaseBowler", {0, -0.035f, -8.8f}, {3.05f, 0.1f, 0.05f}, {1, 1, 1, 1});

  MatchStage stage(engine, links);
  MatchController& mc = stage.mc();
  engine.Tick();
  Dress(mc.ball, MakeSphere(0.06f), {1, 1, 1, 1});
  Dress(mc.stump1, MakeBox({0.23f, 0.72f, 0.04f}), {0.95f, 0.9f, 0.8f, 1}, {0, 0.36f, 0});
  Dress(mc.stump2, MakeBox({0.23f, 0.72f, 0.04f}), {0.95f, 0.9f, 0.8f, 1}, {0, 0.36f, 0});
  Dress(mc.batsman, MakeBox({0.45f, 1.75f, 0.3f}), {0.2f, 0.3f, 0.8f, 1}, {0, 0.88f, 0});
  Dress(mc.bowler, MakeBox({0.45f, 1.8f, 0.3f}), {0.8f, 0.2f, 0.2f, 1}, {0, 0.9f, 0});
  Dress(mc.wicketKeeper, MakeBox({0.6f, 1.2f, 0.4f}), {0.2f, 0.3f, 0.8f, 1}, {0, 0.6f, 0});
  GameObject* panel = ui::UiLayout::Load("ui/bowling_panel", s);
  auto* controls = panel->AddComponent<BowlingControls>();
  controls->Attach(panel);

  mc.BowlNextBall("computer", "computer");
  controls->ActivateBowlingControls();
  mc.StartBowling();
  // Bounded at 600 frames, so a run-up that never starts can't hang the test.
  for (int i = 0; i < 600 && mc.action != MatchAction::RunUp; ++i) engine.Tick();
  mc.spot.bowlingSpotGO->SetPosition({0.25f, 0.01f, 5});
  mc.downArrowKeyDown = true;  // the striker drives straight
  // Waits for the release as well as the position, so the first picture shows a ball in flight
  // past the middle of the pitch.
  for (int i = 0; i < 600 && !(mc.ballReleased && mc.ball.transform->position().z > 0); ++i) engine.Tick();
  app_->RunFrames(1);
  const Image flight = Shot("delivery_in_flight");
  // The position is read after the frame was drawn, so it belongs to the ball in the picture.
  EXPECT_GT(BallBrightness(flight, *camera, mc.ball.transform->position()), 600);
  for (int i = 0; i < 120 && mc.action != MatchAction::BallHit; ++i) engine.Tick();
  EXPECT_EQ(mc.action, MatchAction::BallHit);
  app_->RunFrames(1);
  const Image contact = Shot("delivery_at_the_bat");
  EXPECT_GT(BallBrightness(contact, *camera, mc.ball.transform->position()), 600);
  for (GameObject* o : engine.scenes().persistent().objects()) Destroy(o);  // the stage dies with its links
  // The tick lets the destruction finish while links, which the stage refers to, still exists.
  engine.Tick();
}

TEST_F(DeliveryPictureTest, TheBattingPanelShowsItsMeterAndButtons) {
  Engine& engine = app_->engine();
  engine.scenes().Register("batting", [](Scene&) {});
  engine.scenes().Load("batting");
  Scene& s = *engine.scenes().active();
  GameObject* cam = s.CreateObject("mainCamera");
  cam->transform().SetPosition({0, 6.8f, -45});
  cam->transform().SetEulerAngles({7.5f, 0, 0});
  cam->AddComponent<Camera>()->fieldOfView = 10;
  Ground(s, "grass", {0, -0.05f, 0}, {160, 0.1f, 160}, {0.22f, 0.45f, 0.2f, 1});
  GameObject* panel = ui::UiLayout::Load("ui/batting_panel", s);
  auto* controls = panel->AddComponent<BattingControls>();
  controls->Attach(panel);
  controls->Hide(false);
  controls->ShowMeter(true);
  controls->ShowPerfectBand(0.21f);
  controls->ShowNeedle(12, "GOOD");
  controls->EnableShot(true);
  // Also runs past the half-second wait of the swipe hint, so the panel is drawn with everything
  // switched on.
  app_->RunFrames(40);
  const Image shot = Shot("batting_panel");
  // The meter's gold needle stands right of the middle of the screen's top.
  int gold = 0;
  // The needle was put at 12, right of the centre, so 40 columns from the middle are searched
  // along one row.
  for (int x = kW / 2; x < kW / 2 + 40; ++x) {
    const uint8_t* p = shot.at(x, 40);
    // Strong red and green with little blue is gold; white fails on the blue limit. One such pixel
    // is enough.
    gold += p[0] > 200 && p[1] > 150 && p[2] < 120;
  }
  EXPECT_GT(gold, 0);
}

}  // namespace
}  // namespace vc::test
