/*
 * Checks that pieces written as JSON become the right MIDI notes and that the sample tools loop
 * and limit sound without audible damage. The MIDI tests decode the produced bytes with a small
 * reader of their own and compare note-ons, or compare the error text of a refused piece. The
 * sound tests build sine tones and measure the jumps between neighbouring samples, including the
 * one from the end back to the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

#include "dsp.h"
#include "midi.h"

namespace vc::bake {
namespace {

using nlohmann::json;

struct NoteOn {
  uint32_t tick;
  int channel, key, velocity;
  bool operator==(const NoteOn&) const = default;
};

// Reads seven bits a byte, highest first, until a byte without the top bit, and leaves at just
// past it. The bytes 0x87 0x40 give 7 * 128 + 64 = 960.
uint32_t VarLen(const std::string& b, size_t& at) {
  uint32_t v = 0;
  for (uint8_t c = 0x80; c & 0x80; v = (v << 7) | (c & 0x7F)) c = static_cast<uint8_t>(b[at++]);
  return v;
}

// The note-ons of a type-0 file, in order.
std::vector<NoteOn> NoteOns(const std::string& file) {
  std::vector<NoteOn> out;
  uint32_t tick = 0;
  // The first event follows the 14-byte file header and the 8-byte track header. Each event must
  // carry its own status byte, as running status is not handled.
  for (size_t at = 22; at < file.size();) {
    tick += VarLen(file, at);
    uint8_t status = static_cast<uint8_t>(file[at++]), kind = status & 0xF0;
    if (status == 0xFF) {
      ++at;
      // VarLen moves at past the length before the length is added, because the right side of +=
      // is evaluated first.
      at += VarLen(file, at);
    } else if (kind == 0xC0) {
      ++at;
    } else {
      uint8_t key = static_cast<uint8_t>(file[at]), velocity = static_cast<uint8_t>(file[at + 1]);
      if (kind == 0x90) out.push_back({tick, status & 0x0F, key, velocity});
      at += 2;
    }
  }
  return out;
}

std::string Midi(const json& piece) {
  std::string error;
  std::optional<std::string> midi = PieceToMidi(piece, 0, error);
  EXPECT_TRUE(midi) << error;
  return midi.value_or("");
}

TEST(MidiTest, NotesChordsRestsPhrasesAndDrumGridsLandOnTheirKeysAndBeats) {
  json piece = {{"tempo", 120},
                {"beats", 4},
                {"phrases", {{"up", "C4:.5 F#3:.5"}}},
                {"parts",
                 {{{"channel", 1}, {"notes", {"Bb2:1:80 r:1", "$up A4+C#5:1"}}},
                  {{"channel", 9}, {"steps", 4}, {"repeat", 2}, {"grid", {{"36", "x.o."}}}}}}};
  // A beat is 480 ticks. The rest ends at 960, the two half-beat notes of the phrase fall at 960
  // and 1200, and the chord shares 1440. In the grid x is velocity 110 and o is 70; notes without
  // a velocity get 96.
  std::vector<NoteOn> expected = {{0, 1, 46, 80},    {0, 9, 36, 110},    {960, 1, 60, 96},
                                  {960, 9, 36, 70},  {1200, 1, 54, 96},  {1440, 1, 69, 96},
                                  {1440, 1, 73, 96}, {1920, 9, 36, 110}, {2880, 9, 36, 70}};
  EXPECT_EQ(NoteOns(Midi(piece)), expected);
}

TEST(MidiTest, MalformedPiecesAreRefusedWithTheReason) {
  struct Case {
    const char* notes;
    const char* reason;
  } cases[] = {{"H4:1", "bad note H4:1"}, {"C4", "bad note C4"}, {"$missing", "unknown phrase $missing"}};
  for (const Case& c : cases) {
    std::string error;
    json piece = {{"tempo", 100}, {"beats", 4}, {"parts", {{{"notes", c.notes}}}}};
    EXPECT_FALSE(PieceToMidi(piece, 0, error)) << c.notes;
    EXPECT_EQ(error, c.reason);
  }
  std::string error;
  EXPECT_FALSE(PieceToMidi(json{{"beats", 4}, {"parts", json::array()}}, 0, error)) << "no tempo";
}

float LargestStep(const std::vector<float>& s) {
  float step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

float Wrap(const std::vector<float>& s) { return std::fabs(s.front() - s.back()); }

TEST(LoopTest, BothWaysOfLoopingJoinWithoutAStep) {
  auto tone = [](double hz, double seconds) {  // a tone that does not fit its length a whole number of times
    Sound s = Silence(seconds);
    for (size_t i = 0; i < s.samples.size(); ++i)
      s.samples[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / kRate));
    return s;
  };
  float inside = LargestStep(tone(217.25, 1).samples);
  // 217.25 cycles end a quarter turn in, near the peak of 0.5, while the start is 0.
  EXPECT_GT(Wrap(tone(217.25, 1.0).samples), 10 * inside);
  Sound faded = tone(217.25, 1.3);
  // The 0.3 s overlap is used up, so 1.3 s becomes 1.0 s.
  CrossfadeLoop(faded, 0.3);
  EXPECT_EQ(faded.samples.size(), Frames(1.0));
  EXPECT_LE(Wrap(faded.samples), inside);

  Sound tail = tone(217.25, 1.0);
  for (size_t i = Frames(0.8); i < tail.samples.size(); ++i)
    tail.samples[i] *= static_cast<float>(1 - (i - Frames(0.8)) / double(Frames(0.2)));
  WrapTail(tail, Frames(0.8));
  EXPECT_EQ(tail.samples.size(), Frames(0.8));
  EXPECT_LE(Wrap(tail.samples), inside) << "the tail adds onto the start";
  EXPECT_GT(Wrap(tone(217.25, 0.8).samples), 10 * inside) << "where a plain cut would click";
}

TEST(LimitTest, HoldsPeaksUnderTheCeilingAndLeavesQuietPartsAlone) {
  Sound s = Silence(1);
  for (size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] = static_cast<float>((i > Frames(0.5) && i < Frames(0.52) ? 0.9 : 0.1) * std::sin(i * 0.05));
  Limit(s.samples, 0.3f, 0.05);
  float loud = 0;
  for (float x : s.samples) loud = std::max(loud, std::fabs(x));
  EXPECT_LE(loud, 0.3f * 1.02f);
  // Dividing by the sine recovers the gain at 0.25 s, well before the burst.
  EXPECT_NEAR(std::fabs(s.samples[Frames(0.25)] / std::sin(Frames(0.25) * 0.05)), 0.1, 1e-3);
}

}  // namespace
}  // namespace vc::bake
