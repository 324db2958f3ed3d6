#pragma once
// The table-driven tween facility: each tween is one call with a table of named parameters, and its
// completion may be a method named as text.
//
//   TableTween::MoveTo(*keeper, {{"position", spot}, {"time", 0.5f}, {"easetype", "linear"},
//                                {"oncomplete", "EnableFielder10ToCollectBall"}, {"oncompletetarget", this}});
//
// Parameters (all optional unless said):
//   "time" seconds (1 by default) or "speed" (units or degrees per second, from the distance at the start);
//   "delay" seconds; "easetype" a curve name (ease.h); "looptype" "none", "loop" or "pingPong" (endless);
//   "ignoretimescale" true for real time;
//   "oncomplete" a method name, called on "oncompletetarget" (a component, or every component of an object)
//   or else on the tweened object's components; or a callable;
//   MoveTo: "position" (a point or an object whose position is read now), "x", "y", "z", "islocal";
//   MoveBy: "amount" or "x", "y", "z", "islocal" (in the parent's axes);
//   RotateTo: "rotation" (Euler degrees), "x", "y", "z", "islocal"; each axis turns the short way round;
//   RotateBy: "amount" or "x", "y", "z": degrees about the object's own axes;
//   ScaleTo: "scale" (a vector or one number), "x", "y", "z";
//   ValueTo: "from" and "to" (both numbers or both vectors) and "onupdate" (a callable taking that type).
// Move, rotate and scale tweens ease out (exponential) unless "easetype" says otherwise; value tweens are
// linear. A new move, rotate or scale tween on an object replaces the one of its kind running on it.
// Stopping an object's tweens ends them without their completion. A table with a wrong type, a missing
// required entry or an unknown curve is logged and starts nothing (an empty handle); an unknown name is
// logged and ignored.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/tween_core.h"

namespace vc {

// One entry's value: a number, a vector, a text, a flag, an object or a callable.
class TweenValue {
 public:
  using Callback = std::function<void()>;
  using FloatCallback = std::function<void(float)>;
  using VectorCallback = std::function<void(Vec3)>;
  using Variant = std::variant<float, Vec3, std::string, bool, Object*, Callback, FloatCallback, VectorCallback>;

  TweenValue(float v) : value_(v) {}
  TweenValue(double v) : value_(static_cast<float>(v)) {}
  TweenValue(int v) : value_(static_cast<float>(v)) {}
  TweenValue(Vec3 v) : value_(v) {}
  TweenValue(const char* text) : value_(std::string(text)) {}
  TweenValue(std::string text) : value_(std::move(text)) {}
  TweenValue(bool flag) : value_(flag) {}
  template <std::derived_from<Object> T>
  TweenValue(T* object) : value_(static_cast<Object*>(object)) {}
  template <class F>
  requires(std::invocable<F> || std::invocable<F, float> || std::invocable<F, Vec3>) TweenValue(F fn) {
    if constexpr (std::invocable<F>) {
      value_ = Callback(std::move(fn));
    } else if constexpr (std::invocable<F, float>) {
      value_ = FloatCallback(std::move(fn));
    } else {
      value_ = VectorCallback(std::move(fn));
    }
  }

  template <class T>
  const T* get() const {
    return std::get_if<T>(&value_);
  }

 private:
  Variant value_;
};

struct TweenArg {
  std::string key;
  TweenValue value;
};

class TweenArgs {
 public:
  TweenArgs(std::initializer_list<TweenArg> entries) : entries_(entries) {}
  // The entry of that name; null when absent.
  const TweenValue* Find(std::string_view key) const;
  const std::vector<TweenArg>& entries() const { return entries_; }

 private:
  std::vector<TweenArg> entries_;
};

class TableTween {
 public:
  static TweenHandle MoveTo(GameObject& target, const TweenArgs& args);
  static TweenHandle MoveBy(GameObject& target, const TweenArgs& args);
  static TweenHandle RotateTo(GameObject& target, const TweenArgs& args);
  static TweenHandle RotateBy(GameObject& target, const TweenArgs& args);
  static TweenHandle ScaleTo(GameObject& target, const TweenArgs& args);
  static TweenHandle ValueTo(GameObject& target, const TweenArgs& args);

  // Ends the object's table tweens (of one kind only, when given) without completion; the count ended.
  static int Stop(GameObject& target);
  static int Stop(GameObject& target, TweenKind kind);
  // Ends every table tween.
  static int StopAll();
};

}  // namespace vc
