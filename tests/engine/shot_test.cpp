/*
 * Checks batting in two layers. The plain tests call the shot table, the shot rules and the timing
 * functions directly with fixed numbers, without a stage. The ShotPlayTest cases bowl whole
 * deliveries through the match controller: BowlNextBall sets the ball up, StartBowling starts it,
 * and the test ticks until the run-up before it overrides the bowling spot or the key flags. Each
 * then waits for the controller to report a shot and compares its name, its animation or the
 * ball's position with what the rules should give.
 */
#include <gtest/gtest.h>

#include "engine/delivery/batting_timing.h"
#include "engine/delivery/shot_table.h"
#include "engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"

namespace vc::test {
namespace {

TEST(ShotTableTest, HoldsEveryShotWithItsLengthAndFrame) {
  ShotVariables::InitShotVariables();
  EXPECT_EQ(ShotVariables::optimalShotTable.size(), 90u);
  EXPECT_FLOAT_EQ(ShotVariables::Length("bt6StraightDrive"), 15.7f);
  EXPECT_FLOAT_EQ(ShotVariables::Frame("HalvernLite_LegGlanceNew"), 17.5f);
  EXPECT_EQ(ShotVariables::Length("bt6Leave"), 0);
}

// Each row fixes one edge or one precedence. With the same flags, spin and L 16, c 0.1 gives the
// yorker leg glance, 0.17 the sweep and 0.2 the paddle sweep. A c of 0.3 still gives
// lateSquareDrive, while 0.31 falls through to bt6OffDrive. The last row satisfies more than one
// direction pair, so reordering the rules would change its shot.
TEST(ShotChoiceTest, RulesPickTheFirstShotWhoseConditionHolds) {
  struct Case {
    ShotFlags flags;
    float c, L;
    const char* type;
    float creaseX;
    bool lofted;
    const char* shot;
    // Null means that the clip carries the same name as the shot; the rows that name one cover
    // shots whose clip ends in "_new".
    const char* clip;
  } cases[] = {
      {{}, 0, 16, "fast", 0.7f, false, "frontFootOffSideDefense", nullptr},
      {{}, 0, 16, "fast", 0.5f, false, "bt6Defense", nullptr},
      {{}, 0, 14.9f, "fast", 0.7f, false, "backFootDefenseHighBall", nullptr},
      {{true, false, false, true}, 0.1f, 16, "spin", 0, false, "HalvernLite_YorkerLegGlanceNew", nullptr},
      {{true, false, false, true}, 0.17f, 16, "spin", 0, false, "bt6Sweep", nullptr},
      {{true, false, false, true}, 0.2f, 16, "spin", 0, false, "paddleSweep", nullptr},
      {{true, false, false, true}, 0.05f, 15, "spin", 0, false, "HalvernLite_YorkerLegGlanceNew", nullptr},
      {{false, false, true, false}, 0.3f, 12, "fast", 0, false, "lateSquareDrive", "lateSquareDrive_new"},
      {{false, false, true, false}, 0.31f, 12, "fast", 0, false, "bt6OffDrive", nullptr},
      {{true, false, true, false}, 0, 13, "fast", 0, false, "bt6LateCut", nullptr},
      {{false, true, true, false}, 0.7f, 16, "fast", 0, true, "HalvernLite_LoftedSquareDrive", nullptr},
      {{false, true, false, true}, 0, 12, "fast", 0, false, "backFootOnDrive", "backFootOnDrive_new"},
      {{false, true, false, false}, 0, 16, "fast", 0, true, "loftStraight", nullptr},
      {{false, true, false, false}, 0, 16, "fast", 0, false, "bt6StraightDrive", nullptr},
      {{false, false, false, true}, 0.2f, 14, "fast", 0, false, "legGlanceYorkerLength", "legGlanceYorkerLength_new"},
      {{true, false, true, true}, 0.6f, 16, "fast", 0, false, "lateCutLowHeight", nullptr},  // left and up first
  };
  for (const Case& k : cases) {
    const ShotChoice s = ChooseShot(k.flags, {k.c, k.L, k.type, k.creaseX, k.lofted});
    EXPECT_EQ(s.shot, k.shot) << k.shot << " c " << k.c << " L " << k.L;
    EXPECT_EQ(s.clip, k.clip ? k.clip : k.shot) << k.shot;
  }
  // These contexts stop after the bowling type, so creaseX and lofted keep their defaults.
  EXPECT_TRUE(ChooseShot({false, false, false, true}, {0, 16, "fast"}).squareLegGlance);
  EXPECT_TRUE(ChooseShot({false, false, true, false}, {0, 16, "fast"}).squareCutDrive);
  // Both results agree with first minus second minus third for a right-hander, 0.3 - 0.3 - 0.9 =
  // -0.9, and with the negated sum for a left-hander, -(-0.5 + 0.3 - 0.4) = 0.6. A hand that is
  // neither gives 0.
  EXPECT_FLOAT_EQ(LineOffset("right", 0.3f, 0.3f, 0.9f), -0.9f);
  EXPECT_FLOAT_EQ(LineOffset("left", -0.5f, -0.3f, 0.4f), 0.6f);
  EXPECT_EQ(LineOffset("both", 1, 0, 1), 0);
}

TEST(BattingTimingTest, BandsMultipliersAndThePerfectWidth) {
  using B = BattingTimingBand;
  // With a half width of 3 the perfect band includes both its ends, so 3 is Perfect and 4 is
  // already Good. The outer limits are inclusive too: 65 is Late and 66 TooLate. The sign picks
  // the side, negative for NiceTry and Early, positive for Good and Late.
  struct Case {
    float m;
    B band;
  } cases[] = {{3, B::Perfect}, {-3, B::Perfect},   {-30, B::NiceTry}, {30, B::Good},    {-65, B::Early},
               {65, B::Late},   {-66, B::TooEarly}, {66, B::TooLate},  {-4, B::NiceTry}, {4, B::Good}};
  for (const Case& c : cases) EXPECT_EQ(TimingFor(c.m, 3, {}).band, c.band) << c.m;
  // A needle that stops in the Good band keeps the speed of the Perfect band it crossed.
  TimingEffect e = TimingFor(0, 3, {});
  e = TimingFor(20, 3, e);
  EXPECT_EQ(e.band, B::Good);
  EXPECT_FLOAT_EQ(e.horizontalSpeedMultiplier, 1.2f);
  EXPECT_EQ(BandLabel(B::TooEarly), "TOO EARLY");
  EXPECT_EQ(NeedleFor(6), 100);
  // At hard, 25 and 70 both give 3; for the same 70, easier modes widen the band to 5 and 6.
  EXPECT_EQ(PerfectBandFor(25, DifficultyMode::hard).halfWidth, 3);
  EXPECT_EQ(PerfectBandFor(70, DifficultyMode::easy).halfWidth, 6);
  EXPECT_EQ(PerfectBandFor(70, DifficultyMode::medium).halfWidth, 5);
  EXPECT_EQ(PerfectBandFor(70, DifficultyMode::hard).halfWidth, 3);
  EXPECT_FLOAT_EQ(BattingAbility(4, 5), 56);
}

struct ShotPlayTest : EngineTest {
  ShotPlayTest() { engine.Tick(); }
};

TEST_F(ShotPlayTest, ABallLeftAloneIsLeftOnceAndTheLeavePlaysAtDoubleSpeed) {
  mc().BowlNextBall("user", "computer");
  mc().StartBowling();
  TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  mc().spot.bowlingSpotGO->SetPosition({-1.5f, 0.01f, 5});  // far outside off: nothing is met
  TickUntil([&] { return mc().shotPlayed == "bt6Leave"; }, 6);
  // The leave is named only after the ball has gone beyond z 6, so a ball that might still be met
  // is not given up early.
  EXPECT_GT(mc().ball.transform->position().z, 6);
  EXPECT_TRUE(mc().batsmanMadeShot);  // the leave started at once
  EXPECT_EQ(mc().batsman.animation->GetState("bt6Leave")->speed, 2);
  // A copy, so that a later write to savedShotPlayed shows up as a difference. Ten more frames
  // must neither replace the name nor add to it.
  const std::string played = mc().savedShotPlayed;
  engine.Tick(10);
  EXPECT_EQ(mc().savedShotPlayed, played);
  EXPECT_EQ(played, "bt6Leave");
}

TEST_F(ShotPlayTest, TheComputerLeavesABallWellDownTheLegSide) {
  GameController::BattingTeamIndex = GameController::opponentTeamIndex;
  GameController::BowlingTeamIndex = GameController::myTeamIndex;
  mc().BowlNextBall("computer", "user");
  mc().StartBowling();
  TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  mc().downArrowKeyDown = true;
  TickUntil([&] { return mc().ballReleased; }, 5);
  // Moves just the crease-line marker, after the release; the ball keeps its own path, so the
  // leave must come from the marker's line.
  mc().spot.ballSpotAtCreaseLine->SetPosition({1.2f, 0, 8.8f});  // c = -0.9 for a right-hander
  TickUntil([&] { return mc().batsmanTriggeredShot; }, 3);
  EXPECT_EQ(mc().shotPlayed, "bt6Leave");
}

TEST_F(ShotPlayTest, TheShotClipReachesItsContactFrameAsTheBallTravelsItsLength) {
  GameController::BattingTeamIndex = GameController::opponentTeamIndex;
  GameController::BowlingTeamIndex = GameController::myTeamIndex;
  mc().BowlNextBall("computer", "user");
  mc().StartBowling();
  TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  mc().spot.bowlingSpotGO->SetPosition({0.2f, 0.01f, 4});
  TickUntil([&] { return mc().ballReleased; }, 5);
  // All direction flags and the power flag are cleared first, because a leftover one would combine
  // with down and select another shot than the straight drive.
  mc().upArrowKeyDown = mc().leftArrowKeyDown = mc().rightArrowKeyDown = mc().powerKeyDown = false;
  mc().downArrowKeyDown = true;  // in place of the computer's own choice
  TickUntil([&] { return mc().batsmanMadeShot; }, 6);
  ASSERT_EQ(mc().shotPlayed, "bt6StraightDrive");
  // The playing speed is what brings clip and ball together: a slower ball needs a slower clip for
  // the contact frame to fall at the same point of its path.
  const float speed = mc().wantedAnimationSpeed;
  EXPECT_GT(speed, 0.5f);
  EXPECT_LE(speed, 3);
  // When the clip is at its contact frame the ball has come its shot length from the release point.
  AnimationState* clip = mc().batsman.animation->GetState("bt6StraightDrive");
  // Clip time is in seconds and the table counts frames at 25 a second, so 0.8 s is frame 20. The
  // wait also ends when the ball stops being "bowling", since after contact its distance no longer
  // measures the delivery.
  TickUntil([&] { return clip->time * 25 >= ShotVariables::Frame("bt6StraightDrive") || mc().ballStatus != "bowling"; },
            2);
  const Vec3 o = mc().spot.ballOriginGO->position(), b = mc().ball.transform->position();
  // Height is left out: the shot length is measured along the ground. The 0.5 leaves room for the
  // ball's travel within the tick that passes the contact frame.
  EXPECT_NEAR(glm::distance(Vec2(o.x, o.z), Vec2(b.x, b.z)), 15.7f, 0.5f);
}

}  // namespace
}  // namespace vc::test
