/*
 * Checks the two-bone limb solver and the rotation between frames by their geometry instead of by
 * stored joint positions. A target within reach must be met exactly with both bone lengths kept,
 * and one beyond reach must leave the limb straight.
 */
#include <gtest/gtest.h>

#include "art/figure/ik.h"

namespace vc::art {
namespace {

TEST(SolveLimb, ReachesTargetsWithBonesOfTheirLengthAndBendsTowardsThePole) {
  const Vec3 root(0, 1, 0);
  const struct {
    Vec3 target, pole;
  } cases[] = {{{0, 0.3f, 0.2f}, {0, 0.6f, 1}},
               {{0.3f, 0.6f, -0.2f}, {0, 0.5f, -1}},
               {{0.5f, 1.2f, 0.1f}, {0.3f, 2, 0}},
               {{0, 1.05f, 0.05f}, {0, 1, 1}}};
  for (const auto& c : cases) {
    LimbSolution s = SolveLimb(root, 0.44f, 0.43f, c.target, c.pole);
    EXPECT_NEAR(glm::distance(s.end, c.target), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(root, s.mid), 0.44f, 1e-4f);
    EXPECT_NEAR(glm::distance(s.mid, s.end), 0.43f, 1e-4f);
    // The knee lies on the pole's side of the line from root to target.
    Vec3 axis = glm::normalize(c.target - root);
    // Taking away the part along the axis leaves the sideways offsets of joint and pole; a
    // positive dot product puts them less than 90 degrees apart.
    Vec3 off = (s.mid - root) - axis * glm::dot(s.mid - root, axis);
    Vec3 poleOff = (c.pole - root) - axis * glm::dot(c.pole - root, axis);
    EXPECT_GT(glm::dot(off, poleOff), 0);
  }
}

TEST(SolveLimb, StraightensTowardsATargetOutOfReach) {
  // The target is 2 away but the bones span 0.3 + 0.25, so the end stops at z = 0.55.
  LimbSolution s = SolveLimb({0, 1, 0}, 0.3f, 0.25f, {0, 1, 2}, {0, 0, 1});
  EXPECT_NEAR(s.end.z, 0.55f, 1e-3f);
  EXPECT_NEAR(s.end.y, 1, 1e-3f);
  EXPECT_NEAR(s.mid.z, 0.3f, 0.01f);
}

TEST(FrameRotation, TurnsOneFrameOntoTheOther) {
  Quat q = FrameRotation({0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  EXPECT_NEAR(glm::distance(q * Vec3(0, -1, 0), Vec3(0, 0, 1)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(q * Vec3(1, 0, 0), Vec3(0, 1, 0)), 0, 1e-5f);
}

}  // namespace
}  // namespace vc::art
