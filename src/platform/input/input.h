#pragma once
// Touch, mouse and keys, read once per tick.
//
// Positions are screen points in pixels with the origin at the bottom left, y up. A touch also reads as the
// primary mouse button and a mouse press as touch 0, so that a tap or a swipe works with either; the backend
// turns off the window system's own copies so that each is seen once. Escape is the device back key.
// Events reach the game only through InputSystem's Push functions, which the window backend and the test
// driver both call; each event takes effect at the start of the next tick, and a press and a release of the
// same button fall in different ticks so that neither is lost.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vc {

enum class Key : int {
  none = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Left,
  Right,
  Up,
  Down,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  F1,
  F2,
  F3,
  F4,
  PageUp,
  PageDown,
  count
};
// "A", "Left", "Escape", "Space", "Return", "1"...; Key::none for an unknown name.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::began;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static Vec2 mousePosition();
  // Button 0 is the primary button (and the first touch).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // The wheel's turn this tick, in notches; positive away from the user.
  static float mouseScrollDelta();
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();
  // The device back key went up this tick.
  static bool backPressed() { return GetKeyUp(Key::Escape); }
};

class InputSystem : public EngineSystem {
 public:
  enum class Source { touch, mouse };
  int order() const override { return -100; }

  void PushPointerDown(Source source, int id, Vec2 position);
  void PushPointerMove(Source source, int id, Vec2 position);
  void PushPointerUp(Source source, int id, Vec2 position);
  void PushMouseMove(Vec2 position);  // hover without a press
  // The secondary (1) and middle (2) mouse buttons: no touch, no pointer, only the button.
  void PushButton(int button, bool down);
  void PushWheel(float notches);
  void PushKeyDown(Key key);
  void PushKeyUp(Key key);
  // Lets go of every key, button and touch (the window lost focus).
  void ReleaseAll();
  bool idle() const { return queue_.empty(); }

  void BeforeUpdate() override;
  void EndOfTick() override;

  // What Input reads.
  std::vector<Touch> touches;
  Vec2 mouse{0, 0};
  bool button[3] = {}, buttonDown[3] = {}, buttonUp[3] = {};
  float wheel = 0;
  bool key[static_cast<int>(Key::count)] = {};
  bool keyDown[static_cast<int>(Key::count)] = {};
  bool keyUp[static_cast<int>(Key::count)] = {};
  // While set, Input reads every key as up: an overlay that holds the input reads these arrays itself.
  bool keysHeld = false;

 private:
  enum class Kind { down, move, up, hover, keyDown, keyUp, buttonDown, buttonUp, wheel };
  struct Event {
    Kind kind;
    Source source;
    int id;
    Vec2 position;
    Key key;
  };
  bool Apply(const Event& e);
  void Push(Event e) { queue_.push_back(e); }
  std::deque<Event> queue_;
  int primaryFinger_ = -1;
};

}  // namespace vc
