/*
 * Synthesises crowd noise as the sum of many separate voices, and lays claps and whistles over a
 * buffer the caller supplies. Crowd runs each voice as a chain of syllables placed end to end, and
 * an Envelope in seconds from the clip's start shapes the loudness. The random choices are drawn
 * from the caller's Noise, so the order of calls affects the result.
 */
#include "crowd.h"

#include <algorithm>
#include <cmath>

namespace vc::bake {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Lasts for a whole voice: the phase carries over from syllable to syllable, and the onset delays
// the envelope by that many seconds.
struct VoiceState {
  double pitch, vibratoHz, onset, phase = 0;
  float level;
};

// One syllable of one voice, added at frame `at` for `length` frames.
void Syllable(std::vector<float>& out, size_t at, size_t length, VoiceState& v, const Voices& voices, double seconds,
              const Envelope& envelope, Noise& noise) {
  // The 0.999 keeps the index below the number of vowels.
  const auto& vowel = voices.vowels[static_cast<size_t>(noise.Uniform(0, 0.999f) * voices.vowels.size())];
  Biquad f1 = Biquad::BandPass(vowel.first * noise.Uniform(0.9f, 1.1f), 4);
  Biquad f2 = Biquad::BandPass(vowel.second * noise.Uniform(0.9f, 1.1f), 6);
  // About 15 in 100 syllables are silent, like a breath; the loop still runs, so the phase moves
  // on.
  float amp = noise.Uniform(0, 1) < 0.15f ? 0 : v.level * noise.Uniform(0.3f, 1);
  for (size_t i = 0; i < length && at + i < out.size(); ++i) {
    // The sine, squared below, is near zero at both ends, so neighbouring syllables meet without a
    // click.
    double t = double(at + i) / kRate, shape = std::sin(kPi * i / length);
    // The glide is linear over the clip: 200 Hz with a glide of 1.5 is 250 Hz halfway through.
    // Vibrato adds 1.5% either way.
    double hz = v.pitch * (1 + (voices.glide - 1) * t / seconds) * (1 + 0.015 * std::sin(2 * kPi * v.vibratoHz * t));
    // Summing the phase step by step keeps the wave continuous while the pitch moves.
    v.phase += hz / kRate;
    v.phase -= std::floor(v.phase);
    float source = (1 - voices.breath) * static_cast<float>(2 * v.phase - 1) + voices.breath * noise.White();
    float y = f1.Run(source) + 0.6f * f2.Run(source);
    out[at + i] += amp * static_cast<float>(shape * shape) * envelope(t - v.onset) * y;
  }
}

}  // namespace

std::vector<float> Crowd(const Voices& voices, double seconds, const Envelope& envelope, Noise& noise) {
  std::vector<float> out(Frames(seconds));
  for (int n = 0; n < voices.count; ++n) {
    VoiceState v{noise.Uniform(voices.lowHz, voices.highHz), noise.Uniform(4, 6), noise.Uniform(0, 0.15f), 0,
                 noise.Uniform(0.4f, 1)};
    size_t at = 0;
    // The first syllable may be much shorter than later ones, so the voices don't start in step.
    size_t length = Frames(noise.Uniform(0.1f, 1.4f) / voices.syllableHz);
    while (at < out.size()) {
      Syllable(out, at, length, v, voices, seconds, envelope, noise);
      at += length;
      length = Frames(noise.Uniform(0.6f, 1.4f) / voices.syllableHz);
    }
  }
  // Independent voices add in power, so dividing by the root keeps the level alike for any count:
  // 100 voices are scaled by 0.1.
  float scale = 1.0f / std::sqrt(static_cast<float>(voices.count));
  for (float& x : out) x *= scale;
  return out;
}

void Claps(std::vector<float>& out, double seconds, float perSecond, const Envelope& envelope, float gain,
           Noise& noise) {
  constexpr double kStep = 0.005;
  for (int step = 0; step * kStep < seconds; ++step) {
    const double t = step * kStep;
    // The chance of a clap in one 5 ms step: 40 a second at full envelope gives 0.2. A clap near
    // the end can lengthen the buffer.
    if (noise.Uniform(0, 1) < perSecond * kStep * envelope(t))
      Burst(out, t, noise.Uniform(900, 2200), 1.5, noise.Uniform(0.02f, 0.05f), gain * noise.Uniform(0.3f, 1), noise);
  }
}

void Whistles(std::vector<float>& out, double seconds, int count, float gain, Noise& noise) {
  for (int n = 0; n < count; ++n) {
    double start = noise.Uniform(0.1f, static_cast<float>(seconds / 2)), length = noise.Uniform(0.5f, 1.0f);
    double from = noise.Uniform(1900, 2300), to = from * noise.Uniform(1.15f, 1.35f), phase = 0;
    std::vector<float> tone(Frames(length));
    for (size_t i = 0; i < tone.size(); ++i) {
      // The pitch climbs during the first third and then holds.
      double u = double(i) / tone.size(), hz = from + (to - from) * std::min(1.0, u * 3);
      phase += hz * (1 + 0.01 * std::sin(2 * kPi * 6 * i / kRate)) / kRate;
      tone[i] = static_cast<float>(std::sin(kPi * u) * std::sin(2 * kPi * phase));
    }
    MixInto(out, tone, Frames(start), gain * noise.Uniform(0.5f, 1));
  }
}

Envelope Swell(double attack, double hold, double end) {
  return [=](double t) -> float {
    if (t <= 0 || t >= end) return 0;
    if (t < attack) return static_cast<float>(std::sin(kPi / 2 * t / attack));
    if (t < hold) return 1;
    double u = (t - hold) / (end - hold);
    return static_cast<float>((1 - u) * (1 - u));
  };
}

}  // namespace vc::bake
