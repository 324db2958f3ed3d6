/*
 * Checks the camera's mapping between world, screen and viewport points against hand-worked
 * values, round trips and the projection matrix. Screen points count in pixels from the lower
 * left, and their z holds the depth in front of the camera. The expected numbers depend on the
 * 1280 by 720 screen that the fixture sets before the scene is loaded.
 */
#include <gtest/gtest.h>

#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace vc {
namespace {

struct CameraTest : ::testing::Test {
  CameraTest() {
    Screen::Set(1280, 720);
    // Register just stores this builder; Load runs it before returning, so camera is set by the
    // time a test body starts.
    engine.scenes().Register("s", [this](Scene& s) { camera = s.CreateObject("cam")->AddComponent<Camera>(); });
    engine.scenes().Load("s");
  }
  Engine engine;
  Camera* camera = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, LooksAlongZWithXRightAndPositivePitchDown) {
  // From the origin looking along +z, +x lands right of centre and +y above it.
  Vec3 right = camera->WorldToScreenPoint({1, 0, 10});
  Vec3 up = camera->WorldToScreenPoint({0, 1, 10});
  EXPECT_GT(right.x, 640);
  EXPECT_NEAR(right.y, 360, 1e-3);
  EXPECT_GT(up.y, 360);
  // Depth is measured along the view axis. The straight distance to (1, 0, 10) would be about
  // 10.05.
  EXPECT_NEAR(right.z, 10, 1e-4);

  camera->transform().SetEulerAngles({30, 0, 0});
  Ray centre = camera->ScreenPointToRay({640, 360});
  EXPECT_LT(centre.direction.y, -0.49f);  // sin 30 down
  EXPECT_GT(centre.direction.z, 0.86f);

  camera->transform().SetEulerAngles({0, 90, 0});
  ExpectNear(camera->ScreenPointToRay({640, 360}).direction, {1, 0, 0});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInAViewport) {
  camera->transform().SetPosition({3, 6.8f, -60});
  camera->transform().SetEulerAngles({7.5f, 12, 0});
  camera->fieldOfView = 40;
  for (Rect r : {Rect{0, 0, 1, 1}, Rect{0.08f, 0.72f, 0.25f, 0.25f}}) {
    camera->rect = r;
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(-5, 2, 10), Vec3(4, 0.5f, -20)}) {
      Vec3 s = camera->WorldToScreenPoint(p);
      ExpectNear(camera->ScreenToWorldPoint(s), p, 2e-3f);
      Ray ray = camera->ScreenPointToRay(Vec2(s));
      // The ray passes through the point.
      float along = glm::dot(p - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), p, 2e-3f);
    }
  }
  // The viewport's own corners map to its rectangle on screen.
  camera->rect = {0.08f, 0.72f, 0.25f, 0.25f};
  Vec3 corner = camera->WorldToScreenPoint(camera->ViewportToWorldPoint({1, 1, 5}));
  EXPECT_NEAR(corner.x, (0.08f + 0.25f) * 1280, 1e-2);
  EXPECT_NEAR(corner.y, (0.72f + 0.25f) * 720, 1e-2);
  // The rectangle's lower left corner is at pixel (102.4, 518.4), which must come back as viewport
  // (0, 0) with the depth of 5 unchanged.
  Vec3 lowerLeft = camera->WorldToViewportPoint(camera->ScreenToWorldPoint({0.08f * 1280, 0.72f * 720, 5}));
  ExpectNear(lowerLeft, {0, 0, 5});
}

TEST_F(CameraTest, ProjectionAgreesWithScreenPoints) {
  camera->transform().SetPosition({1, 2, -3});
  camera->transform().SetEulerAngles({20, -35, 0});
  Vec3 p(2, 0, 8);
  Vec4 clip = camera->viewProjection() * Vec4(p, 1);
  Vec3 ndc = Vec3(clip) / clip.w;
  Vec3 s = camera->WorldToScreenPoint(p);
  // After the division by w, -1 to 1 spans the screen, so ndc 0 falls on pixel 640 across and 360
  // up.
  EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, s.x, 1e-2);
  EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, s.y, 1e-2);
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
}

}  // namespace
}  // namespace vc
