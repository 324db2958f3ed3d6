#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "presentation/camera_scripts.h"
#include "presentation/field_players.h"
#include "presentation/follow_rig.h"
#include "presentation/replay_follow.h"
#include "presentation/side_rig.h"
#include "stage_fixture.h"
#include "state/game_controller.h"

namespace vc::test {
namespace {

using RigsTest = StageTest;

Camera* BoundaryCamera(const SideRig& rig) { return rig.BLC->GetComponent<Camera>(); }

// The boundary camera comes up once the rig is armed (half a second after it was given a fielder's place)
// and the ball is 40 m out, unless the shot's first bounce was 70 or farther.
TEST_F(RigsTest, TheBoundaryCameraWaitsForTheArmingAndTheDistance) {
  struct Case {
    float bouncesAt;
    bool shown;
  };
  for (Case c : {Case{40, true}, Case{69.9f, true}, Case{70, false}}) {
    const StageHit hit{200, 30, 2};
    Hit(hit);
    SideRig& rig = *SideRig::Of(RigSide::right);
    rig.bouncesAt = c.bouncesAt;
    rig.setCameraPosition({-50, 0, -20});
    Ticks(25);
    EXPECT_FALSE(rig.boundaryCamEnable);
    Ticks(10);
    EXPECT_TRUE(rig.boundaryCamEnable);
    for (int tick = 1; tick <= 180; ++tick) {
      MoveHitBall(stage, hit, tick / 60.0f);
      Ticks(1);
    }
    EXPECT_EQ(BoundaryCamera(rig)->enabled(), c.shown) << c.bouncesAt;
    mc().ResetAll();
    EXPECT_FALSE(rig.boundaryCamEnable);
    EXPECT_FALSE(BoundaryCamera(rig)->enabled());
  }
}

// The fielders hand the director the place of the one waiting to pick the ball up: the rig on the ball's
// side (the right for an angle strictly between 90 and 270) brings its boundary camera up for a long hit,
// and the other rig stays as it was.
TEST_F(RigsTest, AFielderWaitingForALongHitBringsUpTheBoundaryCameraOnTheBallsSide) {
  struct Case {
    float angle;
    RigSide side;
  };
  for (Case c : {Case{200, RigSide::right}, Case{90.5f, RigSide::right}, Case{269.5f, RigSide::right},
                 Case{340, RigSide::left}, Case{270, RigSide::left}, Case{90, RigSide::left}}) {
    const StageHit hit{c.angle, 30, 2};
    Hit(hit);
    cameras().SetBallFirstBounce(20);
    const Vec3 waiting = HitBallAt(hit, 20) + Vec3(1, 0, 1);
    for (int tick = 1; tick <= 180; ++tick) {
      MoveHitBall(stage, hit, tick / 60.0f);
      cameras().SetSideCameraPosition(waiting, c.angle);
      Ticks(1);
    }
    SideRig& chosen = *SideRig::Of(c.side);
    SideRig& other = *SideRig::Of(c.side == RigSide::left ? RigSide::right : RigSide::left);
    EXPECT_EQ(Live(), BoundaryCamera(chosen)) << c.angle;
    EXPECT_FALSE(other.boundaryCamEnable) << c.angle;
    EXPECT_FALSE(BoundaryCamera(other)->enabled()) << c.angle;
    mc().ResetAll();
  }
}

// With the default angles the left boundary camera stands 8 m towards +x of the point, the right one 8 m
// towards +z, both 4 m up; in a replay the left rig ignores the call and the right one still arms.
TEST_F(RigsTest, EachRigPlacesItsBoundaryCameraBesideThePointAndOnlyTheRightOneInAReplay) {
  SideRig& left = *SideRig::Of(RigSide::left);
  SideRig& right = *SideRig::Of(RigSide::right);
  left.setCameraPosition({-30, 0, 10});
  right.setCameraPosition({30, 0, 10});
  EXPECT_NEAR(glm::distance(left.BLC->transform().position(), Vec3(-22, 4, 10)), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(right.BLC->transform().position(), Vec3(30, 4, 18)), 0, 1e-3f);
  mc().ResetAll();
  mc().replayMode = true;
  const Vec3 before = left.BLC->transform().position();
  left.setCameraPosition({-10, 0, 10});
  right.setCameraPosition({10, 0, 10});
  Ticks(40);
  EXPECT_EQ(left.BLC->transform().position(), before);
  EXPECT_FALSE(left.boundaryCamEnable);
  EXPECT_TRUE(right.boundaryCamEnable);
  right.CallDisableBoundaryCam();  // nothing in camera type 1
  EXPECT_TRUE(right.boundaryCamEnable);
}

TEST_F(RigsTest, ABoundaryCameraNearTheRopeStaysInFrontOfTheStands) {
  SideRig& left = *SideRig::Of(RigSide::left);
  left.angle = 180;  // 8 m further out than a fielder on the rope
  left.setCameraPosition({-70, 0, 0});
  const Vec3 p = left.BLC->transform().position();
  EXPECT_LE(std::hypot(p.x, p.z), 77.01f);
  EXPECT_EQ(Misplaced(*BoundaryCamera(left)), "");
}

// While the ball is over the boundary line the line cameras hold their place and direction; a target
// standing still does not restart the glide.
TEST_F(RigsTest, TheLineCamerasHoldWhileTheBallIsOnTheLine) {
  Camera& cam = *cameras().leftSideCamera;
  auto* line = cam.gameObject().GetComponent<CustomSmoothLookAt>();
  ASSERT_NE(line, nullptr);
  line->StartFollowTarget();
  mc().ball.transform->SetPosition({-40, 1, 20});
  mc().ballOnboundaryLine = true;
  const Vec3 at = cam.transform().position();
  const Quat facing = cam.transform().rotation();
  Ticks(30);
  EXPECT_EQ(cam.transform().position(), at);
  EXPECT_EQ(cam.transform().rotation(), facing);
  mc().ballOnboundaryLine = false;
  Ticks(90);
  EXPECT_NEAR(glm::distance(cam.transform().position(), Vec3(-40, 1, 20) + line->offset), 0, 0.05f);
  const Vec3 rest = line->targetLastPos;
  Ticks(30);
  EXPECT_EQ(line->targetLastPos, rest);
}

TEST_F(RigsTest, AutoFocusZoomsOnlyOnAReleasedBallInsideItsReach) {
  Camera& cam = *cameras().umpireCamera;
  auto* focus = cam.gameObject().AddComponent<AutoFocus>();
  focus->cam = &cam;
  focus->ball = mc().ball.transform;
  focus->centerPoint = mc().groundCenterPoint;
  cam.fieldOfView = 33;
  mc().ball.transform->SetPosition({30, 0, 0});
  Ticks(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 33);  // not released
  mc().action = MatchAction::BallHit;
  mc().pauseTheBall = true;
  Ticks(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 28);
  GameController::cameraType = 0;
  mc().ball.transform->SetPosition({15, 0, 0});
  Ticks(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 28);
  GameController::cameraType = 1;
  mc().ball.transform->SetPosition({0, 0, 60});
  Ticks(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 28);
}

// Camera type 1 leaves the follow rig still; a test that selects type 0 sees the main camera swing out to
// a radius of 40 along the ball's direction.
TEST_F(RigsTest, TheFollowRigMovesOnlyInCameraTypeZero) {
  MainCameraMovement& follow = *MainCameraMovement::instance();
  follow.setBallAngle(30);
  follow.StartFollowTween();
  EXPECT_FALSE(follow.canMove);
  GameController::cameraType = 0;
  follow.Reset();
  follow.setBallAngle(30);
  EXPECT_FLOAT_EQ(follow.angle, 30);
  mc().action = MatchAction::BallHit;
  mc().pauseTheBall = true;
  follow.StartFollowTween();
  EXPECT_TRUE(follow.canMove);
  Ticks(6 * 60);
  const Vec3 p = follow.transform().position();
  EXPECT_NEAR(std::hypot(p.x, p.z), 40, 0.1f);
  EXPECT_NEAR(std::atan2(p.z, p.x) / kDeg2Rad - 30, follow.offsetAngle, 0.2f);
  EXPECT_GE(std::abs(follow.offsetAngle), 15);
  GameController::cameraType = 1;
}

// The rigs' own type-0 moves change nothing in the game's camera type, and do their work in type 0.
TEST_F(RigsTest, TheRigsTypeZeroMovesWaitForCameraTypeZero) {
  SideRig& right = *SideRig::Of(RigSide::right);
  SideRig& left = *SideRig::Of(RigSide::left);
  Camera& cam = *right.mainCam;
  cam.fieldOfView = 50;
  for (int tick = 0; tick < 60; ++tick) right.ChangeFOV();
  left.MoverCameraDown();
  Ticks(5 * 60);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 50);
  EXPECT_NE(left.transform().position().y, 10);
  GameController::cameraType = 0;
  for (int tick = 0; tick < 6 * 60; ++tick) {
    right.ChangeFOV();
    Ticks(1);
  }
  EXPECT_NEAR(cam.fieldOfView, 40, 0.01f);
  left.MoverCameraDown();
  Ticks(5 * 60);
  EXPECT_NEAR(left.transform().position().y, 10, 0.01f);
  GameController::cameraType = 1;
}

TEST_F(RigsTest, HideObjectsRemovesWhatIsArrangedUnderIt) {
  Scene& s = engine.scenes().persistent();
  GameObject* root = s.CreateObject("hidden props");
  GameObject* group = s.CreateObject("group", &root->transform());
  Ref<GameObject> prop = s.CreateObject("prop", &group->transform());
  root->AddComponent<HideObjects>();
  Ticks(1);
  EXPECT_FALSE(prop);
  EXPECT_TRUE(group->alive());
}

TEST(SmootherStep, RunsFromZeroToOneWithFlatEnds) {
  EXPECT_FLOAT_EQ(SmootherStep(0), 0);
  EXPECT_FLOAT_EQ(SmootherStep(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(SmootherStep(1), 1);
  EXPECT_LT(SmootherStep(0.05f), 0.002f);
}

// The replay camera rises no higher than 6 with the limit on, and a target that turns by 350 degrees
// turns the camera 10 degrees the other way.
TEST_F(RigsTest, TheReplayCameraKeepsUnderItsLimitAndTurnsTheShortWay) {
  auto* follow = cameras().replayCamera->gameObject().GetComponent<ReplaySmoothFollow>();
  ASSERT_NE(follow, nullptr);
  GameObject* target = engine.scenes().persistent().CreateObject("replay target");
  follow->target = &target->transform();
  follow->SetEnabled(true);
  target->transform().SetPosition({0, 3, 0});
  mc().limitReplayCameraHeight = true;
  Ticks(600);
  EXPECT_NEAR(follow->transform().position().y, 6, 0.01f);
  mc().limitReplayCameraHeight = false;
  Ticks(600);
  EXPECT_NEAR(follow->transform().position().y, 8, 0.01f);
  target->transform().SetEulerAngles({0, 350, 0});
  Ticks(1);
  const float yaw = follow->transform().eulerAngles().y;
  EXPECT_GT(yaw, 300);  // turned through 0 towards 350, not up from 0 towards 180
}

// Opening the standby view always starts the pivot from zero; closing it switches the camera off and
// pauses the turn.
TEST_F(RigsTest, TheStandbyCameraRestartsFromZeroAndPausesWhenClosed) {
  StandbyCam& standby = *StandbyCam::instance();
  standby.RotateStandbyCam();
  Ticks(600);
  const float turned = standby.standbyCamPivot->localEulerAngles().y;
  EXPECT_NEAR(turned, 360.0f * 10 / 380, 0.3f);
  standby.PauseTween();
  EXPECT_FALSE(standby.standbyCam->enabled());
  Ticks(60);
  EXPECT_NEAR(standby.standbyCamPivot->localEulerAngles().y, turned, 1e-3f);
  standby.RotateStandbyCam();
  EXPECT_TRUE(standby.standbyCam->enabled());
  EXPECT_NEAR(standby.standbyCamPivot->localEulerAngles().y, 0, 1e-3f);
  EXPECT_EQ(Misplaced(*standby.standbyCam), "");
}

}  // namespace
}  // namespace vc::test
