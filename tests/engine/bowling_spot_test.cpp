/*
 * Checks where the ball is aimed: the computer's random spot, the straightening of wide balls, the
 * user's steering by key and drag, the freezing of the spot, the full toss marker and the bowler's
 * step over the line. The fixture has the computer bowl to the user; tests of the user's steering
 * switch bowlingBy afterwards. Per-over counters live in ProtectedPrefs, not in the spot, so tests
 * set and read them there.
 */
#include "engine/delivery/bowling_spot.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/renderers.h"

namespace vc::test {
namespace {

struct BowlingSpotTest : EngineTest {
  BowlingSpotTest() {
    engine.Tick();
    mc().BowlNextBall("user", "computer");
  }
  BowlingSpot& spot() { return mc().spot; }
  Vec3 at() const { return stage->mc().spot.bowlingSpotGO->position(); }
  // The counters are stored under their name with "0" appended, as in bowlerBowlStraight0.
  int Counter(const char* name) { return ProtectedPrefs::GetInt(std::string(name) + "0"); }
};

TEST_F(BowlingSpotTest, ComputerPitchesNoShorterThanItsLimitOnlyWhenAFullTossIsAllowed) {
  // Five is the limit for an over, so with the counter already there no ball is straightened.
  ProtectedPrefs::SetInt("bowlerBowlStraight0", 5);  // no straightening: the draw alone
  float shortestFull = 100, shortestOther = 100;
  for (int i = 0; i < 400; ++i) {
    // Read before the call, which draws a new chance. Below 2 a full toss is allowed, and the draw
    // after that must be 3 or more.
    const int previous = spot().FullTossChance;
    spot().FindNewBowlingSpot();
    const bool fullAllowed = spot().FullTossChance < 2;
    (fullAllowed ? shortestFull : shortestOther) = std::min(fullAllowed ? shortestFull : shortestOther, at().z);
    EXPECT_TRUE(previous >= 2 || spot().FullTossChance >= 3) << "a full toss is never drawn twice running";
    EXPECT_EQ(spot().IsFullTossBall, at().z > 9.8f || (previous >= 0 && spot().IsFullTossBall));
    spot().IsFullTossBall = false;
  }
  EXPECT_GE(shortestFull, 9.3f);
  // Other balls may pitch well short of 9.3: over the 400 draws the shortest has to fall between
  // 3.3 and 5.3.
  EXPECT_LT(shortestOther, 9.3f - 4);
  EXPECT_GE(shortestOther, 9.3f - 6);
}

TEST_F(BowlingSpotTest, AtMostFiveBallsAnOverAreStraightenedAndOneAimedAtTheStumps) {
  // Far more calls than the limits, so the counters stop because they are capped; a new over sets
  // the count back to 0.
  for (int ball = 0; ball < 40; ++ball) spot().AvoidWideBall();
  EXPECT_EQ(Counter("bowlerBowlStraight"), 5);
  EXPECT_LE(Counter("stumpBallCount"), 1);
  mc().NewOver();
  EXPECT_EQ(Counter("bowlerBowlStraight"), 0);
}

TEST_F(BowlingSpotTest, UserSteersOnlyAtFullSpeedAndKeysNeverMakeAFullToss) {
  mc().bowlingBy = "user";
  mc().userBowlerCanMoveBowlingSpot = mc().canShowZarkPowers = true;
  spot().bowlingSpotGO->SetPosition({0, 0.01f, 8.5f});
  mc().upArrowKeyDown = true;
  // At half speed the held key must not move the spot from 8.5.
  Time::SetTimeScale(0.5f);
  spot().UserChangingBowlingSpot();
  EXPECT_EQ(at().z, 8.5f);
  Time::SetTimeScale(1);
  // Two seconds of holding the key, enough to run into the limit at 12.5 and stay there.
  for (int i = 0; i < 120; ++i) {
    engine.Tick();
    spot().UserChangingBowlingSpot();
  }
  EXPECT_EQ(at().z, 12.5f);  // up to the far limit
  EXPECT_FALSE(spot().IsFullTossBall);

  auto& input = engine.Get<InputSystem>();  // a drag just past the trigger places it and takes it back
  mc().upArrowKeyDown = false;
  mc().action = MatchAction::RunUp;  // the frame loop steers from here
  spot().bowlingSpotGO->SetPosition({0, 0.01f, 8.7f});
  input.PushPointerDown(InputSystem::Source::mouse, 0, {500, 500});
  engine.Tick();
  input.PushPointerMove(InputSystem::Source::mouse, 0, {500, 510});
  engine.Tick();
  // The drag of 10 pixels moved the spot 0.2 from 8.7.
  EXPECT_NEAR(at().z, 8.9f, 1e-4);
  EXPECT_FALSE(spot().IsFullTossBall);
  EXPECT_FALSE(spot().bowlingSpotFullTossGO->gameObject().activeSelf());
}

TEST_F(BowlingSpotTest, SKeyFixesTheSpotOnceAndTheFreezeEventLeavesItAlone) {
  mc().bowlingBy = "user";
  mc().userBowlerCanMoveBowlingSpot = true;
  mc().action = MatchAction::RunUp;
  engine.Get<InputSystem>().PushKeyDown(Key::S);
  engine.Tick();
  EXPECT_TRUE(spot().userBowlingSpotSelected);
  EXPECT_EQ(spot().animationStatus, "spinToFreeze");
  // Makes the freeze look long past, so the next call ends the animation at once.
  spot().freezingStartTime = -10;
  spot().enableBowlingSpot();
  EXPECT_EQ(spot().animationStatus, "idle");
  // The spot is already selected, so the run-up's own freeze event must not start the animation
  // again.
  mc().FreezeTheBowlingSpot();
  EXPECT_EQ(spot().animationStatus, "idle");
}

TEST_F(BowlingSpotTest, OverStepMovesTheBowlerForwardOnceAtItsFrame) {
  mc().StartBowling();
  mc().overStepBall = true;
  mc().bowlerHeelPosForNoBall = 0.27f;
  TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  const float z = mc().bowler.transform->position().z;
  auto* runUp = mc().bowler.animation->GetState(mc().RunUpClip());
  // The clip runs at 25 frames a second, so this is half a frame before frame 78. Setting the time
  // directly leaves the bowler where he stands.
  runUp->time = 77.5f / 25;
  spot().checkForLineNoBall();
  EXPECT_EQ(mc().bowler.transform->position().z, z);
  runUp->time = 78.0f / 25;
  spot().checkForLineNoBall();
  // The second call must add nothing; a repeated step would end at 0.54 instead of 0.27.
  spot().checkForLineNoBall();
  EXPECT_NEAR(mc().bowler.transform->position().z, z + 0.27f, 1e-5);
}

TEST_F(BowlingSpotTest, AFullTossMarkerSitsOnTheCreaseWhereTheLineCrossesIt) {
  spot().bowlingSpotGO->SetPosition({0, 0.01f, 10.5f});
  spot().FullTossFunction();
  EXPECT_TRUE(spot().IsFullTossBall);
  const Vec3 marker = spot().bowlingSpotFullTossGO->position();
  // The spot at z 10.5 lies beyond the crease, so the marker is pulled back along the ball's line
  // to 8.8. There the line is 17.6 / 19.3 of the way, which gives an x of about 0.08.
  EXPECT_EQ(marker.z, 8.8f);
  // On the line from the release (0.91, -8.8) to the spot.
  EXPECT_NEAR(marker.x, 0.91f - 0.91f * (8.8f + 8.8f) / (10.5f + 8.8f), 1e-3);
  EXPECT_TRUE(spot().bowlingSpotFullTossGO->gameObject().activeSelf());
  EXPECT_FALSE(spot().bowlingSpotModel->enabled());
}

}  // namespace
}  // namespace vc::test
