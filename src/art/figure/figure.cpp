#include "art/figure/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/anim/animation.h"
#include "platform/app/resources.h"
#include "platform/render/lod_group.h"
#include "platform/render/renderers.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/svg.h"

namespace vc::art {
namespace {

using Json = nlohmann::json;

// The list (or object) under `key`, or an empty one.
const Json& Entries(const Json& j, const char* key) {
  static const Json none = Json::array();
  auto it = j.find(key);
  return it != j.end() ? *it : none;
}

Vec4 Hex(const Json& j) {
  Vec4 c(1, 0, 1, 1);
  if (j.is_string()) ColorFromHex(j.get<std::string>().c_str(), c);
  return c;
}

void ReadColours(const Json& j, Look& look) {
  for (const auto& [name, v] : j.items())
    if (name != "team" && name != "pattern") look.colors[name] = Hex(v);
  if (j.contains("pattern")) look.pattern = j["pattern"].get<std::string>();
}

bool ReadKits(FigureArt& art, std::string& error) {
  std::string path = Resources::Path("art/figure/kits.json").string();
  std::ifstream in(path);
  Json j = Json::parse(in, nullptr, false);
  if (!in || j.is_discarded() || Entries(j, "kits").size() < kTeamCount) {
    error = fmt::format("{}: unreadable, or fewer than {} kits", path, kTeamCount);
    return false;
  }
  Look gear;
  ReadColours(j["gear"], gear);
  gear.colors["trousers"] = Hex(j["trousers"]);
  for (const Json& k : j["kits"]) {
    Look kit = gear;
    ReadColours(k, kit);
    kit.colors["helmet"] = kit.colors["shirt"];
    art.kits.push_back(kit);
  }
  art.umpire = gear;
  ReadColours(j["umpire"], art.umpire);
  for (const Json& c : j["skin"]) art.skins.push_back(Hex(c));
  for (const Json& c : j["hair"]) art.hairs.push_back(Hex(c));
  return !art.skins.empty() && !art.hairs.empty();
}

std::vector<Transform*> MakeBones(Scene& scene, GameObject& root) {
  std::vector<Transform*> bones(kBoneCount);
  for (int b = 0; b < kBoneCount; ++b) {
    const BoneInfo& info = Info(static_cast<Bone>(b));
    bool top = b == Index(Bone::pelvis);
    Transform* parent = top ? &root.transform() : bones[Index(info.parent)];
    bones[b] = &scene.CreateObject(info.name, parent)->transform();
    bones[b]->SetLocalPosition(top ? info.rest : info.rest - Info(info.parent).rest);
  }
  return bones;
}

void AddBodies(GameObject& root, const FigureArt& art, const Look& look, const std::vector<Transform*>& bones) {
  auto material = std::make_shared<Material>("player", MaterialKind::lit);
  material->smoothness = 0.35f;
  material->specular = 0.12f;
  auto* lod = root.AddComponent<LodGroup>();
  lod->size = kHeight;
  const float thresholds[3] = {0.16f, 0.05f, 0.004f};
  for (int level = 0; level < 3; ++level) {
    GameObject& holder = *root.scene().CreateObject(fmt::format("body{}", level), &root.transform());
    auto* r = holder.AddComponent<SkinnedMeshRenderer>();
    r->mesh = BuildBody(art.body, look, level);
    r->materials.push_back(material);
    r->bones = bones;
    r->BindToCurrentPose();
    lod->levels.push_back({thresholds[level], {r}});
  }
}

void AddLettering(Scene& scene, Transform* chest, const FigureSpec& spec, const Look& look) {
  auto line = [&](const std::string& text, float y, float size) {
    GameObject* o = scene.CreateObject("lettering", chest);
    o->transform().SetLocalPosition({0, y, -0.118f});
    auto* t = o->AddComponent<TextMesh>();
    t->SetText(text);
    t->SetCharacterSize(size);
    t->SetColor(look.colors.count("letters") ? look.colors.at("letters") : Vec4(1));
    t->castShadows = false;
  };
  line(spec.name, 0.13f, 0.0011f);
  line(std::to_string(spec.number), 0.02f, 0.0026f);
}

// The team's crest on the left breast, drawn from its vector art.
void AddCrest(Scene& scene, Transform* chest, int team) {
  TexturePtr crest = ui::SvgTexture(Resources::Path(fmt::format("art/crests/crest{}.svg", team)).string(), 64, 64);
  if (!crest) return;
  auto material = std::make_shared<Material>("crest", MaterialKind::lit);
  material->mainTexture = crest;
  material->alphaCutoff = 0.5f;
  GameObject* o = scene.CreateObject("crest", chest);
  o->transform().SetLocalPosition({-0.075f, 0.085f, 0.128f});
  o->transform().SetLocalEulerAngles({-12, 180, 0});
  auto* r = o->AddComponent<MeshRenderer>(MakeQuad(0.065f, 0.065f), material);
  r->castShadows = false;
}

}  // namespace

bool LoadFigureArt(FigureArt& out, std::string& error) {
  if (!LoadBodyTable(Resources::Path("art/figure/body.json").string(), out.body, error)) return false;
  if (!ReadKits(out, error)) return false;
  if (!LoadAllClipScripts(out.scripts, error)) return false;
  for (const ClipScript& s : out.scripts) out.clips[s.name] = Bake(s);
  return true;
}

Look LookFor(const FigureArt& art, const FigureSpec& spec) {
  Look look = spec.role == "umpire" ? art.umpire : art.kits[std::clamp(spec.team, 0, kTeamCount - 1)];
  look.role = spec.role;
  auto pick = [&](const std::vector<Vec4>& v, int salt) {
    return v[static_cast<size_t>(spec.player * 7 + salt) % v.size()];
  };
  look.colors["skin"] = pick(art.skins, 0);
  look.colors["hair"] = pick(art.hairs, spec.player / 3);
  look.colors["brow"] = look.colors["hair"] * Vec4(0.7f, 0.7f, 0.7f, 1);
  look.colors["lip"] = look.colors["skin"] * Vec4(0.86f, 0.72f, 0.7f, 1);
  return look;
}

GameObject* BuildFigure(Scene& scene, const FigureArt& art, const FigureSpec& spec) {
  GameObject* root = scene.CreateObject(spec.role);
  std::vector<Transform*> bones = MakeBones(scene, *root);
  Look look = LookFor(art, spec);
  AddBodies(*root, art, look, bones);
  if (spec.role != "umpire") {
    if (!spec.name.empty()) AddLettering(scene, bones[Index(Bone::chest)], spec, look);
    AddCrest(scene, bones[Index(Bone::chest)], std::clamp(spec.team, 0, kTeamCount - 1));
  }
  auto* anim = root->AddComponent<Animation>();
  for (const ClipScript& s : art.scripts)
    if (s.role.empty() || s.role == spec.role) anim->AddClip(art.clips.at(s.name));
  if (spec.leftHanded) root->transform().SetLocalScale({-1, 1, 1});
  return root;
}

}  // namespace vc::art
