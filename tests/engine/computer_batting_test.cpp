/*
 * Checks how the computer's striker picks a shot: whether he aims between fielders, at what angle,
 * when he must loft, and how his confidence drops. The fixture makes team 1 the batting side with
 * one player and bowls him a ball; the tests then set fielders, difficulty or ball count and call
 * the decision methods directly. The last test covers the mapping from swipe angles to directions
 * without a stage.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/delivery/shot_direction.h"
#include "engine_fixture.h"

namespace vc::test {
namespace {

struct ComputerBattingTest : EngineTest {
  ComputerBattingTest() {
    engine.Tick();
    GameController::TeamList.resize(2);
    GameController::TeamList[1].PlayerList.resize(1);
    GameController::BattingTeamIndex = 1;
    GameController::StrikerIndex = 0;
    GameController::totalOvers = 5;
    mc().BowlNextBall("computer", "user");
  }
  // Sets where the ball crosses the crease; the sign of x decides which side's gaps are
  // considered.
  void CrossAt(float x) { mc().spot.ballSpotAtCreaseLine->SetPosition({x, 0, 8.8f}); }
};

TEST_F(ComputerBattingTest, GapBoundariesAreTheFieldersOnTheBallsSide) {
  mc().userFielderScanList = {150, 200};
  CrossAt(-0.2f);
  mc().CheckShotRegion();
  // For a ball at negative x the side runs from 110 to 270, and these two limits close the list
  // around the fielders.
  EXPECT_EQ(mc().userFielderScanListRefined, (std::vector<float>{110, 150, 200, 270}));
  std::set<float> aims;
  for (int i = 0; i < 200; ++i) {
    mc().MakeAIHitInGap();
    aims.insert(mc().AIBallAngle);
  }
  // The aims are the middles of the gaps: 130 between 110 and 150, 175 between 150 and 200, 235
  // between 200 and 270. The 200 random picks are enough to meet all three.
  EXPECT_EQ(aims, (std::set<float>{130, 175, 235}));
  mc().userFielderScanList = {20, 300};
  CrossAt(0.1f);
  mc().CheckShotRegion();
  // This side runs through 360, so the fielder at 20 is listed as 380 and the list stays in rising
  // order up to 430.
  EXPECT_EQ(mc().userFielderScanListRefined, (std::vector<float>{270, 300, 380, 430}));
}

TEST_F(ComputerBattingTest, GapBallsFollowTheDifficulty) {
  struct Case {
    DifficultyMode mode;
    int every;
  } cases[] = {{DifficultyMode::hard, 1}, {DifficultyMode::medium, 2}, {DifficultyMode::easy, 3}};
  for (const Case& c : cases) {
    GameController::difficultyMode = c.mode;
    for (int balls = 0; balls < 6; ++balls) {
      GameController::TeamList[1].currentMatchBalls = balls;
      mc().GetComputerBattingKeyInput();
      // Read after the call, which fills the array. On easy, balls 0 and 3 look for a gap, but
      // only if a fielder was found inside the ring.
      const bool anyoneInside = !mc().aiFielderScanArray.empty();
      EXPECT_EQ(mc().AIHitInGap, balls % c.every == 0 && anyoneInside) << c.every << " " << balls;
    }
  }
}

TEST_F(ComputerBattingTest, WithNobodyInsideTheRingItPlaysTheLine) {
  for (int i = 1; i <= 9; ++i) mc().fielders[i].transform->SetPosition({60, 0, 0});
  // On hard each ball would look for a gap, so the empty ring alone explains the refusal.
  GameController::difficultyMode = DifficultyMode::hard;
  mc().GetComputerBattingKeyInput();
  EXPECT_FALSE(mc().AIHitInGap);
  EXPECT_TRUE(mc().aiFielderScanArray.empty());
}

TEST_F(ComputerBattingTest, ConfidenceFallsWhenBeatenAndNeverBelowZero) {
  PlayerInfo& striker = GameController::TeamList[1].PlayerList[0];
  striker.ConfidenceVal = 0;
  striker.ConfidenceDec = 5;
  mc().DecreaseConfidenceLevel();
  // The loss would be 2, so 0 has to be held rather than become -2.
  EXPECT_EQ(striker.ConfidenceVal, 0);
  striker.ConfidenceVal = 6;
  mc().DecreaseConfidenceLevel();
  EXPECT_FLOAT_EQ(striker.ConfidenceVal, 4);  // 5 x 2 / 5
}

TEST_F(ComputerBattingTest, ALineFreeHitIsAlwaysLofted) {
  mc().lineFreeHit = true;
  // Repeated so that a loft chosen by chance would not pass.
  for (int i = 0; i < 50; ++i) {
    mc().GetComputerBattingKeyInput();
    ASSERT_TRUE(mc().powerKeyDown);
  }
}

TEST(ShotDirectionTest, SectorsOfTheSwipe) {
  struct Case {
    float angle;
    ShotDirection code;
  } cases[] = {{90, ShotDirection::None},          {0, ShotDirection::None},       {0.1f, ShotDirection::Right},
               {270, ShotDirection::Down},         {225, ShotDirection::DownLeft}, {337.5f, ShotDirection::Right},
               {292.5f, ShotDirection::DownRight}, {-90, ShotDirection::Down},     {135, ShotDirection::UpLeft}};
  // A sector includes its lower edge: 292.5 is already DownRight and 337.5 already Right. Exactly
  // 0 means no direction, though 0.1 is Right, and -90 is read as 270.
  for (const Case& c : cases) EXPECT_EQ(ShotDirectionFor(c.angle), c.code) << c.angle;
  // Takes each direction to its sector's middle and back. Right is the exception: its middle gives
  // None, as the angle 0 does above.
  for (int code = 1; code <= 8; ++code)
    EXPECT_EQ(ShotDirectionFor(SectorMiddle(static_cast<ShotDirection>(code))),
              static_cast<ShotDirection>(code) == ShotDirection::Right ? ShotDirection::None
                                                                       : static_cast<ShotDirection>(code))
        << code;
}

}  // namespace
}  // namespace vc::test
