#pragma once
// The fluent tween facility: one call starts a tween, the returned handle sets it up.
//
//   Tweens::Scale(label.transform(), Vec3(1), 0.8f).SetEase(Ease::outBack).SetUpdate(true);
//   Tweens::NewSequence(*this).Append(Tweens::MoveLocalX(page, 0, 0.75f)).AppendCallback([this] { Done(); });
//
// A tween starts on the tick it is made and reads its start value when its delay has run out; it dies with
// its target (the transform's object, or the object given). Transform tweens ease out (quadratic) unless an
// ease is set; value tweens are linear. See tween_core.h for timing and completion.

#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/tween/tracks.h"
#include "platform/tween/tween_core.h"

namespace vc {

// A timeline of tweens and callbacks, itself a tween: it has a delay, loops, an ease of its own time, real
// or game time, and a completion. Each tween placed in it leaves the core and follows the sequence's time
// (its own delay shifts it; endless loops count once); its handle then no longer reaches it. A tween whose
// target is gone is skipped. On a restarting loop every tween goes back to its start and the callbacks
// fire again.
class Sequence : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  // At the end of the timeline.
  Sequence& Append(TweenHandle tween);
  // At the start of the tween placed last.
  Sequence& Join(TweenHandle tween);
  // At `at` seconds from the sequence's start.
  Sequence& Insert(float at, TweenHandle tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  Sequence& SetDelay(float seconds);
  Sequence& SetLoops(int count, LoopType type = LoopType::restart);
  Sequence& SetUpdate(bool unscaled);
  Sequence& OnComplete(std::function<void()> fn);
  // Seconds of one pass.
  float duration() const;
};

class Tweens {
 public:
  static TweenHandle Move(Transform& t, Vec3 to, float seconds);
  static TweenHandle MoveLocal(Transform& t, Vec3 to, float seconds);
  static TweenHandle MoveLocalX(Transform& t, float x, float seconds);
  // Euler angles in degrees; see RotateMode.
  static TweenHandle Rotate(Transform& t, Vec3 to, float seconds, RotateMode mode = RotateMode::fast);
  static TweenHandle RotateLocal(Transform& t, Vec3 to, float seconds, RotateMode mode = RotateMode::fast);
  static TweenHandle Scale(Transform& t, Vec3 to, float seconds);
  static TweenHandle Scale(Transform& t, float to, float seconds) { return Scale(t, Vec3(to), seconds); }
  // A float from `from` to `to`, handed to `onUpdate`; it lives as long as `owner`.
  static TweenHandle Value(Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate);
  // Any float property of `target` (a canvas group's alpha, an image's fill) from its value at the start.
  static TweenHandle Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                           float seconds);
  // An empty sequence that lives as long as `owner`.
  static Sequence NewSequence(Object& owner);

  // Ends the fluent tweens of the target (sequences of that owner included); the count ended.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const Transform& t, bool complete = false) { return Kill(t.gameObject(), complete); }
  static bool IsTweening(const Object& target);
  static bool IsTweening(const Transform& t) { return IsTweening(t.gameObject()); }
};

}  // namespace vc
