#include "frontend/backdrop.h"

#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace vc {
namespace {

// A camera that sways slowly around its rest pose so the backdrop is never still.
class Drift : public Component {
 public:
  Drift(Vec3 eye, Vec3 look) : eye_(eye), look_(look) {}

 protected:
  void Update() override {
    float t = static_cast<float>(Time::time());
    Vec3 sway(std::sin(t * 0.11f) * 3.0f, std::sin(t * 0.07f) * 0.6f, std::cos(t * 0.09f) * 2.0f);
    transform().SetPosition(eye_ + sway);
    transform().LookAt(look_);
  }

 private:
  Vec3 eye_, look_;
};

// Where the players stand: metres from the camera, and how far out toward the picture's side (1 the edge)
// of a 16:9 picture.
constexpr float kSpotDistance = 7;
constexpr float kWideAspect = 16.0f / 9;
constexpr float kSpotMargin = 0.85f;

struct View {
  const char* name;
  Vec3 eye, look;
  float fov;
  int spots;  // players standing in front of it
};

// clang-format off
const View kViews[6] = {
    {"LiveMenu",                  {38, 14, -52}, {0, 2, 0},   42, 0},
    {"QuickSelection",            {6, 2.2f, 20}, {0, 1.2f, 9}, 36, 2},
    {"SpecialQuickSelection",     {-8, 3, 24},   {0, 1, 8},   38, 2},
    {"MultiplayerQuickSelection", {10, 4, -24},  {0, 1, -6},  40, 2},
    {"WorldCupSelection",         {0, 30, -90},  {0, 0, 0},   40, 0},
    {"TeamToss",                  {0, 2.4f, -6}, {0, 0.6f, 1}, 40, 2},
};
// clang-format on

GameObject* BuildView(Scene& scene, const View& v) {
  GameObject* root = scene.CreateObject(v.name);
  auto* camera = root->AddComponent<Camera>();
  camera->fieldOfView = v.fov;
  root->AddComponent<Drift>(v.eye, v.look);
  root->transform().SetPosition(v.eye);
  root->transform().LookAt(v.look);
  // The players stand near the camera in the picture's outer margins, either side of the menu's cards,
  // facing the camera, the player's own on the left as his card is; spots are children of the view, so
  // they keep their place as it drifts.
  const Vec3 ahead = glm::normalize(v.look - v.eye);
  const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead));
  const float away = std::min(kSpotDistance, 0.8f * glm::distance(v.eye, v.look));
  const float across = away * std::tan(v.fov * 0.5f * kDeg2Rad) * kWideAspect * kSpotMargin;
  for (int i = 0; i < v.spots; ++i) {
    GameObject* spot = scene.CreateObject("figureSpot");
    const Vec3 at = v.eye + ahead * away + side * (i == 0 ? -across : across);
    spot->transform().SetPosition({at.x, 0, at.z});
    spot->transform().LookAt({v.eye.x, 0, v.eye.z});
    spot->transform().SetParent(&root->transform());
  }
  root->SetActive(false);
  return root;
}

}  // namespace

std::array<GameObject*, 6> BuildMenuBackdrop(Scene& scene) {
  art::Ground ground = art::BuildGround(scene);
  for (Camera* c : ground.cameras) c->SetEnabled(false);
  // Between matches the pitch is bare: no ball and no bowler's target on it.
  ground.bowlingSpot->SetActive(false);
  ground.ball->SetActive(false);
  std::array<GameObject*, 6> views{};
  for (int i = 0; i < 6; ++i) views[i] = BuildView(scene, kViews[i]);
  return views;
}

}  // namespace vc
