#include <gtest/gtest.h>

#include <string>

#include "art/figure/skeleton.h"
#include "platform/anim/animation.h"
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

namespace vc::test {
namespace {

// The rig's reach rests on knowing where a clip puts the blade without playing it.
TEST_F(StadiumTest, TheBladeForeseenForAFrameIsWhereTheStrikerDrawsIt) {
  GameObject* striker = mc().batsman.object;
  auto* anim = striker->GetComponent<Animation>();
  for (const char* clip : {"bt6CoverDrive", "bt6OffDrive"}) {
    for (bool left : {false, true}) {
      striker->transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
      anim->Play(clip);
      engine.Tick(15 * 60 / 25);  // to frame 15
      const float time = anim->GetState(clip)->time;
      const Vec3 foreseen =
          StrikerRig::BladeAt(anim->GetState(clip)->clip(), time, striker->transform().localToWorld());
      const Transform* bat = striker->transform().FindDeep("bat");
      const Vec3 drawn = bat->TransformPoint({0, -(art::kBatLength + art::kHandleLength) / 2, 0});
      EXPECT_LT(glm::distance(foreseen, drawn), 0.01f) << clip << (left ? " left-handed" : "");
    }
  }
}

}  // namespace
}  // namespace vc::test
