/*
 * Turns script commands into input events and steps the game between them, so that presses, moves
 * and releases arrive on different ticks. Run hands each command to Execute, which calls the
 * matching action; a failing action leaves its reason in error_ and Run puts the line number
 * before it. Press looks a control up by name or text, checks with ReachedAt that a tap would land
 * on it, and then goes through Tap.
 */
#include "playtest/driver.h"

#include <cmath>
#include <filesystem>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/ui/ui_system.h"

namespace vc::playtest {
namespace {

// A swipe takes 11 ticks in all: one after the press, eight for the moves and two after the
// release.
constexpr int kSwipeTicks = 8;

bool SameText(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal is given no end for b and would otherwise read
  // past a shorter one.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool Driver::Run(const std::vector<Command>& commands) {
  for (const Command& c : commands) {
    if (!Execute(c)) {
      error_ = fmt::format("line {}: {}", c.line, error_);
      return false;
    }
    // A quit request ends the script early and still counts as success; the remaining commands are
    // not run.
    if (app_.engine().quitRequested()) break;
  }
  return true;
}

bool Driver::Execute(const Command& c) {
  using Kind = Command::Kind;
  // The numbers are read unchecked, so a wait needs one, a tap two and a swipe four. A wait of 0.5
  // becomes 30 ticks.
  const auto& n = c.numbers;
  switch (c.kind) {
    case Kind::wait: Ticks(static_cast<int>(std::lround(n[0] * 60))); return true;
    case Kind::tap: Tap(ScreenPoint(n[0], n[1])); return true;
    case Kind::press: return Press(c.text);
    case Kind::swipe: Swipe(ScreenPoint(n[0], n[1]), ScreenPoint(n[2], n[3])); return true;
    case Kind::key: return Key(c.text);
    case Kind::shot: return Shot(c.text);
    case Kind::ui: DumpUi(); return true;
  }
  return true;
}

std::string ControlsOnScreen() {
  std::string names;
  for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
    names += " " + c.name + (c.interactable ? "*" : "");
  return names;
}

// On a screen 720 high, a picture y of 100 becomes a screen y of 620.
Vec2 Driver::ScreenPoint(float x, float y) const { return {x, static_cast<float>(Screen::height()) - y}; }

void Driver::Tap(Vec2 point) {
  auto& input = app_.engine().Get<InputSystem>();
  input.PushMouseMove(point);
  input.PushPointerDown(InputSystem::Source::touch, 0, point);
  // The tick between press and release lets the game run once with the pointer down.
  Ticks(1);
  input.PushPointerUp(InputSystem::Source::touch, 0, point);
  Ticks(2);
}

void Driver::Swipe(Vec2 from, Vec2 to) {
  auto& input = app_.engine().Get<InputSystem>();
  input.PushPointerDown(InputSystem::Source::touch, 0, from);
  Ticks(1);
  for (int i = 1; i <= kSwipeTicks; ++i) {
    // The last step has the fraction 8/8, so the pointer is already at the end point when it is
    // released.
    input.PushPointerMove(InputSystem::Source::touch, 0, from + (to - from) * (static_cast<float>(i) / kSwipeTicks));
    Ticks(1);
  }
  input.PushPointerUp(InputSystem::Source::touch, 0, to);
  Ticks(2);
}

// The visible control named so, or else the one whose text reads so (case aside); an interactable one wins.
bool Driver::Press(const std::string& name) {
  // This points into the controls list below, which must stay alive and unchanged until the tap is
  // done.
  const ui::ControlInfo* best = nullptr;
  auto controls = ui::UiSystem::Get().VisibleControls();
  for (const auto& c : controls) {
    bool match = c.name == name || (!c.text.empty() && SameText(c.text, name));
    // The first match stands unless it can't be pressed and a later one can.
    if (match && (!best || (c.interactable && !best->interactable))) best = &c;
  }
  if (!best) {
    error_ = fmt::format("no visible control named \"{}\"", name);
    return false;
  }
  if (!best->interactable) {
    error_ = fmt::format("\"{}\" is shown but cannot be pressed", name);
    return false;
  }
  GameObject* hit = nullptr;
  if (ReachedAt(*best, &hit)) {
    Tap(best->screenRect.center());
    return true;
  }
  error_ = fmt::format("\"{}\" lies under \"{}\"", name, hit ? hit->name() : "nothing");
  return false;
}

// The hit object is often a child, such as a label, so the walk goes up through its parents.
// Objects are compared by name, not identity. The topmost object is reported through hit even when
// the answer is false, and Press uses it to name what is in the way.
bool ReachedAt(const ui::ControlInfo& control, GameObject** hit) {
  GameObject* top = ui::UiSystem::Get().Raycast(control.screenRect.center());
  if (hit) *hit = top;
  for (GameObject* o = top; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o->name() == control.name) return true;
  return false;
}

bool Driver::Key(const std::string& name) {
  // The type needs its vc:: prefix because inside the class Key means this method.
  vc::Key key = KeyFromName(name);
  if (key == vc::Key::none) {
    error_ = fmt::format("no key named \"{}\"", name);
    return false;
  }
  auto& input = app_.engine().Get<InputSystem>();
  input.PushKeyDown(key);
  Ticks(1);
  input.PushKeyUp(key);
  Ticks(2);
  return true;
}

bool Driver::Shot(const std::string& file) {
  Image picture = app_.Screenshot();
  if (picture.empty()) {
    error_ = "no picture: the driver runs without a GPU";
    return false;
  }
  std::error_code ec;
  std::filesystem::path path(file);
  // A bare file name has no folder to create. An error here is not reported directly; it shows
  // when the picture can't be written.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!SavePng(picture, file)) {
    error_ = fmt::format("cannot write {}", file);
    return false;
  }
  return true;
}

void Driver::DumpUi() {
  nlohmann::json controls = nlohmann::json::array();
  // The height turns rectangles back to a top-left origin, as the script's points use: at height
  // 720, a control with y 600 and height 40 is written with y 80.
  float h = static_cast<float>(Screen::height());
  for (const auto& c : ui::UiSystem::Get().VisibleControls()) {
    const Rect& r = c.screenRect;
    controls.push_back({{"name", c.name},
                        {"kind", ui::ControlKindName(c.kind)},
                        {"text", c.text},
                        {"rect", {r.x, h - r.y - r.height, r.width, r.height}},
                        {"interactable", c.interactable}});
  }
  Scene* scene = app_.engine().scenes().active();
  nlohmann::json line = {{"scene", scene ? scene->name() : ""}, {"controls", controls}};
  // Each dump is one line, and endl flushes it so that a reader of the stream gets it at once.
  out_ << line.dump() << std::endl;
}

}  // namespace vc::playtest
