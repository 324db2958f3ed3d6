/*
 * Supplies the signal processing the clips are built from: noise, filters, struck and noisy hits,
 * a reverb, a limiter, and ways to end or loop a sound. Samples are floats at kRate, changed in
 * place. Strike and Burst render into a buffer of their own and add it through MixInto, which
 * lengthens the target when needed. Filters and delay lines carry state from sample to sample, so
 * they must be fed in order.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vc::bake {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Turns a frequency into radians per sample, capped at 0.45 of the rate so that a filter stays
// below half the rate.
double Omega(double hz) { return 2 * kPi * std::min(hz, kRate * 0.45) / kRate; }

// 60 dB over `decay` seconds, per sample.
double DecayPerSample(double decay) { return std::pow(0.001, 1.0 / (std::max(decay, 1e-4) * kRate)); }

// An echo that feeds back on itself. The value read was written one full delay earlier, and the
// smoothing in the feedback makes high notes die sooner than low ones. The delay must be at least
// 1, as the position wraps by the line's length.
class Comb {
 public:
  Comb(size_t delay, double feedback) : line_(delay), feedback_(feedback) {}
  float Run(float x) {
    float y = line_[at_];
    damp_ = 0.7f * y + 0.3f * damp_;
    line_[at_] = x + static_cast<float>(feedback_) * damp_;
    at_ = (at_ + 1) % line_.size();
    return y;
  }

 private:
  std::vector<float> line_;
  double feedback_;
  float damp_ = 0;
  size_t at_ = 0;
};

// Thickens the echoes: an input of 1 comes out as -0.5 at once, then 1, 0.5, 0.25 and so on, one
// delay apart.
class AllPass {
 public:
  explicit AllPass(size_t delay) : line_(delay) {}
  float Run(float x) {
    float held = line_[at_], y = held - 0.5f * x;
    line_[at_] = x + 0.5f * held;
    at_ = (at_ + 1) % line_.size();
    return y;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

}  // namespace

// A xorshift generator with a final multiply; the state must not be zero, or it would stay zero.
// The top 24 bits divided by 2^23 give 0 to just under 2, hence a result from -1 to just under 1.
float Noise::White() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<float>((v >> 40) / double(1 << 23) - 1.0);
}

float Noise::Uniform(float lo, float hi) { return lo + (White() + 1) * 0.5f * (hi - lo); }

Biquad Biquad::LowPass(double hz, double q) {
  double w = Omega(hz), a = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::HighPass(double hz, double q) {
  double w = Omega(hz), a = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

// The centre frequency passes at gain 1 whatever the q, which sets just the width.
Biquad Biquad::BandPass(double hz, double q) {
  double w = Omega(hz), a = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Dividing by 40 gives the root of the gain, since g acts once above and once below the line: +6
// dB makes g about 1.41 and the gain at the centre about 2.
Biquad Biquad::Peak(double hz, double q, double gainDb) {
  double w = Omega(hz), a = std::sin(w) / (2 * q), c = std::cos(w), g = std::pow(10.0, gainDb / 40);
  return Biquad(1 + a * g, -2 * c, 1 - a * g, 1 + a / g, -2 * c, 1 - a / g);
}

float Biquad::Run(float x) {
  double y = b0_ * x + z1_;
  // Needs the old z2_, so it must come before the line that replaces it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

// Takes the new coefficients but keeps the running state, so a filter can be swept mid-sound
// without a click.
void Biquad::Retune(const Biquad& other) {
  double z1 = z1_, z2 = z2_;
  *this = other;
  z1_ = z1;
  z2_ = z2;
}

void Biquad::Filter(std::vector<float>& samples) {
  for (float& x : samples) x = Run(x);
}

void Strike(std::vector<float>& out, double at, const std::vector<Mode>& modes, float gain, Noise& noise) {
  for (const Mode& m : modes) {
    // Small random shifts in pitch and phase keep repeated strikes from sounding identical.
    double hz = m.hz * noise.Uniform(0.97f, 1.03f), phase = noise.Uniform(0, 0.5f);
    double fall = DecayPerSample(m.decay), amp = m.gain * gain;
    std::vector<float> tone(Frames(m.decay));
    for (size_t i = 0; i < tone.size(); ++i, amp *= fall)
      tone[i] = static_cast<float>(amp * std::sin(2 * kPi * (hz * i / kRate + phase)));
    MixInto(out, tone, Frames(at));
  }
}

void Burst(std::vector<float>& out, double at, double hz, double q, double decay, float gain, Noise& noise) {
  Biquad band = Biquad::BandPass(hz, q);
  double fall = DecayPerSample(decay), amp = gain;
  std::vector<float> burst(Frames(decay));
  for (size_t i = 0; i < burst.size(); ++i, amp *= fall) burst[i] = band.Run(static_cast<float>(amp * noise.White()));
  MixInto(out, burst, Frames(at));
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void Room(std::vector<float>& samples, double size, double decaySeconds, float wet) {
  const double combMs[] = {29.7, 37.1, 41.1, 43.7};
  std::vector<Comb> combs;
  for (double ms : combMs) {
    double delay = ms * size / 1000;
    // The feedback is chosen so that echoes fall 60 dB in `decaySeconds` whatever the delay: 0.03
    // s against 0.9 s gives about 0.79, and 30 passes bring that to 0.001.
    combs.emplace_back(std::max<size_t>(1, Frames(delay)), std::pow(0.001, delay / decaySeconds));
  }
  AllPass a1(Frames(0.005 * size) + 1), a2(Frames(0.0017 * size) + 1);
  // Extra silence at the end gives the reverb somewhere to ring out.
  samples.resize(samples.size() + Frames(decaySeconds));
  for (float& x : samples) {
    float sum = 0;
    for (Comb& c : combs) sum += c.Run(x);
    x = (1 - wet) * x + wet * a2.Run(a1.Run(sum * 0.25f));
  }
}

void Limit(std::vector<float>& samples, float ceiling, double release) {
  size_t ahead = Frames(0.005), n = samples.size();
  // The gain that would bring one sample to the ceiling: 0.8 against 0.4 needs 0.5, and quieter
  // samples need 1.
  auto need = [&](size_t i) { return std::min(1.0f, ceiling / std::max(std::fabs(samples[i]), 1e-9f)); };
  std::vector<float> lowest(n);
  std::deque<size_t> window;  // indices of rising need: the front is the lowest within the look-ahead
  // Walks backwards so that lowest[i] covers sample i and the 5 ms after it. It must finish before
  // the samples are scaled, as need() reads them.
  for (size_t i = n; i-- > 0;) {
    while (!window.empty() && need(window.back()) >= need(i)) window.pop_back();
    window.push_back(i);
    if (window.front() >= i + ahead) window.pop_front();
    lowest[i] = need(window.front());
  }
  float recover = static_cast<float>(1 - std::exp(-1.0 / (release * kRate)));
  // Closes about 99% of the gap within the look-ahead, so the gain is nearly down when the peak
  // arrives; the ceiling is approached smoothly, not cut hard.
  float attack = static_cast<float>(1 - std::exp(-5.0 / ahead)), gain = 1;
  for (size_t i = 0; i < n; ++i) {
    gain += (lowest[i] < gain ? attack : recover) * (lowest[i] - gain);
    samples[i] *= gain;
  }
}

void FadeEnds(std::vector<float>& samples, double inSeconds, double outSeconds) {
  // Fades are capped at the clip's length, and a length of zero skips the loop and its division.
  size_t in = std::min(Frames(inSeconds), samples.size()), out = std::min(Frames(outSeconds), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
}

void CrossfadeLoop(Sound& sound, double seconds) {
  // Capping the fade at half keeps the head and the tail from overlapping. The tail is blended
  // into the head and cut off, so the last sample kept runs on into what used to follow it; 10 s
  // with a 2 s fade leaves 8 s.
  size_t fade = std::min(Frames(seconds), sound.samples.size() / 2), keep = sound.samples.size() - fade;
  std::vector<float>& s = sound.samples;
  for (size_t i = 0; i < fade; ++i) {
    double t = (i + 0.5) / fade;
    s[i] = static_cast<float>(s[i] * std::sin(t * kPi / 2) + s[keep + i] * std::cos(t * kPi / 2));
  }
  s.resize(keep);
}

void WrapTail(Sound& sound, size_t frames) {
  std::vector<float>& s = sound.samples;
  // With `frames` at 8, sample 9 is added to sample 1, and so is sample 17, so a tail longer than
  // the loop wraps more than once.
  for (size_t i = frames; i < s.size(); ++i) s[(i - frames) % frames] += s[i];
  s.resize(std::min(frames, s.size()));
}

}  // namespace vc::bake
