/*
 * Drives a FieldPlacement on the engine fixture and checks where the fielders stand, which way
 * they face and which clips they play. Each placement test sets the inputs (static indices in
 * GameController, flags on mc()), calls ResetFielders, and reads the result back from the
 * fielders' transforms and animations. The slip and celebration calls come after that reset,
 * because they act on fielders already placed. The last test wires up a PlayerMeshHandler by hand
 * and ticks the engine to watch it.
 */
#include "engine/fielding/field_placement.h"

#include "engine/fielding/player_mesh_handler.h"

#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/render/renderers.h"

namespace vc {
namespace {

class PlacementTest : public test::EngineTest {
 protected:
  // The expected positions come from a second table loaded on its own, so the tests never reach
  // into the one placement holds.
  PlacementTest() : placement(mc(), FieldPresetTable::Load()), table(FieldPresetTable::Load()) {}
  Vec3 At(int i) const { return stage->mc().fielders[i].transform->position(); }
  bool Playing(int i, const char* clip) { return mc().fielders[i].animation->IsPlaying(clip); }
  // The user bats in the fixture; this makes the user's side field, so the preset is read from
  // fielderChangeIndex instead of the computer's index.
  void UserFields(int preset, bool powerPlay) {
    GameController::myTeamIndex = 1;
    GameController::fielderChangeIndex = preset;
    mc().fieldRestriction = powerPlay;
  }

  FieldPlacement placement;
  FieldPresetTable table;
  Rng rng{3};
};

TEST_F(PlacementTest, TheUsersOpenFieldWaitsOutThePowerPlay) {
  const Vec3 before = At(5);
  UserFields(14, true);
  placement.ResetFielders();
  EXPECT_EQ(At(5), before);
  EXPECT_TRUE(Playing(5, "idle"));
  // Every fielder faces the striker's crease, moved or not.
  const Vec3 toCrease = glm::normalize(Vec3{0, 0, 8.8f} - Vec3{before.x, 0, before.z});
  // Both vectors have length one, so a dot product near 1 means the same direction. The target is
  // flattened to y = 0 because fielders turn without tilting.
  EXPECT_NEAR(glm::dot(mc().fielders[5].transform->forward(), toCrease), 1, 1e-3);
  UserFields(14, false);
  placement.ResetFielders();
  EXPECT_EQ(At(5), table.Position(14, 5, false));
}

TEST_F(PlacementTest, TheComputersZeroIsPresetOneMirroredForALeftHander) {
  // Zero falls back to preset 1 here, and the left hand selects the mirrored positions, hence the
  // true passed to Position.
  GameController::computerFielderChangeIndex = 0;  // the user bats in the fixture
  mc().currentBatsmanHand = "left";
  placement.ResetFielders();
  for (int i = 1; i <= kFielderCount; ++i) EXPECT_EQ(At(i), table.Position(1, i, true)) << i;
}

TEST_F(PlacementTest, SlipsGetDistinctReadyActionsButNotInAReplay) {
  GameController::computerFielderChangeIndex = 2;  // two slips
  placement.ResetFielders();
  placement.FielderExtraActions(rng);
  ASSERT_EQ(mc().getSlipArray.size(), 2u);
  // The query is true for a member of the cordon just found (fielder 1) and false for one outside
  // it (fielder 4), so it depends on FielderExtraActions having run.
  EXPECT_TRUE(placement.deactivateSlipFielders(mc().fielders[1].object));
  EXPECT_FALSE(placement.deactivateSlipFielders(mc().fielders[4].object));
  ASSERT_EQ(placement.slipFielderExtraAction.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const int action = placement.slipFielderExtraAction[k];
    // Slot k belongs to fielder k + 1: a 3 in slot 0 means fielder 1 plays warmUp3. Zero and
    // negative draws have no such clip to check.
    if (action > 0) {
      EXPECT_TRUE(Playing(k + 1, ("warmUp" + std::to_string(action)).c_str()));
    }
  }
  // In a replay the cordon is still found, but the actions drawn for the live ball are cleared.
  mc().replayMode = true;
  placement.FielderExtraActions(rng);
  EXPECT_EQ(mc().getSlipArray.size(), 2u);
  EXPECT_TRUE(placement.slipFielderExtraAction.empty());
}

TEST_F(PlacementTest, AllButTheCatcherAppeal) {
  placement.ResetFielders();
  mc().ballStatus = "shotSuccess";
  placement.makeFieldersToCelebrate(4, rng);
  for (int i = 1; i <= kFielderCount; ++i) EXPECT_EQ(Playing(i, "appeal"), i != 4) << i;
  // ResetFielders faces everyone towards z = 8.8; after shotSuccess they must have turned to the
  // opposite end, z = -8.8.
  const Vec3 toBall = glm::normalize(Vec3{0, 0, -8.8f} - Vec3{At(2).x, 0, At(2).z});
  EXPECT_NEAR(glm::dot(mc().fielders[2].transform->forward(), toBall), 1, 1e-3);
}

TEST_F(PlacementTest, ABowledBallDoesNotTurnThemAndALineFreeHitHasNoAppeal) {
  placement.ResetFielders();
  const Vec3 facing = mc().fielders[2].transform->forward();
  mc().ballStatus = "bowled";
  // No fielder has index -1, so nobody is left out of the appeal.
  placement.makeFieldersToCelebrate(-1, rng);
  EXPECT_TRUE(Playing(2, "appeal"));
  EXPECT_NEAR(glm::dot(mc().fielders[2].transform->forward(), facing), 1, 1e-4);
  // Placing the fielders again ends the appeal of the first half, which would otherwise still be
  // playing at the last check.
  placement.ResetFielders();
  mc().lineFreeHit = true;
  placement.makeFieldersToCelebrate(-1, rng);
  EXPECT_FALSE(Playing(2, "appeal"));
}

TEST_F(PlacementTest, TheWarmUpIdlesStartAfterHalfASecond) {
  auto idling = [this](int i) {
    for (int r = 1; r <= 5; ++r) {
      if (Playing(i, ("HalvernLite_FielderIdle0" + std::to_string(r)).c_str())) return true;
    }
    return false;
  };
  Routine warmUp = placement.FieldersRandomWarmUpAnimation();
  mc().StartRoutine(std::move(warmUp));
  // The two waits bracket the start: nothing within 0.45 seconds, then idling by about 0.65.
  EXPECT_FALSE(TickUntil([&] { return idling(1); }, 0.45f));
  EXPECT_TRUE(TickUntil([&] { return idling(1); }, 0.2f));
  for (int i = 2; i <= kFielderCount; ++i) EXPECT_TRUE(idling(i)) << i;
}

TEST_F(PlacementTest, AHiddenBodyTakesItsHeadAndNameTagAlong) {
  GameObject* fielder = mc().fielders[3].object;
  auto* mesh = fielder->AddComponent<PlayerMeshHandler>();
  mesh->headObj = fielder->scene().CreateObject("head", &fielder->transform());
  mesh->playerCanvus = fielder->scene().CreateObject("tag", &fielder->transform());
  mesh->fieldersSkin = mc().fielders[3].skin;
  mesh->fielderBall = stage->Find("Fielder10Ball")->GetComponent<MeshRenderer>();
  ASSERT_NE(mesh->fieldersSkin, nullptr);
  mesh->HandleMesh(false);
  EXPECT_FALSE(mesh->headObj->activeSelf());
  EXPECT_FALSE(mesh->fielderBall->enabled());
  // The head and the ball change inside HandleMesh, but the name tag follows only on the next
  // tick.
  engine.Tick();
  EXPECT_FALSE(mesh->playerCanvus->activeSelf());
  // The skin is enabled directly, without HandleMesh, so the tick itself has to bring head and tag
  // back in line with it.
  mesh->fieldersSkin->SetEnabled(true);  // a camera shows the body again
  engine.Tick();
  EXPECT_TRUE(mesh->headObj->activeSelf());
  EXPECT_TRUE(mesh->playerCanvus->activeSelf());
  mesh->HandleMesh(true);  // showing him shows no ball in his hand
  EXPECT_FALSE(mesh->fielderBall->enabled());
}

}  // namespace
}  // namespace vc
