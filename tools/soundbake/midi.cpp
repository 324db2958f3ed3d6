/*
 * Turns a JSON piece into the bytes of a one-track MIDI file. PieceToMidi hands each part to Part,
 * which adds the channel's setup and then its notes, through Grid for drum patterns or Notes and
 * Token for text. All of them append to one Writer at absolute ticks, not sorted by time; Encode
 * sorts the events and writes the gaps between them. Malformed notes are reported through
 * `Writer::error`, while wrong JSON types and unreadable numbers throw and are caught in
 * PieceToMidi.
 */
#include "midi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

namespace vc::bake {
namespace {

using nlohmann::json;
constexpr int kTicksPerBeat = 480;

struct Event {
  uint32_t tick;
  int order;  // note-offs first at the same tick
  std::vector<uint8_t> bytes;
};

struct Writer {
  std::vector<Event> events;
  std::string error;
  uint32_t Tick(double beats) const { return static_cast<uint32_t>(std::lround(beats * kTicksPerBeat)); }
  void Note(int channel, int key, int velocity, double at, double beats) {
    uint8_t c = static_cast<uint8_t>(channel);
    events.push_back(
        {Tick(at), 1, {static_cast<uint8_t>(0x90 | c), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
    // The key is released 10 ticks early so that the same key struck next is free again: one beat
    // from beat 1 runs from tick 480 to 950.
    uint32_t end = std::max(Tick(at) + 1, Tick(at + beats) - 10);
    events.push_back({end, 0, {static_cast<uint8_t>(0x80 | c), static_cast<uint8_t>(key), 0}});
  }
  void Control(int channel, int control, int value, double at = 0) {
    events.push_back({Tick(at),
                      1,
                      {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(control),
                       static_cast<uint8_t>(std::clamp(value, 0, 127))}});
  }
};

// C4 = 60; empty when the name is not a pitch.
std::optional<int> Pitch(const std::string& name) {
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) return std::stoi(name);
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int key = kSemitone[name[0] - 'A'];
  size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) key += name[at] == '#' ? 1 : -1;
  if (at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
  // Semitones above C, then octaves: F#3 is 5 + 1 + 12 × (3 + 1) = 54.
  return key + 12 * (std::stoi(name.substr(at)) + 1);
}

std::string Joined(const json& notes) {
  if (notes.is_string()) return notes.get<std::string>();
  std::string all;
  // The space keeps the last token of one line apart from the first of the next.
  for (const json& line : notes) all += line.get<std::string>() + " ";
  return all;
}

// Plays one token at `at` beats; its length in beats, or a negative number when it is malformed.
double Token(Writer& w, int channel, const std::string& token, double at) {
  std::vector<std::string> fields;
  std::stringstream in(token);
  for (std::string f; std::getline(in, f, ':');) fields.push_back(f);
  if (fields.size() < 2) return -1;
  double beats = std::stod(fields[1]);
  int velocity = fields.size() > 2 ? std::stoi(fields[2]) : 96;
  if (fields[0] == "r") return beats;
  std::stringstream chord(fields[0]);
  for (std::string p; std::getline(chord, p, '+');) {
    std::optional<int> key = Pitch(p);
    if (!key) return -1;
    w.Note(channel, *key, velocity, at, beats);
  }
  return beats;
}

// `at` is shared with the nested calls, so a phrase moves the position on for whatever follows it.
bool Notes(Writer& w, int channel, const std::string& text, const json& phrases, double& at, int depth = 0) {
  std::stringstream in(text);
  for (std::string token; in >> token;) {
    if (token[0] == '$') {
      // The depth limit ends a phrase that names itself, after five nested levels; the contains
      // test must come first, as indexing const JSON with a missing key is undefined.
      if (depth > 4 || !phrases.contains(token.substr(1))) return (w.error = "unknown phrase " + token), false;
      if (!Notes(w, channel, Joined(phrases[token.substr(1)]), phrases, at, depth + 1)) return false;
      continue;
    }
    double beats = Token(w, channel, token, at);
    if (beats < 0) return (w.error = "bad note " + token), false;
    at += beats;
  }
  return true;
}

void Grid(Writer& w, int channel, const json& part) {
  double step = 4.0 / part.value("steps", 16);
  int repeat = part.value("repeat", 1);
  for (const auto& [key, steps] : part["grid"].items()) {
    std::string pattern = steps.get<std::string>();
    // Repeats follow at the pattern's own length: with 16 steps of 0.25 beat, step 4 of the second
    // pass falls on (16 + 4) × 0.25 = beat 5, counted from 0.
    for (int r = 0; r < repeat; ++r)
      for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'x' || pattern[i] == 'o')
          w.Note(channel, std::stoi(key), pattern[i] == 'x' ? 110 : 70, (r * pattern.size() + i) * step, step);
  }
}

bool Part(Writer& w, const json& part, const json& phrases) {
  int channel = part.value("channel", 0);
  if (channel < 0 || channel > 15) return (w.error = "bad channel"), false;
  // Setup goes in ahead of the part's notes; at tick 0 the stable sort keeps it there.
  w.events.push_back({0, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(part.value("program", 0))}});
  w.Control(channel, 7, part.value("volume", 100));
  w.Control(channel, 10, part.value("pan", 64));
  w.Control(channel, 91, part.value("reverb", 40));
  if (part.contains("grid")) return Grid(w, channel, part), true;
  double at = 0;
  return Notes(w, channel, Joined(part.value("notes", json(""))), phrases, at);
}

void VarLen(std::string& out, uint32_t v) {
  uint8_t bytes[5];
  int n = 0;
  // Seven bits a byte, collected lowest first and written in reverse, with the top bit set on all
  // but the last: 480 becomes 83 60 in hex.
  do bytes[n++] = v & 0x7F, v >>= 7;
  while (v);
  while (n--) out.push_back(static_cast<char>(bytes[n] | (n ? 0x80 : 0)));
}

void Be(std::string& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
}

std::string Encode(std::vector<Event> events, double tempo) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string track;
  VarLen(track, 0);
  track += "\xFF\x51\x03";
  // Microseconds a beat: 120 beats a minute give 500000.
  Be(track, static_cast<uint32_t>(60'000'000 / tempo), 3);
  uint32_t last = 0;
  for (const Event& e : events) {
    VarLen(track, e.tick - last);
    last = e.tick;
    track.append(e.bytes.begin(), e.bytes.end());
  }
  // The length is given because the text starts with a zero byte, which would end a plain literal.
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string file = "MThd";
  Be(file, 6, 4);
  Be(file, 0, 2);
  Be(file, 1, 2);
  Be(file, kTicksPerBeat, 2);
  file += "MTrk";
  Be(file, static_cast<uint32_t>(track.size()), 4);
  return file + track;
}

}  // namespace

std::optional<std::string> PieceToMidi(const json& piece, double tailBeats, std::string& error) {
  try {
    Writer w;
    json phrases = piece.value("phrases", json::object());
    for (const json& part : piece.at("parts"))
      if (!Part(w, part, phrases)) return error = w.error, std::nullopt;
    // This event also holds the track open for the tail: 64 beats and a tail of 4 put it at tick
    // 32640.
    w.Control(0, 123, 0, piece.at("beats").get<double>() + tailBeats);  // all notes off, after the tail
    return Encode(std::move(w.events), piece.at("tempo").get<double>());
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace vc::bake
