// The views kept for development stay out of the match a player gets: the real stadium runs the side
// cameras, never the follow rig of camera type 0, has no over ball-track view to open, and places none of
// the developer cameras. Their own tests switch each one on.

#include <gtest/gtest.h>

#include <functional>

#include "../scenes/stadium_fixture.h"
#include "platform/render/camera.h"
#include "presentation/ball_track.h"
#include "presentation/dev_cameras.h"
#include "presentation/follow_rig.h"
#include "presentation/replay_follow.h"
#include "rules/hud/after_over_summary.h"
#include "rules/hud/target_screen.h"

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

// The panels between overs and innings stand over the ground seen turning slowly behind them.
TEST_F(StadiumTest, TheStandbyCameraTurnsBehindTheSummaryAndTheTarget) {
  Camera* standby = StandbyCam::instance()->standbyCam;
  GameController::TeamList.resize(2);  // the panels read the two sides' totals
  for (int i = 0; i < 2; ++i) GameController::TeamList[i].teamName = i ? "Kestrel Cove" : "Aurelia Strikers";
  GameController::myTeamIndex = GameController::BattingTeamIndex = 0;
  GameController::opponentTeamIndex = GameController::BowlingTeamIndex = 1;
  GameController::InitializeOvers();
  struct Panel {
    const char* name;
    std::function<void()> open, close;
  } panels[] = {
      {"target", [] { TargetScreen::instance()->Hide(false); }, [] { TargetScreen::instance()->Hide(true); }},
      {"summary", [] { AfterOverSummary::instance()->ShowMe(); }, [] { AfterOverSummary::instance()->HideMe(); }}};
  for (const Panel& p : panels) {
    p.open();
    TickUntil([] { return false; }, 1);
    EXPECT_TRUE(standby->enabled()) << p.name;
    p.close();
    EXPECT_FALSE(standby->enabled()) << p.name;
  }
}

}  // namespace
}  // namespace vc::test
