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

// The rig's reach rests on knowing where a clip puts the blade without playing it.
// The striker, and the middle of his blade as it is drawn.
struct StrikerTest : StadiumTest {
  GameObject* striker = mc().batsman.object;
  Animation* anim = striker->GetComponent<Animation>();
  const Transform* bat = striker->transform().FindDeep("bat");
  Vec3 BladeMiddle() const { return bat->TransformPoint({0, -(art::kBatLength + art::kHandleLength) / 2, 0}); }
};

TEST_F(StrikerTest, TheBladeForeseenForAFrameIsWhereTheStrikerDrawsIt) {
  for (const char* clip : {"bt6CoverDrive", "bt6OffDrive"}) {
    for (bool left : {false, true}) {
      striker->transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
      anim->Play(clip);
      engine.Tick(15 * 60 / 25);  // to frame 15
      const float time = anim->GetState(clip)->time;
      const Vec3 foreseen =
          StrikerRig::BladeAt(anim->GetState(clip)->clip(), time, striker->transform().localToWorld()).middle();
      EXPECT_LT(glm::distance(foreseen, BladeMiddle()), 0.01f) << clip << (left ? " left-handed" : "");
    }
  }
}

// Within the arms' reach the blade moves by the lean; beyond it, most of the way.
TEST_F(StrikerTest, TheReachMovesTheBladeByTheLean) {
  auto* rig = striker->GetComponent<StrikerRig>();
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
      const Vec3 before = BladeMiddle();
      rig->Reach(c.lean);
      EXPECT_LT(glm::distance(BladeMiddle(), before + c.lean), c.within)
          << (left ? "left-handed, lean " : "lean ") << c.lean.x << " " << c.lean.y;
    }
}

}  // namespace
}  // namespace vc::test
