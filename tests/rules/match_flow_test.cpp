#include "rules_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

TEST_F(RulesTest, AThreeOverInningsOfDotsEndsAtItsEighteenthBall) {
  StartMatch();
  for (int i = 0; i < 18; ++i) Play(DotBall);
  EXPECT_FALSE(ToNextBall() && GC::currentInnings == 0);
  EXPECT_EQ(GC::currentInnings, 1);
}

}  // namespace
}  // namespace vc::test
