#include <gtest/gtest.h>

#include <string>

#include "art/figure/skeleton.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/render/lod_group.h"
#include "platform/render/renderers.h"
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

// The bowler's fielding copy waits unseen, at every level of detail, until the run-up figure hands over.
TEST_F(StadiumTest, TheBowlersFieldingCopyIsHiddenUntilTheRunUpEnds) {
  auto drawn = [](const MatchActor& a) {
    int n = 0;
    for (const LodLevel& level : a.object->GetComponent<LodGroup>()->levels)
      for (const Ref<RendererComponent>& r : level.renderers) n += r && r->enabled();
    return n;
  };
  mc().BowlNextBall("computer", "user");
  EXPECT_EQ(drawn(mc().fielder10), 0);
  mc().StartBowling();
  ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 15));
  EXPECT_EQ(drawn(mc().fielder10), 0) << "shown beside the bowler at the release";
  EXPECT_GT(drawn(mc().bowler), 0);
}

// The stroke is bent toward the path the ball is foreseen to take: it is the path the ball then flies,
// swing, seam and spin included.
TEST_F(StadiumTest, TheBowledBallFliesThePathForeseenAtItsRelease) {
  GameController::BowlingSwing = 4;
  GameController::BowlingAngle = 10;
  for (int type = 0; type < 4; ++type) {
    GameController::BowlerType = type;
    mc().BowlNextBall("user", "computer");
    mc().StartBowling();
    ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 15));
    const std::vector<Vec3> path = mc().BowledBallPath(8);
    for (size_t k = 0; k < path.size() && mc().ballStatus == "bowling"; ++k) {
      engine.Tick();
      ASSERT_LT(glm::distance(mc().ball.transform->position(), path[k]), 0.01f)
          << mc().currentBowlerType << " ball, tick " << k;
    }
    TickUntil([&] { return mc().action != MatchAction::BallBowled; }, 10);
  }
}

// The rig's reach rests on knowing where a clip puts the blade without playing it.
// A straight ball on a length that the striker leaves goes on to hit his stumps, for either hand. Angled in
// from his off side it passes his pads; angled in from his leg side it may meet them first.
TEST_F(StadiumTest, AStraightBallLeftAloneBreaksTheWicket) {
  GameController::BowlerType = 0;
  GameController::BowlerHand = "right";
  GameController::BowlingSwing = 2;
  GameController::BowlingAngle = 0;
  for (const char* hand : {"right", "left"})
    for (const char* side : {"left", "right"}) {
      GameController::StrikerHand = hand;
      mc().BowlNextBall("user", "computer");
      mc().bowlerSide = side;
      mc().StartBowling();
      ASSERT_TRUE(TickUntil([&] { return mc().action == MatchAction::RunUp; }, 5));
      // On the line from the hand through middle stump, 4 short of the stumps.
      const float release = mc().spot.ballOriginGO->position().x, spotZ = 6;
      Transform& spot = *mc().spot.bowlingSpotGO;
      spot.SetPosition({release * (10 - spotZ) / (10 + 8.8f), spot.position().y, spotZ});
      ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 15));
      TickUntil([&] { return mc().ballStatus != "bowling" || mc().ball.transform->position().z > 12; }, 4);
      const bool fromOffSide = (std::string(hand) == "right") == (std::string(side) == "left");
      if (fromOffSide)
        EXPECT_EQ(mc().ballStatus, "bowled") << hand << "-handed, bowler on the " << side;
      else
        EXPECT_TRUE(mc().ballStatus == "bowled" || mc().ballStatus == "onPads")
            << hand << "-handed, bowler on the " << side << ": " << mc().ballStatus;
      TickUntil([&] { return mc().action != MatchAction::BallBowled; }, 10);
    }
}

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

// Within the arms' reach the blade moves by the lean; beyond it, most of the way. The front-foot off drive's
// contact holds the bat low in front of him, with room to reach every way.
TEST_F(StrikerTest, TheReachMovesTheBladeByTheLean) {
  auto* rig = striker->GetComponent<StrikerRig>();
  struct Case {
    Vec3 lean;
    float within;
  };
  const Case cases[] = {{{-0.5f, 0.3f, 0}, 0.06f},
                        {{0.4f, -0.1f, 0}, 0.075f},
                        {{-0.2f, 0.1f, 0}, 0.03f},
                        {{-0.8f, 0.5f, 0}, 0.5f * 0.94f}};
  for (bool left : {false, true})
    for (const Case& c : cases) {
      striker->transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
      anim->Play("frontFootOffDrive");
      anim->GetState("frontFootOffDrive")->time = 15 / kClipFramesPerSecond;
      anim->Sample();
      const Vec3 before = BladeMiddle();
      rig->Reach(c.lean);
      EXPECT_LT(glm::distance(BladeMiddle(), before + c.lean), c.within)
          << (left ? "left-handed, lean " : "lean ") << c.lean.x << " " << c.lean.y;
    }
}

}  // namespace
}  // namespace vc::test
