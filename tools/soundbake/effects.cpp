/*
 * Synthesises game sounds by adding noise bursts, struck modes and crowd voices into a mono
 * buffer. Each public function makes one Noise from its seed and passes it to every step that
 * needs chance, so adding, removing or moving such a step changes the samples of those after it.
 * Room and band filters follow the sources they treat; length cuts come after them, and a fade or
 * the loop blend comes last because it has to shape the final ends.
 */
#include "effects.h"

#include <cmath>

#include "crowd.h"

namespace vc::bake {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Bright vowels of a crowd on its feet, and the rounded ones of a groan.
const std::vector<std::pair<float, float>> kOpen = {{750, 1150}, {650, 1700}, {700, 1250}, {550, 1850}};
const std::vector<std::pair<float, float>> kMurmur = {{500, 1500}, {400, 2000}, {600, 1100}, {350, 900}, {450, 1700}};
const std::vector<std::pair<float, float>> kOh = {{450, 850}, {520, 900}, {400, 780}};

Envelope Steady() {
  return [](double t) -> float { return t < 0 ? 0 : 1; };
}

// Low, even noise under the voices: the far side of the ground.
void Air(std::vector<float>& out, float gain, double cutoff, Noise& noise) {
  // One filter runs through the whole buffer, since its state has to carry from each sample to the
  // next.
  Biquad low = Biquad::LowPass(cutoff);
  for (float& x : out) x += gain * low.Run(noise.White());
}

void Band(std::vector<float>& s, double low, double high) {
  Biquad::HighPass(low).Filter(s);
  Biquad::LowPass(high).Filter(s);
}

}  // namespace

Sound BatOnBall(uint64_t seed) {
  Noise noise(seed);
  Sound s = Silence(0.45);
  Burst(s.samples, 0, 4500, 0.8, 0.006, 1.2f, noise);
  Strike(
      s.samples, 0,
      {{1150, 0.09, 1}, {1780, 0.07, 0.7}, {2630, 0.05, 0.5}, {3900, 0.03, 0.35}, {620, 0.12, 0.45}, {190, 0.06, 0.5}},
      0.6f, noise);
  Room(s.samples, 1.2, 0.35, 0.1f);
  FadeEnds(s.samples, 0, 0.05);
  return s;
}

Sound StumpsRattle(uint64_t seed) {
  Noise noise(seed);
  Sound s = Silence(1.3);
  Burst(s.samples, 0, 3000, 0.8, 0.008, 1, noise);
  Strike(s.samples, 0, {{720, 0.12, 1}, {1390, 0.09, 0.7}, {2150, 0.06, 0.45}, {310, 0.1, 0.4}}, 0.7f, noise);
  // The 14th knock has a gain of 0.55 × 0.82^13, about 0.04, and falls between 0.42 and 0.81 s,
  // well inside the 1.3 s clip.
  double t = 0.03, gain = 0.55;
  for (int knock = 0; knock < 14; ++knock, gain *= 0.82) {  // the stumps rocking in the ground
    Strike(s.samples, t, {{680, 0.05, 1}, {1320, 0.04, 0.6}}, static_cast<float>(gain), noise);
    t += noise.Uniform(0.03f, 0.06f);
  }
  for (int bail = 0; bail < 4; ++bail)  // the bails landing
    Strike(s.samples, noise.Uniform(0.15f, 0.6f), {{2900, 0.03, 1}, {4100, 0.02, 0.6}}, noise.Uniform(0.2f, 0.4f),
           noise);
  Room(s.samples, 1.4, 0.4, 0.12f);
  FadeEnds(s.samples, 0, 0.1);
  return s;
}

Sound BeatenBat(uint64_t seed) {
  Noise noise(seed);
  Sound s = Silence(2.4);
  std::vector<float> whoosh(Frames(0.35));
  Biquad band = Biquad::BandPass(700, 2.5);
  for (size_t i = 0; i < whoosh.size(); ++i) {  // the ball's rush past the edge, pitch rising then falling
    double u = double(i) / whoosh.size();
    // Every 64 frames (1.3 ms) the centre moves, from 700 Hz up to 2900 Hz halfway and back;
    // Retune keeps the filter's state, where a fresh filter would click.
    if (i % 64 == 0) band.Retune(Biquad::BandPass(700 + 2200 * std::sin(kPi * u), 2.5));
    // The squared sine starts at zero and nears it again at the end, so the whoosh needs no fade.
    whoosh[i] = band.Run(noise.White()) * static_cast<float>(std::pow(std::sin(kPi * u), 2));
  }
  Biquad::LowPass(4500).Filter(whoosh);
  MixInto(s.samples, whoosh, 0, 0.35f);
  Strike(s.samples, 0.34, {{130, 0.07, 1}, {260, 0.05, 0.4}}, 0.8f, noise);  // into the gloves
  Burst(s.samples, 0.34, 600, 0.7, 0.04, 0.6f, noise);
  Voices groan{40, 110, 230, 0.75f, 0.6f, 0.35f, kOh};
  std::vector<float> crowd = Crowd(groan, 1.9, Swell(0.3, 0.5, 1.9), noise);
  Room(crowd, 2.5, 1.0, 0.3f);
  Band(crowd, 120, 4000);
  MixInto(s.samples, crowd, Frames(0.4), 2.4f);
  s.samples.resize(Frames(2.4));
  FadeEnds(s.samples, 0.005, 0.2);
  return s;
}

Sound CrowdBed(uint64_t seed) {
  Noise noise(seed);
  Voices murmur{56, 100, 260, 1, 3.5f, 0.5f, kMurmur};
  Sound s{kRate, Crowd(murmur, 27, Steady(), noise)};
  Air(s.samples, 0.08f, 700, noise);
  Claps(s.samples, 27, 2.5f, Steady(), 0.25f, noise);
  for (size_t i = 0; i < s.samples.size(); ++i)  // the ground's slow breathing
    s.samples[i] *= static_cast<float>(1 + 0.2 * std::sin(2 * kPi * i / (9.0 * kRate)));
  Room(s.samples, 2.5, 1.2, 0.35f);
  Band(s.samples, 110, 5000);
  // CrossfadeLoop uses up the last 3 s, so an exact 27 s here leaves a 24 s loop. There is no
  // FadeEnds, as it would make a dip at each turn of the loop.
  s.samples.resize(Frames(27));
  CrossfadeLoop(s, 3);
  return s;
}

Sound Cheer(uint64_t seed) {
  Noise noise(seed);
  // One swell drives both voices and claps so that they rise and die together.
  Envelope swell = Swell(0.3, 1.6, 3.6);
  Voices crowd{44, 170, 380, 1.05f, 1.8f, 0.3f, kOpen};
  Sound s{kRate, Crowd(crowd, 3.8, swell, noise)};
  Claps(s.samples, 3.8, 30, swell, 0.35f, noise);
  Whistles(s.samples, 3.8, 2, 0.08f, noise);
  Room(s.samples, 2.5, 1.0, 0.3f);
  Band(s.samples, 120, 6000);
  FadeEnds(s.samples, 0.01, 0.3);
  return s;
}

Sound BoundaryRoar(uint64_t seed) {
  Noise noise(seed);
  Envelope roar = Swell(0.2, 1.4, 4.8);
  Voices crowd{72, 150, 420, 1.1f, 1.4f, 0.35f, kOpen};
  Sound s{kRate, Crowd(crowd, 5, roar, noise)};
  Claps(s.samples, 5, 50, roar, 0.4f, noise);
  Whistles(s.samples, 5, 4, 0.1f, noise);
  // The rumble has its own buffer so that the envelope can shape it alone, before it joins voices
  // already shaped.
  std::vector<float> rumble(s.samples.size());
  Air(rumble, 1, 180, noise);
  for (size_t i = 0; i < rumble.size(); ++i) s.samples[i] += 0.15f * rumble[i] * roar(double(i) / kRate);
  Room(s.samples, 3, 1.4, 0.35f);
  Band(s.samples, 60, 7000);
  FadeEnds(s.samples, 0.01, 0.4);
  return s;
}

Sound ButtonClick(uint64_t seed) {
  Noise noise(seed);
  Sound s = Silence(0.09);
  Burst(s.samples, 0, 5000, 1, 0.004, 0.5f, noise);
  Strike(s.samples, 0, {{3200, 0.025, 1}, {1150, 0.04, 0.6}}, 0.6f, noise);
  s.samples.resize(Frames(0.09));
  FadeEnds(s.samples, 0, 0.02);
  return s;
}

Sound CoinChime(uint64_t seed) {
  Noise noise(seed);
  Sound s = Silence(0.7);
  // Two notes 75 ms apart; the highest partial, 2637 × 5.4 or about 14.2 kHz, stays below half the
  // 48 kHz rate, beyond which it would alias.
  for (auto [at, hz, gain] : {std::tuple{0.0, 1975.5, 0.6}, std::tuple{0.075, 2637.0, 1.0}})
    Strike(s.samples, at, {{hz, 0.5, 1}, {hz * 2.76, 0.25, 0.3}, {hz * 5.4, 0.12, 0.12}}, static_cast<float>(gain),
           noise);
  s.samples.resize(Frames(0.7));
  FadeEnds(s.samples, 0, 0.08);
  return s;
}

}  // namespace vc::bake
