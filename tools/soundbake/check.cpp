/*
 * Decodes the baked clips and judges what a listener would get, not what went into the encoder.
 * Check runs twice over the plan: the first pass measures every clip it can decode, and the second
 * compares the measurements with the limits. Two passes are needed because speech is judged
 * against the crowd bed, which may stand anywhere in the plan.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake.h"
#include "run.h"

namespace vc::bake {
namespace fs = std::filesystem;
namespace {

// Sits 2 dB above the -3 dB the bake allows, since lossy coding can raise a peak.
constexpr double kMaxPeakDb = -1;
// Relative to the bed as measured: with the bed at -28 dB, speech must reach -18 dB.
constexpr double kSpeechOverCrowdDb = 10;
constexpr const char* kCrowd = "Sound/CrowdSound";

struct Range {
  double lo, hi;
};

// The shortest and longest length accepted for a kind, both ends included.
Range Seconds(Kind kind) {
  switch (kind) {
    case Kind::click: return {0.03, 1};
    case Kind::effect: return {0.2, 8};
    case Kind::sting: return {1, 8};
    case Kind::loop: return {10, 60};
    case Kind::speech: return {0.6, 8};
  }
  // Reached just by a value outside the enum; a clip of any length above zero then fails.
  return {0, 0};
}

// The jump from the last sample to the first against the 99.9th percentile of the steps inside the clip:
// a loop joins when its wrap is no bigger a step than the clip itself takes.
bool Joins(const std::vector<float>& s, double& jump, double& typical) {
  std::vector<float> steps(s.size() - 1);
  for (size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
  // Of 100000 steps this picks index 99900, leaving 99 ranked after it. Taking a percentile and
  // not the largest step keeps a single click inside the clip from excusing a click at the wrap.
  // nth_element reorders the steps, and just the one at this position is read afterwards.
  auto at = steps.begin() + static_cast<long>(steps.size() * 0.999);
  std::nth_element(steps.begin(), at, steps.end());
  jump = std::fabs(s.front() - s.back());
  typical = *at;
  return jump <= typical;
}

struct Measured {
  Sound sound;
  double peak, rms;
};

std::optional<Measured> Decode(const Clip& clip, const Folders& f, std::string& problem) {
  fs::path ogg = f.out / (clip.path + ".ogg");
  // One file is reused for every clip, which works because Check decodes them one after another.
  std::string wav = (f.work / "check.wav").string();
  if (!fs::is_regular_file(ogg)) return problem = "missing", std::nullopt;
  if (!Run({"oggdec", "-Q", "-o", wav, ogg.string()})) return problem = "undecodable", std::nullopt;
  std::optional<Sound> s = ReadWav(wav);
  if (!s) return problem = "undecodable", std::nullopt;
  // Both levels are taken before the sound is moved into the result. Speech is gated so that
  // pauses don't drag its loudness down.
  double rms = clip.kind == Kind::speech ? GatedRmsDb(s->samples, s->rate, -45) : RmsDb(s->samples);
  double peak = PeakDb(s->samples);
  return Measured{std::move(*s), peak, rms};
}

// Gathers every fault found, each with a leading space so that they can be strung together; an
// empty text means the clip passes.
std::string Problems(const Clip& clip, const Measured& m, double crowdRms) {
  std::string problems;
  Range r = Seconds(clip.kind);
  if (m.sound.seconds() < r.lo || m.sound.seconds() > r.hi)
    problems += fmt::format(" length outside {}..{} s", r.lo, r.hi);
  if (m.peak > kMaxPeakDb) problems += fmt::format(" peak above {} dBFS", kMaxPeakDb);
  double jump = 0, typical = 0;
  if (clip.kind == Kind::loop && !Joins(m.sound.samples, jump, typical))
    problems += fmt::format(" wrap jumps {:.4f} (steps inside reach {:.4f})", jump, typical);
  if (clip.kind == Kind::speech && m.rms < crowdRms + kSpeechOverCrowdDb)
    problems += fmt::format(" speech not {} dB over the crowd", kSpeechOverCrowdDb);
  return problems;
}

}  // namespace

bool Check(const std::vector<Clip>& plan, const Folders& f) {
  std::error_code ec;
  // A successful bake removes the work folder, so it is made again here.
  fs::create_directories(f.work, ec);
  std::map<std::string, Measured> measured;
  bool ok = true;
  for (const Clip& clip : plan) {
    std::string problem;
    if (std::optional<Measured> m = Decode(clip, f, problem)) {
      measured.emplace(clip.path, std::move(*m));
    } else {
      fmt::print("{:<52} {}\n", clip.path, problem);
      ok = false;
    }
  }
  // Without a decoded bed this falls back to 0 dB, which asks speech for +10 dB and so fails it.
  double crowdRms = measured.count(kCrowd) ? measured.at(kCrowd).rms : 0;
  fmt::print("{:<52} {:>6} {:>9} {:>9}\n", "clip", "s", "peak dB", "RMS dB");
  for (const Clip& clip : plan) {
    auto it = measured.find(clip.path);
    // Clips that could not be decoded were already printed and counted as failures in the first
    // pass.
    if (it == measured.end()) continue;
    std::string problems = Problems(clip, it->second, crowdRms);
    fmt::print("{:<52} {:6.2f} {:9.1f} {:9.1f}{}\n", clip.path, it->second.sound.seconds(), it->second.peak,
               it->second.rms, problems.empty() ? "" : " FAIL:" + problems);
    ok = ok && problems.empty();
  }
  fmt::print("{} clips; speech RMS is gated at -45 dBFS; the crowd bed's RMS is {:.1f} dBFS\n", plan.size(), crowdRms);
  return ok;
}

}  // namespace vc::bake
