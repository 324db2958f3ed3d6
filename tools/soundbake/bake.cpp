/*
 * Turns a plan of clips into encoded files. Plan lists built-in effects, music pieces and spoken
 * lines as closures; Bake shares them among threads, and BakeOne runs a closure, sets the level,
 * writes a WAV and calls oggenc. Music goes by way of a MIDI file through fluidsynth, speech
 * through flite and sox, and both come back as a Sound for levelling. The threads share one work
 * folder, so intermediate names must differ between clips. Failures travel up as text in the error
 * parameter, which Bake prints.
 */
#include "bake.h"

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "dsp.h"
#include "effects.h"
#include "midi.h"
#include "run.h"

namespace vc::bake {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// Passed to both fluidsynth and sox, so their renders come back at the rate by which frames are
// counted here.
const std::string kRateText = std::to_string(kRate);
constexpr double kPeakDb = -3;       // headroom for the encoder
constexpr double kCrowdRmsDb = -28;  // the bed sits well under speech and effects
constexpr double kStingRmsDb = -20;  // the win and loss stings alike in loudness

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value. The comma in the
// returns sets the error first and then yields the empty result, a form used throughout these
// functions.
std::optional<json> ReadJson(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) return error = "cannot read " + file.string(), std::nullopt;
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) return error = file.string() + " is not JSON", std::nullopt;
  return j;
}

// Flattens a clip's path into one file name in the work folder: "Sound/Cheer" with ".wav" becomes
// "Sound_Cheer.wav". Paths that differ just in a slash, space or underscore would share a file,
// which threads could then overwrite for one another.
std::string WorkName(const Folders& f, const std::string& path, const char* suffix) {
  std::string name = path;
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return (f.work / (name + suffix)).string();
}

bool ReadInto(const std::string& file, Sound& sound, std::string& error) {
  std::optional<Sound> s = ReadWav(file);
  if (!s) return error = "cannot read " + file, false;
  sound = std::move(*s);
  return true;
}

// Wraps a generator that needs no files and reports no failure. The seed is fixed in the plan, so
// the generator is handed the same one at each bake.
Clip Effect(std::string path, Kind kind, Sound (*make)(uint64_t), uint64_t seed, std::optional<double> rms = {}) {
  return {std::move(path), kind, [make, seed](const Folders&, Sound& s, std::string&) { return s = make(seed), true; },
          rms};
}

// Drops what follows the last sample above -70 dBFS; for renders that end in a silent tail.
void TrimSilence(Sound& s) {
  // A clip with nothing above the threshold ends up empty.
  size_t end = s.samples.size();
  while (end > 0 && std::fabs(s.samples[end - 1]) < 3e-4f) --end;
  s.samples.resize(end);
}

bool MakeMusic(const json& piece, const std::string& path, const Folders& f, Sound& s, std::string& error) {
  // The tail is three seconds expressed in beats: at a tempo of 120 that is 120 / 60 * 3 = 6
  // beats.
  double tempo = piece.value("tempo", 120.0), tail = tempo / 60 * 3;
  std::optional<std::string> midi = PieceToMidi(piece, tail, error);
  if (!midi) return false;
  std::string mid = WorkName(f, path, ".mid"), wav = WorkName(f, path, ".render.wav");
  // The temporary stream closes at the end of this statement, so the file is complete before
  // fluidsynth opens it.
  std::ofstream(mid, std::ios::binary) << *midi;
  if (!Run({"fluidsynth", "-ni", "-q", "-g", "0.5", "-r", kRateText, "-O", "float", "-T", "wav", "-F", wav,
            f.soundFont.string(), mid}))
    return error = "fluidsynth failed on " + mid, false;
  if (!ReadInto(wav, s, error)) return false;
  if (piece.value("loop", false)) {
    // The loop lasts exactly its beats, and whatever rings on past them is added to its start: 32
    // beats at 120 make 32 * 60 / 120 = 16 s.
    WrapTail(s, Frames(piece.at("beats").get<double>() * 60 / tempo));
  } else {
    // Trimming comes first so that the closing fade falls on sound and not on silence. Normalising
    // to 0 dB before limiting makes the 0.5 ceiling mean about 6 dB below the peak, however loud
    // the render was.
    TrimSilence(s);
    NormalisePeak(s, 0);
    Limit(s.samples, 0.5f, 0.1);  // the cymbal's and timpani's hits tamed, so that a sting is set by its body
    FadeEnds(s.samples, 0, 0.05);
  }
  return true;
}

bool MakeSpeech(const json& voice, const std::string& line, const std::string& path, const Folders& f, Sound& s,
                std::string& error) {
  std::string raw = WorkName(f, path, ".flite.wav"), room = WorkName(f, path, ".room.wav");
  std::vector<std::string> flite = {"flite", "-voice", voice.value("voice", "rms")};
  const json settings = voice.value("settings", json::object());
  // Values go in as JSON text, so a number arrives plain but a string would keep its quotes.
  for (const auto& [key, value] : settings.items()) flite.insert(flite.end(), {"--setf", key + "=" + value.dump()});
  flite.insert(flite.end(), {"-t", line, "-o", raw});
  if (!Run(flite)) return error = "flite failed", false;
  // Warmth off the bottom, presence up, even loudness, then a little room.
  std::vector<std::string> sox = {"sox", raw, "-r", kRateText, "-b", "32", "-e", "floating-point", room};
  // Splits each effect at its spaces, as sox wants every word as an argument of its own. The order
  // matters: pad adds 0.4 s after the words, which gives the reverb that follows it time to die
  // away.
  for (const char* effect :
       {"highpass 110", "equalizer 250 1q -3", "equalizer 3200 1.2q 5",
        "compand 0.005,0.15 6:-60,-60,-30,-16,-10,-8,0,-6 -3 -90 0.01", "pad 0.05 0.4", "reverb 25 60 25 100 5 -9"})
    for (std::stringstream words(effect); !words.eof();) words >> sox.emplace_back();
  if (!Run(sox)) return error = "sox failed", false;
  if (!ReadInto(room, s, error)) return false;
  // The limiter's ceiling is absolute, so the peak is brought to 0 dB first to get the same
  // reduction on quiet and loud lines.
  NormalisePeak(s, 0);
  Limit(s.samples, 0.3f, 0.08);  // about 10 dB off the peaks, so the words carry over the crowd
  FadeEnds(s.samples, 0.005, 0.1);
  return true;
}

std::optional<std::vector<Clip>> Lines(const Folders& f, std::string& error) {
  std::optional<json> lines = ReadJson(f.data / "commentary.json", error);
  if (!lines) return std::nullopt;
  std::vector<Clip> plan;
  std::set<std::string> said;
  json voice = lines->value("voice", json::object());
  for (const auto& [name, text] : lines->at("lines").items()) {
    std::string line = text.get<std::string>(), path = lines->at("folder").get<std::string>() + "/" + name;
    // The insert reports false when the text is already in the set, and the whole plan is then
    // refused.
    if (!said.insert(line).second) return error = "the line of " + path + " is said twice", std::nullopt;
    // The closure copies the voice, the line and the path, because the parsed JSON is gone by the
    // time the bake runs it. With no RMS given, speech is levelled by its peak.
    plan.push_back({path,
                    Kind::speech,
                    [voice, line, path](const Folders& fo, Sound& s, std::string& e) {
                      return MakeSpeech(voice, line, path, fo, s, e);
                    },
                    {}});
  }
  return plan;
}

// Makes, levels and encodes one clip.
bool BakeOne(const Clip& clip, const Folders& f, std::string& error) {
  Sound s;
  if (!clip.make(f, s, error)) return false;
  // Loudness is set first, and the peak then has the last word. A sting brought to -20 dB RMS with
  // its peak at -1 dB is lowered by 2 dB, ending at -3 dB peak and -22 dB RMS. Clips without an
  // RMS target go straight to the peak level.
  if (clip.rmsDb) ScaleToRms(s, *clip.rmsDb);
  if (!clip.rmsDb || PeakDb(s.samples) > kPeakDb) NormalisePeak(s, kPeakDb);
  std::string wav = WorkName(f, clip.path, ".wav");
  fs::path ogg = f.out / (clip.path + ".ogg");
  std::error_code ec;
  // The error code form is used because an exception leaving a worker thread would end the
  // program.
  fs::create_directories(ogg.parent_path(), ec);
  if (!WriteWav(wav, s)) return error = "cannot write " + wav, false;
  if (!Run({"oggenc", "-Q", "-q", "6", "-o", ogg.string(), wav})) return error = "oggenc failed", false;
  return true;
}

}  // namespace

std::optional<std::vector<Clip>> Plan(const Folders& f, std::string& error) {
  std::vector<Clip> plan = {
      Effect("Sound/BatSound", Kind::effect, BatOnBall, 11),
      Effect("Sound/BowledSnd", Kind::effect, StumpsRattle, 12),
      Effect("Sound/BeatenSnd", Kind::effect, BeatenBat, 13),
      Effect("Sound/CrowdSound", Kind::loop, CrowdBed, 14, kCrowdRmsDb),
      Effect("Sound/Cheer", Kind::effect, Cheer, 15),
      Effect("Sound/BoundarySnd", Kind::effect, BoundaryRoar, 16),
      Effect("Sound/ButtonSound", Kind::click, ButtonClick, 17),
      Effect("Sound/CoinSound", Kind::click, CoinChime, 18),
  };
  std::optional<json> music = ReadJson(f.data / "music.json", error);
  if (!music) return std::nullopt;
  // Loops get no RMS target and are set by their peak; the other pieces count as stings and share
  // one loudness.
  for (const auto& [path, piece] : music->at("pieces").items())
    plan.push_back(
        {path, piece.value("loop", false) ? Kind::loop : Kind::sting,
         [piece, path](const Folders& fo, Sound& s, std::string& e) { return MakeMusic(piece, path, fo, s, e); },
         piece.value("loop", false) ? std::nullopt : std::optional(kStingRmsDb)});
  std::optional<std::vector<Clip>> lines = Lines(f, error);
  if (!lines) return std::nullopt;
  plan.insert(plan.end(), lines->begin(), lines->end());
  return plan;
}

// A failed clip doesn't stop the rest, so one run reports the failures of the whole plan. A `jobs`
// of zero or less still gives one thread.
bool Bake(const std::vector<Clip>& plan, const Folders& f, int jobs) {
  std::error_code ec;
  fs::create_directories(f.work, ec);
  std::atomic<size_t> next = 0;
  std::atomic<bool> ok = true;
  std::mutex print;
  auto worker = [&] {
    // The atomic increment hands each index to one thread, so the plan needs no lock; the mutex
    // just keeps printed lines whole.
    for (size_t i; (i = next++) < plan.size();) {
      std::string error;
      if (BakeOne(plan[i], f, error)) continue;
      ok = false;
      std::lock_guard lock(print);
      fmt::print(stderr, "soundbake: {}: {}\n", plan[i].path, error);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(worker);
  // The workers hold references to this function's locals, so they must be joined before it
  // returns and before the work folder is removed.
  for (std::thread& t : threads) t.join();
  if (ok) fs::remove_all(f.work, ec);  // the renders are large; a failed bake keeps them to look at
  return ok;
}

}  // namespace vc::bake
