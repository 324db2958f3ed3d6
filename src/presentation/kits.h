#pragma once
// Team kits. JerseyHolder holds the match's jerseys by team abbreviation (upper case); SkinCustom dresses a
// figure of the menus in one of its kits, at random when it is enabled or by name when a screen asks.
// A name with no kit leaves the figure as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/figure/body.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

namespace art {
struct FigureArt;
struct FigureSpec;
}  // namespace art

// A team's `jerseyColor`, six hexadecimal digits with or without "#" (eight with alpha); anything else
// is white.
Vec4 ParseJerseyColor(std::string_view text);

// The colour of the name and number on a `kit` shirt for a team whose letters are `team`: the team's
// where it stands out from the shirt under them, the kit's own otherwise.
Vec4 LettersFor(const art::Look& kit, Vec4 team);

// One kit: its name (a team abbreviation), its place among the figures' kits (and crests), its colours.
struct Jersey {
  std::string name;
  int kit = 0;
  art::Look look;
};

// The kits of assets/art/figure/kits.json under the abbreviations of assets/art/jerseys.txt, in order.
// False, with `error` naming the file and the line, when the table is broken or names a kit that is not.
bool LoadJerseys(const art::FigureArt& art, std::vector<Jersey>& out, std::string& error);

// The kit that the team `abbrevation` (any case) wears, by its jersey in assets/art/jerseys.json, so that a
// team looks the same wherever it stands and whatever its place in the team list; a team no jersey names
// (or a table that cannot be read) wears the kit of its `place` in the list.
int KitOf(const art::FigureArt& art, std::string_view abbrevation, int place);

class JerseyHolder : public GenericSingleton<JerseyHolder> {
 public:
  std::vector<Jersey> jersey;
  // The first jersey whose name, in upper case, equals `name` exactly; null when none does.
  const Jersey* SearchTextureByName(std::string_view name) const;
};

// Puts a figure (built by art::BuildFigure) into `jersey`, with the name and number of `desc` in `letters`
// (the kit's own when empty), printed the right way round for a mirrored figure: the shirt's texture and
// the colours of the body (cap, helmet, collar). `desc.team` is ignored.
void Dress(GameObject& figure, const art::FigureArt& art, const Jersey& jersey, art::FigureSpec desc,
           std::optional<Vec4> letters = std::nullopt);

class SkinCustom : public Component {
 public:
  const art::FigureArt* figureArt = nullptr;
  bool isChangeRandomSkin = true;
  std::vector<Jersey> mats;  // the kits this figure may wear; at least one when isChangeRandomSkin
  std::vector<GameObject*> allExtraMeshes;
  std::vector<std::vector<GameObject*>> ExtraMeshes;  // by kit, as in `mats`
  int player = 0;                                     // picks skin and hair
  std::string role = "batsman";

  // "SkinName  " is logged; the last kit of that exact name is put on; none leaves the figure as it is.
  void setPlayerSkin(const std::string& name);
  // The kit worn now, or -1.
  int worn() const { return worn_; }

 protected:
  void OnEnable() override;

 private:
  void Wear(int kit);
  int worn_ = -1;
};

}  // namespace vc
