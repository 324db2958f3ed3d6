#pragma once
// A crowd as many voices: each a buzzing source at its own pitch through two vowel formants, in syllables
// of random vowel and loudness; with claps and whistles.

#include <functional>
#include <utility>
#include <vector>

#include "dsp.h"

namespace vc::bake {

// Loudness (0 to 1) at a time in seconds; times before 0 read as 0.
using Envelope = std::function<float(double)>;

struct Voices {
  int count;
  float lowHz, highHz;                          // the range of the voices' pitches
  float glide;                                  // pitch at the end over pitch at the start
  float syllableHz;                             // syllables a second
  float breath;                                 // share of noise in the source, 0 to 1
  std::vector<std::pair<float, float>> vowels;  // first and second formants, Hz
};

std::vector<float> Crowd(const Voices& voices, double seconds, const Envelope& envelope, Noise& noise);
// Claps scattered at `perSecond` times the envelope.
void Claps(std::vector<float>& out, double seconds, float perSecond, const Envelope& envelope, float gain,
           Noise& noise);
// Rising two-finger whistles, `count` of them in the first half of the clip.
void Whistles(std::vector<float>& out, double seconds, int count, float gain, Noise& noise);
// An envelope that rises over `attack`, holds until `hold` and falls to nothing at `end`.
Envelope Swell(double attack, double hold, double end);

}  // namespace vc::bake
