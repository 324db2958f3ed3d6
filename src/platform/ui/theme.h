#pragma once
// The one look of every screen, read from assets/ui/theme.json:
//   { "colors": { "navy": "#0B1830", ... },            named colours
//     "fonts": { "title": "BebasNeue-Regular", ... },   font roles and their families
//     "tints": { "normal": 1, "hover": 1.2, "pressed": 0.75, "disabled": "#808080A0" },   default control tints:
//              a colour, or a number that scales brightness (above 1 brightens)
//     "styles": { "panel": { node properties }, "button.primary": { "extends": "button", ... }, ... } }
// Styles hold the same properties as layout nodes (see layout.h).

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/controls.h"

namespace vc::ui {

// A layout or theme that cannot be used; the message names the file and what is wrong.
class UiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Theme {
 public:
  // Reads a theme file; `label` names it in errors. Throws UiError when it cannot be read or is malformed.
  static Theme Load(const std::string& path, const std::string& label);
  static Theme Parse(std::string_view json, const std::string& label);

  // A colour: a name from the theme or "#RRGGBB[AA]", either optionally followed by "@alpha" (0..1) to
  // scale its alpha. Throws UiError for an unknown name or bad text.
  Vec4 color(std::string_view desc) const;
  // The family of a font role ("title", "body"); any other text is taken as a family.
  std::string font(std::string_view roleOrFamily) const;
  const StateTints& tints() const { return tints_; }
  // A tint: a colour as `color` reads it, or a number ("1.2") that scales brightness. Throws UiError.
  Vec4 tint(std::string_view desc) const;
  // The JSON text of a style; null when there is none of that name.
  const std::string* style(std::string_view name) const;
  const std::string& label() const { return label_; }

 private:
  static Theme ParseJson(std::string_view json, const std::string& label);

  std::string label_;
  std::map<std::string, Vec4, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> fonts_;
  std::map<std::string, std::string, std::less<>> styles_;
  StateTints tints_;
};

// The current engine's theme, read from assets/ui/theme.json on first use; throws UiError when it is broken.
const Theme& CurrentTheme();

}  // namespace vc::ui
