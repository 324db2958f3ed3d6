#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "presentation/dev_cameras.h"

namespace vc::test {
namespace {

class DevCamerasTest : public ::testing::Test {
 protected:
  InputSystem& input() { return engine.Get<InputSystem>(); }
  Scene& scene() { return engine.scenes().persistent(); }
  Engine engine;
};

// W flies forward at the walking speed, and twice as long with Shift held covers ten times the ground.
TEST_F(DevCamerasTest, TheFreeCameraFliesAtItsSpeedsWithTheKeys) {
  auto* cam = scene().CreateObject("free")->AddComponent<FreeCam>();
  engine.Tick();
  input().PushKeyDown(Key::W);
  engine.Tick(60);
  EXPECT_NEAR(cam->transform().position().z, 10, 0.3f);
  input().PushKeyDown(Key::LeftShift);
  engine.Tick(60);
  EXPECT_NEAR(cam->transform().position().z, 110, 2);
  input().PushKeyUp(Key::W);
  input().PushKeyUp(Key::LeftShift);
  input().PushKeyDown(Key::R);
  engine.Tick(60);
  EXPECT_NEAR(cam->transform().position().y, 10, 0.3f);
}

// A drag with the left button orbits the pivot: the camera turns about it and keeps its distance.
TEST_F(DevCamerasTest, TheOrbitCameraKeepsItsDistanceFromThePivot) {
  GameObject* pivot = scene().CreateObject("pivot");
  GameObject* o = scene().CreateObject("orbit");
  o->transform().SetPosition({0, 2, -10});
  o->transform().LookAt({0, 0, 0});
  auto* cam = o->AddComponent<SuperCamera>();
  cam->pivot = &pivot->transform();
  engine.Tick();
  input().PushPointerDown(InputSystem::Source::mouse, 0, {400, 300});
  engine.Tick();
  for (int i = 1; i <= 20; ++i) {
    input().PushPointerMove(InputSystem::Source::mouse, 0, {400.0f + 10 * i, 300});
    engine.Tick();
  }
  const Vec3 p = o->transform().position();
  EXPECT_NEAR(glm::length(p), glm::length(Vec3(0, 2, -10)), 0.01f);
  EXPECT_GT(std::abs(p.x), 1);
}

// The wheel flies the free camera along its view, five times as far with Shift; the right button makes
// it look and the page keys take it up and down.
TEST_F(DevCamerasTest, TheFreeCameraZoomsWithTheWheelAndLooksWithTheRightButton) {
  auto* cam = scene().CreateObject("free")->AddComponent<FreeCam>();
  engine.Tick();
  input().PushWheel(1);
  engine.Tick();
  EXPECT_NEAR(cam->transform().position().z, 10, 1e-3f);
  engine.Tick();
  EXPECT_NEAR(cam->transform().position().z, 10, 1e-3f) << "a notch moves it once";
  input().PushKeyDown(Key::LeftShift);
  input().PushWheel(-1);
  engine.Tick();
  EXPECT_NEAR(cam->transform().position().z, -40, 1e-3f);
  input().PushKeyUp(Key::LeftShift);
  input().PushKeyDown(Key::PageDown);
  engine.Tick(60);
  EXPECT_NEAR(cam->transform().position().y, -10, 0.3f);
  input().PushButton(1, true);
  engine.Tick();
  EXPECT_TRUE(cam->looking);
  input().PushButton(1, false);
  engine.Tick();
  EXPECT_FALSE(cam->looking);
}

// The wheel brings the orbit camera in towards the pivot and out again; a notch that would take it nearer
// than 2 or farther than 20 is refused.
TEST_F(DevCamerasTest, TheOrbitCameraZoomsWithinItsLimits) {
  GameObject* pivot = scene().CreateObject("pivot");
  GameObject* o = scene().CreateObject("orbit");
  o->transform().SetPosition({0, 0, -10});
  auto* cam = o->AddComponent<SuperCamera>();
  cam->pivot = &pivot->transform();
  engine.Tick();
  auto distance = [&] { return glm::length(o->transform().position()); };
  struct Step {
    float notches;
    int times;
    float expected;
  } steps[] = {{2, 1, 9}, {4, 10, 3}, {-40, 1, 3}, {-4, 10, 19}};
  for (const Step& s : steps) {
    for (int i = 0; i < s.times; ++i) {
      input().PushWheel(s.notches);
      engine.Tick();
    }
    EXPECT_NEAR(distance(), s.expected, 1e-3f) << s.notches << " x " << s.times;
  }
}

}  // namespace
}  // namespace vc::test
