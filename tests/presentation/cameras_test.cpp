#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/renderers.h"
#include "presentation/camera_scripts.h"
#include "presentation/intro_script.h"
#include "presentation/replay_follow.h"
#include "presentation/replays.h"
#include "presentation/side_rig.h"
#include "stage_fixture.h"

namespace vc::test {
namespace {

using CamerasTest = StageTest;

// Every stage of a ball that has a view of its own keeps its camera in front of the stands and clear of
// every body, for as long as it lasts; and some camera is always on.
TEST_F(CamerasTest, EveryStageKeepsItsCameraClear) {
  struct Stage {
    const char* name;
    std::function<void()> start;
    float seconds;
  };
  IntroScript* intro = IntroScript::instance();
  ASSERT_NE(intro, nullptr);
  const Stage stages[] = {
      {"before the ball", [&] { mc().ResetAll(); }, 1.5f},
      {"run-up", [&] { cameras().ZoomCameraToPitch(5); }, 5.5f},
      {"umpire", [&] { cameras().ZoomCameraToUmpire(); }, 1.5f},
      {"neutral", [&] { cameras().HideAllCamera(); }, 0.5f},
      {"celebration, right-hander", [&] { cameras().batsmanCelebration("century"); }, 18},
      {"intro",
       [&] {
         mc().playIntro = true;
         intro->StartGameIntro();
       },
       20},
      {"walk-off", [&] { intro->initBatsmanExit(); }, 2.5f},
      {"walk-in", [&] { intro->initBatsmanEntry(); }, 2.5f},
  };
  for (const Stage& s : stages) {
    s.start();
    for (int tick = 0; tick < static_cast<int>(s.seconds * 60); ++tick) {
      Ticks(1);
      if (intro->introAction == IntroAction::WalkIn || intro->introAction == IntroAction::WalkOff) intro->UpdateIntro();
      Camera* live = Live();
      ASSERT_NE(live, nullptr) << s.name << ": no camera at tick " << tick;
      ASSERT_EQ(Misplaced(*live), "") << s.name << " at tick " << tick;
    }
  }
}

// A third umpire's referral is watched on the big screen: the pending picture turns the broadcast to it,
// the verdict springs up to the screen's size, and the next ball's view takes over again.
TEST_F(CamerasTest, TheThirdUmpiresDecisionIsWatchedOnTheBigScreen) {
  Replays* replays = InstallReviews(engine.scenes().persistent(), &stage.ground);
  Transform& screen = stage.ground.digitalScreen->transform();
  replays->ShowDecisionBoard(1);
  Ticks(1);
  Camera* live = Live();
  ASSERT_EQ(live, cameras().introCamera);
  EXPECT_EQ(Misplaced(*live), "");
  for (float y : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      const Vec3 v = live->WorldToViewportPoint(screen.TransformPoint({0, y, z}));
      EXPECT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
          << "a corner of the screen is at (" << v.x << ", " << v.y << ") of the picture";
    }
  replays->ShowDecisionBoard(3);
  EXPECT_EQ(screen.localScale(), Vec3(0));
  Ticks(30);
  EXPECT_NEAR(screen.localScale().z, 16, 1e-3);
  EXPECT_NEAR(screen.localScale().y, 8, 1e-3);
  mc().ResetAll();
  cameras().InitCamera();
  EXPECT_EQ(Live(), cameras().mainCamera);
}

// Hits all round the wicket, along the ground and in the air, with the rig on the ball's side given the
// chasing fielder's place as the fielding does: from the shot on, the ball is in the picture of the live
// camera in every frame, and that camera keeps clear.
TEST_F(CamerasTest, EveryHitKeepsTheBallInThePicture) {
  for (float angle = 0; angle < 360; angle += 30)
    for (StageHit hit : {StageHit{angle, 27, 3}, StageHit{angle + 15, 30, 15}}) {
      Hit(hit);
      for (int tick = 1; tick <= 5 * 60; ++tick) {
        MoveHitBall(stage, hit, tick / 60.0f);
        if (tick == 60) {
          const bool backward = hit.angle > 90 && hit.angle < 270;
          const std::optional<Vec3> chaser = NearestFielder(HitBallAt(hit, 20));
          SideRig::Of(backward ? RigSide::right : RigSide::left)
              ->setCameraPosition(chaser.value_or(HitBallAt(hit, 20)));
        }
        Ticks(1);
        Camera* live = Live();
        ASSERT_NE(live, nullptr);
        ASSERT_EQ(Misplaced(*live), "") << "hit at " << hit.angle << ", tick " << tick;
        ASSERT_EQ(BallUnseen(*live), "") << "hit at " << hit.angle << ", tick " << tick;
      }
    }
}

// After the rising move, a ball hit straight back or to the off side of a right-hander (90 to 270 degrees)
// is followed by the left side camera, any other by the right one.
TEST_F(CamerasTest, TheBallsDirectionChoosesTheSideCamera) {
  struct Case {
    float angle;
    bool left;
  };
  for (Case c :
       {Case{100, true}, Case{200, true}, Case{268, true}, Case{30, false}, Case{300, false}, Case{89, false}}) {
    Hit({c.angle, 25, 2});
    for (int tick = 1; tick <= 60; ++tick) {
      MoveHitBall(stage, {c.angle, 25, 2}, tick / 60.0f);
      Ticks(1);
    }
    EXPECT_TRUE(cameras().sideCameraSelected) << c.angle;
    EXPECT_EQ(cameras().leftSideCamera->enabled(), c.left) << c.angle;
    EXPECT_EQ(cameras().rightSideCamera->enabled(), !c.left) << c.angle;
    EXPECT_FALSE(cameras().mainCamera->enabled()) << c.angle;
  }
}

TEST_F(CamerasTest, ASlipShotDolliesAlongThePitchWithoutTheTopDownMove) {
  Hit({100, 20, 0.5f});
  mc().slipShot = true;
  const float z0 = cameras().mainCamera->transform().position().z;
  Ticks(60);
  EXPECT_FALSE(cameras().mainCameraOnTopDownView);
  EXPECT_FALSE(cameras().sideCameraSelected);
  EXPECT_NEAR(cameras().mainCamera->transform().position().z - z0, 3, 0.2f);
  mc().ballStatus = "throw";  // picked up: back the other way
  Ticks(60);
  EXPECT_NEAR(cameras().mainCamera->transform().position().z - z0, 0, 0.3f);
}

TEST_F(CamerasTest, TheBowlersPaceSetsTheViewBeforeTheBall) {
  for (auto [type, z] : {std::pair{"fast", -68.0f}, std::pair{"spin", -60.0f}, std::pair{"medium", -60.0f}}) {
    mc().currentBowlerType = type;
    mc().ResetAll();
    Ticks(30);
    EXPECT_FLOAT_EQ(cameras().mainCamera->transform().position().z, z) << type;
    EXPECT_TRUE(cameras().mainCamera->enabled());
    EXPECT_EQ(Live(), cameras().mainCamera) << type;
  }
}

TEST_F(CamerasTest, TheCelebrationOrbitsTheBatsmanAtTwentyDegreesASecondForBothHands) {
  for (const char* hand : {"right", "left"}) {
    mc().currentBatsmanHand = hand;
    mc().ResetAll();
    cameras().batsmanCelebration("halfcentury");
    EXPECT_EQ(mc().action, MatchAction::Celebration);
    const Vec3 pivot = mc().batsman.transform->position();
    auto bearing = [&] {
      const Vec3 d = cameras().ultraMotionCamera->transform().position() - pivot;
      return std::atan2(d.x, d.z) / kDeg2Rad;
    };
    const float before = bearing();
    Ticks(60);
    EXPECT_NEAR(std::abs(LerpAngle(0, bearing() - before, 1)), 20, 0.5f) << hand;
    EXPECT_EQ(Live(), cameras().ultraMotionCamera);
    cameras().destroyCelebrationBatsman();
    EXPECT_EQ(Live(), cameras().mainCamera);
  }
}

// The milestone view stands at chest height beside the batsman, higher when an out banner has just left
// the fielders gathered round the wicket; a replay asked for during it takes the screen and ends it.
TEST_F(CamerasTest, TheMilestoneViewStandsHigherAfterAWicketAndGivesWayToAReplay) {
  Replays* replays = InstallReviews(engine.scenes().persistent(), &stage.ground);
  for (auto [afterOut, height] : {std::pair{false, 1.0f}, std::pair{true, 2.5f}}) {
    mc().ResetAll();
    cameras().batsmanCelebration("century", afterOut);
    EXPECT_FLOAT_EQ(cameras().ultraMotionCamera->transform().position().y, height) << afterOut;
    EXPECT_TRUE(cameras().Celebrating());
  }
  replays->ShowReplay();
  EXPECT_FALSE(cameras().Celebrating());
  EXPECT_NE(mc().action, MatchAction::Celebration);
  Ticks(1);
  EXPECT_EQ(Live(), cameras().replayCamera);
  replays->HideReplay();
  Ticks(1);
  EXPECT_NE(Live(), nullptr) << "the end of a replay leaves some camera on";
}

// The orbit steps figures out of its path and back, but never brings back one that was off before it:
// after the delivery the bowler's run-up figure has handed over to his fielding copy.
TEST_F(CamerasTest, TheMilestoneViewShowsAgainOnlyTheFiguresItHid) {
  mc().ResetAll();
  mc().ShowFielder10(true, false);
  mc().ShowBowler(false);
  if (mc().bowlerBall) mc().bowlerBall->SetEnabled(false);
  auto visible = [](const MatchActor& a) { return a.skin && a.skin->enabled(); };
  std::vector<const MatchActor*> shown;
  for (const MatchActor& f : mc().fielders)
    if (f && visible(f)) shown.push_back(&f);
  cameras().batsmanCelebration("halfcentury");
  for (int tick = 0; tick < 60 * 18; ++tick) {
    Ticks(1);
    ASSERT_FALSE(visible(mc().bowler)) << "tick " << tick;
  }
  cameras().destroyCelebrationBatsman();
  EXPECT_FALSE(visible(mc().bowler));
  if (mc().bowlerBall) {
    EXPECT_FALSE(mc().bowlerBall->enabled());
  }
  EXPECT_TRUE(visible(mc().fielder10));
  for (const MatchActor* f : shown) EXPECT_TRUE(visible(*f)) << f->object->name();
}

}  // namespace
}  // namespace vc::test
