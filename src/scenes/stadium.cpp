#include "scenes/stadium.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "art/ground/ground.h"
#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/match_fielding_crew.h"
#include "platform/core/log.h"
#include "platform/render/renderers.h"
#include "platform/ui/layout.h"
#include "presentation/camera_director.h"
#include "presentation/camera_setup.h"
#include "scenes/match_wiring.h"
#include "scenes/result_players.h"
#include "scenes/stadium_cast.h"

namespace vc {
namespace {

constexpr float kBatReachDown = 0.45f;
// The pause added to the waits that end a ball; below 1.5, or a no-ball's boundary posts too early.
constexpr float kTimeBetweenBalls = 0.5f;

// Keeps the fielding crew for as long as the match engine it works on.
class CrewHolder : public Component {
 public:
  explicit CrewHolder(MatchController& mc) : crew(mc) {}
  MatchFieldingCrew crew;
};

// The bat's reach: the match code leans it toward the line of the coming ball from where the bat rests,
// in front of the striker's stance; the striker's rig carries the lean to the blade.
void PlaceBatReach(Scene& scene) { scene.CreateObject("batReach")->transform().SetPosition({0, 0, 9.4f}); }

// The bowling and batting panels, which the player's taps and swipes reach.
void AddDeliveryPanels(Scene& scene) {
  GameObject* bowling = ui::UiLayout::Load("ui/bowling_panel", scene);
  bowling->AddComponent<BowlingControls>()->Attach(bowling);
  GameObject* batting = ui::UiLayout::Load("ui/batting_panel", scene);
  batting->AddComponent<BattingControls>()->Attach(batting);
}

void CreateMatchController(Scene& scene, const art::Ground& ground, const MatchCameraSet& cameras) {
  GameObject* engineObject = scene.CreateObject("MatchController");
  engineObject->SetActive(false);
  auto* mc = engineObject->AddComponent<MatchController>();
  mc->BallHitEffect = ground.hitEffect;
  // The striker's arms bring the blade down to a low ball as far as they lift it to a high one.
  mc->batReachDown = kBatReachDown;
  engineObject->SetActive(true);  // it finds its actors, which the crew then reads
  MatchFieldingCrew& crew = engineObject->AddComponent<CrewHolder>(*mc)->crew;
  crew.SetTimeBetweenBalls(kTimeBetweenBalls);
  mc->fielding = &crew;
  mc->cameras = cameras.cameras;
}

}  // namespace

void BuildStadium(Scene& scene) {
  try {
    art::Ground ground = art::BuildGround(scene);
    PlaceBatReach(scene);
    const art::FigureArt& art = BuildStadiumCast(scene, {ground.ballRenderer->mesh, ground.ballRenderer->materials[0]});
    ui::UiLayout::Load("ui/resume_countdown", scene);
    AddDeliveryPanels(scene);
    CreateMatchController(scene, ground, InstallMatchCameras(scene, &art));
    WireMatch(scene, ground);
    BuildResultPlayers(scene, art);
  } catch (const std::runtime_error& e) {
    Log::Error("the stadium cannot be built: {}", e.what());
  }
}

}  // namespace vc
