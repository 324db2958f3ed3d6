/*
 * Checks how bowling speed, swing and spin are chosen on the bowling panel, by the computer at
 * once or by the user with two taps. For the user, ActivateBowlingControls starts the speed sweep,
 * LockSpeed stops it and starts the swing selector or spin arrow, and LockAngle fixes that and
 * lets the ball be sent. The results land in statics of GameController, and the sending is counted
 * in links. The first test covers the plain conversion functions without a panel.
 */
#include "engine/delivery/bowling_controls.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace vc::test {
namespace {

TEST(BowlingControlsRules, SpeedsAnglesAndArrowEnds) {
  EXPECT_EQ(UserSpeedFor(0.05f), 1);
  EXPECT_EQ(UserSpeedFor(0.85f), 8);
  // An empty meter still gives a speed of 1.
  EXPECT_EQ(UserSpeedFor(0.0f), 1);
  // The computer's fill is read on its own scale: 0.7 gives 9 here, while 0.85 gives the user 8.
  EXPECT_EQ(ComputerSpeedFor(0.7f), 9);
  EXPECT_EQ(ComputerSpeedFor(0.2f), 2);
  EXPECT_EQ(ComputerSpeedFor(0.813f), 10);
  struct Arrow {
    int type;
    const char* hand;
    int end;
  } arrows[] = {{1, "right", -45}, {1, "left", 45}, {2, "right", 45}, {2, "left", -45}, {0, "right", 0}, {1, "x", 0}};
  // The two spin types mirror each other, and so do the hands. A type without spin or an unknown
  // hand leaves the arrow at 0.
  for (const Arrow& a : arrows) EXPECT_EQ(SpinArrowEnd(a.type, a.hand), a.end) << a.type << a.hand;
  // Angles past 180 are measured back from 360, then divided by four: 360 - 315 = 45 gives 11.25,
  // and 20 gives 5. Both ways of turning so yield a positive angle.
  EXPECT_FLOAT_EQ(BowlingAngleFor(315), 11.25f);
  EXPECT_FLOAT_EQ(BowlingAngleFor(20), 5);
}

struct BowlingControlsTest : EngineTest {
  BowlingControlsTest() {
    engine.Tick();
    panel = ui::UiLayout::Load("ui/bowling_panel", engine.scenes().persistent());
    controls = panel->AddComponent<BowlingControls>();
    controls->rules = &links;
    controls->Attach(panel);
  }
  // Without this the computer bowls, and ActivateBowlingControls needs no taps.
  void UserBowls() {
    GameController::BattingTeamIndex = 1;
    GameController::BowlingTeamIndex = 0;
  }
  GameObject* panel;
  BowlingControls* controls;
};

// The meters stay down until a ball is bowled (not under the match intro), and the panel is found by the
// rules while they are down.
TEST_F(BowlingControlsTest, TheMetersAreDownUntilABallIsBowled) {
  // This child is what gets hidden, not the panel itself, so instance() still finds the component.
  GameObject* meters = ui::WidgetObject(panel, "controls");
  EXPECT_FALSE(meters->activeSelf());
  EXPECT_EQ(BowlingControls::instance(), controls);
  controls->Hide(false);
  controls->ActivateBowlingControls();
  EXPECT_TRUE(meters->activeSelf());
  controls->Hide(true);
  EXPECT_FALSE(meters->activeSelf());
  EXPECT_EQ(BowlingControls::instance(), controls);
}

TEST_F(BowlingControlsTest, TheComputerPaceBowlerSendsTheBallAtOnce) {
  GameController::BowlerType = 0;
  controls->ActivateBowlingControls();
  EXPECT_EQ(links.Count("SendBowlingDatasToGame"), 1);
  EXPECT_GE(GameController::BowlingSpeed, 2);
  EXPECT_LE(GameController::BowlingSpeed, 10);
  EXPECT_EQ(controls->action, 1);
}

TEST_F(BowlingControlsTest, TheComputerKeepsItsSwingStraightAboutHalfTheTime) {
  GameController::BowlerType = 3;
  int straight = 0;
  for (int i = 0; i < 2000; ++i) {
    controls->ActivateBowlingControls();
    straight += GameController::BowlingSwing == 2;
  }
  // Half of the balls are straight outright, and the other half draw evenly from five swings, one
  // of them straight: 0.5 + 0.1 = 0.6. Over 2000 balls the margin of 0.04 is more than three
  // standard deviations.
  EXPECT_NEAR(straight / 2000.0f, 0.5f + 0.5f / 5, 0.04f);
}

TEST_F(BowlingControlsTest, TheUsersMeterSweepsAndTheTapLocksItsFill) {
  UserBowls();
  GameController::BowlerType = 0;
  controls->ActivateBowlingControls();
  auto* arrow = ui::Widget<ui::RectTransform>(panel, "SpeedArrow");  // it rides the fill's end
  engine.Tick();
  EXPECT_LT(arrow->anchoredPosition().x, -190);
  engine.Tick(29);  // half a second up from 0.05
  // The fill climbs 0.8 a second, so 30 frames take it from 0.05 to 0.45.
  EXPECT_NEAR(controls->fill, 0.45f, 0.02f);
  EXPECT_NEAR(ui::Widget<ui::Image>(panel, "YelloFillMeter")->fillAmount, controls->fill, 1e-6);
  EXPECT_NEAR(arrow->anchoredPosition().x, 0, 12);
  // 30 frames reach the top at 0.85 and the next 30 come back down to 0.45.
  engine.Tick(60);  // up to the top and half way back
  EXPECT_NEAR(controls->fill, 0.45f, 0.02f);
  controls->LockSpeed();
  EXPECT_EQ(GameController::BowlingSpeed, 4);
  EXPECT_EQ(links.Count("speedLocked"), 1);
  EXPECT_EQ(links.Count("SendBowlingDatasToGame"), 0);  // the swing is still to choose
  // 27 frames are 0.45 s, so the selector has stepped at 0.2 and 0.4 and stands on 2.
  engine.Tick(27);                                      // the selector steps every 0.2 s from 0
  EXPECT_NEAR(arrow->anchoredPosition().x, 0, 12) << "the arrow stops where the tap stopped the fill";
  const int shown = controls->swingValue;
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(ui::WidgetObject(panel, "swing2")->activeSelf());
  EXPECT_FALSE(ui::WidgetObject(panel, "swing1")->activeSelf());
  controls->LockAngle();
  engine.Tick(30);
  EXPECT_EQ(GameController::BowlingSwing, shown);
  EXPECT_EQ(links.Count("SendBowlingDatasToGame"), 1);
  controls->LockSpeed();  // a second lock keeps the speed
  EXPECT_EQ(GameController::BowlingSpeed, 4);
}

TEST_F(BowlingControlsTest, ASpinnersArrowSwingsToItsEndAndLocksAPositiveTurn) {
  UserBowls();
  GameController::BowlerType = 1;
  GameController::BowlerHand = "right";
  controls->ActivateBowlingControls();
  EXPECT_TRUE(ui::WidgetObject(panel, "spinBallHolder")->activeSelf());
  EXPECT_FALSE(ui::WidgetObject(panel, "SwingLines")->activeSelf());
  controls->LockSpeed();
  engine.Tick(30);  // 0.5 s: at its end, -45
  EXPECT_NEAR(controls->arrowZ, 315, 1);
  controls->LockAngle();
  // The arrow's tolerance of one degree shrinks to a quarter here, which 0.3 covers.
  EXPECT_NEAR(GameController::BowlingAngle, 11.25f, 0.3f);
}

TEST_F(BowlingControlsTest, TheMultiplayerModeHidesThePanelAndNeverOversteps) {
  GameController::PlayModeSelected = PlayMode::Multiplayer;
  for (int i = 0; i < 300; ++i) {
    // Cleared before each call, so every one of the 300 is judged on its own.
    mc().overStepBall = false;
    controls->ActivateBowlingControls();
    ASSERT_FALSE(mc().overStepBall);
  }
  EXPECT_FALSE(ui::WidgetObject(panel, "controls")->activeSelf());
}

}  // namespace
}  // namespace vc::test
