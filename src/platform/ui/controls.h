#pragma once
// Controls the pointer acts on: buttons, sliders and scroll views. The UI system (ui_system.h) feeds them
// the pointer; screen code listens to their events.

#include <string>
#include <vector>

#include "platform/ui/event.h"
#include "platform/ui/graphic.h"

namespace vc::ui {

class Label;

enum class SelectState { normal, hover, pressed, disabled };

// Colours that multiply a control's graphics in each state.
struct StateTints {
  Vec4 normal{1, 1, 1, 1};
  Vec4 hover{1, 1, 1, 1};
  Vec4 pressed{1, 1, 1, 1};
  Vec4 disabled{1, 1, 1, 1};
  Vec4 For(SelectState s) const;
};

// A control with states. Its `targets` take the tint of its state, eased over a tenth of a second of real time.
class Selectable : public Component {
 public:
  bool interactable = true;
  StateTints tints;
  std::vector<Ref<Graphic>> targets;

  // Its own flag and every canvas group above it allow it, and it is active.
  bool IsInteractable() const;
  SelectState state() const { return state_; }
  // Sets the state and eases the targets' tint toward it; `snap` jumps there.
  void ShowState(SelectState state, bool snap = false);

 private:
  SelectState state_ = SelectState::normal;
};

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  // Its labels' texts, in drawing order, joined by spaces.
  std::string text() const;
  // The first label under it; null when it has none.
  Label* label() const;
  // Runs the click as if pressed and released (when interactable).
  void Click();
};

// A value from minValue to maxValue set by pressing or dragging along the slider's width. `fill` is anchored
// from the left edge to the value, `handle` centred on it.
class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fill, handle;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds with wholeNumbers), moves fill and handle, and tells the listeners when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + Clamp01(t) * (maxValue - minValue)); }
  // The value under a screen point.
  void SetFromPointer(Vec2 screen);

 protected:
  void OnEnable() override { Refresh(); }

 private:
  float Constrain(float v) const;
  void Refresh();
  float value_ = 0;
};

// Moves `content` inside `viewport` (a child of the scroll view carrying a RectMask; content is its child).
// Dragging follows the pointer, past the ends with elastic give; released, the content coasts and springs back
// inside. Timing is real time, so scrolling works while the game is paused.
class ScrollView : public Component {
 public:
  Ref<RectTransform> viewport, content;
  bool horizontal = false, vertical = true;
  bool elastic = true;      // false clamps at the ends
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  // 0..1 per axis: x 0 shows the left end, y 0 the bottom end. An axis whose content fits reads 0.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);  // clamped to 0..1
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  void BeginDrag(Vec2 screen);
  void Drag(Vec2 screen);
  void EndDrag();

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 viewMin, viewMax, contentMin, contentMax;
  };
  Bounds Measure() const;
  Vec2 OutOfBounds(Vec2 contentPosition) const;  // the move that brings the content back inside
  Vec2 PointerInViewport(Vec2 screen) const;

  bool dragging_ = false;
  Vec2 dragStartPointer_{0}, dragStartContent_{0}, lastPosition_{0};
  Vec2 velocity_{0}, springVelocity_{0};
};

}  // namespace vc::ui
