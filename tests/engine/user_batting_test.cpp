/*
 * Checks how the user's input becomes a shot or a step across the crease. Swipes arrive through
 * ShotSelected, keys through the input system, and drags through MoveLeftSide and MoveRightSide;
 * all end in flags on the match controller. The tests read those flags directly, or count the
 * calls logged in links to see when the game asks for a swipe. Steps are also stored as times from
 * the start of the run-up, from which a replay rebuilds the same flags.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/delivery/shot_direction.h"
#include "engine_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace vc::test {
namespace {

struct UserBattingTest : EngineTest {
  UserBattingTest() { engine.Tick(); }
  // Leaves the controller in the run-up with the user batting, the phase in which the step tests
  // move him.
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
  // The second call also clears down and right, left set by the first. Loft is independent of the
  // direction code, so power is set even for code 9.
  EXPECT_FALSE(mc().downArrowKeyDown || mc().rightArrowKeyDown || mc().leftArrowKeyDown || mc().upArrowKeyDown);
  EXPECT_TRUE(mc().powerKeyDown);
}

// From mid-pitch on, a swipe still held down is asked for every frame until one has chosen the shot; never
// in a replay, nor while the computer bats.
TEST_F(UserBattingTest, AHeldSwipeIsAskedForOnceTheBallIsPastMidPitch) {
  // Bowls one ball and returns three poll counts: before mid-pitch, after it, and in the single
  // frame after a shot has been chosen.
  const auto polls = [&](const char* batting, bool replay) {
    mc().BowlNextBall(batting, batting == std::string("user") ? "computer" : "user");
    mc().replayMode = replay;
    mc().StartBowling();
    EXPECT_TRUE(TickUntil([&] { return mc().ballReleased; }, 10));
    // Drops the calls logged up to the release, so that the counts cover just the ball's flight.
    links.Clear();
    int before = -1;  // polls made with the ball short of 2.5
    TickUntil(
        [&] {
          // Runs every tick but stores the count once, on the first frame beyond 2.5; -1 marks
          // that this has not happened yet.
          if (before < 0 && mc().ball.transform->position().z > 2.5f) before = links.Count("GetShotSelected");
          return mc().action != MatchAction::BallBowled || mc().ball.transform->position().z > 5;
        },
        5);
    // If the ball never got past 2.5, before is still -1, and subtracting it would add a poll that
    // was never made.
    const int after = links.Count("GetShotSelected") - std::max(before, 0);
    mc().ShotSelected(false, static_cast<int>(ShotDirection::Down));
    links.Clear();
    engine.Tick();
    const int once = links.Count("GetShotSelected");
    mc().replayMode = false;
    return std::tuple{before, after, once};
  };
  const auto [before, after, chosen] = polls("user", false);
  EXPECT_EQ(before, 0);
  EXPECT_GT(after, 0);
  EXPECT_EQ(chosen, 0) << "a swipe has chosen the shot";
  EXPECT_EQ(std::get<1>(polls("user", true)), 0) << "a replay";
  EXPECT_EQ(std::get<1>(polls("computer", false)), 0) << "the computer bats";
}

TEST_F(UserBattingTest, AShotPlayedWithTheKeysGoesTheWayTheKeysPoint) {
  struct Case {
    const char* hand;
    Key key;
    // The angle follows the screen, so Left is 180 for either hand, unlike a swipe's flags, which
    // swap for a left-hander.
    float angle;
  } cases[] = {{"right", Key::Left, 180}, {"left", Key::Left, 180}, {"right", Key::Down, 270}, {"right", Key::Up, 90}};
  auto& input = engine.Get<InputSystem>();
  for (const Case& c : cases) {
    GameController::StrikerHand = c.hand;
    mc().shotAngle = 33;  // the last swipe, from some earlier ball
    StartRunUp();
    TickUntil([&] { return mc().canMakeShot; }, 6);
    // The direction goes down one frame ahead of S, so it is already held when S asks for the
    // shot.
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
  // Thirty ticks at 60 a second make 0.5 s; the tolerance allows about one frame.
  EXPECT_NEAR(up - down, 0.5f, 0.02f);
  EXPECT_LT(mc().batsman.transform->position().x, x0);
  EXPECT_GE(mc().batsman.transform->position().x, -0.25f);  // never past his forward limit

  mc().replayMode = true;  // the replay rebuilds the flag from the record, ends included
  const float start = mc().bowlerRunupStartTime;
  for (float t : {down - 0.02f, down, (down + up) / 2, up, up + 0.02f}) {
    // Shifts the start of the run-up instead of the clock, so that the time since the start comes
    // out as t without a tick. The samples lie just outside, on and between the ends.
    mc().bowlerRunupStartTime = Time::time() - t;
    mc().GetUserBattingInput();
    EXPECT_EQ(mc().leftArrowKeyDown, t >= down && t <= up) << t;
  }
  mc().bowlerRunupStartTime = start;
  mc().replayMode = false;
}

// The drag is never released here, so the freeze itself has to write the end time; a start without
// an end would leave the replay no point at which to stop the step.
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
