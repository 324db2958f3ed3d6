/*
 * Reads WAV files into mono float samples, writes them back as 16-bit PCM and measures or sets
 * levels. ReadWav walks the chunks, keeps the format it meets in a Format and passes the data
 * chunk to Decode, which turns each frame into one sample by way of Sample and Le. The level
 * setters measure first and then scale by one gain, so they alter loudness and not shape.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace vc::bake {
namespace {

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

struct Format {
  int tag = 0, channels = 0, rate = 0, bits = 0;
};

float Sample(const std::string& b, size_t at, const Format& f) {
  if (f.tag == 3 && f.bits == 32) {
    uint32_t raw = Le(b, at, 4);
    float v;
    std::memcpy(&v, &raw, 4);
    return v;
  }
  if (f.bits == 8) return (static_cast<int>(Le(b, at, 1)) - 128) / 128.0f;
  // Moves the sign bit up to bit 31 for 16, 24 and 32 bits alike: 16-bit 0x4000 becomes
  // 0x40000000, which is 0.5 of full scale.
  int shift = 32 - f.bits;
  int32_t v = static_cast<int32_t>(Le(b, at, f.bits / 8) << shift);
  return static_cast<float>(v / 2147483648.0);
}

std::optional<Sound> Decode(const std::string& data, const Format& f) {
  bool pcm = f.tag == 1 || f.tag == 0xFFFE;
  bool ok = (pcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) || (f.tag == 3 && f.bits == 32);
  // Also turns away a data chunk met before its format, whose fields are still 0, and so keeps
  // `frame` from being 0 below.
  if (!ok || f.channels < 1 || f.rate <= 0) return std::nullopt;
  size_t frame = static_cast<size_t>(f.channels) * f.bits / 8, frames = data.size() / frame;
  Sound s{f.rate, std::vector<float>(frames)};
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < f.channels; ++c) sum += Sample(data, i * frame + c * f.bits / 8, f);
    s.samples[i] = sum / f.channels;
  }
  return s;
}

}  // namespace

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kRate)); }

Sound Silence(double seconds) { return Sound{kRate, std::vector<float>(Frames(seconds))}; }

std::optional<Sound> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
  Format f;
  for (size_t at = 12; at + 8 <= b.size();) {
    size_t size = Le(b, at + 4, 4), body = at + 8;
    size_t available = std::min(size, b.size() - body);  // streamed files may give 0 or too much
    if (b.compare(at, 4, "fmt ") == 0 && available >= 16)
      f = {static_cast<int>(Le(b, body, 2)), static_cast<int>(Le(b, body + 2, 2)), static_cast<int>(Le(b, body + 4, 4)),
           static_cast<int>(Le(b, body + 14, 2))};
    if (b.compare(at, 4, "data") == 0) return Decode(b.substr(body, size ? available : b.size() - body), f);
    // Chunks are padded to even length: a body of 5 bytes is followed by one more.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

bool WriteWav(const std::string& path, const Sound& sound) {
  std::string data;
  data.reserve(sound.samples.size() * 2);
  std::minstd_rand rng(7);
  std::uniform_real_distribution<float> half(-0.5f, 0.5f);
  for (float x : sound.samples) {
    // Two draws of half a step each way sum to triangular noise up to one step; the clamp comes
    // after it, as full scale plus dither would overflow 16 bits.
    float v = std::clamp(x * 32767.0f + half(rng) + half(rng), -32768.0f, 32767.0f);
    Put(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v))), 2);
  }
  std::string wav = "RIFF";
  // 36 is what follows this field besides the samples: 4 for WAVE, 24 for the format chunk, 8 for
  // the data header.
  Put(wav, 36 + static_cast<uint32_t>(data.size()), 4);
  wav += "WAVEfmt ";
  // Pairs of 16-bit fields share a word, the earlier in the low half: format 1 and one channel
  // here, 2 bytes a frame and 16 bits below.
  for (uint32_t v : {16u, 1u | (1u << 16)}) Put(wav, v, 4);
  for (uint32_t v : {static_cast<uint32_t>(sound.rate), static_cast<uint32_t>(sound.rate) * 2, 2u | (16u << 16)})
    Put(wav, v, 4);
  wav += "data";
  Put(wav, static_cast<uint32_t>(data.size()), 4);
  std::ofstream out(path, std::ios::binary);
  out << wav << data;
  return static_cast<bool>(out);
}

double PeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  return 20 * std::log10(peak);
}

double RmsDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float x : samples) sum += double(x) * x;
  return samples.empty() ? -std::numeric_limits<double>::infinity() : 10 * std::log10(sum / samples.size());
}

double GatedRmsDb(const std::vector<float>& samples, int rate, double gateDb) {
  size_t frame = static_cast<size_t>(rate / 20);
  double sum = 0;
  size_t count = 0;
  for (size_t at = 0; at + frame <= samples.size(); at += frame) {
    std::vector<float> part(samples.begin() + at, samples.begin() + at + frame);
    // A frame is kept or dropped whole, 2400 samples at 48 kHz; a shorter rest at the end is not
    // measured.
    if (RmsDb(part) < gateDb) continue;
    for (float x : part) sum += double(x) * x;
    count += frame;
  }
  return count ? 10 * std::log10(sum / count) : -std::numeric_limits<double>::infinity();
}

void NormalisePeak(Sound& sound, double peakDb) {
  double now = PeakDb(sound.samples);
  // Silence measures -inf, which would ask for an infinite gain.
  if (!std::isfinite(now)) return;
  float gain = static_cast<float>(std::pow(10.0, (peakDb - now) / 20));
  for (float& x : sound.samples) x *= gain;
}

void ScaleToRms(Sound& sound, double rmsDb) {
  double now = RmsDb(sound.samples);
  if (!std::isfinite(now)) return;
  // Peaks are not held to ±1 here, so raising the RMS can push them beyond it.
  float gain = static_cast<float>(std::pow(10.0, (rmsDb - now) / 20));
  for (float& x : sound.samples) x *= gain;
}

}  // namespace vc::bake
