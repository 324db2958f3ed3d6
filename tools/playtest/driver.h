#pragma once
// Plays a script against the real game through the same input path as the window: taps, swipes and keys
// become pointer and key events for the input system, and the game runs tick by tick without real waiting.

#include <iosfwd>
#include <string>

#include "platform/app/application.h"
#include "playtest/script.h"

namespace vc {
class GameObject;
namespace ui {
struct ControlInfo;
}
}  // namespace vc

namespace vc::playtest {

// The controls on screen, by name, each interactable one marked "*": " pauseBtn* stripText".
std::string ControlsOnScreen();

// What a tap at the middle of `control` lands on; true when that is the control (or a part of it). A control
// drawn under another takes no tap: the player cannot press it either.
bool ReachedAt(const ui::ControlInfo& control, GameObject** hit = nullptr);

class Driver {
 public:
  Driver(Application& app, std::ostream& out) : app_(app), out_(out) {}

  // Runs every command in order; false, with `error` naming the line, at the first that fails.
  bool Run(const std::vector<Command>& commands);
  const std::string& error() const { return error_; }

  // The script's commands one by one, for a driver that decides as it goes. Points are screen points.
  bool Press(const std::string& name);
  void Tap(Vec2 point);
  void Swipe(Vec2 from, Vec2 to);
  bool Key(const std::string& name);
  bool Shot(const std::string& file);

 private:
  bool Execute(const Command& c);
  void DumpUi();
  // A point of the picture (origin top left) as a screen point (origin bottom left).
  Vec2 ScreenPoint(float x, float y) const;
  void Ticks(int n) { app_.StepTicks(n); }

  Application& app_;
  std::ostream& out_;
  std::string error_;
};

}  // namespace vc::playtest
