/*
 * Builds a tree of UI objects from a JSON layout and finds named widgets in it afterwards. Load
 * reads a file and hands its text to FromText, where a Builder goes through the nodes depth first:
 * it merges each node with its theme styles, checks its property names, creates the object, adds
 * components and then builds the children. Problems found in the layout end as a UiError naming
 * the file and, once a node is known, the node; FromText then destroys the partly built tree, logs
 * the error and rethrows it. A finished root carries a LayoutFile, which later lookups use to name
 * the file in their messages.
 */
#include "platform/ui/layout.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/app/resources.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vc::ui {
namespace {

using Json = nlohmann::json;
using Keys = std::set<std::string, std::less<>>;

// Marks the root of a built layout with its file, for error messages.
class LayoutFile : public Component {
 public:
  explicit LayoutFile(std::string f) : file(std::move(f)) {}
  std::string file;
};

// Sprites shared by every layout of the engine: one generated panel or SVG source per description.
struct SpriteCache : EngineSystem {
  // Keyed by the description's JSON text. Nothing here removes entries.
  std::map<std::string, SpritePtr> sprites;
};

// Each entry is anchorMin, then anchorMax, as fractions of the parent with y 1 at the top. Equal
// values on an axis pin the element to a point there; different ones stretch it: stretchTop spans
// x from 0 to 1 and stays at y 1.
const std::map<std::string, std::pair<Vec2, Vec2>, std::less<>> kAnchors = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},           {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},        {"stretch", {{0, 0}, {1, 1}}},
    {"stretchTop", {{0, 1}, {1, 1}}},         {"stretchBottom", {{0, 0}, {1, 0}}},
    {"stretchLeft", {{0, 0}, {0, 1}}},        {"stretchRight", {{1, 0}, {1, 1}}},
    {"stretchX", {{0, 0.5f}, {1, 0.5f}}},     {"stretchY", {{0.5f, 0}, {0.5f, 1}}}};

// These tables are the only spellings that layouts may use, so a new enumerator needs an entry
// here before a layout can name it.
const std::map<std::string, TextAlign, std::less<>> kAligns = {
    {"topLeft", TextAlign::topLeft},        {"top", TextAlign::top},
    {"topRight", TextAlign::topRight},      {"left", TextAlign::left},
    {"center", TextAlign::center},          {"right", TextAlign::right},
    {"bottomLeft", TextAlign::bottomLeft},  {"bottom", TextAlign::bottom},
    {"bottomRight", TextAlign::bottomRight}};
const std::map<std::string, ImageType, std::less<>> kImageTypes = {
    {"simple", ImageType::simple}, {"sliced", ImageType::sliced}, {"filled", ImageType::filled}};
const std::map<std::string, FillMethod, std::less<>> kFillMethods = {
    {"horizontal", FillMethod::horizontal}, {"vertical", FillMethod::vertical}, {"radial360", FillMethod::radial360}};
const std::map<std::string, FillOrigin, std::less<>> kFillOrigins = {
    {"bottom", FillOrigin::bottom}, {"right", FillOrigin::right}, {"top", FillOrigin::top}, {"left", FillOrigin::left}};

// Properties that every node type accepts. CheckKeys rejects names missing from these sets, so a
// newly supported property has to be added here as well as read in the builder.
const Keys kCommon = {"name",  "type",     "style", "anchor", "anchorMin", "anchorMax", "pivot",    "pos",     "size",
                      "inset", "rotation", "scale", "active", "group",     "mask",      "safeArea", "children"};
const Keys kImageKeys = {"sprite",        "color",      "imageType",      "fillMethod",    "fillOrigin",
                         "fillClockwise", "fillAmount", "preserveAspect", "raycastTarget", "gradient"};
const Keys kLabelKeys = {"text",    "font",        "fontSize", "color",  "align",        "wrap",
                         "bestFit", "lineSpacing", "outline",  "shadow", "raycastTarget"};
// "track", "fill" and "handle" are nested objects, whose own keys SliderPart checks.
const Keys kSliderKeys = {"min", "max", "value", "wholeNumbers", "interactable", "tints", "track", "fill", "handle"};

// `extra` is taken by value and serves as the result; names found in several sets, such as
// "color", appear once.
Keys Join(std::initializer_list<const Keys*> sets, Keys extra = {}) {
  for (const Keys* s : sets) extra.insert(s->begin(), s->end());
  return extra;
}

}  // namespace

// The text of a tint in a theme or layout: a colour, or a brightness number.
std::string TintText(const Json& desc);

namespace {

// Reduces a type to its last name for messages: vc::ui::Label becomes "Label". The demangled text
// is allocated with malloc, hence the std::free deleter; if demangling fails, the raw name is
// used.
std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && full ? full.get() : type.name();
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Builds one layout into one scene. It lives for a single FromText call and keeps references to
// the scene and the theme, so both have to outlast it.
class Builder {
 public:
  Builder(std::string file, Scene& scene) : file_(std::move(file)), scene_(scene), theme_(CurrentTheme()) {}

  // Null until Create has made the first object, so a failure before that leaves nothing to
  // destroy.
  GameObject* root() const { return root_; }

  GameObject* Node(const Json& raw, Transform* parent) {
    if (!raw.is_object()) Fail("?", "a node must be a JSON object");
    // The name is read from the node itself before styles are merged, so a style cannot supply it.
    std::string name = raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "";
    if (name.empty()) Fail("?", "a node has no \"name\"");
    // Wrong value types and arrays that are too short surface as JSON exceptions and become a
    // UiError here. A child's errors are converted in its own Node call, so the message names the
    // innermost node.
    try {
      return Build(Resolve(raw, name), parent, name);
    } catch (const Json::exception& e) {
      Fail(name, e.what());
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& node, const std::string& what) const {
    throw UiError(fmt::format("{}: node \"{}\": {}", file_, node, what));
  }

  // Returns the style with its whole "extends" chain merged in, the derived style winning over its
  // base.
  Json Style(const std::string& style, const std::string& node, int depth = 0) const {
    const std::string* text = theme_.style(style);
    if (!text) Fail(node, fmt::format("unknown style \"{}\"", style));
    // Eight levels of "extends" are allowed. The limit is what ends the recursion when styles
    // refer to each other in a circle.
    if (depth > 8) Fail(node, fmt::format("style \"{}\" extends itself", style));
    Json j = Json::parse(*text);
    if (!j.contains("extends")) return j;
    Json base = Style(j["extends"].get<std::string>(), node, depth + 1);
    // Removed because "extends" is not a node property: left in, it would reach CheckKeys and be
    // rejected.
    j.erase("extends");
    // A merge patch combines objects key by key but replaces arrays whole, and a null deletes the
    // key. A base size of [10, 20] patched with [5, 5] becomes [5, 5].
    base.merge_patch(j);
    return base;
  }

  // The node's properties over its style's, over the style named after its type (when the theme has one).
  Json Resolve(const Json& raw, const std::string& name) const {
    Json styled = raw.contains("style") ? Style(raw["style"].get<std::string>(), name) : Json::object();
    // The type comes from the node, else from its named style, else it is "node". It is settled
    // first because it selects the style at the bottom of the merge.
    std::string type = raw.value("type", styled.value("type", std::string("node")));
    Json merged = theme_.style(type) ? Style(type, name) : Json::object();
    merged.merge_patch(styled);
    merged.merge_patch(raw);
    // Written back because the type may be a default found in none of the sources, or the type's
    // style may carry a different one. Build relies on the key being present.
    merged["type"] = type;
    return merged;
  }

  // Turns a misspelt property into an error instead of silently ignoring it. `what` goes straight
  // before the word "property", so callers pass it with a trailing space.
  void CheckKeys(const Json& j, const Keys& allowed, const std::string& node, const char* what = "") const {
    for (auto& [key, value] : j.items())
      if (!allowed.count(key)) Fail(node, fmt::format("unknown {}property \"{}\"", what, key));
  }

  // Takes properties already merged by Resolve. Keys are checked before anything is created, and
  // the object exists before its children, which need it as parent.
  GameObject* Build(const Json& j, Transform* parent, const std::string& name) {
    std::string type = j["type"].get<std::string>();
    // Built once, on the first call. A new node type needs an entry here and a branch below; with
    // only the entry, it would build as a plain node.
    static const std::map<std::string, Keys, std::less<>> kKeys = {
        {"node", kCommon},
        {"canvas", Join({&kCommon}, {"sortingOrder"})},
        {"image", Join({&kCommon, &kImageKeys})},
        {"label", Join({&kCommon, &kLabelKeys})},
        {"button", Join({&kCommon, &kImageKeys}, {"interactable", "tints", "text", "label"})},
        {"slider", Join({&kCommon, &kSliderKeys})},
        {"scroll", Join({&kCommon, &kImageKeys}, {"horizontal", "vertical", "elastic", "inertia", "contentSize"})}};
    auto keys = kKeys.find(type);
    if (keys == kKeys.end()) Fail(name, fmt::format("unknown type \"{}\"", type));
    CheckKeys(j, keys->second, name);

    RectTransform* rt = Create(name, parent, type == "canvas");
    Place(*rt, j, name);
    Transform* childParent = &rt->transform();
    if (type == "canvas") rt->gameObject().AddComponent<Canvas>()->sortingOrder = j.value("sortingOrder", 0);
    if (type == "image") ApplyImage(*rt->gameObject().AddComponent<Image>(), j, name);
    if (type == "label") ApplyLabel(*rt->gameObject().AddComponent<Label>(), j, name);
    if (type == "button") MakeButton(*rt, j, name);
    if (type == "slider") MakeSlider(*rt, j, name);
    // Children of a scroll go under its content object, not under the scroll itself, so that they
    // move with it.
    if (type == "scroll") childParent = &MakeScroll(*rt, j, name).transform();
    Decorate(*rt, j, name);
    const Json children = j.value("children", Json::array());
    // Goes through Node, so each child gets its own name check, style merge and error conversion.
    for (const Json& child : children) Node(child, childParent);
    // Comes last, so the components and children are added before this object is switched off.
    if (!j.value("active", true)) rt->gameObject().SetActive(false);
    return &rt->gameObject();
  }

  // A parent without a RectTransform counts as no UI parent, and below it only a canvas may be
  // created. The check runs before CreateObject, so a refusal leaves no stray object.
  RectTransform* Create(const std::string& name, Transform* parent, bool canvas) {
    RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!parentRect && !canvas) Fail(name, "needs a canvas or an element above it");
    GameObject* o = scene_.CreateObject(name, parent);
    // Parents are created before their children, so the first object is the layout's root.
    if (!root_) root_ = o;
    return o->AddComponent<RectTransform>();
  }

  // A single number sets both components: 10 means (10, 10). An array with fewer than two elements
  // throws from at(), which Node reports.
  Vec2 V2(const Json& j, const char* key, Vec2 fallback) const {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (v.is_number()) return Vec2(v.get<float>());
    return {v.at(0).get<float>(), v.at(1).get<float>()};
  }

  // Without any anchor the element is pinned to its parent's centre. "anchor" is a preset name or
  // a point, and "anchorMin" and "anchorMax" each override their half of it.
  void Place(RectTransform& rt, const Json& j, const std::string& name) const {
    Vec2 amin(0.5f), amax(0.5f);
    if (j.contains("anchor")) {
      const Json& a = j["anchor"];
      if (a.is_string()) {
        auto it = kAnchors.find(a.get<std::string>());
        if (it == kAnchors.end()) Fail(name, fmt::format("unknown anchor \"{}\"", a.get<std::string>()));
        std::tie(amin, amax) = it->second;
      } else {
        amin = amax = V2(j, "anchor", amin);
      }
    }
    rt.anchorMin = V2(j, "anchorMin", amin);
    rt.anchorMax = V2(j, "anchorMax", amax);
    // By default the pivot lies midway between the anchors, so an element anchored topLeft has its
    // pivot at its own top left corner (0, 1), and a stretched one at its centre.
    rt.pivot = V2(j, "pivot", (rt.anchorMin + rt.anchorMax) * 0.5f);
    // On a pinned axis the default size is 100. On a stretched axis it is 0, since the anchors
    // already give the extent there.
    Vec2 fallback(rt.anchorMin.x == rt.anchorMax.x ? 100 : 0, rt.anchorMin.y == rt.anchorMax.y ? 100 : 0);
    // The inset applies to both sides, hence the factor 2: a size of 200 with an inset of 10
    // leaves 180.
    rt.sizeDelta = V2(j, "size", fallback) - 2.0f * V2(j, "inset", Vec2(0));
    rt.SetAnchoredPosition(V2(j, "pos", Vec2(0)));
    if (j.contains("rotation")) rt.transform().SetLocalEulerAngles({0, 0, j["rotation"].get<float>()});
    if (j.contains("scale")) {
      Vec2 s = V2(j, "scale", Vec2(1));
      // Only x and y are scaled; z stays 1.
      rt.transform().SetLocalScale({s.x, s.y, 1});
    }
  }

  // An empty "group" object still adds a CanvasGroup, with full alpha and both flags on.
  void Decorate(RectTransform& rt, const Json& j, const std::string& name) const {
    GameObject& o = rt.gameObject();
    if (j.contains("group")) {
      const Json& g = j["group"];
      CheckKeys(g, {"alpha", "interactable", "blocksRaycasts"}, name, "group ");
      auto* group = o.AddComponent<CanvasGroup>();
      group->alpha = g.value("alpha", 1.0f);
      group->interactable = g.value("interactable", true);
      group->blocksRaycasts = g.value("blocksRaycasts", true);
    }
    if (j.value("mask", false)) o.AddComponent<RectMask>();
    if (j.value("safeArea", false)) o.AddComponent<SafeArea>();
  }

  Vec4 Color(const Json& j, const char* key, Vec4 fallback, const std::string& name) const {
    if (!j.contains(key)) return fallback;
    // The theme's own error knows neither file nor node, so it is replaced by one that does. A
    // value that is not a string raises a JSON exception instead, which Node handles.
    try {
      return theme_.color(j[key].get<std::string>());
    } catch (const UiError&) {
      Fail(name, fmt::format("unknown colour \"{}\"", j[key].get<std::string>()));
    }
  }

  // Looks up a string property in one of the name tables. An unknown name is an error; only a
  // missing key gives the fallback.
  template <class E>
  E Enum(const Json& j, const char* key, const std::map<std::string, E, std::less<>>& names, E fallback,
         const std::string& name) const {
    if (!j.contains(key)) return fallback;
    auto it = names.find(j[key].get<std::string>());
    if (it == names.end()) Fail(name, fmt::format("unknown {} \"{}\"", key, j[key].get<std::string>()));
    return it->second;
  }

  // An object describes a generated panel, a string names an SVG or PNG file below the resource
  // root. Equal descriptions share one sprite.
  SpritePtr SpriteFrom(const Json& desc, const std::string& name) {
    auto& cache = Engine::current().Get<SpriteCache>().sprites;
    // The dump lists object keys in sorted order, so the order they are written in does not
    // matter. Different spellings of a value do: a radius of 24 and one of 24.0 give two entries.
    std::string key = desc.dump();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpritePtr sprite;
    if (desc.is_object()) {
      CheckKeys(desc, {"radius", "shadow", "shadowOffset", "shadowAlpha"}, name, "panel ");
      sprite = PanelSprite({desc.value("radius", 24.0f), desc.value("shadow", 0.0f), V2(desc, "shadowOffset", Vec2(0)),
                            desc.value("shadowAlpha", 0.45f)});
    } else {
      std::string rel = desc.get<std::string>();
      std::string path = Resources::Root().string() + "/" + rel;
      std::error_code ec;
      // With an error code, a file system failure counts as "not found" here instead of throwing
      // its own exception.
      if (!std::filesystem::is_regular_file(path, ec)) Fail(name, fmt::format("sprite file \"{}\" not found", rel));
      if (rel.ends_with(".svg")) {
        sprite = SvgSprite(path);
      } else if (rel.ends_with(".png")) {
        sprite = PngSprite(path);
      } else {
        Fail(name, fmt::format("sprite \"{}\" is neither .svg nor .png", rel));
      }
    }
    // Reached only on success, so a failed description is not stored and is checked again next
    // time.
    return cache[key] = sprite;
  }

  // Uses the image's current values as fallbacks, so callers can set their own defaults before
  // calling, as MakeScroll and SliderPart do.
  void ApplyImage(Image& img, const Json& j, const std::string& name) {
    if (j.contains("sprite")) {
      img.sprite = SpriteFrom(j["sprite"], name);
      // Generated panels are 9-sliced by default. This has to precede the "imageType" lookup
      // below, which takes it as fallback and may override it.
      if (j["sprite"].is_object()) img.type = ImageType::sliced;
    }
    img.color = Color(j, "color", img.color, name);
    img.type = Enum(j, "imageType", kImageTypes, img.type, name);
    img.fillMethod = Enum(j, "fillMethod", kFillMethods, img.fillMethod, name);
    img.fillOrigin = Enum(j, "fillOrigin", kFillOrigins, img.fillOrigin, name);
    img.fillClockwise = j.value("fillClockwise", img.fillClockwise);
    img.fillAmount = j.value("fillAmount", img.fillAmount);
    img.preserveAspect = j.value("preserveAspect", img.preserveAspect);
    img.raycastTarget = j.value("raycastTarget", img.raycastTarget);
    img.gradient = j.value("gradient", img.gradient);
  }

  void ApplyLabel(Label& l, const Json& j, const std::string& name) const {
    l.text = j.value("text", l.text);
    // Layouts give a font by its name in the theme, not by the name the rasteriser takes.
    l.font = theme_.font(j.value("font", std::string("body")));
    l.fontSize = j.value("fontSize", l.fontSize);
    l.color = Color(j, "color", l.color, name);
    l.align = Enum(j, "align", kAligns, l.align, name);
    l.wrap = j.value("wrap", l.wrap);
    // "bestFit" holds sizes, not a flag: [20, 48] searches that range, and 30 makes both limits
    // 30. A boolean fails in V2.
    if (j.contains("bestFit")) {
      Vec2 range = V2(j, "bestFit", Vec2(l.minSize, l.maxSize));
      l.bestFit = true;
      l.minSize = range.x;
      l.maxSize = range.y;
    }
    l.lineSpacing = j.value("lineSpacing", l.lineSpacing);
    // The presence of "outline" or "shadow" turns the effect on, even as an empty object: the
    // outline is then 2 wide and the shadow goes 2 right and 3 down, y pointing up.
    if (j.contains("outline")) {
      CheckKeys(j["outline"], {"color", "width"}, name, "outline ");
      l.outlineColor = Color(j["outline"], "color", l.outlineColor, name);
      l.outlineWidth = j["outline"].value("width", 2.0f);
    }
    if (j.contains("shadow")) {
      CheckKeys(j["shadow"], {"color", "offset"}, name, "shadow ");
      l.shadowColor = Color(j["shadow"], "color", l.shadowColor, name);
      l.shadowOffset = V2(j["shadow"], "offset", Vec2(2, -3));
    }
    l.raycastTarget = j.value("raycastTarget", l.raycastTarget);
  }

  // A sub-part's properties over the theme style of its kind ("label" for a button's text).
  Json Part(const Json& j, const char* key, const char* baseStyle, const std::string& name) const {
    // The same layering as in Resolve, but without a "style" of its own: the part has only the
    // base style and the given properties.
    Json part = theme_.style(baseStyle) ? Style(baseStyle, name) : Json::object();
    if (j.contains(key)) part.merge_patch(j[key]);
    return part;
  }

  void ApplySelectable(Selectable& s, const Json& j, const std::string& name) const {
    s.interactable = j.value("interactable", true);
    // The theme's tints are the starting point, so a layout may override just one of the four
    // states.
    s.tints = theme_.tints();
    if (!j.contains("tints")) return;
    const Json& t = j["tints"];
    CheckKeys(t, {"normal", "hover", "pressed", "disabled"}, name, "tint ");
    auto tint = [&](const char* key, Vec4 fallback) {
      if (!t.contains(key)) return fallback;
      try {
        return theme_.tint(TintText(t[key]));
      } catch (const UiError&) {
        Fail(name, fmt::format("bad {} tint {}", key, t[key].dump()));
      }
    };
    // The right side is evaluated in full before the assignment, so each fallback still reads the
    // theme's value.
    s.tints = {tint("normal", s.tints.normal), tint("hover", s.tints.hover), tint("pressed", s.tints.pressed),
               tint("disabled", s.tints.disabled)};
  }

  void MakeButton(RectTransform& rt, const Json& j, const std::string& name) {
    auto* img = rt.gameObject().AddComponent<Image>();
    ApplyImage(*img, j, name);
    auto* button = rt.gameObject().AddComponent<Button>();
    ApplySelectable(*button, j, name);
    button->targets.emplace_back(img);
    // A button with neither property is an image alone and gets no label child.
    if (!j.contains("text") && !j.contains("label")) return;
    Json part = Part(j, "label", "label", name);
    // Checks the merged part, so the theme's "label" style counts too: a key such as "size" in it
    // is refused here, although a label node accepts it.
    CheckKeys(part, Join({&kLabelKeys}, {"inset"}), name, "label ");
    RectTransform* lr = CreateElement("label", rt);
    lr->Stretch();
    // The label is stretched over the button first, and the inset then takes its amount off each
    // side.
    lr->sizeDelta -= 2.0f * V2(part, "inset", Vec2(0));
    auto* label = lr->gameObject().AddComponent<Label>();
    ApplyLabel(*label, part, name);
    // The button's own "text" wins over a "text" inside "label", so it is applied after
    // ApplyLabel.
    label->text = j.value("text", label->text);
    button->targets.emplace_back(label);
  }

  // A slider part: an image child stretched across the slider's width or sized, from the part's properties.
  Image* SliderPart(RectTransform& rt, const Json& j, const char* part, Vec2 size, const std::string& name) {
    // A part missing from the layout is still created with default properties, because MakeSlider
    // goes on to use all three.
    Json p = j.value(part, Json::object());
    CheckKeys(p, Join({&kImageKeys}, {"size"}), name, fmt::format("{} ", part).c_str());
    RectTransform* child = CreateElement(part, rt);
    child->sizeDelta = V2(p, "size", size);
    auto* img = child->gameObject().AddComponent<Image>();
    // Set before ApplyImage, so presses go to the slider's own image unless the layout turns this
    // on for the part.
    img->raycastTarget = false;
    ApplyImage(*img, p, name);
    return img;
  }

  void MakeSlider(RectTransform& rt, const Json& j, const std::string& name) {
    auto* hitArea = rt.gameObject().AddComponent<Image>();
    hitArea->color = Vec4(0);  // the whole rectangle takes presses
    auto* slider = rt.gameObject().AddComponent<Slider>();
    ApplySelectable(*slider, j, name);
    slider->minValue = j.value("min", 0.0f);
    slider->maxValue = j.value("max", 1.0f);
    slider->wholeNumbers = j.value("wholeNumbers", false);
    // The track's size is also the fill's default, so both have the same thickness unless the fill
    // gives its own. The default width is 0 because the track's anchors span the slider.
    Vec2 trackSize = V2(j.value("track", Json::object()), "size", Vec2(0, 12));
    auto* track = SliderPart(rt, j, "track", trackSize, name);
    track->rectTransform()->anchorMin = {0, 0.5f};
    track->rectTransform()->anchorMax = {1, 0.5f};
    auto* fill = SliderPart(rt, j, "fill", trackSize, name);
    fill->rectTransform()->anchorMin = {0, 0.5f};
    fill->rectTransform()->anchorMax = {0, 0.5f};
    // With anchor and pivot both on the left edge, the fill keeps its left end in place when its
    // width changes.
    fill->rectTransform()->pivot = {0, 0.5f};
    auto* handle = SliderPart(rt, j, "handle", Vec2(56, 56), name);
    slider->fill = fill->rectTransform();
    slider->handle = handle->rectTransform();
    slider->targets.emplace_back(handle);
    // Comes last, once the limits, the whole-number flag and the moving parts are set. Without a
    // "value" the slider starts at its minimum.
    slider->SetValueWithoutNotify(j.value("value", slider->minValue));
  }

  // Creates the scroll, a masked viewport filling it and the content inside that, and returns the
  // content as parent for the node's children.
  RectTransform& MakeScroll(RectTransform& rt, const Json& j, const std::string& name) {
    auto* img = rt.gameObject().AddComponent<Image>();
    // Set before ApplyImage, so a "color" in the layout replaces it.
    img->color = Vec4(0);  // presses anywhere in the view start a drag
    ApplyImage(*img, j, name);
    auto* view = rt.gameObject().AddComponent<ScrollView>();
    view->horizontal = j.value("horizontal", false);
    view->vertical = j.value("vertical", true);
    view->elastic = j.value("elastic", true);
    view->inertia = j.value("inertia", true);
    RectTransform* viewport = CreateElement("viewport", rt);
    viewport->Stretch();
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = CreateElement("content", *viewport);
    // The content is pinned along the axes that scroll and stretched along the others. Vertical
    // only gives anchors (0, 1) to (1, 1), full width at the top; horizontal only gives (0, 0) to
    // (0, 1), full height at the left; both give the top left corner.
    content->anchorMin = {0, view->vertical ? 1.0f : 0.0f};
    content->anchorMax = {view->horizontal ? 0.0f : 1.0f, 1};
    content->pivot = {0, 1};
    Vec2 size = V2(j, "contentSize", Vec2(0));
    // "contentSize" counts only on scrolling axes; on a stretched axis the 0 keeps the content as
    // large as the viewport.
    content->sizeDelta = {view->horizontal ? size.x : 0, view->vertical ? size.y : 0};
    content->SetAnchoredPosition({0, 0});
    view->viewport = viewport;
    view->content = content;
    return *content;
  }

  std::string file_;
  Scene& scene_;
  const Theme& theme_;
  // The first object created, which FromText destroys when the build fails.
  GameObject* root_ = nullptr;
};

}  // namespace

GameObject* UiLayout::FromText(std::string_view json, std::string_view file, Scene& scene, Transform* parent) {
  // Declared outside the try block so that the handler can still reach the partly built tree.
  std::unique_ptr<Builder> builder;
  try {
    Json j;
    try {
      j = Json::parse(json);
    } catch (const Json::parse_error& e) {
      throw UiError(fmt::format("{}: not valid JSON: {}", file, e.what()));
    }
    builder = std::make_unique<Builder>(std::string(file), scene);
    GameObject* root = builder->Node(j, parent);
    // Added only after a complete build. Errors during the build take the file name from the
    // builder instead.
    root->AddComponent<LayoutFile>(std::string(file));
    return root;
  } catch (const UiError& e) {
    // The builder is null when the JSON did not parse, and its root is null when the first node
    // was refused.
    if (builder && builder->root()) Destroy(builder->root());
    Log::Error("{}", e.what());
    throw;
  }
}

namespace {

// `name` is a path below the resource root without its extension: "menus/main" reads
// menus/main.json.
GameObject* LoadInto(std::string_view name, Scene* scene, Transform* parent) {
  std::string file = std::string(name) + ".json";
  if (!scene) throw UiError(fmt::format("{}: no scene to build it in", file));
  std::ifstream in(Resources::Root().string() + "/" + file);
  if (!in) {
    // Logged here because this failure happens before FromText, whose handler logs the errors of
    // parsing and building.
    Log::Error("{}: cannot be read", file);
    throw UiError(fmt::format("{}: cannot be read", file));
  }
  std::stringstream text;
  text << in.rdbuf();
  return UiLayout::FromText(text.str(), file, *scene, parent);
}

}  // namespace

// With a parent the layout goes into the parent's scene, otherwise into the active one.
GameObject* UiLayout::Load(std::string_view name, Transform* parent) {
  return LoadInto(name, parent ? &parent->gameObject().scene() : Engine::current().scenes().active(), parent);
}

// There is no parent here, so the layout's root node has to be a canvas, or Create refuses it.
GameObject* UiLayout::Load(std::string_view name, Scene& scene) { return LoadInto(name, &scene, nullptr); }

// Walks up from the object and takes the nearest marker, so an object in a layout loaded inside
// another reports the inner file. Returns an empty string when no ancestor was built from a
// layout.
std::string UiLayout::FileOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* f = t->gameObject().GetComponent<LayoutFile>()) return f->file;
  return {};
}

// The root itself can match, before its descendants are searched. Never returns null: a missing
// widget or a null root is logged and thrown as UiError.
GameObject* WidgetObject(GameObject* root, std::string_view name) {
  if (root && root->name() == name) return root;
  Transform* found = root ? root->transform().FindDeep(name) : nullptr;
  if (found) return &found->gameObject();
  std::string file = root ? UiLayout::FileOf(*root) : std::string();
  std::string message =
      fmt::format("{}: no widget named \"{}\"", file.empty() ? std::string("(no layout)") : file, name);
  Log::Error("{}", message);
  throw UiError(message);
}

// Always throws. `object` must not be null, since its ancestors are searched for the layout's
// file.
void WidgetTypeError(GameObject* object, std::string_view name, const std::type_info& type) {
  std::string file = UiLayout::FileOf(*object);
  std::string message = fmt::format("{}: widget \"{}\" is not a {}", file.empty() ? std::string("(no layout)") : file,
                                    name, ShortTypeName(type));
  Log::Error("{}", message);
  throw UiError(message);
}

}  // namespace vc::ui
