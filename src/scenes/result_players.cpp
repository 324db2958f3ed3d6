#include "scenes/result_players.h"

#include <cmath>

#include "platform/anim/animation.h"
#include "platform/render/camera.h"
#include "presentation/kits.h"
#include "progression/result_screen.h"
#include "scenes/stadium_cast.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// The stage stands on the outfield short of the far boundary, its players facing their camera with the
// stands behind them; the fielders and the bowler's run-up are all behind the camera. The two groups stand
// either side of the result card, each a captain in front with two players behind.
constexpr Vec3 kStageAt{0, 0, -50};
constexpr Vec3 kCameraAt{0, 1.0f, -4.4f};  // on the stage, in front of the players
constexpr float kCameraPitch = 3;          // degrees down
constexpr float kFieldOfView = 40;
constexpr float kGroupX = 2.0f;  // either side of the middle, clear of the card
// The captain in front, the others stepping back and out from the card, as the winners' group mirrored.
constexpr Vec3 kPlaces[] = {{-0.55f, 0, 0.7f}, {0, 0, 0}, {-1.0f, 0, 1.5f}};
// Over every match view and replay camera, under the screens.
constexpr float kCameraDepth = 20;

const char* const kCelebrations[] = {"celebration", "celebration2", "celebration"};
const char* const kStanding[] = {"HalvernLite_FielderIdle01", "HalvernLite_FielderIdle03", "HalvernLite_FielderIdle02"};

// A narrower screen than 16:9 widens the view to keep what 16:9 shows across, so that the groups either
// side of the card stay whole instead of being cut by the screen's edges.
float FieldOfViewFor(float aspect) {
  constexpr float kWide = 16.0f / 9.0f;
  if (aspect >= kWide) return kFieldOfView;
  const float halfWidth = std::tan(kFieldOfView / 2 * kDeg2Rad) * kWide;
  return 2 * std::atan(halfWidth / aspect) / kDeg2Rad;
}

int TeamIndex(const std::string& abbrevation) {
  for (size_t i = 0; i < GC::TeamList.size(); ++i)
    if (GC::TeamList[i].abbrevation == abbrevation) return static_cast<int>(i);
  return -1;
}

}  // namespace

void ResultPlayers::Dress(bool winners, const std::string& abbrevation) {
  const int team = TeamIndex(abbrevation);
  for (int i = 0; i < kPerSide; ++i) {
    Transform* spot = spots_[static_cast<size_t>(winners ? i : kPerSide + i)];
    for (Transform* old : std::vector<Transform*>(spot->children())) Destroy(&old->gameObject());
    if (team < 0) continue;
    const TeamInfo& info = GC::TeamList[static_cast<size_t>(team)];
    // The captain in front, the openers behind him.
    const int player = i == 1 ? 0 : i == 0 ? 1 : 2;
    art::FigureSpec desc{"fielder", KitOf(art_, info.abbrevation, team), player, false, "", 0};
    if (player < static_cast<int>(info.PlayerList.size()))
      NameOnShirt(info.PlayerList[static_cast<size_t>(player)], desc);
    GameObject* figure = art::BuildFigure(spot->gameObject().scene(), art_, desc);
    figure->transform().SetParent(spot, false);
    auto* anim = figure->GetComponent<Animation>();
    anim->Play(winners ? kCelebrations[i] : kStanding[i]);
    if (winners) anim->PlayQueued(kStanding[i]);
  }
}

// The camera draws only while the result screen is up; the match's own views show again behind the
// summary and the scorecards.
void ResultPlayers::LateUpdate() {
  const GameOverDisplay* display = GameOverDisplay::instance();
  camera_.SetEnabled(display && display->shown());
  camera_.fieldOfView = FieldOfViewFor(camera_.aspect());
}

void BuildResultPlayers(Scene& scene, const art::FigureArt& art) {
  GameObject* root = scene.CreateObject("resultStage");
  root->transform().SetPosition(kStageAt);
  root->transform().SetEulerAngles({0, 180, 0});
  GameObject* eye = scene.CreateObject("resultCamera", &root->transform());
  eye->transform().SetLocalPosition(kCameraAt);
  eye->transform().SetLocalEulerAngles({kCameraPitch, 0, 0});
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->depth = kCameraDepth;
  camera->SetEnabled(false);
  std::array<Transform*, 2 * ResultPlayers::kPerSide> spots{};
  for (int i = 0; i < 2 * ResultPlayers::kPerSide; ++i) {
    const bool winner = i < ResultPlayers::kPerSide;
    const Vec3 place = kPlaces[i % ResultPlayers::kPerSide];
    const Vec3 at = winner ? Vec3(place.x - kGroupX, 0, place.z) : Vec3(kGroupX - place.x, 0, place.z);
    GameObject* spot = scene.CreateObject(winner ? "winnerSpot" : "loserSpot", &root->transform());
    // Facing the camera, turned a little towards the middle.
    spot->transform().SetLocalPosition(at);
    spot->transform().SetLocalEulerAngles({0, 180 + at.x * 9, 0});
    spots[static_cast<size_t>(i)] = &spot->transform();
  }
  root->AddComponent<ResultPlayers>(art, *camera, spots);
  ResultLinks::dressPlayers = [](bool winners, const std::string& abbrevation) {
    if (ResultPlayers* players = ResultPlayers::instance()) players->Dress(winners, abbrevation);
  };
}

}  // namespace vc
