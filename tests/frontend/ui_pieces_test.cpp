/*
 * Checks three small components without booting the game. The fixture runs a bare engine with one
 * empty scene, and each test adds its own objects there and ticks by hand.
 */
#include <gtest/gtest.h>

#include "frontend/ui_pieces.h"
#include "platform/core/log.h"

namespace vc::test {
namespace {

class Pieces : public ::testing::Test {
 protected:
  Pieces() {
    // The scene's builder does nothing, so an object found later was made by the test or by the
    // component under test.
    engine.scenes().Register("pieces", [](Scene&) {});
    engine.scenes().Load("pieces");
    scene = engine.scenes().active();
  }
  Engine engine;
  Scene* scene = nullptr;
};

TEST_F(Pieces, TheCarouselWrapsBothWays) {
  std::vector<GameObject*> items = {scene->CreateObject("a"), scene->CreateObject("b"), scene->CreateObject("c")};
  auto* carousel = scene->CreateObject("carousel")->AddComponent<UIButton_ShowNext>(items);
  engine.Tick();
  EXPECT_EQ(carousel->index(), 0);
  carousel->Previous();
  // From the first of three items one step back wraps to index 2, and only that item stays active.
  EXPECT_EQ(carousel->index(), 2);
  EXPECT_TRUE(items[2]->activeSelf());
  EXPECT_FALSE(items[0]->activeSelf() || items[1]->activeSelf());
  carousel->Next();
  EXPECT_EQ(carousel->index(), 0);
}

TEST_F(Pieces, AnObjectGoesFiveSecondsAfterItStarts) {
  GameObject* o = scene->CreateObject("timed");
  o->AddComponent<DestroyWithTime>();
  // The handle turns false once its object is destroyed, whereas the bare pointer could no longer
  // be examined.
  Ref<GameObject> ref(o);
  // At 60 ticks a second 299 ticks are just under 5 s; three more go just past it.
  engine.Tick(299);
  EXPECT_TRUE(ref);
  engine.Tick(3);
  EXPECT_FALSE(ref);
}

TEST_F(Pieces, AFlightWithAMissingReferenceDoesNotStart) {
  // Old messages are dropped first, so the one found below comes from this flight.
  Log::ClearRecent();
  auto* effect = scene->CreateObject("effect")->AddComponent<UIRewardEffect>();
  // Only the icon's maker is given. The flight must refuse before calling it, which is why no icon
  // may exist afterwards.
  effect->icon = [](Scene& s, Transform* parent) { return s.CreateObject("icon", parent); };
  effect->SpawnUI();
  EXPECT_EQ(scene->Find("icon"), nullptr);
  EXPECT_NE(Log::Recent().find("UI_MoveAndDestroy: Missing references!"), std::string::npos);
}

}  // namespace
}  // namespace vc::test
