// The over's ball-track view: off in the shipped game, where only its skip runs; switched on, an over's
// six balls are recorded into the saved match and flown again, each to the stumps, in its kind's colour.

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/trail.h"
#include "presentation/ball_track.h"
#include "review_stage.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

// Sets up the six balls, the camera and the manager on the review stage, so that each test starts
// with an empty record and the view at its default setting.
struct BallTrackTest : ReviewStage {
  BallTrackTest() {
    Scene& scene = engine.scenes().persistent();
    // These texts are static and outlive a test, so a record left by an earlier one would
    // otherwise be carried into the next.
    for (std::string* text : {&AutoSave::simulatedBallAngle, &AutoSave::simulatedBallHorizontalSpeed,
                              &AutoSave::simulatedBallProjectileHeight, &AutoSave::simulatedBallSpotLength,
                              &AutoSave::simulatedBallSwingValue, &AutoSave::simulatedBallSpinValue,
                              &AutoSave::ballScoreData, &AutoSave::bowlerSide, &AutoSave::noOfBallDataSetted})
      text->clear();
    GameObject* holder = scene.CreateObject("simulatedBallHolder");
    // The manager is handed no reference to the balls, so they stand in the scene under these
    // numbered names before it is added.
    for (int i = 0; i < 6; ++i) {
      GameObject* ball = scene.CreateObject("simulatedBall" + std::to_string(i), &holder->transform());
      ball->transform().SetPosition({0.9f, 2.2f, -8.8f});
      ball->AddComponent<TrailRenderer>();
    }
    GameObject* view = scene.CreateObject("ballSimulation");
    view->AddComponent<Camera>();
    camera = view->AddComponent<BallSimulationCameraScripts>();
    manager = view->AddComponent<BallSimulationManager>();
    engine.Tick();
  }

  // Records six balls in the order a match does: the flight's numbers first, then the call that
  // files them with the ball's kind and side. The saved count runs from 1 to 5 and returns to 0
  // with the sixth ball.
  void RecordOver() {
    const char* kinds[] = {"dot", "run", "four", "six", "wicket", "dot"};
    for (int ball = 0; ball < 6; ++ball) {
      // The angle differs for each ball, 90 to 95, and the fifth argument alternates between 0 and
      // 2, so the over mixes different flights.
      manager->SetTempData(90.0f + ball, 16.6f, 2.15f, 14, ball % 2 ? 2.0f : 0.0f, 2);
      manager->SetBallSimulationData(kinds[ball], "fast", ball < 3 ? "left" : "right", "right");
      EXPECT_EQ(AutoSave::noOfBallDataSetted, ball < 5 ? std::to_string(ball + 1) : "0") << ball;
    }
  }

  BallSimulationCameraScripts* camera = nullptr;
  BallSimulationManager* manager = nullptr;
};

TEST_F(BallTrackTest, SwitchedOffOnlyTheSkipRunsAndItOpensTheScorecard) {
  // switchedOn is left untouched here, so this also pins its default.
  EXPECT_FALSE(manager->CanShowBallSimulation());
  manager->BallSimulationSkipped();
  EXPECT_EQ(links.Count("ShowScoreCard"), 1);
  EXPECT_FALSE(manager->showingBallSimulation);  // the rules take the skip button away with it
  EXPECT_FALSE(camera->ballSimulationCamera->enabled());
  EXPECT_FALSE(manager->balls[0].ball->gameObject().activeSelf());
}

TEST_F(BallTrackTest, AnOverIsRecordedThenFlownBallByBallToTheStumps) {
  manager->switchedOn = true;
  RecordOver();
  EXPECT_EQ(AutoSave::ballScoreData, "dot|run|four|six|wicket|dot|");
  // One field per ball, each closed by a bar: balls 0 to 2 come from the left, 3 to 5 from the
  // right.
  EXPECT_EQ(AutoSave::bowlerSide, "left|left|left|right|right|right|");
  EXPECT_TRUE(manager->settedSimulationData);
  manager->StartBallSimulation();
  EXPECT_EQ(Time::timeScale(), 0.7f);
  EXPECT_EQ(AutoSave::noOfBallDataSetted, "0");
  // The saved text is already empty before the first ball moves, so the flight runs on what the
  // manager holds in memory.
  EXPECT_TRUE(AutoSave::simulatedBallAngle.empty());
  EXPECT_TRUE(manager->showingBallSimulation);  // the rules show their skip button while it is
  // Ball 2 was recorded as a "four", and this is the colour of that kind.
  EXPECT_EQ(manager->balls[2].trail->startColor, Vec4(1, 0, 1, 1));
  EXPECT_FLOAT_EQ(manager->balls[0].ball->position().x, -0.7f);  // from the left side, right arm
  EXPECT_FLOAT_EQ(manager->balls[3].ball->position().x, 0.91f);
  // The wait must not be slowed with the play: 2 s of scaled time at 0.7 would take about 2.9 s
  // and overrun this limit.
  TickUntil([&] { return manager->startSimulation; }, 2.1f);
  // Stops the test if the flight never began, since the later wait for startSimulation to turn
  // false would then succeed at once.
  ASSERT_TRUE(manager->startSimulation);  // 2 s of real time in
  TickUntil([&] { return manager->currentSimulationBallIndex == 1; }, 5);
  // The ball began at z -8.8, and the index moves on only when it has reached the stumps, within
  // this narrow band.
  EXPECT_GT(manager->balls[0].ball->position().z, 9.95f);
  EXPECT_LT(manager->balls[0].ball->position().z, 10.5f);
  EXPECT_EQ(manager->balls[0].bounces, 1);
  EXPECT_LT(manager->balls[1].ball->position().z, 0);  // the next waits its turn
  TickUntil([&] { return !manager->startSimulation; }, 20);
  EXPECT_EQ(links.Count("BlinkActionReplay"), 1);
  for (const auto& b : manager->balls) EXPECT_GT(b.ball->position().z, 9.95f);
  manager->BallSimulationSkipped();
  EXPECT_EQ(Time::timeScale(), 1);
  // The skip opens the scorecard by itself, so a count of one also shows that the end of the
  // flight had not opened it already.
  EXPECT_EQ(links.Count("ShowScoreCard"), 1);
}

TEST_F(BallTrackTest, ARecordResumesFromTheSavedMatch) {
  manager->switchedOn = true;
  // Two balls already saved, written as the recorder writes them, with a bar after every value.
  // The lists and the count below must agree on two entries.
  AutoSave::simulatedBallAngle = "91|92|";
  AutoSave::simulatedBallHorizontalSpeed = AutoSave::simulatedBallProjectileHeight = "16|2|";
  AutoSave::simulatedBallSpotLength = "14|13|";
  AutoSave::simulatedBallSwingValue = AutoSave::simulatedBallSpinValue = "0|1|";
  AutoSave::ballScoreData = "four|dot|";
  AutoSave::bowlerSide = "left|right|";
  AutoSave::noOfBallDataSetted = "2";
  // Makes the next recording take up the saved texts first; the new ball then follows them as the
  // third instead of starting a fresh over.
  manager->retriveSavedData = true;
  manager->SetTempData(93, 17, 2, 12, 0, 0);
  manager->SetBallSimulationData("six", "spin", "right", "left");
  EXPECT_EQ(manager->noOfBallDataSetted, 3);
  // The second field of "91|92|" lands in ball 1, while the new ball's 93 goes to ball 2, behind
  // the two restored ones.
  EXPECT_FLOAT_EQ(manager->balls[1].angle, 92);
  EXPECT_EQ(manager->balls[0].kind, "four");
  EXPECT_FLOAT_EQ(manager->balls[2].angle, 93);
  EXPECT_EQ(AutoSave::noOfBallDataSetted, "3");
}

}  // namespace
}  // namespace vc::test
