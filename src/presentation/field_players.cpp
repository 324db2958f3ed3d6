/*
 * Dresses the figures in two stages and switches them on and off for the cut-scenes.
 * UpdatePlayersJerseyNumbers only records in wanted_ which shirt each figure should have;
 * LateUpdate compares that with worn_, the record of what was last put on, and hands one
 * difference a frame to Apply. Who a figure is follows from comparing its address with
 * MatchController's actors, and the player from GameController's current indices, so both must be
 * up to date before the shirts are asked for. Hiding a figure touches its renderers only, so it
 * keeps its position and stays on the field map.
 */
#include "presentation/field_players.h"

#include <cmath>

#include "art/figure/figure.h"
#include "engine/delivery/match_controller.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/render/renderers.h"
#include "presentation/kits.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The order of the tests matters: `teams[team]` is read only once `team` is known to be in range.
bool Valid(int team, int player) {
  const auto& teams = GameController::TeamList;
  return team >= 0 && team < static_cast<int>(teams.size()) && player >= 0 &&
         player < static_cast<int>(teams[static_cast<size_t>(team)].PlayerList.size());
}

// A bad pair gives the default shirt, team -1, which LateUpdate skips, so the figure keeps what it
// has on. Apply indexes the team and player lists without checking again and relies on this.
FieldPlayers::Shirt ShirtFor(int team, int player) {
  if (!Valid(team, player)) return {};
  return {team, player};
}

// A slot past the end of the array gives -1, which ShirtFor then turns into no shirt.
int SlotPlayer(size_t slot) {
  const auto& slots = GameController::FieldersArray;
  return slot < slots.size() ? slots[slot] : -1;
}

bool Mirrored(const GameObject& figure) { return figure.transform().localScale().x < 0; }

}  // namespace

void ShowFigure(GameObject* figure, bool show) {
  if (!figure) return;
  for (RendererComponent* r : figure->GetComponentsInChildren<RendererComponent>(true)) r->SetEnabled(show);
}

std::string FieldPlayers::RoleOf(const GameObject& figure) const {
  const MatchController* mc = MatchController::instance();
  if (!mc) return "fielder";
  if (&figure == mc->batsman.object || &figure == mc->runner.object) return "batsman";
  if (&figure == mc->bowler.object || &figure == mc->fielder10.object) return "bowler";
  if (&figure == mc->wicketKeeper.object) return "keeper";
  return "fielder";
}

void HideObjects::Start() {
  // The grandchildren are gathered first, so that no child list is being walked while objects are
  // destroyed.
  std::vector<GameObject*> doomed;
  for (Transform* child : transform().children())
    for (Transform* grandchild : child->children()) doomed.push_back(&grandchild->gameObject());
  for (GameObject* o : doomed) {
    if (auto* r = o->GetComponent<RendererComponent>()) r->SetEnabled(false);
    Destroy(o);
  }
}

FieldPlayers::Shirt FieldPlayers::ShirtOf(const GameObject& figure) const {
  const MatchController* mc = MatchController::instance();
  if (!mc) return {};
  const int bat = GameController::BattingTeamIndex, bowl = GameController::BowlingTeamIndex;
  if (&figure == mc->batsman.object) return ShirtFor(bat, GameController::StrikerIndex);
  if (&figure == mc->runner.object) return ShirtFor(bat, GameController::NonStrikerIndex);
  if (&figure == mc->bowler.object || &figure == mc->fielder10.object)
    return ShirtFor(bowl, GameController::CurrentBowlerIndex);
  if (&figure == mc->wicketKeeper.object) return ShirtFor(bowl, SlotPlayer(0));
  // Starts at 1 because slot 0 is the keeper's; fielder k takes the player in FieldersArray[k].
  for (size_t k = 1; k < mc->fielders.size(); ++k)
    if (&figure == mc->fielders[k].object) return ShirtFor(bowl, SlotPlayer(k));
  return {};
}

void FieldPlayers::Want(GameObject* figure, Shirt shirt) {
  if (!figure) return;
  for (auto& [f, s] : wanted_)
    if (f == figure) {
      // One entry per figure: a later wish replaces the earlier one, so LateUpdate never swings
      // between two shirts for the same figure.
      s = shirt;
      return;
    }
  wanted_.emplace_back(figure, shirt);
}

void FieldPlayers::UpdatePlayersJerseyNumbers() {
  const MatchController* mc = MatchController::instance();
  if (!mc) return;
  for (const MatchActor* a : {&mc->batsman, &mc->runner, &mc->bowler, &mc->fielder10, &mc->wicketKeeper})
    if (*a) Want(a->object, ShirtOf(*a->object));
  // noOfFielders limits the loop to the fielders in use, kFielderSlots to the size of the array.
  for (int k = 1; k <= mc->noOfFielders && k < MatchController::kFielderSlots; ++k)
    if (mc->fielders[static_cast<size_t>(k)])
      Want(mc->fielders[static_cast<size_t>(k)].object, ShirtOf(*mc->fielders[static_cast<size_t>(k)].object));
}

// After the frame's updates, so that a figure mirrored for a left-hander this frame is printed for it; a
// new innings dresses the thirteen figures over as many frames.
void FieldPlayers::LateUpdate() {
  // Destroyed figures go first, since the loop below dereferences each one that is left.
  std::erase_if(wanted_, [](const auto& w) { return !w.first; });
  std::erase_if(worn_, [](const Worn& w) { return !w.figure; });
  for (auto& [figure, shirt] : wanted_) {
    if (shirt.team < 0) continue;
    auto it = std::find_if(worn_.begin(), worn_.end(), [&](const Worn& w) { return w.figure == figure; });
    // A new entry holds the default shirt, which differs from any shirt with a team, so a figure
    // seen for the first time is always dressed.
    if (it == worn_.end()) it = worn_.insert(worn_.end(), Worn{figure, {}, false});
    if (it->shirt == shirt && it->mirrored == Mirrored(*figure)) continue;
    // Recorded before Apply, which may return early for lack of art or a jersey; the figure then
    // counts as done and does not hold up those after it in wanted_.
    it->shirt = shirt;
    Apply(*it);
    return;  // one figure a frame: printing a shirt and shaping a body take a frame's time
  }
}

void FieldPlayers::Apply(Worn& w) {
  w.mirrored = Mirrored(*w.figure);
  const JerseyHolder* holder = JerseyHolder::instance();
  if (!figureArt || !holder) return;
  const TeamInfo& team = GameController::TeamList[static_cast<size_t>(w.shirt.team)];
  const Jersey* jersey = holder->SearchTextureByName(team.abbrevation);
  if (!jersey) return;
  const PlayerInfo& player = team.PlayerList[static_cast<size_t>(w.shirt.player)];
  art::FigureSpec desc;
  desc.role = RoleOf(*w.figure);
  // One number across the teams: player 3 of team 2 gives 3 + 22 = 25. Numbers stay distinct as
  // long as player indices are below 11.
  desc.player = w.shirt.player + 11 * w.shirt.team;
  desc.name = player.PlayerName;
  // A jersey number that does not parse is printed as 0.
  desc.number = ParseInt(player.jerseyNo).value_or(0);
  Dress(*w.figure, *figureArt, *jersey, desc, ParseJerseyColor(team.jerseyColor));
}

void FieldPlayers::EnableFielders(bool show) {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  // Goes through every slot, not just noOfFielders; the keeper in slot 0, the bowler and the
  // striker are left as they are.
  for (int k = 1; k < MatchController::kFielderSlots; ++k)
    ShowFigure(mc->fielders[static_cast<size_t>(k)].object, show);
  ShowFigure(mc->runner.object, show);
}

void FieldPlayers::EnableAllSkinRenderers(bool state) {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  // Works opposite to the rest: the lone head appears when the full figures are hidden.
  if (fielder10OnlyHead) fielder10OnlyHead->SetActive(!state);
  for (const MatchActor* a :
       {&mc->fielder10, &mc->batsman, &mc->runner, &mc->mainUmpire, &mc->sideUmpire, &mc->bowler, &mc->wicketKeeper})
    ShowFigure(a->object, state);
  for (RendererComponent* ball : {mc->fielder10Ball, mc->bowlerBall})
    if (ball) ball->SetEnabled(state);
  if (digitalScreen) ShowFigure(digitalScreen, state);
  for (int k = 1; k < MatchController::kFielderSlots; ++k)
    ShowFigure(mc->fielders[static_cast<size_t>(k)].object, state);
}

void FieldPlayers::distanceBetweenUmpireAndFielder(bool show) {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  for (int k = 1; k <= mc->noOfFielders && k < MatchController::kFielderSlots; ++k) {
    const MatchActor& f = mc->fielders[static_cast<size_t>(k)];
    if (!f) continue;
    if (show) {
      ShowFigure(f.object, true);
    } else if (mc->sideUmpire) {
      const Vec3 a = f.transform->position(), u = mc->sideUmpire.transform->position();
      // Measured along the ground, heights ignored. A fielder 3 m and 2 m away on the two axes is
      // at about 3.6 m and is hidden; at 3 m and 3 m he is at about 4.2 m and is left alone.
      if (std::hypot(a.x - u.x, a.z - u.z) < 4) ShowFigure(f.object, false);
    }
  }
}

FieldMap FieldPlayers::BuildFieldMap() const {
  FieldMap map;
  const MatchController* mc = MatchController::instance();
  if (!mc) return map;
  // An absent actor adds no entry, so positions in the list can shift and a reader should go by
  // the key.
  auto add = [&](std::string key, const MatchActor& a) {
    if (a) map.emplace_back(std::move(key), a.transform->position());
  };
  add("Striker", mc->batsman);
  add("NonStriker", mc->runner);
  static_assert(MatchController::kFielderSlots > 9, "the map shows fielders 1 to 9");
  for (int k = 1; k <= 9; ++k) add(Format("field_{:02}", k), mc->fielders[static_cast<size_t>(k)]);
  // Bowler and keeper appear only with showShadows, and the ball only once released, so the map's
  // length varies.
  if (showShadows) add("field_10", mc->bowler);
  if (mc->ballReleased) add("Ball", mc->ball);
  if (showShadows) add("field_11", mc->wicketKeeper);
  return map;
}

// The map is only ever looked at: a game that is never drawn leaves it be.
void FieldPlayers::UpdatePreview() {
  // The map is built only when there is someone to take it, as calling an empty std::function
  // would throw.
  if (preview && Engine::current().drawn()) preview(BuildFieldMap());
}

}  // namespace vc
