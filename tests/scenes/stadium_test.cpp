#include <gtest/gtest.h>

#include <string>

#include "stadium_fixture.h"

namespace vc::test {
namespace {

TEST_F(StadiumTest, EveryNameTheMatchFindsIsThere) {
  const std::string log = Log::Recent();
  EXPECT_EQ(log.find("no object named"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot be built"), std::string::npos) << log;
  ASSERT_NE(MatchController::instance(), nullptr);
  EXPECT_TRUE(mc().batsman && mc().bowler && mc().wicketKeeper && mc().ball && mc().batCollider);
}

}  // namespace
}  // namespace vc::test
