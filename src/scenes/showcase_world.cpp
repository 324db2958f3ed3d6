/*
 * Builds the ground, puts a looping ball and a fixed cast on it, and adds the main camera last.
 * The ground comes first because its cameras, ball and trail are then adjusted for this scene. If
 * the figures' art fails to load, the build stops there, leaving the ground and ball but neither
 * players nor main camera.
 */
#include "scenes/showcase_world.h"

#include <cmath>
#include <string>

#include "art/figure/figure.h"
#include "art/ground/ground.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/trail.h"

namespace vc {
namespace {

// The ball loops above the outfield so that its trail shows.
class Bounce : public Component {
 public:
  void Update() override {
    float t = Time::time();
    // A circle of radius 6 around x -9, z 32, with the height running from 0.12 to 2.62. The
    // absolute value turns each lower half of the sine into another bounce, so one lap of about
    // 7.9 seconds holds six bounces.
    transform().SetPosition(
        {std::sin(t * 0.8f) * 6 - 9, 0.12f + std::fabs(std::sin(t * 2.4f)) * 2.5f, 32 + std::cos(t * 0.8f) * 6});
  }
};

struct Placing {
  art::FigureSpec desc;
  Vec3 at;
  // Degrees about the vertical axis.
  float yaw;
  const char* clip;
};

GameObject* Place(Scene& s, const art::FigureArt& art, const Placing& p) {
  GameObject* figure = art::BuildFigure(s, art, p.desc);
  Vec3 scale = figure->transform().localScale();
  figure->transform().SetPosition(p.at);
  figure->transform().SetEulerAngles({0, p.yaw, 0});
  figure->transform().SetLocalScale(scale);
  if (auto* anim = figure->GetComponent<Animation>()) anim->Play(p.clip);
  return figure;
}

}  // namespace

GameObject* BuildShowcaseWorld(Scene& s) {
  art::Ground ground = art::BuildGround(s);
  // The nets have their own view of the batsman, with the ground's top-down view in its small window.
  for (Camera* c : ground.cameras) c->SetEnabled(c->gameObject().name() == "previewCamera");
  ground.ball->AddComponent<Bounce>();
  ground.ballTrail->emitting = true;

  art::FigureArt art;
  std::string error;
  if (!art::LoadFigureArt(art, error)) {
    Log::Error("the nets have no players: {}", error);
    return nullptr;
  }
  const Placing cast[] = {
      {{"batsman", 0, 1, false, "RANA", 7}, {0.3f, 0, 8.85f}, 270, "HalvernLite_BatsmanIdle"},
      {{"keeper", 1, 4, false, "OSKO", 22}, {-0.3f, 0, 12.5f}, 180, "HalvernLite_KeeperPreIdle01"},
      {{"bowler", 1, 6, false, "MARRO", 9}, {0.6f, 0, -13}, 0, "HalvernLite_BowlerIdle"},
      {{"umpire", 0, 8, false, "", 0}, {0, 0, -14.5f}, 0, "Idle"},
      {{"fielder", 1, 2, false, "DEVRAN", 14}, {-4.7f, 0, 24.5f}, 190, "HalvernLite_FielderIdle01"},
      {{"fielder", 1, 3, false, "KOLE", 3}, {-6.2f, 0, 23}, 200, "HalvernLite_FielderIdle02"},
  };
  GameObject* batsman = nullptr;
  for (const Placing& p : cast) {
    GameObject* figure = Place(s, art, p);
    // The first row is the one returned to the caller, so the batsman must stay at the top of the
    // cast.
    if (!batsman) batsman = figure;
  }
  batsman->SetName("batter");

  GameObject* main = s.CreateObject("main camera");
  main->transform().SetPosition({-4.6f, 1.7f, 5.2f});
  // The aim point's z of 10.8 falls between the batsman at 8.85 and the keeper at 12.5.
  main->transform().LookAt({2.6f, 1.0f, 10.8f});
  main->AddComponent<Camera>()->fieldOfView = 38;
  return batsman;
}

}  // namespace vc
