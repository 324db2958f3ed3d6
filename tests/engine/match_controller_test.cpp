/*
 * Steps the match controller through engine ticks and checks it by the link calls it causes and by
 * its own public fields. Apart from the first test, which looks at the first frame itself, the
 * tests tick once at the start to get that frame over. FrameIn then forces a state, empties the
 * log and returns the calls of one tick, so a comparison covers their order as well as their
 * names. A test that needs something to happen in the middle of a tick puts a hook on the log.
 */
#include "engine/delivery/match_controller.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"

namespace vc::test {
namespace {

using Calls = std::vector<std::string>;

struct MatchControllerTest : EngineTest {
  // One tick's calls, with the state set just before it.
  Calls FrameIn(MatchAction state) {
    mc().action = state;
    mc().currentBallStartTime = -100;  // every wait has run out
    // Emptied right before the tick, so that the returned list holds this one frame's calls and
    // nothing from the setup.
    links.Clear();
    engine.Tick();
    return links.calls;
  }
};

TEST_F(MatchControllerTest, FirstFrameResetsTwiceWithCollidersOffAndIntroOnlyWhenRulesShowIt) {
  links.introPlaying = true;
  engine.Tick();
  EXPECT_EQ(links.Count("ResetFielders"), 2);
  EXPECT_EQ(links.Count("StartGameIntro"), 1);
  EXPECT_EQ(mc().action, MatchAction::Hold);  // the intro is still to play
  EXPECT_FALSE(mc().batCollider->enabled());
  EXPECT_FALSE(mc().stump1Collider->enabled());
  EXPECT_FALSE(mc().padColliders[0]->enabled());
  EXPECT_FALSE(mc().ball.skin->enabled());

  MatchStage second(engine, links);  // a second stage whose rules show no intro
  links.introPlaying = false;
  // Both stages write to the same log and both tick below, so the count of 0 covers the first
  // controller as well as the second.
  links.Clear();
  engine.Tick();
  EXPECT_EQ(links.Count("StartGameIntro"), 0);
}

TEST_F(MatchControllerTest, EachStateRunsItsOwnWorkAndTheCameraStepsAlways) {
  engine.Tick();
  const Calls always = {"ReplayCameraMovement", "CheckForHotspotPosition"};
  auto with = [&](Calls work) {
    work.insert(work.end(), always.begin(), always.end());
    return work;
  };
  // Waits that have run out move the state on; their own calls come first.
  EXPECT_EQ(FrameIn(MatchAction::Idle), with({"UpdateShadowsAndPreview"}));
  EXPECT_EQ(FrameIn(MatchAction::Hold), with({"UpdateShadowsAndPreview"}));
  EXPECT_EQ(FrameIn(MatchAction::BatsmanWaiting), with({"SetCanPauseGame", "UpdateShadowsAndPreview"}));
  EXPECT_EQ(mc().action, MatchAction::BowlerWaiting);
  // The move to RunUp happens inside this frame, and UpdateShadowsAndPreview is not expected in
  // it, unlike in the frame that moves on to BowlerWaiting.
  EXPECT_EQ(FrameIn(MatchAction::BowlerWaiting), with({"SetCanPauseGame", "BowlerToBatsman", "EnableMovement"}));
  EXPECT_EQ(mc().action, MatchAction::RunUp);
  mc().bowler.animation->Stop();  // no run-up events in the frames below
  EXPECT_EQ(FrameIn(static_cast<MatchAction>(5)), with({}));
  EXPECT_EQ(FrameIn(MatchAction::Stopped), with({}));
  EXPECT_EQ(FrameIn(MatchAction::Celebration), with({"RotateUltraMotionCameraBatsmanCelebration"}));
  EXPECT_EQ(FrameIn(MatchAction::BallBowled),
            with({"WicketKeeperPreBattingActions", "RunnerActions", "ActivateBowler", "LookForMainCameraTopDownView",
                  "ScanForBoundaryOrSix", "UpdateShadowsAndPreview"}));
  EXPECT_EQ(FrameIn(MatchAction::BallHit),
            with({"WicketKeeperPostBattingActions", "ActivateFielders", "ActivateBowler", "LookForRunByComputerBatsman",
                  "RunnerActions", "LookForMainCameraTopDownView", "ScanForBoundaryOrSix", "UpdateShadowsAndPreview"}));
}

TEST_F(MatchControllerTest, AFrameWithoutFocusDoesNothing) {
  engine.Tick();
  GameController::GameIsOnFocus = false;
  mc().ball.transform->SetPosition({0, 1, 0});
  // With focus this state would move on to BowlerWaiting, so finding it unchanged shows that the
  // frame was skipped.
  EXPECT_EQ(FrameIn(MatchAction::BatsmanWaiting), Calls{});
  EXPECT_EQ(mc().action, MatchAction::BatsmanWaiting);
  EXPECT_EQ(mc().ball.transform->position(), Vec3(0, 1, 0));
}

TEST_F(MatchControllerTest, AReportThatResetsTheBallEndsTheRestOfItsGroup) {
  engine.Tick();
  // The keeper's take decides the ball and the rules ask for the next one at once.
  links.hook = [&](const std::string& call) {
    // Runs inside the controller's own tick. The hook is called again for whatever the reset
    // itself logs, and the name check keeps those calls from starting another reset.
    if (call == "WicketKeeperPreBattingActions") mc().BowlNextBall("user", "computer");
  };
  const Calls calls = FrameIn(MatchAction::BallBowled);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "RunnerActions"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ScanForBoundaryOrSix"), 0);
  EXPECT_EQ(mc().action, MatchAction::ZoomToBowler);
}

TEST_F(MatchControllerTest, TheFirstBallsWarmUpPostsNothingAndKeepsTheState) {
  engine.Tick();
  links.Clear();
  mc().action = MatchAction::Idle;
  mc().BowlNextBall("user", "computer");
  // No tick lies between Clear and these checks, so the counts cover BowlNextBall alone.
  EXPECT_TRUE(mc().warmUpOnce);
  for (const char* group : {"WicketKeeperPreBattingActions", "ActivateFielders", "ScanForBoundaryOrSix"})
    EXPECT_EQ(links.Count(group), 0) << group;
  EXPECT_EQ(mc().action, MatchAction::ZoomToBowler);
}

TEST_F(MatchControllerTest, ResumeRestoresTheTimeScaleAtOnceOrAfterTheCountdown) {
  engine.Tick();
  // A scale other than 1 shows that resuming brings back the value from before the pause and not a
  // default.
  Time::SetTimeScale(0.5f);
  mc().GameIsPaused(true);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(mc().batCollider->enabled());
  mc().CanShowCountDown = false;
  mc().GameIsPaused(false);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(mc().batCollider->enabled());

  mc().GameIsPaused(true);
  mc().CanShowCountDown = true;
  mc().GameIsPaused(false);
  const float frozenAt = Time::time();
  // The countdown lasts three seconds at 60 ticks each, 180 in all: after 178 ticks the scale is
  // still 0, and three more pass the end. Game time stands still meanwhile, so the countdown
  // cannot depend on Time::time().
  engine.Tick(60 * 3 - 2);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(Time::time(), frozenAt);
  engine.Tick(3);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(mc().userBowlerCanMoveBowlingSpot);
}

TEST_F(MatchControllerTest, SideChangeHonoursOnlyTheUsersFirstRequest) {
  engine.Tick();
  mc().bowlingBy = "user";
  mc().bowlerIsWaiting = true;
  mc().bowlerSide = "left";
  mc().currentBowlerHand = "right";
  auto& input = engine.Get<InputSystem>();
  // Both keys go down before the same tick, so their order in the queue decides which request
  // counts.
  input.PushKeyDown(Key::Left);
  input.PushKeyDown(Key::Right);
  engine.Tick(30);
  EXPECT_EQ(mc().bowlerSide, "left");  // left asked first, and he is already there

  input.PushKeyUp(Key::Left);
  input.PushKeyUp(Key::Right);
  engine.Tick();
  mc().ActivateBowlerSideChangeViaUI();
  engine.Tick(30);
  EXPECT_EQ(mc().bowlerSide, "right");
  EXPECT_EQ(links.Count("UpdateStripText Bowling round the wicket"), 1);  // right-arm, to the right

  mc().bowlerIsWaiting = false;  // the speed is locked
  mc().ActivateBowlerSideChangeViaUI();
  engine.Tick(30);
  EXPECT_EQ(mc().bowlerSide, "right");
}

TEST_F(MatchControllerTest, TheBowlerAsFielderAppealsOnlyWhenAWicketCanFall) {
  engine.Tick();
  struct Case {
    bool freeHit;
    const char* action;
    bool appeal;
  } cases[] = {{false, "lbwAppeal", true}, {true, "idle", false}};
  for (const Case& c : cases) {
    // Put back to false for each case, since the call sets it to true. The last block leaves it
    // true, and there the action stays as it was.
    mc().canActivateBowler = false;
    mc().lbwAppeal = true;
    mc().lineFreeHit = c.freeHit;
    mc().ShowFielder10(true, false);
    EXPECT_EQ(mc().fielder10Action, c.action);
    EXPECT_EQ(mc().lbwAppeal, c.appeal);
    EXPECT_TRUE(mc().canActivateBowler);
  }
  mc().lbwAppeal = true;  // shown again in the same ball: nothing new
  mc().fielder10Action = "run";
  mc().ShowFielder10(true, true);
  EXPECT_EQ(mc().fielder10Action, "run");
}

TEST_F(MatchControllerTest, MoveFieldersStopsShortOf64) {
  engine.Tick();
  // The limit is tested before the step and not after it: 63.995 is below 64, so the fielder moves
  // 0.009 and ends at 64.004, while one at exactly 64 stays.
  mc().fielders[1].transform->SetPosition({0, 0, 63.995f});
  mc().fielders[2].transform->SetPosition({0, 0, 64});
  FrameIn(MatchAction::MoveFielders);
  EXPECT_NEAR(mc().fielders[1].transform->position().z, 64.004f, 1e-4);
  EXPECT_EQ(mc().fielders[2].transform->position().z, 64);
}

}  // namespace
}  // namespace vc::test
