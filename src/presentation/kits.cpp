/*
 * Turns team names into kits and puts those kits on figures. LoadJerseys joins each name of the
 * table to a look held by FigureArt; KitOf and JerseyHolder search by name. Dress merges a
 * jersey's colours into the figure's own look, paints one texture from the result and rebuilds the
 * body meshes to match. SkinCustom picks a kit at random or by name and passes through Wear, which
 * calls Dress and switches the extra meshes.
 */
#include "presentation/kits.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "art/figure/figure.h"
#include "platform/app/resources.h"
#include "platform/core/data_file.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/renderers.h"

namespace vc {

Vec4 ParseJerseyColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  const bool hex =
      std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  Vec4 c(1);
  // A fresh white is returned on failure, so the result never depends on what a failed conversion
  // left in c.
  if (!hex || !ColorFromHex(std::string(text).c_str(), c)) return Vec4(1);
  return c;
}

namespace {

float Luminance(Vec4 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

}  // namespace

Vec4 LettersFor(const art::Look& kit, Vec4 team) {
  constexpr float kReads = 0.25f;    // the least difference of brightness that reads from the stands
  // Either height alone can reject the team's colour. White letters (1) on a yellow shirt (1, 1,
  // 0), brightness 0.93, differ by 0.07 and give way to the kit's; on pure red, 0.21, they differ
  // by 0.79 and stay.
  for (float y : {1.28f, 1.395f}) {  // the number's middle and the name's, on the back
    const bool second = art::KitSecondColour(kit.pattern, {0, y, -0.1f});
    const auto shirt = kit.colors.find(second ? "shirt2" : "shirt");
    if (shirt != kit.colors.end() && std::abs(Luminance(shirt->second) - Luminance(team)) < kReads) {
      const auto own = kit.colors.find("letters");
      return own != kit.colors.end() ? own->second : Vec4(1);
    }
  }
  return team;
}

bool LoadJerseys(const art::FigureArt& art, std::vector<Jersey>& out, std::string& error) {
  const std::string path = Resources::Path("art/jerseys.json").string();
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  out.clear();
  for (const Json& e : Entries(j, "jerseys")) {
    const int kit = e.value("kit", -1);
    const std::string name = e.value("name", "");
    if (name.empty() || kit < 0 || kit >= static_cast<int>(art.kits.size())) {
      // Every earlier entry was added, so out.size() + 1 is this entry's position counted from 1;
      // those entries stay in `out` on failure.
      error = Format("{}: jersey {} \"{}\" names no kit", path, out.size() + 1, name);
      return false;
    }
    out.push_back({name, kit, art.kits[static_cast<size_t>(kit)]});
  }
  if (out.empty()) error = path + ": no jerseys";
  return error.empty();
}

int KitOf(const art::FigureArt& art, std::string_view abbrevation, int place) {
  std::vector<Jersey> jerseys;
  std::string error;
  if (LoadJerseys(art, jerseys, error)) {
    auto upper = [](std::string_view text) {
      std::string out(text);
      std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
      return out;
    };
    for (const Jersey& j : jerseys)
      if (upper(j.name) == upper(abbrevation)) return j.kit;
  }
  // A place of -1 gives kit 0, and places from art::kTeamCount on wrap round to 0 again.
  return std::max(place, 0) % art::kTeamCount;
}

// Only the stored name is upper-cased, so "abc" finds nothing where "ABC" does. The pointer goes
// into `jersey` and dies when that vector is reallocated.
const Jersey* JerseyHolder::SearchTextureByName(std::string_view name) const {
  for (const Jersey& j : jersey) {
    std::string upper = j.name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == name) return &j;
  }
  return nullptr;
}

namespace {

// The level of detail a body object ("body0" .. "body2") draws, or -1 for any other object.
int BodyLevel(const GameObject& o) {
  const std::string& n = o.name();
  return n.size() == 5 && n.starts_with("body") && std::isdigit(static_cast<unsigned char>(n[4])) ? n[4] - '0' : -1;
}

}  // namespace

void Dress(GameObject& figure, const art::FigureArt& art, const Jersey& jersey, art::FigureSpec desc,
           std::optional<Vec4> letters) {
  desc.team = jersey.kit;
  desc.leftHanded = figure.transform().localScale().x < 0;
  art::Look look = art::LookFor(art, desc);
  // The jersey decides shirt parts, collar, cap, helmet and letters; any other part takes the
  // jersey's colour only where the look has none.
  for (const auto& [part, colour] : jersey.look.colors)
    if (!look.colors.count(part) || part.starts_with("shirt") || part == "collar" || part == "cap" ||
        part == "helmet" || part == "letters")
      look.colors[part] = colour;
  look.pattern = jersey.look.pattern;
  // Needs the merged colours and pattern above, as LettersFor reads both.
  if (letters) look.colors["letters"] = LettersFor(look, *letters);
  auto texture = std::make_shared<Texture>(art::KitImage(look, desc), TextureFilter::trilinear, TextureWrap::repeat);
  for (auto* r : figure.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    const int level = BodyLevel(r->gameObject());
    if (level < 0) continue;
    r->mesh = art::BuildBody(art.body, look, level);
    for (MaterialPtr& m : r->materials)
      if (m) m->mainTexture = texture;
  }
}

void SkinCustom::OnEnable() {
  if (isChangeRandomSkin && !mats.empty()) Wear(Random::Decor().Range(0, static_cast<int>(mats.size())));
}

void SkinCustom::setPlayerSkin(const std::string& name) {
  Log::Info("SkinName  {}", name);
  int found = -1;
  for (size_t i = 0; i < mats.size(); ++i)
    if (mats[i].name == name) found = static_cast<int>(i);
  if (found >= 0) Wear(found);
}

void SkinCustom::Wear(int kit) {
  worn_ = kit;
  if (figureArt) Dress(gameObject(), *figureArt, mats[static_cast<size_t>(kit)], {role, 0, player, false, "", 0});
  // All extras go off first, so a mesh shared by several kits ends up on if this kit lists it.
  for (GameObject* o : allExtraMeshes)
    if (o) o->SetActive(false);
  if (static_cast<size_t>(kit) < ExtraMeshes.size())
    for (GameObject* o : ExtraMeshes[static_cast<size_t>(kit)])
      if (o) o->SetActive(true);
}

}  // namespace vc
