#pragma once
// Mono sounds in memory and their WAV files. Samples are floats, full scale at ±1.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vc::bake {

constexpr int kRate = 48000;  // the mixer's own rate, so that no loop is resampled

struct Sound {
  int rate = kRate;
  std::vector<float> samples;
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// A silent sound of that length at the bake rate.
Sound Silence(double seconds);
size_t Frames(double seconds);

// PCM of 8, 16, 24 or 32 bits or 32-bit float, any channel count (mixed to mono). Empty when the file is
// missing or is none of these.
std::optional<Sound> ReadWav(const std::string& path);
// 16-bit PCM with triangular dither; false when the file cannot be written.
bool WriteWav(const std::string& path, const Sound& sound);

// Levels in dBFS; -inf for silence.
double PeakDb(const std::vector<float>& samples);
double RmsDb(const std::vector<float>& samples);
// RMS over the 50 ms frames louder than `gateDb`: the level of speech without its pauses.
double GatedRmsDb(const std::vector<float>& samples, int rate, double gateDb);
// Scales so that the peak sits at `peakDb`; silence stays silent.
void NormalisePeak(Sound& sound, double peakDb);
void ScaleToRms(Sound& sound, double rmsDb);

}  // namespace vc::bake
