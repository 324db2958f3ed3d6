// Stumpings as they arise in play, in the real stadium: the delivery, the striker's stroke and its reach,
// the contact ray, the keeper's take and the third umpire's verdict, with nothing staged but the user's keys.

#include <gtest/gtest.h>

#include <string>

#include "../fielding/crew_fixture.h"
#include "engine/delivery/bowler_style.h"
#include "engine/fielding/ball_report.h"
#include "stadium_fixture.h"

namespace vc::test {
namespace {

struct StumpingTest : StadiumTest {
  StumpingTest() {
    mc().rules = &links;
    GameController::StrikerHand = "right";
    GameController::BowlerHand = "right";
    GameController::BowlerType = static_cast<int>(BowlerStyle::LegSpin);
    GameController::BowlingSpeed = 5;
    GameController::BowlingAngle = 11.25f;  // his fullest turn
  }

  // A leg spinner's ball pitched short on `spotX`, turning away from the right-hander by `angle`. He may
  // step across toward his off side as the bowler runs in; he lofts it straight as it passes the middle of
  // the pitch, his needle in the perfect band. Returns how the ball met him: "shotSuccess" for the bat,
  // "bowling" when it passed bat, pads and stumps.
  std::string Bowl(bool stepAcross, float angle, float spotX) {
    GameController::BowlingAngle = angle;
    mc().BowlNextBall("user", "computer");
    mc().bowlerSide = "left";
    mc().StartBowling();
    EXPECT_TRUE(TickUntil([&] { return mc().action == MatchAction::RunUp; }, 5));
    Transform& spot = *mc().spot.bowlingSpotGO;
    spot.SetPosition({spotX, spot.position().y, 3});
    const float guard = mc().batsman.transform->position().x;
    EXPECT_TRUE(TickUntil(
        [&] {
          mc().leftArrowKeyDown = stepAcross && mc().batsmanCanMoveLeftRight;
          return mc().ballReleased;
        },
        15));
    stepped = guard - mc().batsman.transform->position().x;
    EXPECT_TRUE(TickUntil([&] { return mc().ball.transform->position().z >= 0; }, 5));
    mc().ShotSelected(true, 1);
    TickUntil([&] { return mc().ballStatus != "bowling" || mc().ball.transform->position().z > 12; }, 4);
    return mc().ballStatus;
  }

  ~StumpingTest() override { mc().rules = sceneRules; }

  MatchRules* sceneRules = mc().rules;
  CallLog links;
  float stepped = 0;
};

// Stepped across, he is committed to the line the ball had before it pitched: it turns past his bat into
// the keeper's gloves, the stroke has carried him out of his ground, and the third umpire gives him out.
// The same stroke meets a ball that does not turn; left in his guard he reads the turn and meets the ball.
TEST_F(StumpingTest, AStrikerWhoStepsAcrossIsBeatenByTheTurnAndStumped) {
  struct Case {
    const char* what;
    bool stepAcross;
    float angle, spotX;
    const char* met;
  } cases[] = {
      {"stepped across, beaten by the turn", true, 11.25f, -0.15f, "bowling"},
      {"stepped across to a ball that goes on straight", true, 0, -0.47f, "shotSuccess"},
      {"in his guard, reading the turn", false, 11.25f, -0.15f, "shotSuccess"},
  };
  for (const Case& c : cases) {
    links.reports.clear();
    links.Clear();
    GameController::stumpingAttempted = false;
    EXPECT_EQ(Bowl(c.stepAcross, c.angle, c.spotX), c.met) << c.what;
    if (c.stepAcross) {
      EXPECT_GT(stepped, 0.2f) << c.what;
      EXPECT_EQ(mc().shotPlayed, "loftStraight") << c.what;
    }
    ASSERT_TRUE(TickUntil([&] { return !links.reports.empty(); }, 60)) << c.what << ": " << mc().wicketKeeperStatus;
    EXPECT_EQ(links.reports.size(), 1u) << c.what;
    if (std::string(c.met) == "bowling") {
      EXPECT_EQ(links.reports.back(), Dismissal(WicketType::Stumped)) << c.what;
      EXPECT_TRUE(GameController::stumpingAttempted) << c.what;
      EXPECT_EQ(links.Count("ShowDecisionBoard 3"), 1) << c.what;
    }
  }
}

}  // namespace
}  // namespace vc::test
