#include <gtest/gtest.h>

#include <string>

#include "art/figure/skeleton.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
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
          StrikerRig::BladeAt(anim->GetState(clip)->clip(), time, striker->transform().localToWorld()).middle();
      const Transform* bat = striker->transform().FindDeep("bat");
      const Vec3 drawn = bat->TransformPoint({0, -(art::kBatLength + art::kHandleLength) / 2, 0});
      EXPECT_LT(glm::distance(foreseen, drawn), 0.01f) << clip << (left ? " left-handed" : "");
    }
  }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// Within the arms' reach the blade moves by the lean; beyond it, most of the way.
TEST_F(StadiumTest, TheReachMovesTheBladeByTheLean) {
  GameObject* striker = mc().batsman.object;
  auto* rig = striker->GetComponent<StrikerRig>();
  auto* anim = striker->GetComponent<Animation>();
  const Transform* bat = striker->transform().FindDeep("bat");
  const Vec3 middle(0, -(art::kBatLength + art::kHandleLength) / 2, 0);
  struct Case {
    Vec3 lean;
    float within;
  };
  const Case cases[] = {{{-0.5f, 0.3f, 0}, 0.06f},
                        {{0.4f, -0.1f, 0}, 0.07f},
                        {{-0.2f, 0.1f, 0}, 0.03f},
                        {{-0.8f, 0.5f, 0}, 0.5f * 0.94f}};
  for (bool left : {false, true})
    for (const Case& c : cases) {
      striker->transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
      anim->Play("bt6OffDrive");
      anim->GetState("bt6OffDrive")->time = 16 / kClipFramesPerSecond;
      anim->Sample();
      const Vec3 before = bat->TransformPoint(middle);
      rig->Reach(c.lean);
      EXPECT_LT(glm::distance(bat->TransformPoint(middle), before + c.lean), c.within)
          << (left ? "left-handed, lean " : "lean ") << c.lean.x << " " << c.lean.y;
    }
}

}  // namespace
}  // namespace vc::test
