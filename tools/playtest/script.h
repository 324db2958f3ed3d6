#pragma once
// The test driver's script: one command a line, '#' starts a comment.
//
//   wait SECONDS          let the game run (game ticks, no real waiting)
//   tap X Y               press and release at a point
//   press NAME            tap the visible control with that name or label; fails if there is none
//   swipe X1 Y1 X2 Y2     drag from one point to another
//   key NAME              press and release a key ("A", "Left", "Escape", "Space"...)
//   shot FILE.png         save a picture of the screen
//   ui                    print one JSON line: the scene and every visible control
//
// Points are window pixels with the origin at the top left, as in a picture from `shot`.

#include <optional>
#include <string>
#include <vector>

namespace vc::playtest {

struct Command {
  enum class Kind { wait, tap, press, swipe, key, shot, ui };
  Kind kind;
  int line = 0;
  std::vector<float> numbers;  // seconds, or points
  std::string text;            // control name, key name or file
};

struct ParseResult {
  std::vector<Command> commands;
  std::string error;  // "line 3: tap needs X Y"; empty on success
};

ParseResult ParseScript(const std::string& text);

}  // namespace vc::playtest
