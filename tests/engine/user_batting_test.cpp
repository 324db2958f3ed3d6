#include <gtest/gtest.h>

#include "engine/delivery/shot_direction.h"
#include "engine_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace vc::test {
namespace {

struct UserBattingTest : EngineTest {
  UserBattingTest() { engine.Tick(); }
  void StartRunUp() {
    mc().BowlNextBall("user", "computer");
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  }
};

TEST_F(UserBattingTest, ALeftHandersSwipeSwapsLeftAndRight) {
  GameController::StrikerHand = "left";
  mc().BowlNextBall("user", "computer");
  mc().ShotSelected(false, static_cast<int>(ShotDirection::DownLeft));
  EXPECT_TRUE(mc().downArrowKeyDown && mc().rightArrowKeyDown && !mc().leftArrowKeyDown);
  EXPECT_TRUE(mc().touchDeviceShotInput);
  mc().ShotSelected(true, 9);  // no such code: no flag
  EXPECT_FALSE(mc().downArrowKeyDown || mc().rightArrowKeyDown || mc().leftArrowKeyDown || mc().upArrowKeyDown);
  EXPECT_TRUE(mc().powerKeyDown);
}

TEST_F(UserBattingTest, AShotPlayedWithTheKeysGoesTheWayTheKeysPoint) {
  struct Case {
    const char* hand;
    Key key;
    float angle;
  } cases[] = {{"right", Key::Left, 180}, {"left", Key::Left, 180}, {"right", Key::Down, 270}, {"right", Key::Up, 90}};
  auto& input = engine.Get<InputSystem>();
  for (const Case& c : cases) {
    GameController::StrikerHand = c.hand;
    mc().shotAngle = 33;  // the last swipe, from some earlier ball
    StartRunUp();
    TickUntil([&] { return mc().canMakeShot; }, 6);
    input.PushKeyDown(c.key);
    engine.Tick();
    input.PushKeyDown(Key::S);
    engine.Tick();
    input.PushKeyUp(c.key);
    input.PushKeyUp(Key::S);
    engine.Tick(2);
    EXPECT_TRUE(mc().batsmanTriggeredShot) << c.hand;
    EXPECT_FLOAT_EQ(mc().shotAngle, c.angle) << c.hand << " " << static_cast<int>(c.key);
  }
}

TEST_F(UserBattingTest, StepsAreRecordedAndReplayedBetweenTheirEnds) {
  StartRunUp();
  const float x0 = mc().batsman.transform->position().x;
  mc().MoveLeftSide(true);  // a screen-left drag: toward his off side, -x for a right-hander
  engine.Tick(30);
  mc().MoveLeftSide(false);
  engine.Tick();
  ASSERT_EQ(mc().savedLeftArrowKeyDownArray.size(), 1u);
  ASSERT_EQ(mc().savedLeftArrowKeyUpArray.size(), 1u);
  const float down = mc().savedLeftArrowKeyDownArray[0], up = mc().savedLeftArrowKeyUpArray[0];
  EXPECT_NEAR(up - down, 0.5f, 0.02f);
  EXPECT_LT(mc().batsman.transform->position().x, x0);
  EXPECT_GE(mc().batsman.transform->position().x, -0.25f);  // never past his forward limit

  mc().replayMode = true;  // the replay rebuilds the flag from the record, ends included
  const float start = mc().bowlerRunupStartTime;
  for (float t : {down - 0.02f, down, (down + up) / 2, up, up + 0.02f}) {
    mc().bowlerRunupStartTime = Time::time() - t;
    mc().GetUserBattingInput();
    EXPECT_EQ(mc().leftArrowKeyDown, t >= down && t <= up) << t;
  }
  mc().bowlerRunupStartTime = start;
  mc().replayMode = false;
}

TEST_F(UserBattingTest, AStepStillHeldAtTheFreezeEndsThereInTheRecord) {
  StartRunUp();
  mc().MoveRightSide(true);
  engine.Tick(10);
  mc().FreezeTheBowlingSpot();
  EXPECT_EQ(mc().savedRightArrowKeyUpArray.size(), mc().savedRightArrowKeyDownArray.size());
  EXPECT_FALSE(mc().batsmanCanMoveLeftRight);
}

}  // namespace
}  // namespace vc::test
