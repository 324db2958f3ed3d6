// The views kept for development stay out of the match a player gets: the real stadium runs the side
// cameras, never the follow rig of camera type 0, has no over ball-track view to open, and places none of
// the developer cameras. Their own tests switch each one on.

#include <gtest/gtest.h>

#include "../scenes/stadium_fixture.h"
#include "presentation/ball_track.h"
#include "presentation/dev_cameras.h"
#include "presentation/follow_rig.h"

namespace vc::test {
namespace {

TEST_F(StadiumTest, TheShippedStadiumLeavesTheDevelopmentViewsOff) {
  TickUntil([] { return false; }, 2);
  EXPECT_EQ(GameController::cameraType, 1);  // the one switch of the follow rig, which stays in place
  EXPECT_NE(MainCameraMovement::instance(), nullptr);
  const BallSimulationManager* track = BallSimulationManager::instance();
  EXPECT_TRUE(!track || !track->CanShowBallSimulation());
  for (Scene* scene : engine.scenes().loaded()) {
    const GameObject* dev = scene->FindIf([](const GameObject& o) {
      return o.GetComponent<FreeCam>() || o.GetComponent<FreeCamera>() || o.GetComponent<SuperCamera>();
    });
    EXPECT_EQ(dev, nullptr) << scene->name() << ": " << dev->name();
  }
}

}  // namespace
}  // namespace vc::test
