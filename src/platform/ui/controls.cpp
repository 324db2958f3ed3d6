/*
 * Runs the controls' state: tints, slider values and scroll positions. Slider input is constrained
 * first, then shown through anchors, and listeners hear only of a real change. A scroll view
 * measures content and viewport in one space; while a drag lasts, Drag places the content, and
 * after it LateUpdate coasts or springs from the velocity the drag left. Tints and scrolling run
 * on unscaled time.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace vc::ui {
namespace {

constexpr float kTintSeconds = 0.1f;

// A critically damped approach of `target`, ending on it without overshoot.
float SmoothDamp(float current, float target, float& speed, float seconds, float dt) {
  // The floor keeps omega finite when the spring time is set to 0.
  seconds = std::max(seconds, 1e-4f);
  float omega = 2 / seconds;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step has reached or crossed the target from the side it started on. Landing
  // exactly and clearing the speed stops it from swinging back.
  if ((target - current > 0) == (out > target)) {
    speed = 0;
    return target;
  }
  return out;
}

// How far content dragged `over` units past an end actually moves: less and less as it goes.
float ElasticGive(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it. In a 400 unit view, 100 past the end moves about 44,
  // and 800 past moves 200.
  float give = viewSize * (1 - 1 / (1 + 0.5f * std::abs(over) / viewSize));
  return over < 0 ? -give : give;
}

}  // namespace

Vec4 StateTints::For(SelectState s) const {
  switch (s) {
    case SelectState::normal: return normal;
    case SelectState::hover: return hover;
    case SelectState::pressed: return pressed;
    case SelectState::disabled: return disabled;
  }
  return normal;
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAbove(gameObject()).interactable;
}

void Selectable::ShowState(SelectState s, bool snap) {
  state_ = s;
  Vec4 goal = tints.For(s);
  // One call moves each channel by one frame's share, so the caller must repeat it for the tint to
  // arrive. A 0.02 s frame gives a step of 0.2; the snap step of 10 exceeds any gap between tints
  // in 0..1.
  float step = snap ? 10.0f : Time::unscaledDeltaTime() / kTintSeconds;
  for (auto& ref : targets)
    if (Graphic* g = ref.get())
      for (int i = 0; i < 4; ++i) g->stateTint[i] = MoveTowards(g->stateTint[i], goal[i], step);
}

Label* Button::label() const { return gameObject().GetComponentInChildren<Label>(); }

std::string Button::text() const {
  std::string out;
  for (Label* l : gameObject().GetComponentsInChildren<Label>()) {
    if (l->text.empty()) continue;
    if (!out.empty()) out += ' ';
    out += l->text;
  }
  return out;
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

float Slider::Constrain(float v) const {
  // The ends may be given in reverse, but std::clamp needs them in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  Refresh();
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compares the constrained value, so pushing a slider further past an end it already rests on
  // stays silent.
  if (value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A reversed range still works: from 10 to 0, the value 7.5
  // reads 0.25.
  return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetFromPointer(Vec2 screen) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  Vec2 local;
  if (!rt || !rt->ScreenToLocal(screen, local)) return;
  Rect r = rt->rect();
  if (r.width > 0) SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::Refresh() {
  float t = normalizedValue();
  if (RectTransform* f = fill.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = t;
  }
  if (RectTransform* h = handle.get()) h->anchorMin.x = h->anchorMax.x = t;
}

ScrollView::Bounds ScrollView::Measure() const {
  Bounds b{};
  if (!viewport || !content) return b;
  Rect view = viewport->rect();
  // Lays the content out against the viewport's rectangle under an identity matrix, so both sets
  // of bounds come out in the viewport's own space. Only the translation of the result is used.
  RectLayout placed = RectTransform::Place(*content, RectLayout{Mat4(1.0f), view});
  Vec2 at(placed.toCanvas[3]);
  b.viewMin = {view.x, view.y};
  b.viewMax = {view.x + view.width, view.y + view.height};
  b.contentMin = at + Vec2(placed.rect.x, placed.rect.y);
  b.contentMax = b.contentMin + Vec2(placed.rect.width, placed.rect.height);
  return b;
}

Vec2 ScrollView::OutOfBounds(Vec2 position) const {
  if (!content) return {0, 0};
  Bounds b = Measure();
  // Moves the measured bounds to the position asked about, so a candidate can be tested without
  // moving the content.
  Vec2 shift = position - content->anchoredPosition();
  Vec2 cmin = b.contentMin + shift, cmax = b.contentMax + shift;
  Vec2 out(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    if (cmax[axis] - cmin[axis] <= b.viewMax[axis] - b.viewMin[axis]) {
      // Content that fits rests at the left, or at the top.
      out[axis] = axis == 0 ? b.viewMin.x - cmin.x : b.viewMax.y - cmax.y;
    } else if (cmin[axis] > b.viewMin[axis]) {
      out[axis] = b.viewMin[axis] - cmin[axis];
    } else if (cmax[axis] < b.viewMax[axis]) {
      out[axis] = b.viewMax[axis] - cmax[axis];
    }
  }
  return out;
}

Vec2 ScrollView::normalizedPosition() const {
  Bounds b = Measure();
  Vec2 n(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    float room = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    // With content 1000 tall in a 400 view the room is 600; a content bottom 150 below the view's
    // bottom reads 0.25. Without room the axis stays 0, which also avoids the division.
    if (room > 0) n[axis] = (b.viewMin[axis] - b.contentMin[axis]) / room;
  }
  return n;
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
  if (!content) return;
  Bounds b = Measure();
  Vec2 pos = content->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float room = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    if (room <= 0 || !(axis == 0 ? horizontal : vertical)) continue;
    // The inverse of normalizedPosition: finds where the content's low edge must lie and moves by
    // the difference.
    pos[axis] += (b.viewMin[axis] - Clamp01(n[axis]) * room) - b.contentMin[axis];
  }
  content->SetAnchoredPosition(pos);
  // Leftover motion would carry the content away from the position just set.
  velocity_ = springVelocity_ = {0, 0};
}

Vec2 ScrollView::PointerInViewport(Vec2 screen) const {
  Vec2 local(0, 0);
  if (viewport) viewport->ScreenToLocal(screen, local);
  return local;
}

void ScrollView::BeginDrag(Vec2 screen) {
  if (!content || !viewport) return;
  dragging_ = true;
  // Measured in the viewport, which stays put while the content moves under the pointer.
  dragStartPointer_ = PointerInViewport(screen);
  dragStartContent_ = lastPosition_ = content->anchoredPosition();
  velocity_ = springVelocity_ = {0, 0};
}

void ScrollView::Drag(Vec2 screen) {
  if (!dragging_ || !content || !viewport) return;
  Vec2 delta = PointerInViewport(screen) - dragStartPointer_;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Counts from the drag's start, not from the last position, so elastic give is not applied on
  // top of itself.
  Vec2 pos = dragStartContent_ + delta;
  Vec2 back = OutOfBounds(pos);
  Rect view = viewport->rect();
  // First lands on the end, then lets the content back out by the reduced amount. `back` points
  // inward, hence the subtraction.
  pos += back;
  if (elastic) pos -= Vec2(ElasticGive(back.x, view.width), ElasticGive(back.y, view.height));
  content->SetAnchoredPosition(pos);
  float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
  // Blends in the newest speed by frame time, 16% at 0.016 s and wholly from 0.1 s on, so one
  // jerky frame does not decide the coast.
  velocity_ = glm::mix(velocity_, (pos - lastPosition_) / dt, std::min(1.0f, dt * 10));
  lastPosition_ = pos;
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::LateUpdate() {
  if (dragging_ || !content || !viewport) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 pos = content->anchoredPosition();
  Vec2 back = OutOfBounds(pos);
  for (int axis = 0; axis < 2; ++axis) {
    if (elastic && back[axis] != 0) {
      // The target is the end itself, found afresh from the current position; springVelocity_
      // carries the motion between frames.
      pos[axis] = SmoothDamp(pos[axis], pos[axis] + back[axis], springVelocity_[axis], elasticity, dt);
      velocity_[axis] = 0;
    } else if (inertia) {
      // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls to
      // 135 after one second.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      pos[axis] += velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0;
    }
  }
  // Checked after the coasting step, which may have run past an end.
  if (!elastic) pos += OutOfBounds(pos);
  if (pos != content->anchoredPosition()) content->SetAnchoredPosition(pos);
}

}  // namespace vc::ui
