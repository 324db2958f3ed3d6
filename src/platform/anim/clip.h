#pragma once
// Animation clips: keyed poses of the transforms below an animated object, with events at marked times.
//
// Clips run at 25 frames a second; times are in seconds (frame / 25). A channel names the transform it
// moves by its path below the animated object ("pelvis", "pelvis/spine/chest"); the empty path is the
// object itself, for camera and prop clips only: a figure's clips move its bones and never its object.
// A channel may key position, rotation and scale, each on its own times; a property with no keys is left
// alone. Between keys positions and scales are interpolated linearly and rotations by slerp; before the
// first key and after the last the nearest key holds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace vc {

inline constexpr float kClipFramesPerSecond = 25;
// Playing times add up float ticks: a mark or an end within this many seconds counts as reached.
inline constexpr double kClipTimeSlack = 1e-5;

enum class WrapMode : uint8_t {
  once,          // stops at its end
  loop,          // starts over
  pingPong,      // plays forwards and backwards in turn
  clampForever,  // holds its last pose and keeps playing
};

template <class T>
struct Keyframe {
  float time;
  T value;
};

struct ClipChannel {
  std::string path;
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<Quat>> rotation;
  std::vector<Keyframe<Vec3>> scale;

  // Keys are kept in time order; a key at a time already keyed replaces it.
  void AddPosition(float time, Vec3 p);
  void AddRotation(float time, Quat q);
  void AddScale(float time, Vec3 s);
};

// A method called by name on the animated object's components when the playing time crosses `time`.
struct ClipEvent {
  float time;
  std::string method;
};

Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time);
Quat Sample(const std::vector<Keyframe<Quat>>& keys, float time);

class Clip {
 public:
  // A length of 0 or less is taken as one frame.
  Clip(std::string name, float length, WrapMode wrap = WrapMode::once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrap() const { return wrap_; }
  const std::vector<ClipChannel>& channels() const { return channels_; }
  const std::vector<ClipEvent>& events() const { return events_; }

  // The channel of that path, added when there is none.
  ClipChannel& Channel(std::string_view path);
  // Events at the same time fire in the order they were added.
  void AddEvent(float time, std::string method);

  // The time within the clip for a playing time: wrapped for loop and ping-pong, clamped otherwise.
  float LocalTime(double playing) const;
  // An event's mark met by the playing time: where, and which event (an index into events()).
  struct Crossing {
    double at;
    size_t event;
  };
  // The events whose marks the playing time passes going from `from` to `to` (either way, loops unrolled),
  // in the order they are met; `from` itself counts only with `includeFrom`. Fills `out`, whose storage the
  // caller keeps from tick to tick.
  void EventsCrossed(double from, double to, bool includeFrom, std::vector<Crossing>& out) const;

 private:
  // Calls `f` with each playing time between lo and hi (and a little around) at which an event's time is met.
  template <class F>
  void ForEachMark(double event, double lo, double hi, F&& f) const;

  std::string name_;
  float length_;
  WrapMode wrap_;
  std::vector<ClipChannel> channels_;
  std::vector<ClipEvent> events_;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace vc
