#pragma once
// The players on the field: both sides' kits, each player's name and number on his back, the groups of
// figures shown and hidden for the cut-scenes, and the positions fed to the top-down field map.
//
// Each fielder wears the name and number of the player in his slot of GameController::FieldersArray (the
// keeper slot 0, the fielders 1 to 9), the bowler and his fielding copy the current bowler's, the batsmen
// the striker's and the non-striker's; the letters take the team's `jerseyColor`. The figures are those of
// MatchController::instance(); a kit is printed again only when what it shows changes (a new player, a new
// side, a figure mirrored for the other hand), one figure a frame. Without `figureArt` or a JerseyHolder nobody is
// re-dressed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

namespace art {
struct FigureArt;
}

class RendererComponent;

// The field map: a key and a position for each figure shown on it, in the map's order.
using FieldMap = std::vector<std::pair<std::string, Vec3>>;

class FieldPlayers : public GenericSingleton<FieldPlayers> {
 public:
  const art::FigureArt* figureArt = nullptr;
  bool showShadows = true;
  GameObject* fielder10OnlyHead = nullptr;
  GameObject* digitalScreen = nullptr;
  // Takes each rebuilt field map; the match screens set it.
  std::function<void(const FieldMap&)> preview;

  // Every figure's kit, name and number (each ball). A shirt is wanted by team and player, so the kits
  // change over with the sides at a new innings too.
  void UpdatePlayersJerseyNumbers();
  void EnableFielders(bool show);
  void EnableAllSkinRenderers(bool state);
  // false hides the fielders within 4 m of the side umpire; true shows them all.
  void distanceBetweenUmpireAndFielder(bool show);
  FieldMap BuildFieldMap() const;
  void UpdatePreview();

  // What a figure is to wear; applied after the frame's updates.
  struct Shirt {
    int team = -1;  // TeamList index; -1 wears nothing new
    int player = -1;
    bool operator==(const Shirt&) const = default;
  };
  // The shirt that figure (by its name in the match scene) is to wear; no team when unknown.
  Shirt ShirtOf(const GameObject& figure) const;
  // The figure's gear: "batsman", "bowler", "keeper" or "fielder".
  std::string RoleOf(const GameObject& figure) const;

 protected:
  void LateUpdate() override;

 private:
  // Figures are held weakly: one destroyed is dropped.
  struct Worn {
    Ref<GameObject> figure;
    Shirt shirt;
    bool mirrored;
  };
  void Want(GameObject* figure, Shirt shirt);
  void Apply(Worn& w);
  std::vector<std::pair<Ref<GameObject>, Shirt>> wanted_;
  std::vector<Worn> worn_;
};

// Removes the objects arranged under its object when it first runs: every grandchild loses its
// renderer's picture and is destroyed.
class HideObjects : public Component {
 protected:
  void Start() override;
};

// Every renderer under `figure` on or off.
void ShowFigure(GameObject* figure, bool show);

}  // namespace vc
