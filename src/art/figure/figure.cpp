/*
 * Assembles playable figures from art that is loaded once and shared. LoadFigureArt fills a
 * FigureArt with the body table, kits and baked clips; BuildFigure then makes the bones, chooses
 * the colours, skins three bodies to those bones and attaches the clips that fit the role. Clips
 * are shared between figures by pointer, while each figure gets its own meshes and shirt texture.
 * A left-hander is built exactly like a right-hander, but with a reversed shirt, and the root is
 * flipped at the very end.
 */
#include "art/figure/figure.h"

#include "platform/core/format.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/anim/animation.h"
#include "platform/app/resources.h"
#include "platform/core/data_file.h"
#include "platform/render/lod_group.h"
#include "platform/render/renderers.h"
#include "platform/render/text.h"
#include "platform/ui/svg.h"

namespace vc::art {
namespace {

Vec4 Hex(const Json& j) {
  // Magenta stays when the entry is missing or is not a string, so the gap shows on the figure.
  Vec4 c(1, 0, 1, 1);
  if (j.is_string()) ColorFromHex(j.get<std::string>().c_str(), c);
  return c;
}

// Overlays `look`: colours named in `j` replace those already there and the rest stay. That is how
// a kit or the umpire's clothes build on the common gear.
void ReadColours(const Json& j, Look& look) {
  for (const auto& [name, v] : j.items())
    if (name != "team" && name != "pattern") look.colors[name] = Hex(v);
  if (j.contains("pattern")) look.pattern = j["pattern"].get<std::string>();
}

bool ReadKits(FigureArt& art, std::string& error) {
  std::string path = Resources::Path("art/figure/kits.json").string();
  Json j;
  if (!ReadJsonFile(path, j, error) || Entries(j, "kits").size() < kTeamCount) {
    error = Format("{}: unreadable, or fewer than {} kits", path, kTeamCount);
    return false;
  }
  Look gear;
  ReadColours(Entries(j, "gear"), gear);
  gear.colors["trousers"] = Hex(j["trousers"]);
  for (const Json& k : j["kits"]) {
    Look kit = gear;
    ReadColours(k, kit);
    // Set after the kit is read, so the helmet follows the kit's own shirt and replaces any helmet
    // colour from the gear.
    kit.colors["helmet"] = kit.colors["shirt"];
    art.kits.push_back(kit);
  }
  art.umpire = gear;
  ReadColours(Entries(j, "umpire"), art.umpire);
  for (const Json& c : Entries(j, "skin")) art.skins.push_back(Hex(c));
  for (const Json& c : Entries(j, "hair")) art.hairs.push_back(Hex(c));
  if (art.skins.empty() || art.hairs.empty()) error = path + ": no skin tones or no hair colours";
  // Success is read from `error`, so the caller must pass it in empty.
  return error.empty();
}

std::vector<Transform*> MakeBones(Scene& scene, GameObject& root) {
  std::vector<Transform*> bones(kBoneCount);
  for (int b = 0; b < kBoneCount; ++b) {
    const BoneInfo& info = Info(static_cast<Bone>(b));
    bool top = b == Index(Bone::pelvis);
    // Relies on the bones being numbered parents first: the parent's entry must be filled before a
    // child asks for it.
    Transform* parent = top ? &root.transform() : bones[Index(info.parent)];
    bones[b] = &scene.CreateObject(info.name, parent)->transform();
    // Rest positions are measured from the figure's origin, so a child's local position is the
    // difference from its parent's. The pelvis hangs from the root and keeps its own.
    bones[b]->SetLocalPosition(top ? info.rest : info.rest - Info(info.parent).rest);
  }
  return bones;
}

constexpr int kKitW = 512, kKitH = 256;
constexpr float kGirth = 0.88f;  // round the chest, for the aspect of what is printed on the shirt

// Clamped before rounding, so values out of range cannot wrap: 0.5 becomes 128 and 1.2 becomes
// 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void Fill(Image& img, int x, int y, Vec4 c, float alpha = 1) {
  uint8_t* p = img.at(x, y);
  for (int i = 0; i < 3; ++i) p[i] = Byte(glm::mix(p[i] / 255.0f, c[i], alpha));
  p[3] = 255;
}

// The pattern in the kit's two colours; white above the shirt.
Image KitPattern(const Look& look) {
  Image img(kKitW, kKitH);
  for (int y = 0; y < kKitH; ++y)
    for (int x = 0; x < kKitW; ++x) {
      // Samples pixel centres. Row 0 is the top of the image, where v is nearly 1, so v is
      // flipped.
      float u = (x + 0.5f) / kKitW, v = 1 - (y + 0.5f) / kKitH;
      float height = kKitBottom + v / kKitTopV * (kKitTop - kKitBottom), angle = u * 360 * kDeg2Rad;
      // An ellipse of 0.16 by 0.1 metres stands in for the trunk, giving the pattern a point in
      // space. Angle 0 is +x, 90 degrees the front (+z) and 270 the middle of the back.
      Vec3 p(std::cos(angle) * 0.16f, height, std::sin(angle) * 0.1f);
      bool second = KitSecondColour(look.pattern, p);
      Fill(img, x, y, v > kKitTopV ? Vec4(1) : look.colors.at(second ? "shirt2" : "shirt"));
    }
  return img;
}

// Prints `src` (its alpha as coverage, in `colour`) centred at an angle round the body and a height, `tall`
// metres high.
void Print(Image& kit, const Image& src, float degrees, float y, float tall, Vec4 colour) {
  if (src.empty()) return;
  // Pixels per metre differ across and down, so each direction has its own scale; otherwise prints
  // would look stretched on the shirt. Across it is 512 / 0.88, about 582, so a square crest 0.07
  // metres tall covers 40 columns.
  float perMetreV = kKitH * kKitTopV / (kKitTop - kKitBottom), perMetreU = kKitW / kGirth;
  float h = tall * perMetreV, w = tall * src.width / src.height * perMetreU;
  float cx = degrees / 360 * kKitW;
  float cy = (1 - KitUv(0, y).y) * kKitH;
  for (int j = 0; j < static_cast<int>(h); ++j)
    for (int i = 0; i < static_cast<int>(w); ++i) {
      int sx = static_cast<int>(i / w * src.width), sy = static_cast<int>(j / h * src.height);
      // Columns wrap round the seam, and adding kKitW keeps a start left of it positive: a print
      // 40 wide centred on column 10 begins at column 502. Rows do not wrap; those outside the
      // image are skipped.
      int x = (static_cast<int>(cx - w / 2) + i + kKitW) % kKitW, ty = static_cast<int>(cy - h / 2) + j;
      // Only the first channel of `src` is read as brightness, so the print appears in shades of
      // `colour`.
      if (ty >= 0 && ty < kKitH)
        Fill(kit, x, ty, colour * Vec4(Vec3(src.at(sx, sy)[0] / 255.0f), 1), src.at(sx, sy)[3] / 255.0f);
    }
}

// The shirt for a figure that a scale of -1 in x turns over: the angle a goes to 180 - a, so that once
// mirrored it shows exactly the right-hander's shirt.
Image Turned(const Image& kit) {
  // Column x goes to 255 - x, modulo 512. Column 384, just past the middle of the back, lands on
  // 383, so the back stays at the back and only its direction reverses.
  Image out(kit.width, kit.height);
  for (int y = 0; y < kit.height; ++y)
    for (int x = 0; x < kit.width; ++x)
      std::copy_n(kit.at(x, y), 4, out.at(((kit.width / 2 - 1 - x) % kit.width + kit.width) % kit.width, y));
  return out;
}

}  // namespace

Image KitImage(const Look& look, const FigureSpec& desc) {
  Image kit = KitPattern(look);
  // Umpires get the bare pattern. For the others the prints go on top of it, and the turn for
  // left-handers comes last so that it reverses the prints too.
  if (desc.role != "umpire") {
    Vec4 ink = look.colors.count("letters") ? look.colors.at("letters") : Vec4(1);
    std::string crest =
        Resources::Path(Format("art/crests/crest{}.svg", std::clamp(desc.team, 0, kTeamCount - 1))).string();
    Print(kit, ui::RasterizeSvg(crest, 64, 64), 124, 1.365f, 0.07f, Vec4(1));
    if (!desc.name.empty()) Print(kit, Text().Render("BebasNeue-Regular", 48, desc.name, 1), 270, 1.395f, 0.045f, ink);
    Print(kit, Text().Render("BebasNeue-Regular", 96, std::to_string(desc.number), 1), 270, 1.28f, 0.13f, ink);
  }
  return desc.leftHanded ? Turned(kit) : kit;
}

namespace {

void AddBodies(GameObject& root, const FigureArt& art, const Look& look, const FigureSpec& desc,
               const std::vector<Transform*>& bones) {
  auto material = std::make_shared<Material>("player", MaterialKind::lit);
  material->mainTexture =
      std::make_shared<Texture>(KitImage(look, desc), TextureFilter::trilinear, TextureWrap::repeat);
  material->smoothness = 0.35f;
  material->specular = 0.12f;
  auto* lod = root.AddComponent<LodGroup>();
  lod->size = kHeight;
  const float thresholds[3] = {0.16f, 0.05f, 0.004f};
  for (int level = 0; level < 3; ++level) {
    GameObject& holder = *root.scene().CreateObject(Format("body{}", level), &root.transform());
    auto* r = holder.AddComponent<SkinnedMeshRenderer>();
    r->mesh = BuildBody(art.body, look, level);
    r->materials.push_back(material);
    r->bones = bones;
    // The bones still stand in the rest offsets from MakeBones: no clip is attached yet and
    // BuildFigure has not flipped the root. All three levels must bind before either happens.
    r->BindToCurrentPose();
    lod->levels.push_back({thresholds[level], {r}});
  }
}

}  // namespace

bool LoadFigureArt(FigureArt& out, std::string& error) {
  if (!LoadBodyTable(Resources::Path("art/figure/body.json").string(), out.body, error)) return false;
  if (!ReadKits(out, error)) return false;
  if (!LoadAllClipScripts(out.scripts, error)) return false;
  for (const ClipScript& s : out.scripts) {
    ClipPtr& slot = out.clips[s.role][s.name];
    // A filled slot means this role already has a clip of that name. A shared clip and a role's
    // clip may have the same name, as they sit under different roles.
    if (slot) {
      error = Format("the {} clip \"{}\" is written twice", s.role.empty() ? "shared" : s.role, s.name);
      return false;
    }
    slot = Bake(s);
  }
  return true;
}

Look LookFor(const FigureArt& art, const FigureSpec& desc) {
  Look look = desc.role == "umpire" ? art.umpire : art.kits[std::clamp(desc.team, 0, kTeamCount - 1)];
  look.role = desc.role;
  // The choice depends only on the player's index, so a player looks the same each time. With five
  // tones, player 4 takes skin 28 % 5 = 3 and hair 29 % 5 = 4. The lists must not be empty;
  // ReadKits refuses such a file.
  auto pick = [&](const std::vector<Vec4>& v, int salt) {
    return v[static_cast<size_t>(desc.player * 7 + salt) % v.size()];
  };
  look.colors["skin"] = pick(art.skins, 0);
  look.colors["hair"] = pick(art.hairs, desc.player / 3);
  look.colors["brow"] = look.colors["hair"] * Vec4(0.7f, 0.7f, 0.7f, 1);
  look.colors["lip"] = look.colors["skin"] * Vec4(0.86f, 0.72f, 0.7f, 1);
  return look;
}

GameObject* BuildFigure(Scene& scene, const FigureArt& art, const FigureSpec& desc) {
  GameObject* root = scene.CreateObject(desc.role);
  std::vector<Transform*> bones = MakeBones(scene, *root);
  Look look = LookFor(art, desc);
  AddBodies(*root, art, look, desc, bones);
  auto* anim = root->AddComponent<Animation>();
  for (const ClipScript& s : art.scripts)
    if (s.role.empty() || s.role == desc.role) anim->AddClip(art.clips.at(s.role).at(s.name));
  // Flipping the root mirrors bones, bodies and motion together, so the same baked clips serve
  // both hands.
  if (desc.leftHanded) root->transform().SetLocalScale({-1, 1, 1});
  return root;
}

}  // namespace vc::art
