// The ball's contact ray: 1 m ahead of the ball, once a tick, against the colliders of a delivery (bat,
// pads, stumps, the fielders' bodies, the boundary boards): about forty shapes on posed figures.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics/physics.h"

namespace vc {
namespace {

struct Field {
  Field() {
    Scene& s = engine.scenes().persistent();
    // Twelve figures of a pelvis and two legs, each leg a capsule on a bone, scattered over the ground.
    for (int i = 0; i < 12; ++i) {
      GameObject* figure = s.CreateObject("figure");
      figure->transform().SetPosition({-30.0f + 5 * i, 0, 8.0f + (i % 3) * 6});
      figure->transform().SetEulerAngles({0, 30.0f * i, 0});
      bones.push_back(&figure->transform());
      figure->AddComponent<BoxCollider>()->size = {0.35f, 0.3f, 0.25f};
      for (float side : {-0.1f, 0.1f}) {
        GameObject* leg = s.CreateObject("leg", &figure->transform());
        leg->transform().SetLocalPosition({side, 0.5f, 0});
        leg->transform().SetLocalEulerAngles({10, 0, 0});
        auto* c = leg->AddComponent<CapsuleCollider>();
        c->radius = 0.08f;
        c->height = 0.9f;
      }
    }
    // Bat, two stumps sets and the ball.
    GameObject* bat = s.CreateObject("BatCollider");
    bat->transform().SetPosition({0.3f, 0.6f, 9.6f});
    bat->transform().SetEulerAngles({0, 0, 20});
    bat->AddComponent<BoxCollider>()->size = {0.1f, 0.9f, 0.04f};
    for (float z : {10.8f, -9.2f}) {
      GameObject* stumps = s.CreateObject("Stump1Collider");
      stumps->transform().SetPosition({0, 0.36f, z});
      stumps->AddComponent<BoxCollider>()->size = {0.23f, 0.72f, 0.05f};
    }
    GameObject* ball = s.CreateObject("ball");
    ball->SetLayer(8);
    ball->AddComponent<SphereCollider>()->radius = 0.036f;
  }
  Engine engine;
  std::vector<Transform*> bones;
};

void BM_ContactRayThatMisses(benchmark::State& state) {
  Field field;
  for (auto _ : state) {
    auto hit = Physics::Raycast({0.6f, 1.2f, 4}, {0, 0, 1}, 1, AllLayersBut(8));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ContactRayThatMisses);

void BM_ContactRayOnTheBat(benchmark::State& state) {
  Field field;
  for (auto _ : state) {
    auto hit = Physics::Raycast({0.3f, 0.6f, 9}, {0, 0, 1}, 1, AllLayersBut(8));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ContactRayOnTheBat);

// As in play: the figures have moved since the last ray, so every world matrix is computed again.
void BM_ContactRayAfterThePosesChange(benchmark::State& state) {
  Field field;
  float x = 0;
  for (auto _ : state) {
    for (Transform* t : field.bones) t->SetLocalPosition(t->localPosition() + Vec3(x, 0, 0));
    x = -x + 0.001f;
    auto hit = Physics::Raycast({0.3f, 0.6f, 9}, {0, 0, 1}, 1, AllLayersBut(8));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ContactRayAfterThePosesChange);

}  // namespace
}  // namespace vc
