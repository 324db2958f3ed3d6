/*
 * Turns the rows of the cast table into dressed, placed and animated figures. The art and the
 * waited clips are loaded before the first row, since each figure draws on them. Broken tables,
 * unloadable art or a missing hand end the build with an exception, while a missing team, player
 * or clip falls back to a default.
 */
#include "scenes/stadium_cast.h"

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>

#include "art/figure/figure.h"
#include "art/figure/skeleton.h"
#include "art/ground/tables.h"
#include "engine/delivery/bowler_controller.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/core/log.h"
#include "platform/render/renderers.h"
#include "presentation/kits.h"
#include "scenes/striker_rig.h"
#include "state/game_controller.h"

namespace vc {
namespace {

// The waited clips' lengths and event times are written in frames; dividing by this gives seconds,
// so 50 frames become 2 seconds.
constexpr float kFramesPerSecond = 25;

// The squad index and kit of a side; without teams (a test, a resumed scene) the first two kits.
struct Side {
  int team = 0;
  // Null when no team is chosen; the shirts then stay without name and number.
  const TeamInfo* info = nullptr;
};

// A side wears its team's own kit, as the match re-dresses it, so the first frames show the same colours.
Side SideOf(const art::FigureArt& art, const std::string& side) {
  if (side == "umpire") return {};
  // Any side other than "umpire" and "batting" counts as bowling. An index outside the team list,
  // such as -1, keeps the default kit: 0 for batting, 1 for bowling.
  const int index = side == "batting" ? GameController::BattingTeamIndex : GameController::BowlingTeamIndex;
  Side s{side == "batting" ? 0 : 1, nullptr};
  if (index >= 0 && index < static_cast<int>(GameController::TeamList.size())) {
    s.info = &GameController::TeamList[static_cast<size_t>(index)];
    s.team = KitOf(art, s.info->abbrevation, index);
  }
  return s;
}

void NameOnShirt(const Side& side, int player, art::FigureSpec& desc) {
  if (!side.info || player >= static_cast<int>(side.info->PlayerList.size())) return;
  NameOnShirt(side.info->PlayerList[static_cast<size_t>(player)], desc);
}

using WaitedClips = std::multimap<std::string, ClipPtr>;  // by figure name

WaitedClips ReadWaitedClips() {
  const std::string path = "art/waited_clips";
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Clip>> clips;
  for (const art::Row& row : art::ReadTable(path, 5)) {
    std::shared_ptr<Clip>& clip = clips[{row.cells[0], row.cells[1]}];
    // Rows with the same figure and clip name add events to one clip, whose length comes from the
    // first of them. Two rows of length 50 with events at frames 10 and 30 make a 2-second clip
    // with events at 0.4 and 1.2 seconds.
    if (!clip) clip = std::make_shared<Clip>(row.cells[1], art::Number(row, 2, path) / kFramesPerSecond);
    clip->AddEvent(art::Number(row, 3, path) / kFramesPerSecond, row.cells[4]);
  }
  WaitedClips byFigure;
  for (auto& [key, clip] : clips) byFigure.emplace(key.first, clip);
  return byFigure;
}

void AddMissingClips(Animation& anim, const WaitedClips& waited, const std::string& who) {
  auto [from, to] = waited.equal_range(who);
  for (auto it = from; it != to; ++it) {
    // A clip that came with the figure's art wins over the waited one of the same name.
    if (anim.GetState(it->second->name())) continue;
    Log::Warn("{} has no clip \"{}\" yet: it holds its pose for the clip's length", who, it->second->name());
    anim.AddClip(it->second);
  }
}

// A ball in the right hand, shown by the match code while the bowler carries it.
void BallInHand(Scene& scene, GameObject& figure, const char* name, const HandBall& ball) {
  // The ball is made a child of the hand bone, so it follows the arm through each clip.
  Transform* hand = figure.transform().FindDeep(art::Info(art::Bone::handR).name);
  if (!hand) throw std::runtime_error(figure.name() + " has no right hand for the ball");
  GameObject* o = scene.CreateObject(name, hand);
  o->transform().SetLocalPosition({0, -art::kPalmReach - 0.02f, 0.04f});
  o->AddComponent<MeshRenderer>(ball.mesh, ball.material)->castShadows = false;
}

}  // namespace

void NameOnShirt(const PlayerInfo& player, art::FigureSpec& desc) {
  // The last word is taken: "Jo van Dell" gives "DELL", and a name without a space is used whole.
  const size_t space = player.PlayerName.rfind(' ');
  desc.name = space == std::string::npos ? player.PlayerName : player.PlayerName.substr(space + 1);
  for (char& c : desc.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Text that does not start with a number gives 0.
  desc.number = std::atoi(player.jerseyNo.c_str());
}

const art::FigureArt& BuildStadiumCast(Scene& scene, const HandBall& handBall) {
  // The art is loaded into a component of the scene, not a local, because the returned reference
  // is used after this function ends.
  auto* holder = scene.CreateObject("figureArt")->AddComponent<FigureArtHolder>();
  const art::FigureArt& art = holder->art;
  std::string error;
  if (!art::LoadFigureArt(holder->art, error)) throw std::runtime_error(error);
  const WaitedClips waited = ReadWaitedClips();
  const std::string path = "art/cast";
  for (const art::Row& row : art::ReadTable(path, 8)) {
    const std::string& name = row.cells[0];
    const Side side = SideOf(art, row.cells[2]);
    art::FigureSpec desc{row.cells[1], side.team, static_cast<int>(art::Number(row, 3, path)), false, "", 0};
    if (row.cells[1] != "umpire") NameOnShirt(side, desc.player, desc);
    GameObject* figure = art::BuildFigure(scene, art, desc);
    figure->SetName(name);
    figure->transform().SetPosition({art::Number(row, 4, path), 0, art::Number(row, 5, path)});
    figure->transform().SetEulerAngles({0, art::Number(row, 6, path), 0});
    auto* anim = figure->GetComponent<Animation>();
    // This comes before Play, as the opening clip may itself be a waited one. The lookup goes by
    // the figure's name in the scene, not by its kind.
    AddMissingClips(*anim, waited, name);
    anim->Play(row.cells[7]);
    if (name == "batsman") AddStrikerRig(scene, *figure);
    if (name == "bowler") {
      figure->AddComponent<BowlerController>();  // relays the run-up's events to the match
      BallInHand(scene, *figure, "bowlerBall", handBall);
    }
    if (name == "fielder10") BallInHand(scene, *figure, "Fielder10Ball", handBall);
  }
  return art;
}

}  // namespace vc
