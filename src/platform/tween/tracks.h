#pragma once
// The tracks that the two tween facilities share: what a tween reads at its start and writes at each step.

#include <functional>

#include "platform/core/math.h"
#include "platform/tween/tween_core.h"

namespace vc {

// Interpolation that gives exactly `a` at 0 and exactly `b` at 1, and goes on beyond both.
inline float Mix(float a, float b, float p) { return a * (1 - p) + b * p; }
inline Vec3 Mix(Vec3 a, Vec3 b, float p) { return a * (1 - p) + b * p; }

// Which axes of a vector a tween moves.
using AxisMask = glm::bvec3;
inline constexpr AxisMask kAllAxes{true, true, true};

// A vector read and written through accessors (a position, a local position, a scale). Only the axes of the
// mask move; with `relative` the end is the start plus `to`. With a `speed` (units per second) the
// duration follows from the distance.
class VectorTrack : public TweenTrack {
 public:
  VectorTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, AxisMask mask = kAllAxes,
              bool relative = false, float speed = 0);
  void Begin(TweenState& tween) override;
  void Apply(float progress) override;
  bool ChangeEnd(Vec3 end, bool fromCurrent) override;

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 from_{0}, to_, target_;
  AxisMask mask_;
  bool relative_;
  float speed_;
};

// A float read and written through accessors (an alpha, a fill amount).
class FloatTrack : public TweenTrack {
 public:
  FloatTrack(std::function<float()> get, std::function<void(float)> set, float to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Begin(TweenState&) override { from_ = get_(); }
  void Apply(float progress) override { set_(Mix(from_, to_, progress)); }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  float from_ = 0, to_;
};

// A value from `from` to `to` handed to a callback at every step.
template <class T>
class ValueTrack : public TweenTrack {
 public:
  ValueTrack(T from, T to, std::function<void(T)> onUpdate, float speed = 0)
      : from_(from), to_(to), onUpdate_(std::move(onUpdate)), speed_(speed) {}
  void Begin(TweenState& tween) override;
  void Apply(float progress) override { onUpdate_(Mix(from_, to_, progress)); }

 private:
  T from_, to_;
  std::function<void(T)> onUpdate_;
  float speed_;
};

// How a rotation tween reaches its end.
enum class RotateMode : uint8_t {
  fast,           // to the given angles, each axis the short way round
  fastBeyond360,  // to the given angles as written, more than a full turn if they say so
  worldAxisAdd,   // by the given angles about the parent's (world) axes
  localAxisAdd,   // by the given angles about the object's own axes
};

// A rotation read and written as a quaternion. For fast and fastBeyond360 the Euler angles are interpolated
// (only the axes of the mask turn); for the "add" modes `angles` is an amount turned about fixed axes.
// With a `speed` (degrees per second, of the axis that turns most) the duration follows from the angle.
class RotationTrack : public TweenTrack {
 public:
  RotationTrack(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 angles, RotateMode mode,
                AxisMask mask = kAllAxes, float speed = 0);
  void Begin(TweenState& tween) override;
  void Apply(float progress) override;

 private:
  std::function<Quat()> get_;
  std::function<void(Quat)> set_;
  Vec3 angles_, fromEuler_{0}, delta_{0};
  Quat from_{1, 0, 0, 0};
  RotateMode mode_;
  AxisMask mask_;
  float speed_;
};

}  // namespace vc
