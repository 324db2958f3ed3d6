#include "art/ground/ground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "art/ground/tables.h"
#include "platform/anim/animation.h"
#include "platform/app/resources.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "support/temp_dir.h"

namespace vc::art {
namespace {

constexpr int kStandLayer = 8;

// The stadium, built once into a loaded scene so that its colliders take part in ray casts.
struct GroundTest : ::testing::Test {
  GroundTest() {
    engine.scenes().Register("Stadium", [this](Scene& s) { ground = BuildGround(s); });
    engine.scenes().Load("Stadium");
  }
  Scene& scene() { return *engine.scenes().active(); }
  Vec3 At(const char* name) {
    GameObject* o = scene().Find(name);
    return o ? o->transform().position() : Vec3(NAN);
  }
  Engine engine;
  Ground ground;
};

void ExpectAt(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST_F(GroundTest, EveryObjectTheMatchLooksUpExists) {
  const char* const names[] = {
      // cameras and their pivots
      "mainCamera", "previewCamera", "rightSideCamera", "leftSideCamera", "umpireCamera", "umpireCameraPivot",
      "introCamera", "introCameraPivot", "replayCamera", "replayController", "rightSideBoundaryCamera",
      "leftSideBoundaryCamera", "ultraMotionCamera", "closeUpCamera", "IrCam", "UltraEdgeCam", "SideCam",
      // the bowling spot and its limits
      "bowlingSpotGO", "bowlingSpotModel", "bowlingSpotArrow", "bowlingSpotFullTossGO", "RHBatsmanMaxBowlLimitGO",
      "RHBatsmanMinBowlLimitGO", "LHBatsmanMaxBowlLimitGO", "LHBatsmanMinBowlLimitGO", "userBowlingMinLimit",
      "userBowlingMaxLimit", "userBowlingFullTossTrigger", "hideBowlingInterfaceSpot", "TempBallStartPoint",
      "ballOriginGO",
      // creases and stumps
      "stump1", "stump2", "Stump1Collider", "Stump2Collider", "stump1Spot", "stump2Spot", "stump1Crease",
      "stump2Crease", "ballSpotAtCreaseLine", "ballSpotAtStump",
      // the striker's stance, steps and running
      "RHBatsmanInitPos", "LHBatsmanInitPos", "RHBatsmanBackwardLimit", "RHBatsmanForwardLimit",
      "LHBatsmanBackwardLimit", "LHBatsmanForwardLimit", "RHBStrikerRunningSpot", "RHBNonStrikerRunningSpot",
      "runnerStrikerRunningSpot", "runnerNonStrikerRunningSpot", "strikerNearCreaseSpot", "nonStrikerNearCreaseSpot",
      "strikerReachSpot", "nonStrikerReachSpot", "batsmanRefPoint", "runnerInitPosition",
      // ball contact and the shot
      "ball", "ballTimingOrigin", "ballTimingFirstBounce", "ballCatchingSpot", "ballRayCastReferenceGO",
      "LHBMaxWideLimit", "RHBMinWideLimit", "shotActivationMinLimit", "shotActivationMaxLimit", "BallHitEffect",
      // keeper, umpires and fielding
      "WicketKeeperInitPos4RHBFast", "WicketKeeperInitPos4LHBFast", "WicketKeeperInitPos4RHBSpin",
      "WicketKeeperInitPos4LHBSpin", "WicketKeeperStraightBallStumpingPos", "WicketKeeperLegSideBallStumpingPos",
      "WicketKeeperOffSideBallStumpingPos", "umpireLeftSideSpot", "umpireRightSideSpot", "sideUmpireCameraSpot",
      "groundCenterPoint", "fielderRef", "fielder10FastInit", "fielder10SpinInit", "fielderStraightBallStumping",
      "fielderLegSideBallStumping", "fielderOffSideBallStumping",
      // boundary and big screen
      "Black Board Ad", "Board", "digitalScreen"};
  for (const char* name : names) EXPECT_NE(scene().Find(name), nullptr) << name;
  ASSERT_NE(scene().Find("mainCamera"), nullptr);
  EXPECT_TRUE(scene().Find("mainCamera")->GetComponent<Camera>()->enabled());
  EXPECT_FALSE(scene().Find("rightSideCamera")->GetComponent<Camera>()->enabled());
}

TEST_F(GroundTest, MarkersStandWhereTheMatchNumbersNeedThem) {
  const struct {
    const char* name;
    Vec3 at;
  } cases[] = {
      {"stump1", {0, 0, 10}},
      {"stump2", {0, 0, -10}},
      {"stump1Crease", {0, 0, 8.8f}},
      {"stump2Crease", {0, 0, -8.8f}},
      {"ballOriginGO", {0, 0, -8.8f}},  // at ground level, or the ball overshoots its spot
      {"TempBallStartPoint", {0, 2.2f, -8.8f}},
      {"RHBatsmanInitPos", {0.3f, 0, 8.85f}},
      {"RHBatsmanForwardLimit", {-0.25f, 0, 8.85f}},
      {"RHBatsmanBackwardLimit", {0.8f, 0, 8.85f}},
      {"RHBatsmanMaxBowlLimitGO", {-0.85f, 0, 9.3f}},
      {"RHBatsmanMinBowlLimitGO", {0.4f, 0, 11}},
      {"userBowlingMinLimit", {-1, 0, 12.5f}},
      {"userBowlingMaxLimit", {1.2f, 0, 2.5f}},
      {"userBowlingFullTossTrigger", {0, 0, 8.8f}},
      {"RHBMinWideLimit", {-1, 0, 8.8f}},
      {"shotActivationMinLimit", {0, 0, -6}},
      {"shotActivationMaxLimit", {0, 0, 6}},
      {"hideBowlingInterfaceSpot", {0, 0, -6}},
      {"WicketKeeperInitPos4RHBFast", {-0.3f, 0, 17}},
      {"WicketKeeperInitPos4RHBSpin", {-0.25f, 0, 10.9f}},
      {"runnerInitPosition", {1.6f, 0, -9.6f}},
      {"strikerNearCreaseSpot", {0, 0, -6}},
      {"nonStrikerReachSpot", {0, 0, 7.28f}},
      {"umpireLeftSideSpot", {-7, 0, -8.8f}},
      {"umpireRightSideSpot", {7, 0, -8.8f}},
      {"sideUmpireCameraSpot", {19.5f, 1.7f, 9.5f}},
      {"mainCamera", {0, 6.8f, -68}},
      {"rightSideCamera", {28, 7.5f, 0}},
      {"leftSideCamera", {-28, 7.5f, 0}},
      {"digitalScreen", {-95, 17, -3.8f}},
  };
  for (const auto& c : cases) ExpectAt(At(c.name), c.at, c.name);
  // The main camera starts looking down at 7.5 degrees, straight up the pitch.
  Vec3 euler = scene().Find("mainCamera")->transform().eulerAngles();
  EXPECT_NEAR(euler.x, 7.5f, 0.05f);
  EXPECT_NEAR(euler.y, 0, 0.05f);
  // Every left-hander's marker mirrors the right-hander's, but the computer's line on his leg side, which
  // allows for the ball's drift across him.
  for (const char* pair : {"BatsmanInitPos", "BatsmanForwardLimit", "BatsmanBackwardLimit", "BatsmanMaxBowlLimitGO"}) {
    Vec3 rh = At(("RH" + std::string(pair)).c_str()), lh = At(("LH" + std::string(pair)).c_str());
    ExpectAt(lh, {-rh.x, rh.y, rh.z}, pair);
  }
  ExpectAt(At("LHBMaxWideLimit"), At("RHBMinWideLimit") * Vec3(-1, 1, 1), "wide limits");
  for (const char* kind : {"Fast", "Spin"}) {
    std::string base = std::string("WicketKeeperInitPos4") + "%HB" + kind;
    base[20] = 'R';
    Vec3 rh = At(base.c_str());
    base[20] = 'L';
    ExpectAt(At(base.c_str()), rh * Vec3(-1, 1, 1), base);
  }
}

// Rays from the open camera spots and the players' walks to points across the field meet none of the stands.
TEST_F(GroundTest, OpenViewsAndWalksAreClearOfTheStands) {
  const Vec3 spots[] = {{0, 6.8f, -68}, {115, 80, 0},   {28, 7.5f, 0},  {-28, 7.5f, 0},
                        {0, 1.5f, -70}, {4, 1.5f, -72}, {-67, 1.5f, -8}};
  for (Vec3 from : spots)
    for (float x = -60; x <= 60; x += 10)
      for (float z = -60; z <= 60; z += 10) {
        Vec3 to(x, 1, z);
        if (glm::length(Vec2(x, z)) > 65) continue;
        auto hit = Physics::Raycast(from, glm::normalize(to - from), glm::distance(from, to), LayerBit(kStandLayer));
        EXPECT_FALSE(hit) << "from " << from.x << "," << from.y << "," << from.z << " to " << x << "," << z;
      }
  // The stands themselves are there to be met: looking out from the middle, one meets them past the rope.
  auto stand = Physics::Raycast({0, 5, 0}, glm::normalize(Vec3(0.3f, 0.05f, 1)), kNoLimit, LayerBit(kStandLayer));
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->gameObject().name(), "Stand");
  EXPECT_GT(stand->distance, 80);
  // With the boards' colliders on, a ball driven along the ground meets a board at the rope's edge in every
  // direction, the gates of the players' walks included.
  ground.boardCollider->SetActive(true);
  for (float bearing = 3.75f; bearing < 360; bearing += 7.5f) {  // clear of the stumps
    Vec3 dir(std::sin(bearing * kDeg2Rad), 0, std::cos(bearing * kDeg2Rad));
    auto board = Physics::Raycast({0, 0.5f, 0}, dir);
    ASSERT_TRUE(board) << bearing;
    EXPECT_EQ(board->gameObject().name(), "Board") << bearing;
    EXPECT_NEAR(board->distance, 71.5f, 0.5f) << bearing;
  }
}

TEST_F(GroundTest, BigScreenSeesTheGround) {
  Vec3 screen = At("digitalScreen"), out(-76, 17, -3.8f);
  EXPECT_FALSE(Physics::Raycast(out, glm::normalize(screen - out), glm::distance(screen, out)));
  // It faces +x at the match code's scale and starts on the ground's own picture, one of four different ones.
  Transform& t = ground.digitalScreen->transform();
  ExpectAt(t.localScale(), {0, 8, 16}, "screen scale");
  EXPECT_EQ(ground.digitalScreenRenderer->material()->mainTexture, ground.digitalBoardContent[0]);
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j)
      EXPECT_NE(ground.digitalBoardContent[i]->image().rgba, ground.digitalBoardContent[j]->image().rgba)
          << i << " and " << j;
}

// Lowest point and greatest lean of the wicket's parts over the clip, sampled every frame.
struct Swing {
  float lowest = 1e9f, furthest = 0;
  bool movedOff = false;
};

Swing PlayOut(Engine& engine, Stumps& s, const std::string& clip) {
  EXPECT_TRUE(s.animation->Play(clip)) << clip;
  Swing out;
  Vec3 base = s.object->transform().position();
  for (int tick = 0; tick < 90; ++tick) {
    engine.Tick(1);
    for (const char* part : {"stumpOff", "stumpMid", "stumpLeg", "bailOff", "bailLeg"}) {
      Transform* t = s.object->transform().Find(part);
      Vec3 top = t->TransformPoint({0, part[0] == 's' ? 0.7f : 0.0f, 0});  // a stump's top, a bail's centre
      out.lowest = std::min({out.lowest, t->position().y, top.y});
      out.furthest = std::max(out.furthest, std::fabs(top.z - base.z));
      if (part[0] == 'b' && glm::distance(t->position(), base) > 0.5f) out.movedOff = true;
    }
  }
  return out;
}

TEST_F(GroundTest, BrokenWicketsFlyFreeButNeverThroughTheGround) {
  for (Stumps* s : {&ground.stump1, &ground.stump2})
    for (const std::string& clip : kStumpClips) {
      ASSERT_NE(s->animation->GetState(clip), nullptr) << clip;
      if (clip == "idle") continue;
      Swing swing = PlayOut(engine, *s, clip);
      EXPECT_GT(swing.lowest, -0.01f) << s->object->name() << " " << clip;
      EXPECT_TRUE(swing.movedOff) << s->object->name() << " " << clip << ": the bails stay on";
      s->animation->Play("idle");
      engine.Tick(1);
    }
  // A bowled ball carries the striker's stumps back, away from the pitch; the other set falls the other way.
  ground.stump1.animation->Play("fastMidStump");
  ground.stump2.animation->Play("fastMidStump");
  engine.Tick(20);
  EXPECT_GT(scene().Find("stump1")->transform().Find("stumpMid")->TransformPoint({0, 0.7f, 0}).z, 10.2f);
  EXPECT_LT(scene().Find("stump2")->transform().Find("stumpMid")->TransformPoint({0, 0.7f, 0}).z, -10.2f);
}

TEST_F(GroundTest, WicketAndBallHaveTheMatchSizes) {
  Bounds b = ground.stump1.object->GetComponent<SkinnedMeshRenderer>()->mesh->bounds();
  EXPECT_NEAR(b.size().x, 0.23f, 0.005f);
  EXPECT_NEAR(b.max.y, 0.72f + 0.02f, 0.01f);  // the bails sit on top of the 0.72 stumps
  EXPECT_NEAR(ground.ballCollider->radius, 0.05f, 1e-6);
  EXPECT_FALSE(ground.ballTrail->emitting);
  EXPECT_FALSE(ground.fullTossSpot->activeSelf());
  EXPECT_FALSE(ground.boardCollider->activeSelf());
  // The stump colliders sit back by the contact ray's reach, along the way the ball comes.
  EXPECT_NEAR(ground.stump1.collider->transform().position().z, 10.8f, 1e-4);
  EXPECT_NEAR(ground.stump2.collider->transform().position().z, -10.8f, 1e-4);
}

// The contact ray runs from the ball's centre: a ball that clips the outside of a stump or skims the bails
// breaks the wicket, one that passes by more than its radius does not.
TEST_F(GroundTest, ABallThatClipsTheWicketMeetsItsCollider) {
  const struct {
    float x, y;
    bool hits;
  } balls[] = {{0, 0.3f, true},        {-0.16f, 0.3f, true},  {0.16f, 0.6f, true}, {0, 0.77f, true},
               {-0.175f, 0.3f, false}, {0.175f, 0.3f, false}, {0, 0.8f, false}};
  for (const auto& b : balls) {
    auto hit = Physics::Raycast({b.x, b.y, 9.85f}, {0, 0, 1}, 1);
    EXPECT_EQ(hit && hit->gameObject().name() == "Stump1Collider", b.hits) << b.x << ", " << b.y;
  }
}

TEST(GroundTables, BrokenRowsNameTheFileAndLine) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "art");
  std::ofstream(dir / "art/markers.txt") << "# comment\nstump1 0 0 10 0\n\nstump2 0 0 -10\n";
  std::ofstream(dir / "art/cameras.txt") << "mainCamera - 0 6.8 -68 0 0 x 13 0\n";
  Resources::SetRoot(dir.path());
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const GroundError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([] { ReadTable("art/markers", 5); }), "art/markers.txt:4: expected 5 columns");
  EXPECT_EQ(message([] {
              auto rows = ReadTable("art/cameras", 10);
              Number(rows[0], 7, "art/cameras");
            }),
            "art/cameras.txt:1: not a number: x");
  EXPECT_EQ(message([] { ReadTable("art/missing", 3); }), "cannot read assets/art/missing.txt");
  Resources::SetRoot({});
}

}  // namespace
}  // namespace vc::art
