/*
 * Loads the batting panel from its layout, attaches BattingControls to it and checks how the
 * widgets follow the match: the loft toggle, the run button, the swipe hint, the loft meter and
 * the timing meter. Most tests call the controls directly and read widgets by name, while calls
 * back to the rules are counted in links. The two timing tests go through the match controller
 * instead, which has to reach the panel by itself. Waits are measured in ticked frames, sixty to
 * the second.
 */
#include "engine/delivery/batting_controls.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace vc::test {
namespace {

// The rules are set before Attach. The panel lives in the persistent scene, and the fixture keeps
// plain pointers to it and to its component without freeing them.
struct BattingControlsTest : EngineTest {
  BattingControlsTest() {
    engine.Tick();
    panel = ui::UiLayout::Load("ui/batting_panel", engine.scenes().persistent());
    controls = panel->AddComponent<BattingControls>();
    controls->rules = &links;
    controls->Attach(panel);
  }
  GameObject* panel;
  BattingControls* controls;
};

TEST_F(BattingControlsTest, TheToggleStartsLoftedAndSwitches) {
  EXPECT_TRUE(controls->lofted);
  EXPECT_TRUE(ui::WidgetObject(panel, "loftSelected")->activeSelf());
  // The button of the mode already chosen can't be pressed.
  EXPECT_FALSE(ui::Widget<ui::Button>(panel, "LoftBtn")->interactable);
  controls->GroundedButtonClicked();
  EXPECT_FALSE(controls->lofted);
  // The choice is also kept in a static of GameController, outside the panel.
  EXPECT_FALSE(GameController::prevPowerShot);
  EXPECT_TRUE(ui::WidgetObject(panel, "groundSelected")->activeSelf());
  EXPECT_EQ(links.Count("CancelRun"), 1);
}

TEST_F(BattingControlsTest, TheRunButtonWorksOnceASecond) {
  controls->EnableRun(true);
  EXPECT_TRUE(ui::WidgetObject(panel, "RunBtn")->activeSelf());
  EXPECT_FALSE(ui::WidgetObject(panel, "LoftBtn")->activeSelf());
  engine.Tick();
  // Drops what was logged so far, so the counts below start from zero.
  links.Clear();
  controls->RunClicked();
  // No frame passes between the two clicks, so the second falls inside the same second and must
  // not start another run.
  controls->RunClicked();
  EXPECT_EQ(links.Count("InitRun"), 1);
  // 61 frames are just over one second, so the next click counts again.
  engine.Tick(61);
  controls->RunClicked();
  EXPECT_EQ(links.Count("InitRun"), 2);
}

TEST_F(BattingControlsTest, TheSwipeHintShowsOnlyUntilASwipe) {
  controls->EnableShot(true);
  engine.Tick(35);  // past the half-second wait
  // Either hand guide may be the one shown, so one of the two is enough.
  const bool shown =
      ui::WidgetObject(panel, "HandGuide0")->activeSelf() || ui::WidgetObject(panel, "HandGuide1")->activeSelf();
  EXPECT_TRUE(shown);
  auto& input = engine.Get<InputSystem>();
  input.PushPointerDown(InputSystem::Source::mouse, 0, {100, 100});
  // The press gets a frame of its own, so the move that follows is seen as a drag from a known
  // point, 100 up.
  engine.Tick();
  input.PushPointerMove(InputSystem::Source::mouse, 0, {100, 200});
  engine.Tick();
  EXPECT_TRUE(controls->swipeDetected);
  EXPECT_FALSE(ui::WidgetObject(panel, "HandGuide0")->activeSelf());
  EXPECT_FALSE(ui::WidgetObject(panel, "HandGuide1")->activeSelf());
}

// The hint of a ball played with the keys must not outlive the ball, nor the panel: it would stay up while
// the player's side bowls.
TEST_F(BattingControlsTest, TheSwipeHintGoesWithTheBallAndThePanel) {
  auto hintShown = [&] {
    return ui::WidgetObject(panel, "HandGuide0")->activeSelf() || ui::WidgetObject(panel, "HandGuide1")->activeSelf();
  };
  controls->EnableShot(true);
  engine.Tick(35);
  ASSERT_TRUE(hintShown());
  controls->EnableShot(false);
  EXPECT_FALSE(hintShown()) << "the shot is played";

  controls->EnableShot(true);
  // Hides the panel while the hint's wait is still running; 35 frames later the wait would be
  // over, and a hint left pending would appear.
  controls->Hide(true);
  engine.Tick(35);
  EXPECT_FALSE(hintShown()) << "the panel went before the hint's wait ran out";
}

TEST_F(BattingControlsTest, TheTestMatchLoftMeterGatesTheLoft) {
  GameController::TeamList.resize(2);
  GameController::TeamList[0].PlayerList.resize(2);
  GameController::TeamList[0].PlayerList[1].LoftMeterFillVal = 40;
  GameController::PlayModeSelected = PlayMode::TestMatch;
  // Player 1 has a fill of 40, which the label shows as "40%"; with the meter not full the loft
  // can't be chosen.
  controls->LoftMeterFill(1);
  EXPECT_TRUE(ui::WidgetObject(panel, "LoftMeter")->activeSelf());
  EXPECT_FALSE(ui::Widget<ui::Button>(panel, "LoftBtn")->interactable);
  EXPECT_EQ(ui::Widget<ui::Label>(panel, "loftProgress")->text, "40%");
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  // The fill is still 40, but outside a test match the meter is hidden and the loft is free.
  controls->LoftMeterFill(1);
  EXPECT_FALSE(ui::WidgetObject(panel, "LoftMeter")->activeSelf());
  EXPECT_TRUE(ui::Widget<ui::Button>(panel, "LoftBtn")->interactable);
}

// Each ball sets the panel's perfect band from the striker's ability and the difficulty: an opener of a
// top-ranked side gets 6 needle units either side on easy, 3 on hard.
TEST_F(BattingControlsTest, EachBallSetsThePanelsPerfectBand) {
  EXPECT_EQ(controls->btmPerfectValue, 10) << "until the first ball";
  GameController::TeamList.resize(2);
  GameController::TeamList[GameController::BattingTeamIndex].rank = "0";
  GameController::StrikerIndex = 0;
  // The element type is deduced from the first pair, so the second can be written as bare braces.
  for (const auto& [difficulty, band] : {std::pair{DifficultyMode::easy, 6}, {DifficultyMode::hard, 3}}) {
    GameController::difficultyMode = difficulty;
    // The difficulty has to be set before this call, since bowling the ball is what recomputes the
    // band.
    mc().BowlNextBall("user", "computer");
    EXPECT_EQ(controls->btmPerfectValue, band);
  }
}

TEST_F(BattingControlsTest, TheMeterShowsTheNeedleAndItsBand) {
  mc().BowlNextBall("user", "computer");
  mc().StartBowling();
  TickUntil([&] { return mc().ballReleased; }, 6);
  // One more frame lets the panel show the needle of the released ball.
  engine.Tick();
  const std::string label = ui::Widget<ui::Label>(panel, "battingTimingNeedleText")->text;
  EXPECT_EQ(label, "TOO EARLY");  // just released, far from the striker
  EXPECT_EQ(ui::WidgetObject(panel, "battingMeterPointer")->transform().localPosition().x, -100);
  mc().ShotSelected(false, 1);  // a swipe shows the meter and stops the needle
  EXPECT_TRUE(ui::WidgetObject(panel, "battingMeter")->activeSelf());
  EXPECT_FALSE(mc().updateBattingTimingMeterNeedle);
}

}  // namespace
}  // namespace vc::test
