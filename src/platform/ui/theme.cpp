/*
 * Reads the theme's JSON into lookup tables and answers queries for colours, tints, fonts and
 * styles. Load reads the file and hands its text to Parse, which wraps ParseJson so that JSON
 * errors come out as UiError with the file's label. CurrentTheme loads the theme on first use and
 * keeps it in the engine.
 */
#include "platform/ui/theme.h"

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/resources.h"
#include "platform/core/engine.h"

namespace vc::ui {
namespace {

using Json = nlohmann::json;

// Keeps the theme with the engine, so that each engine (each test) reads its own.
struct ThemeHolder : EngineSystem {
  std::unique_ptr<Theme> theme;
};

}  // namespace

// Brings both forms of a tint to the text that Theme::tint reads: the number 1.2 becomes "1.2", a
// string stays as it is. Other JSON types throw a Json::exception.
std::string TintText(const nlohmann::json& desc) { return desc.is_number() ? desc.dump() : desc.get<std::string>(); }

Theme Theme::Load(const std::string& path, const std::string& label) {
  std::ifstream in(path);
  if (!in) throw UiError(fmt::format("{}: cannot be read", label));
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), label);
}

Theme Theme::Parse(std::string_view text, const std::string& label) {
  try {
    // The get<> and value() calls inside throw on a wrong type; a UiError passes through
    // unchanged.
    return ParseJson(text, label);
  } catch (const Json::exception& e) {
    throw UiError(fmt::format("{}: {}", label, e.what()));
  }
}

Theme Theme::ParseJson(std::string_view text, const std::string& label) {
  Theme t;
  t.label_ = label;
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw UiError(fmt::format("{}: not a JSON object", label));
  // These copies need names, because items() only refers to the object it walks.
  const Json colors = j.value("colors", Json::object()), fonts = j.value("fonts", Json::object()),
             styles = j.value("styles", Json::object());
  for (auto& [name, value] : colors.items()) {
    Vec4 c;
    if (!value.is_string() || !ColorFromHex(value.get<std::string>().c_str(), c))
      throw UiError(fmt::format("{}: colour \"{}\" is not #RRGGBB or #RRGGBBAA", label, name));
    t.colors_[name] = c;
  }
  for (auto& [role, family] : fonts.items()) t.fonts_[role] = family.get<std::string>();
  // Kept as JSON text, with "extends" left unresolved.
  for (auto& [name, style] : styles.items()) t.styles_[name] = style.dump();
  const Json tints = j.value("tints", Json::object());
  auto tint = [&](const char* key, Vec4 fallback) {
    // A tint may name a theme colour, so this must run after colors_ is filled.
    return tints.contains(key) ? t.tint(TintText(tints[key])) : fallback;
  };
  t.tints_ = {tint("normal", Vec4(1)), tint("hover", Vec4(1)), tint("pressed", Vec4(1)), tint("disabled", Vec4(1))};
  return t;
}

Vec4 Theme::tint(std::string_view desc) const {
  std::string text(desc);
  char* end = nullptr;
  float brightness = std::strtof(text.c_str(), &end);
  // Only text that is a number to its end counts as brightness: "1.2" gives (1.2, 1.2, 1.2, 1),
  // while "#808080A0" stops at once and goes to color().
  if (!text.empty() && *end == '\0') return Vec4(Vec3(brightness), 1);
  return color(desc);
}

Vec4 Theme::color(std::string_view desc) const {
  std::string_view base = desc;
  float alpha = 1;
  if (size_t at = desc.find('@'); at != std::string_view::npos) {
    base = desc.substr(0, at);
    std::string number(desc.substr(at + 1));
    char* end = nullptr;
    alpha = std::strtof(number.c_str(), &end);
    if (number.empty() || *end != '\0') throw UiError(fmt::format("{}: colour \"{}\" has a bad alpha", label_, desc));
  }
  Vec4 c;
  if (auto it = colors_.find(base); it != colors_.end()) {
    c = it->second;
  } else if (base.empty() || base[0] != '#' || !ColorFromHex(std::string(base).c_str(), c)) {
    throw UiError(fmt::format("{}: unknown colour \"{}\"", label_, desc));
  }
  c.w *= alpha;
  return c;
}

std::string Theme::font(std::string_view roleOrFamily) const {
  auto it = fonts_.find(roleOrFamily);
  return it != fonts_.end() ? it->second : std::string(roleOrFamily);
}

const std::string* Theme::style(std::string_view name) const {
  auto it = styles_.find(name);
  // Points into the map, so it is good only as long as this theme.
  return it == styles_.end() ? nullptr : &it->second;
}

const Theme& CurrentTheme() {
  auto& holder = Engine::current().Get<ThemeHolder>();
  // If Load throws, the holder stays empty and the next call reads the file again.
  if (!holder.theme)
    holder.theme = std::make_unique<Theme>(Theme::Load(Resources::Root().string() + "/ui/theme.json", "ui/theme.json"));
  return *holder.theme;
}

}  // namespace vc::ui
