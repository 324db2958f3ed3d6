// Whole balls with the fielding crew linked: each kind of result is reached by a delivery bowled or a
// shot staged at the bat, and every ball ends in exactly one report.

#include <gtest/gtest.h>

#include "crew_fixture.h"
#include "engine/fielding/ball_report.h"

namespace vc::test {
namespace {

TEST_F(CrewTest, BallsNotHitAreDecidedBehindTheStumps) {
  struct Case {
    const char* what;
    Vec3 spot;
    BallReport report;
    float keeperAside = 0;  // he stands this far aside of his place
  } cases[] = {
      {"the stumps", Aim(0, 10, 7), Dismissal(WicketType::Bowled)},
      {"a good length taken by the keeper", Aim(0, 10, 5), DotBall()},
      {"a wide taken by the keeper", Aim(-1.2f, 8.8f, 5), Wide(), -1.5f},
      {"a wide beyond his reach runs to the rope", Aim(-1.2f, 8.8f, 5), WideToRope(), 3},
      {"a ball beyond his reach runs away for byes", Aim(0, 10, 5), FourByes(), 4},
  };
  for (const Case& c : cases) {
    Start(false, 0, c.spot);
    mc().wicketKeeper.transform->Translate({c.keeperAside, 0, 0});
    ASSERT_TRUE(Decided()) << c.what << ": " << crew->Describe() << " wide " << mc().wideBall << " x "
                           << mc().ball.transform->position().x;
    EXPECT_EQ(links.reports.size(), reportsBefore + 1) << c.what;
    EXPECT_EQ(Report(), c.report) << c.what << ": " << crew->Describe() << " wide " << mc().wideBall << " x "
                                  << mc().ball.transform->position().x;
  }
}

}  // namespace
}  // namespace vc::test
