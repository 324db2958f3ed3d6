/*
 * Stores keyed poses and timed events, and works out which pose a playing time shows and which
 * events a step passes. The Add functions keep keys and events in time order, and the binary
 * search behind sampling relies on it. A playing time may run past the length: LocalTime folds it
 * into the clip, while EventsCrossed works on the unfolded time, asking Marks where an event
 * recurs and keeping the marks inside the step.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {

template <class T>
void Insert(std::vector<Keyframe<T>>& keys, float time, T value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const Keyframe<T>& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == time) {
    it->value = value;
  } else {
    keys.insert(it, {time, value});
  }
}

// The keys on either side of `time` and the fraction between them.
template <class T>
const Keyframe<T>* Bracket(const std::vector<Keyframe<T>>& keys, float time, float& fraction) {
  // Finds the first key strictly after `time`, so a time exactly on a key takes that key with
  // fraction 0. There must be at least one key.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
  if (next == keys.begin() || next == keys.end()) {
    fraction = 0;
    return next == keys.begin() ? &keys.front() : &keys.back();
  }
  const Keyframe<T>* prev = &*(next - 1);
  // Here prev->time <= time < next->time, so the divisor is above zero; keys at 0 and 0.4 with
  // time 0.1 give 0.25.
  fraction = (time - prev->time) / (next->time - prev->time);
  return prev;
}

}  // namespace

void ClipChannel::AddPosition(float time, Vec3 p) { Insert(position, time, p); }
// Normalised because slerp expects unit quaternions.
void ClipChannel::AddRotation(float time, Quat q) { Insert(rotation, time, glm::normalize(q)); }
void ClipChannel::AddScale(float time, Vec3 s) { Insert(scale, time, s); }

Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time) {
  float f;
  const Keyframe<Vec3>* k = Bracket(keys, time, f);
  // The test for 0 also covers the last key, where k + 1 would lie past the end.
  return f == 0 ? k->value : glm::mix(k->value, (k + 1)->value, f);
}

Quat Sample(const std::vector<Keyframe<Quat>>& keys, float time) {
  float f;
  const Keyframe<Quat>* k = Bracket(keys, time, f);
  return f == 0 ? k->value : glm::slerp(k->value, (k + 1)->value, f);
}

// A length above zero keeps LocalTime and Marks from dividing by zero.
Clip::Clip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length > 0 ? length : 1 / kClipFramesPerSecond), wrap_(wrap) {}

// The reference points into channels_, so adding another channel may invalidate it.
ClipChannel& Clip::Channel(std::string_view path) {
  for (ClipChannel& c : channels_)
    if (c.path == path) return c;
  channels_.push_back({std::string(path), {}, {}, {}});
  return channels_.back();
}

void Clip::AddEvent(float time, std::string method) {
  auto it =
      std::upper_bound(events_.begin(), events_.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(it, {time, std::move(method)});
}

float Clip::LocalTime(double playing) const {
  double len = length_;
  switch (wrap_) {
    case WrapMode::loop: {
      // fmod keeps the sign of its input: with length 2, a playing time of -0.5 gives -0.5, moved
      // up to 1.5.
      double t = std::fmod(playing, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::pingPong: {
      double t = std::fmod(playing, 2 * len);
      if (t < 0) t += 2 * len;
      return static_cast<float>(t <= len ? t : 2 * len - t);
    }
    default: return static_cast<float>(std::clamp(playing, 0.0, len));
  }
}

void Clip::Marks(double event, double lo, double hi, std::vector<double>& out) const {
  if (wrap_ == WrapMode::once || wrap_ == WrapMode::clampForever) return out.push_back(event);
  // Once a period from the first mark on; a ping-pong clip also meets it on the way back.
  double period = wrap_ == WrapMode::loop ? length_ : 2.0 * length_;
  // With length 2, an event at 0.5 is met at 0.5, 3.5, 4.5 and 7.5. At either end both directions
  // share one mark, so a second pass would list it twice.
  bool back = wrap_ == WrapMode::pingPong && event > 0 && event < length_;
  for (double first : {event, 2.0 * length_ - event}) {
    // May start one mark before `lo`; EventsCrossed filters out what lies outside the step.
    double k = std::max(0.0, std::floor((lo - kClipTimeSlack - first) / period));
    for (int n = 0; n < 64 && first + k * period <= hi + kClipTimeSlack; ++n, ++k) out.push_back(first + k * period);
    if (!back) break;
  }
}

std::vector<size_t> Clip::EventsCrossed(double from, double to, bool includeFrom) const {
  bool forward = to >= from;
  // Shifted by the slack in the direction of play, so that a mark met within it is met once.
  double shift = forward ? kClipTimeSlack : -kClipTimeSlack;
  auto inside = [&](double at) {
    // A mark this close to `from` was already counted by the step that ended there, unless playing
    // has just started.
    if (std::fabs(at - from) <= kClipTimeSlack) return includeFrom;
    return forward ? (at > from + shift && at <= to + shift) : (at < from + shift && at >= to + shift);
  };
  std::vector<std::pair<double, size_t>> hits;
  std::vector<double> marks;
  for (size_t i = 0; i < events_.size(); ++i) {
    marks.clear();
    Marks(events_[i].time, std::min(from, to), std::max(from, to), marks);
    for (double at : marks)
      if (inside(at)) hits.push_back({at, i});
  }
  // Stable, so events sharing a mark keep their order in events_, also when playing backwards.
  std::stable_sort(hits.begin(), hits.end(),
                   [forward](auto& a, auto& b) { return forward ? a.first < b.first : a.first > b.first; });
  std::vector<size_t> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

}  // namespace vc
