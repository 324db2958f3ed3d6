/*
 * Turns a queue of pointer, key and wheel events into per-tick state that Input's static functions
 * read. The Push functions only queue; BeforeUpdate applies events in arrival order, and EndOfTick
 * clears what lasts for one tick. An event that would hide a change made in the same tick waits
 * for the next one, so quick presses are not lost. The first finger down also acts as mouse button
 * 0.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>

namespace vc {
namespace {

// Indexed by the Key value, so the order must follow the enum.
constexpr std::array<std::string_view, static_cast<int>(Key::count)> kNames = {
    "",    "A",         "B",         "C",          "D",    "E",     "F",  "G",    "H",      "I",       "J",
    "K",   "L",         "M",         "N",          "O",    "P",     "Q",  "R",    "S",      "T",       "U",
    "V",   "W",         "X",         "Y",          "Z",    "0",     "1",  "2",    "3",      "4",       "5",
    "6",   "7",         "8",         "9",          "Left", "Right", "Up", "Down", "Space",  "Return",  "Escape",
    "Tab", "Backspace", "LeftShift", "RightShift", "F1",   "F2",    "F3", "F4",   "PageUp", "PageDown"};

InputSystem& sys() { return Engine::current().Get<InputSystem>(); }

}  // namespace

// Ignores case for the names in the table and starts at 1, because 0 is Key::none. An unknown name
// gives Key::none.
Key KeyFromName(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i].size() == name.size() && std::equal(name.begin(), name.end(), kNames[i].begin(), [](char a, char b) {
          return std::tolower(a) == std::tolower(b);
        }))
      return static_cast<Key>(i);
  // An alias outside the table, so only these two spellings match; "BACK" does not.
  if (name == "Back" || name == "back") return Key::Escape;
  return Key::none;
}

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i > 0 && i < static_cast<int>(Key::count) ? kNames[i] : std::string_view();
}

int Input::touchCount() { return static_cast<int>(sys().touches.size()); }
// An index outside the list gives a default Touch, so a stale index is harmless.
Touch Input::GetTouch(int index) {
  auto& t = sys().touches;
  return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
Vec2 Input::mousePosition() { return sys().mouse; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && sys().buttonDown[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && sys().button[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && sys().buttonUp[b]; }
float Input::mouseScrollDelta() { return sys().wheel; }
// While keysHeld is set, the three key queries answer false although the key state is still being
// updated underneath.
bool Input::GetKeyDown(Key k) { return !sys().keysHeld && sys().keyDown[static_cast<int>(k)]; }
bool Input::GetKey(Key k) { return !sys().keysHeld && sys().key[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return !sys().keysHeld && sys().keyUp[static_cast<int>(k)]; }
bool Input::anyKeyDown() {
  auto& s = sys();
  // With keys held back, only the primary press still counts.
  if (s.keysHeld) return s.buttonDown[0];
  return std::any_of(std::begin(s.keyDown), std::end(s.keyDown), [](bool b) { return b; }) || s.buttonDown[0];
}

void InputSystem::PushPointerDown(Source s, int id, Vec2 p) { Push({Kind::down, s, id, p, Key::none}); }
void InputSystem::PushPointerMove(Source s, int id, Vec2 p) { Push({Kind::move, s, id, p, Key::none}); }
void InputSystem::PushPointerUp(Source s, int id, Vec2 p) { Push({Kind::up, s, id, p, Key::none}); }
void InputSystem::PushMouseMove(Vec2 p) { Push({Kind::hover, Source::mouse, 0, p, Key::none}); }
// Button 0 is not accepted here; it follows the primary pointer in Apply.
void InputSystem::PushButton(int b, bool down) {
  if (b == 1 || b == 2) Push({down ? Kind::buttonDown : Kind::buttonUp, Source::mouse, b, {}, Key::none});
}
void InputSystem::PushWheel(float notches) { Push({Kind::wheel, Source::mouse, 0, {0, notches}, Key::none}); }
void InputSystem::PushKeyDown(Key k) { Push({Kind::keyDown, Source::mouse, 0, {}, k}); }
void InputSystem::PushKeyUp(Key k) { Push({Kind::keyUp, Source::mouse, 0, {}, k}); }

// Empties the queue first, so presses not yet applied never show. Releases of held keys and of
// buttons 1 and 2 are queued, not applied at once, so readers see a normal up edge after the next
// BeforeUpdate.
void InputSystem::ReleaseAll() {
  queue_.clear();
  for (int k = 1; k < static_cast<int>(Key::count); ++k)
    if (key[k]) Push({Kind::keyUp, Source::mouse, 0, {}, static_cast<Key>(k)});
  for (auto& t : touches) Push({Kind::up, Source::touch, t.fingerId, t.position, Key::none});
  for (int b : {1, 2})
    if (button[b]) PushButton(b, false);
}

// Applies one event; false when it must wait for the next tick (its button already changed this tick).
bool InputSystem::Apply(const Event& e) {
  auto touchOf = [&](int id) -> Touch* {
    for (auto& t : touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  };
  // Mouse presses are touch 0; real fingers keep their ids above it.
  int finger = e.source == Source::mouse ? 0 : e.id + 1;
  switch (e.kind) {
    case Kind::down: {
      if (Touch* t = touchOf(finger)) {
        // An ended touch stays listed until EndOfTick, so the same finger pressing again has to
        // wait for that.
        if (t->phase == TouchPhase::ended) return false;
        return true;  // already down
      }
      // A finger becomes primary only when no other is. If the primary lifts while others stay
      // down, none of them takes over; the next new press does.
      bool primary = primaryFinger_ < 0;
      if (primary && (buttonUp[0] || buttonDown[0])) return false;
      touches.push_back({finger, e.position, {0, 0}, TouchPhase::began});
      if (primary) {
        primaryFinger_ = finger;
        mouse = e.position;
        button[0] = buttonDown[0] = true;
      }
      return true;
    }
    case Kind::move: {
      Touch* t = touchOf(finger);
      if (!t) return true;
      if (t->phase == TouchPhase::ended) return false;
      // Several moves in one tick add up: from x 10 to 13 to 18 gives a delta of 8.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that began in this tick keeps that phase, so its start is not hidden by a move.
      if (t->phase != TouchPhase::began) t->phase = TouchPhase::moved;
      if (finger == primaryFinger_) mouse = e.position;
      return true;
    }
    case Kind::up: {
      Touch* t = touchOf(finger);
      if (!t) return true;
      // A tap whose down and up are both queued before one tick is spread over two: the first
      // shows buttonDown[0], the second buttonUp[0].
      if (t->phase == TouchPhase::began && finger == primaryFinger_ && buttonDown[0]) return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::ended;
      if (finger == primaryFinger_) {
        mouse = e.position;
        button[0] = false;
        buttonUp[0] = true;
        primaryFinger_ = -1;
      }
      return true;
    }
    case Kind::hover:
      // During a press the pointer position belongs to the primary finger.
      if (primaryFinger_ < 0) mouse = e.position;
      return true;
    case Kind::keyDown: {
      int k = static_cast<int>(e.key);
      if (k <= 0 || k >= static_cast<int>(Key::count)) return true;
      // A key cannot be released and pressed again within one tick; the second press is seen in
      // the next.
      if (keyUp[k]) return false;
      // A repeated keyDown for a held key changes nothing, so auto-repeat makes no new down edge.
      if (!key[k]) key[k] = keyDown[k] = true;
      return true;
    }
    case Kind::keyUp: {
      int k = static_cast<int>(e.key);
      if (k <= 0 || k >= static_cast<int>(Key::count)) return true;
      if (keyDown[k]) return false;
      if (key[k]) {
        key[k] = false;
        keyUp[k] = true;
      }
      return true;
    }
    case Kind::buttonDown:
      if (buttonUp[e.id]) return false;
      if (!button[e.id]) button[e.id] = buttonDown[e.id] = true;
      return true;
    case Kind::buttonUp:
      if (buttonDown[e.id]) return false;
      if (button[e.id]) {
        button[e.id] = false;
        buttonUp[e.id] = true;
      }
      return true;
    // The notches travel in position.y and add up over the tick: 1, 1 and -0.5 give 1.5.
    case Kind::wheel: wheel += e.position.y; return true;
  }
  return true;
}

// Must run before the tick's code reads Input.
void InputSystem::BeforeUpdate() {
  while (!queue_.empty()) {
    // Stops at the first event that has to wait instead of passing over it, so later events, even
    // from other devices, keep their order.
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }
}

// Must run after each tick: the edge flags it clears are what make events wait, and with them left
// set the queue would stay blocked.
void InputSystem::EndOfTick() {
  std::fill(std::begin(buttonDown), std::end(buttonDown), false);
  std::fill(std::begin(buttonUp), std::end(buttonUp), false);
  std::fill(std::begin(keyDown), std::end(keyDown), false);
  std::fill(std::begin(keyUp), std::end(keyUp), false);
  wheel = 0;
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled; });
  // Surviving touches become stationary with no delta, until a move in a later tick says
  // otherwise.
  for (auto& t : touches) {
    t.phase = TouchPhase::stationary;
    t.deltaPosition = {0, 0};
  }
}

}  // namespace vc
