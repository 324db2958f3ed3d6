#pragma once
// The few signal blocks the effects are made of: seeded noise, second-order filters, damped modes, a small
// room and the two ways of making a clip loop.

#include <cstdint>
#include <vector>

#include "wave.h"

namespace vc::bake {

class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float White();                      // uniform in [-1, 1]
  float Uniform(float lo, float hi);  // uniform in [lo, hi]

 private:
  uint64_t state_;
};

// A biquad after the audio-EQ cookbook; frequencies in Hz at the bake rate.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre
  static Biquad Peak(double hz, double q, double gainDb);
  float Run(float x);
  // Takes the other filter's response and keeps this one's state, so that a sweep does not click.
  void Retune(const Biquad& other);
  void Filter(std::vector<float>& samples);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// A struck resonance: a sine at `hz` that dies by 60 dB in `decay` seconds.
struct Mode {
  double hz, decay, gain;
};
// Adds the modes struck at `at` seconds, each phase and pitch varied a little by `noise`.
void Strike(std::vector<float>& out, double at, const std::vector<Mode>& modes, float gain, Noise& noise);
// Adds a burst of white noise through a band-pass, with a 60 dB decay of `decay` seconds.
void Burst(std::vector<float>& out, double at, double hz, double q, double decay, float gain, Noise& noise);

// Adds `src` scaled by `gain` at frame `at`, growing `dst` when needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain = 1);
// A small room after Schroeder: `size` scales the delays (1 about a 10 m hall), `wet` is the reverb's share.
void Room(std::vector<float>& samples, double size, double decaySeconds, float wet);
// Holds every sample within `ceiling` (0 to 1) by a gain that falls ahead of each peak over 5 ms and
// recovers over `release` seconds.
void Limit(std::vector<float>& samples, float ceiling, double release);
// Raised-cosine fades at both ends so that a one-shot starts and ends at rest.
void FadeEnds(std::vector<float>& samples, double inSeconds, double outSeconds);

// Makes the clip loop: its last `seconds` are cross-faded (equal power) into its start and cut off.
void CrossfadeLoop(Sound& sound, double seconds);
// Makes the clip loop at `frames`: whatever lies beyond (a release, a reverb tail) is added onto its start.
void WrapTail(Sound& sound, size_t frames);

}  // namespace vc::bake
