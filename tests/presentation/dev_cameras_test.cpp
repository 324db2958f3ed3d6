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

}  // namespace
}  // namespace vc::test
