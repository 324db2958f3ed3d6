/*
 * Begin must run before Apply: there vector and rotation tracks read their start and fix their end
 * or change in angles, and a set speed replaces the duration. Apply then only blends and writes.
 */
#include "platform/tween/tracks.h"

#include <cmath>

namespace vc {
namespace {

// An angle difference in (-180, 180].
float ShortDelta(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod leaves a value between -360 and 360, so one correction is enough: 350 becomes -10, and
  // -180 becomes 180.
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

// ---- VectorTrack ----

VectorTrack::VectorTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, AxisMask mask,
                         bool relative, float speed)
    : get_(std::move(get)),
      set_(std::move(set)),
      to_(to),
      target_(to),
      mask_(mask),
      relative_(relative),
      speed_(speed) {}

void VectorTrack::Begin(TweenState& tween) {
  from_ = get_();
  for (int i = 0; i < 3; ++i) to_[i] = !mask_[i] ? from_[i] : relative_ ? from_[i] + target_[i] : target_[i];
  if (speed_ > 0) tween.duration = glm::length(to_ - from_) / speed_;
}

void VectorTrack::Apply(float progress) {
  // Reading the value afresh lets the axes outside the mask keep what others wrote since the last
  // step.
  Vec3 v = get_();
  for (int i = 0; i < 3; ++i)
    if (mask_[i]) v[i] = Mix(from_[i], to_[i], progress);
  set_(v);
}

bool VectorTrack::ChangeEnd(Vec3 end, bool fromCurrent) {
  // Both are set, so that a Begin still to come does not bring back the old end.
  target_ = to_ = end;
  relative_ = false;
  if (fromCurrent) from_ = get_();
  return true;
}

// ---- ValueTrack ----

template <class T>
void ValueTrack<T>::Begin(TweenState& tween) {
  if (speed_ > 0) tween.duration = glm::length(T(to_ - from_)) / speed_;
}
template class ValueTrack<float>;
template class ValueTrack<Vec3>;

// ---- RotationTrack ----

RotationTrack::RotationTrack(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 angles, RotateMode mode,
                             AxisMask mask, float speed)
    : get_(std::move(get)), set_(std::move(set)), angles_(angles), mode_(mode), mask_(mask), speed_(speed) {}

void RotationTrack::Begin(TweenState& tween) {
  from_ = get_();
  fromEuler_ = QuatToEuler(from_);
  for (int i = 0; i < 3; ++i) {
    float d = 0;
    if (mode_ == RotateMode::worldAxisAdd || mode_ == RotateMode::localAxisAdd)
      d = angles_[i];
    else if (mask_[i])
      d = angles_[i] - fromEuler_[i];
    // From 350 to 10 the difference is -340: fast turns by 20, fastBeyond360 by -340.
    delta_[i] = mode_ == RotateMode::fast ? ShortDelta(d) : d;
  }
  if (speed_ > 0) {
    float widest = std::max({std::fabs(delta_.x), std::fabs(delta_.y), std::fabs(delta_.z)});
    tween.duration = widest / speed_;
  }
}

void RotationTrack::Apply(float progress) {
  switch (mode_) {
    // Multiplying on the left turns about the parent's axes, on the right about the object's own.
    case RotateMode::worldAxisAdd: return set_(EulerToQuat(delta_ * progress) * from_);
    case RotateMode::localAxisAdd: return set_(from_ * EulerToQuat(delta_ * progress));
    default: return set_(EulerToQuat(fromEuler_ + delta_ * progress));
  }
}

}  // namespace vc
