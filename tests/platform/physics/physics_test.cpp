/*
 * Checks ray casts against box, sphere and capsule colliders, the layer collision matrix and the
 * motion of rigid bodies. The fixture builds five colliders under awkward transforms. Queries go
 * through static Physics calls that are handed no engine, so an Engine has to stay alive for as
 * long as a test runs. The collider tests change transforms, layers and activity and then cast
 * again without a tick, so the answers must reflect the scene as it stands at the call; the rigid
 * body test is the one that ticks.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace vc {
namespace {

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// One collider of each kind, each on its own layer, under transforms that rotate, scale and parent them.
struct PhysicsTest : ::testing::Test {
  PhysicsTest() {
    GameObject* box = Make("box", 1, {0, 0, 10});
    box->transform().SetEulerAngles({0, 45, 0});
    box->transform().SetLocalScale({2, 1, 1});
    box->AddComponent<BoxCollider>();

    GameObject* arm = Make("arm", 0, {5, 0, 0});
    arm->transform().SetEulerAngles({0, 0, 90});  // its y axis points along world -x
    // The arm's turn carries the local offset (0, 2, 0) to world (-2, 0, 0), so the pad's centre
    // lies at x 3. Its thickness along world x is 0.5 * 3 = 1.5, which puts the near face at 3 -
    // 0.75 = 2.25.
    GameObject* pad = Make("pad", 2, {0, 2, 0}, &arm->transform());
    pad->transform().SetLocalScale({1, 3, 1});
    pad->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};

    GameObject* ball = Make("ball", 3, {0, 0, 4});
    ball->transform().SetLocalScale({1, 3, 2});
    // The centre scales with the object, 1 * 3, and lands at y 3. The radius takes the largest
    // scale, 0.5 * 3 = 1.5, so a ray along z at that height enters at 4 - 1.5 = 2.5.
    ball->AddComponent<SphereCollider>()->center = {0, 1, 0};

    GameObject* leg = Make("leg", 4, {0, 0, 6});
    leg->transform().SetEulerAngles({0, 90, 0});  // its x axis points along world -z
    auto* capsule = leg->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    // The capsule reaches from z 5 to z 7, with its end spheres centred at z 5.25 and 6.75.
    capsule->direction = Axis::x;

    GameObject* squat = Make("squat", 5, {0, 0, 0});
    // The radius follows the larger cross scale, 0.5 * 2 = 1, while the height shrinks to 2 * 0.5
    // = 1. Shorter than its own diameter, the capsule acts as a sphere of radius 1.
    squat->transform().SetLocalScale({2, 0.5f, 1});
    squat->AddComponent<CapsuleCollider>();
  }
  GameObject* Make(const char* name, int layer, Vec3 local, Transform* parent = nullptr) {
    GameObject* o = engine.scenes().persistent().CreateObject(name, parent);
    o->SetLayer(layer);
    o->transform().SetLocalPosition(local);
    return o;
  }
  Engine engine;
};

TEST_F(PhysicsTest, ShapesGiveExactEntries) {
  const float h = std::sqrt(0.5f);
  struct Case {
    const char* what;
    int layer;
    Vec3 origin, direction;
    float maxDistance;
    std::optional<float> distance;
    Vec3 normal;
  };
  // A row with no distance expects a miss. For the capsule end hit at x 0.1, half the chord is
  // sqrt(0.25^2 - 0.1^2) = sqrt(0.0525), and the normal is offset over radius, 0.1 / 0.25 = 0.4.
  // At z 6.9 the offset from the end sphere is 0.15, half the chord 0.2, and the distance 3 - 0.2
  // = 2.8.
  const Case cases[] = {
      // The turned, stretched box meets the ray first with its short side.
      {"turned box", 1, {0, 0, 0}, {0, 0, 1}, kNoLimit, 10 - 0.5f / h, {-h, 0, -h}},
      {"turned box from behind", 1, {0, 0, 20}, {0, 0, -3}, kNoLimit, 10 - 0.5f / h, {h, 0, h}},
      {"box missed", 1, {0, 1.2f, 0}, {0, 0, 1}, kNoLimit, std::nullopt, {}},
      {"inside the box", 1, {0, 0, 10}, {0, 0, 1}, kNoLimit, std::nullopt, {}},
      {"parented, scaled box", 2, {0, 0, 0}, {1, 0, 0}, kNoLimit, 2.25f, {-1, 0, 0}},
      {"scaled sphere", 3, {0, 3, 0}, {0, 0, 1}, kNoLimit, 2.5f, {0, 0, -1}},
      {"sphere beyond the limit", 3, {0, 3, 0}, {0, 0, 1}, 2.4f, std::nullopt, {}},
      {"sphere behind", 3, {0, 3, 0}, {0, 0, -1}, kNoLimit, std::nullopt, {}},
      {"capsule end", 4, {0, 0, 0}, {0, 0, 1}, kNoLimit, 5, {0, 0, -1}},
      {"capsule end off centre",
       4,
       {0.1f, 0, 0},
       {0, 0, 1},
       kNoLimit,
       5.25f - std::sqrt(0.0525f),
       {0.4f, 0, -std::sqrt(0.84f)}},
      {"capsule side", 4, {-3, 0, 6.5f}, {1, 0, 0}, kNoLimit, 2.75f, {-1, 0, 0}},
      {"capsule rounded end from the side", 4, {-3, 0, 6.9f}, {1, 0, 0}, kNoLimit, 2.8f, {-0.8f, 0, 0.6f}},
      {"inside the capsule", 4, {0, 0.1f, 6}, {1, 0, 0}, kNoLimit, std::nullopt, {}},
      {"capsule wider than tall is a sphere", 5, {0, 0, -5}, {0, 0, 1}, kNoLimit, 4, {0, 0, -1}},
      {"capsule passed by", 5, {0, 1.01f, -5}, {0, 0, 1}, kNoLimit, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    // The mask leaves one collider to meet; several stand on the same line and could otherwise
    // answer first.
    auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, LayerBit(c.layer));
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4) << c.what;
    ExpectNear(hit->normal, c.normal, c.what);
    // Distances are in world units even for a direction that is not of unit length, such as {0, 0,
    // -3}.
    ExpectNear(hit->point, c.origin + glm::normalize(c.direction) * *c.distance, c.what);
    EXPECT_EQ(hit->gameObject().layer(), c.layer) << c.what;
  }
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(PhysicsTest, MasksSwitchesAndActivityDecideWhatIsMet) {
  // At height 3 only the stretched sphere lies on the line.
  Vec3 from(0, 3, -1), ahead(0, 0, 1);
  auto hits = Physics::RaycastAll(from, ahead);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject().name(), "ball");

  auto nearest = Physics::Raycast({0, 0, -5}, ahead);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->gameObject().name(), "squat");
  // The ball starts at y 1.5 and the pad stands off at x 3, so this ray misses both. The others
  // come back nearest first.
  auto all = Physics::RaycastAll({0, 0, -5}, ahead);
  std::string order;
  for (auto& h : all) order += h.gameObject().name() + " ";
  EXPECT_EQ(order, "squat leg box ");
  EXPECT_EQ(Physics::Raycast({0, 0, -5}, ahead, kNoLimit, AllLayersBut(5))->gameObject().name(), "leg");

  auto* capsule = FindObject("squat")->GetComponent<CapsuleCollider>();
  capsule->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast({0, 0, -5}, ahead)->gameObject().name(), "leg");
  capsule->SetEnabled(true);
  FindObject("leg")->SetActive(false);
  EXPECT_EQ(Physics::RaycastAll({0, 0, -5}, ahead).size(), 2u);
  // The destroyed object is gone from the very next query, with no tick in between.
  Destroy(FindObject("squat"));
  EXPECT_EQ(Physics::Raycast({0, 0, -5}, ahead)->gameObject().name(), "box");
  FindObject("box")->SetLayer(8);
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, ahead, kNoLimit, AllLayersBut(8)));
}

TEST_F(PhysicsTest, CollidersFollowTheBonesTheyHangFrom) {
  Transform& arm = FindObject("arm")->transform();
  arm.SetPosition({7, 0, 0});
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0}, kNoLimit, LayerBit(2))->distance, 4.25f, 1e-4);
  arm.SetEulerAngles({0, 0, -90});  // the pad now hangs on the far side
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0}, kNoLimit, LayerBit(2))->distance, 8.25f, 1e-4);
  arm.SetLocalScale({1, 0.5f, 1});
  // Halving the arm's y scale halves both the pad's offset and its thickness: 7 + 1 - 0.375 =
  // 7.625.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {1, 0, 0}, kNoLimit, LayerBit(2))->distance, 7.625f, 1e-4);
}

TEST(LayerMatrixTest, PairsAreSymmetricAndOutOfRangeLayersIgnored) {
  Engine engine;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 11));
  Physics::IgnoreLayerCollision(8, 11);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  Physics::IgnoreLayerCollision(11, 8, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 11));
  Physics::IgnoreLayerCollision(-1, 40);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 40));
  EXPECT_EQ(AllLayersBut(8), 0xfffffeffu);
}

TEST(RigidbodyTest, SleepingKinematicAndFrozenBodiesKeepStill) {
  Engine engine;
  GameObject* o = engine.scenes().persistent().CreateObject("ball");
  auto* body = o->AddComponent<Rigidbody>();
  body->velocity = {0, 0, 6};
  body->angularVelocity = {0, 90, 0};
  engine.Tick(30);
  // Thirty ticks make half a second: 6 * 0.5 = 3 along z, and 90 * 0.5 = 45 degrees.
  ExpectNear(o->transform().position(), {0, 0, 3}, "moving");
  EXPECT_NEAR(o->transform().eulerAngles().y, 45, 1e-3);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->velocity, Vec3(0));
  // A velocity assigned during sleep is kept but does not wake the body. It starts to act after
  // WakeUp, giving 1 * 0.5 along x.
  body->velocity = {1, 0, 0};
  engine.Tick(30);
  ExpectNear(o->transform().position(), {0, 0, 3}, "asleep");
  body->WakeUp();
  body->freezeRotation = true;
  body->angularVelocity = {0, 90, 0};
  engine.Tick(30);
  ExpectNear(o->transform().position(), {0.5f, 0, 3}, "awake");
  EXPECT_NEAR(o->transform().eulerAngles().y, 45, 1e-3);
  // The velocity is still (1, 0, 0) here, so standing still shows that a kinematic body ignores
  // it.
  body->isKinematic = true;
  engine.Tick(30);
  ExpectNear(o->transform().position(), {0.5f, 0, 3}, "kinematic");
}

}  // namespace
}  // namespace vc
