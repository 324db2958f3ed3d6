/*
 * Checks loading, timing and mixing of sounds, mostly without a sound device. The tests write
 * their own WAV files into a temporary assets folder, load them as clips and play them through an
 * AudioSource. Voices advance with the engine's ticks, so a length in seconds is checked as a
 * number of ticks at 60 a second. A recording backend shows which calls the audio system makes and
 * in what order, and the last test goes through SDL_mixer itself.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/app/resources.h"
#include "platform/audio/audio.h"
#include "platform/audio/clip_info.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/sdl/audio_mixer.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using test::TempDir;

// Writes the low byte first, as WAV files need, whatever the byte order of the machine: Put(out,
// 16, 4) gives the bytes 16, 0, 0, 0.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// A sine tone as a PCM WAV file, with a chunk before "fmt " as some editors write.
void WriteSineWav(const std::string& path, double seconds, uint32_t rate = 22050, int channels = 1, int bits = 16) {
  // align is the size of one frame in bytes over all channels: two channels of 16 bits give 4.
  // Half a second at 22050 gives 11025 frames.
  uint32_t frames = static_cast<uint32_t>(seconds * rate), align = channels * bits / 8;
  std::string data;
  for (uint32_t i = 0; i < frames; ++i) {
    double s = 0.4 * std::sin(2 * M_PI * 440 * i / rate);
    // Each channel gets the same sample. WAV keeps 8-bit samples unsigned around 128 and 16-bit
    // samples signed around 0.
    for (int c = 0; c < channels; ++c)
      bits == 8 ? Put(data, static_cast<uint32_t>(128 + s * 127), 1) : Put(data, static_cast<uint16_t>(s * 32767), 2);
  }
  std::string wav = "RIFF";
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 12 for the JUNK chunk, 24 for the
  // format chunk, 8 for the header of the data chunk, and the samples.
  Put(wav, 4 + 12 + 24 + 8 + static_cast<uint32_t>(data.size()), 4);
  wav += "WAVEJUNK";
  // The chunk has a 4-byte body, so a reader must use this size to step over it and reach "fmt ".
  Put(wav, 4, 4);
  wav += std::string(4, '\0');
  wav += "fmt ";
  Put(wav, 16, 4);
  // Format 1 is plain PCM.
  Put(wav, 1, 2);
  Put(wav, channels, 2);
  Put(wav, rate, 4);
  // Bytes per second: 44100 frames of 4 bytes give 176400.
  Put(wav, rate * align, 4);
  Put(wav, align, 2);
  Put(wav, bits, 2);
  wav += "data";
  Put(wav, static_cast<uint32_t>(data.size()), 4);
  test::WriteBytes(path, wav + data);
}

// An assets folder of sounds, used as the resources' root while the test runs.
struct Sounds {
  // The files differ in rate, channels and sample size, so that a length is right only if the
  // header is read properly. Broken.wav has the right opening tags but no usable chunks.
  Sounds() {
    std::filesystem::create_directories(dir / "Sound/Tresko English Comentary/4 Runs");
    WriteSineWav(dir / "Sound/BatSound.wav", 0.5);
    WriteSineWav(dir / "Sound/Tresko English Comentary/4 Runs/3.wav", 1.25, 44100, 2);
    WriteSineWav(dir / "Sound/CrowdSound.wav", 0.25, 8000, 1, 8);
    test::WriteBytes(dir / "Sound/Broken.wav", "RIFF....WAVEnothing here");
    Resources::SetRoot(dir.path());
  }
  // The body of the destructor runs before dir is destroyed, so the root is cleared while its
  // folder still exists.
  ~Sounds() { Resources::SetRoot({}); }
  TempDir dir;
};

// Ticks until `done` or `limit` ticks; the number of ticks taken.
template <class F>
int TicksUntil(Engine& engine, F done, int limit = 1000) {
  // The tick comes before the check, so the answer is at least 1. It is -1 when the limit runs
  // out, which no expected tick count matches.
  for (int i = 1; i <= limit; ++i) {
    engine.Tick();
    if (done()) return i;
  }
  return -1;
}

struct AudioTest : ::testing::Test {
  AudioTest() {
    engine.scenes().Register("Stadium", [](Scene&) {});
    engine.scenes().Load("Stadium");
    source = engine.scenes().active()->CreateObject("SoundManager")->AddComponent<AudioSource>();
  }
  AudioSystem& audio() { return engine.Get<AudioSystem>(); }
  // Declared before the engine, so the folder and the root are there when the engine is made and
  // go only after it has been destroyed.
  Sounds sounds;
  Engine engine;
  // Owned by its game object; it must not be used once that object is destroyed.
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsAreFoundByPathWithTheirLengthAndMissingOnesAreLoggedOnce) {
  auto bat = AudioClip::Load("Sound/BatSound");
  ASSERT_TRUE(bat);
  EXPECT_NEAR(bat->length(), 0.5, 1e-4);
  EXPECT_EQ(AudioClip::Load("Sound/BatSound"), bat) << "loaded once";
  auto four = AudioClip::Load("Sound/Tresko English Comentary/4 Runs/3");
  ASSERT_TRUE(four);
  EXPECT_NEAR(four->length(), 1.25, 1e-4);
  auto crowd = AudioClip::Load("Sound/CrowdSound");
  ASSERT_TRUE(crowd);
  EXPECT_NEAR(crowd->length(), 0.25, 1e-3);

  Log::ClearRecent();
  EXPECT_EQ(AudioClip::Load("Sound/Cheer"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sound/Cheer"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sound/Broken"), nullptr);
  std::string log = Log::Recent();
  size_t first = log.find("\"Sound/Cheer\"");
  EXPECT_NE(first, std::string::npos);
  // Cheer was asked for twice, but a search past the first mention must find no second one.
  EXPECT_EQ(log.find("\"Sound/Cheer\"", first + 1), std::string::npos);
  EXPECT_NE(log.find("\"Sound/Broken\""), std::string::npos);

  source->PlayOneShot(AudioClip::Load("Sound/Cheer"));  // callers may pass a missing clip: nothing plays
  EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST(ClipInfoTest, AnOggVorbisFileGivesItsLength) {
  TempDir dir;
  WriteSineWav(dir / "tone.wav", 2.5, 44100, 2);
  std::string cmd = "oggenc -Q -o '" + (dir / "tone.ogg") + "' '" + (dir / "tone.wav") + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "oggenc is not installed";
  std::optional<double> length = ReadClipLength(dir / "tone.ogg");
  ASSERT_TRUE(length);
  EXPECT_NEAR(*length, 2.5, 1e-3);
  EXPECT_FALSE(ReadClipLength(dir / "nothing.ogg"));
}

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeAndALoopGoesOn) {
  source->clip = AudioClip::Load("Sound/BatSound");
  Time::SetTimeScale(0);  // the game is paused; sound is not
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  int ticks = TicksUntil(engine, [&] { return !source->isPlaying(); });
  // The tolerance of one tick allows for rounding when the ticks are added up.
  EXPECT_NEAR(ticks, 30, 1) << "0.5 s at 60 ticks a second";
  EXPECT_EQ(source->time(), 0);

  source->loop = true;
  source->Play();
  // 45 ticks are 0.75 s, so the half-second loop has started again and stands at 0.25 s.
  engine.Tick(45);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 0.02);
  source->Pause();
  // A second passes while paused and the position does not move; the 6 ticks after UnPause then
  // add 0.1 s.
  engine.Tick(60);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 0.02);
  source->UnPause();
  engine.Tick(6);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.35, 0.02);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST_F(AudioTest, OneShotsOverlapAndDieWithTheirSource) {
  auto four = AudioClip::Load("Sound/Tresko English Comentary/4 Runs/3");
  source->PlayOneShot(four);
  engine.Tick(30);
  source->PlayOneShot(four);
  EXPECT_EQ(audio().voiceCount(), 2u);
  EXPECT_FALSE(source->isPlaying()) << "one-shots are not the main clip";
  // 1.25 s are 75 ticks. The first one-shot has now had 80 and is over, while the second has had
  // 50 and plays on.
  engine.Tick(50);
  EXPECT_EQ(audio().voiceCount(), 1u) << "the first has run its 1.25 s";

  source->clip = AudioClip::Load("Sound/CrowdSound");
  source->loop = true;
  source->Play();
  // Switching the source off ends both the looping clip and the one-shot that was still running.
  source->SetEnabled(false);
  EXPECT_EQ(audio().voiceCount(), 0u);
  source->Play();
  EXPECT_EQ(audio().voiceCount(), 0u) << "a disabled source plays nothing";
  source->SetEnabled(true);
  source->Play();
  source->PlayOneShot(four);
  Destroy(&source->gameObject());
  engine.Tick();
  EXPECT_EQ(audio().voiceCount(), 0u);
}

// Records what the system asks of a backend.
struct Recorder : AudioBackend {
  // Borrowed from the test, which must remove the backend before the list goes out of scope.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  // Refusing one clip stands for a file that has a readable length but cannot be decoded; loading
  // it must then give null.
  bool Prepare(const AudioClip& c) override { return c.name() != "Sound/CrowdSound"; }
  void Start(VoiceId v, const AudioClip& c, float volume, bool loop) override {
    log->push_back(fmt::format("start {} {} {:.2f}{}", v, c.name(), volume, loop ? " loop" : ""));
  }
  void SetVolume(VoiceId v, float volume) override { log->push_back(fmt::format("volume {} {:.2f}", v, volume)); }
  void SetPaused(VoiceId v, bool p) override { log->push_back(fmt::format("{} {}", p ? "pause" : "resume", v)); }
  void Stop(VoiceId v) override { log->push_back(fmt::format("stop {}", v)); }
};

TEST_F(AudioTest, TheBackendHearsVolumesMutePausesAndEnds) {
  std::vector<std::string> calls;
  audio().SetBackend(std::make_unique<Recorder>(&calls));
  EXPECT_EQ(AudioClip::Load("Sound/CrowdSound"), nullptr) << "a clip the backend cannot decode";
  source->volume = 0.6f;
  source->clip = AudioClip::Load("Sound/BatSound");
  source->Play();
  // A one-shot's own volume is multiplied by that of its source: 0.5 times 0.6 is the 0.30
  // expected below.
  source->PlayOneShot(AudioClip::Load("Sound/Tresko English Comentary/4 Runs/3"), 0.5f);
  engine.Tick();
  // The new volume reaches the backend at the next tick, for both voices. The tick before sent
  // nothing, because no volume had changed.
  source->volume = 1;
  engine.Tick();
  source->mute = true;
  // The pause goes out at once, but the mute waits for the tick, so "pause 1" comes before the two
  // zero volumes. Only the main clip is paused; muting sets the one-shot to zero as well but does
  // not stop it.
  source->Pause();
  engine.Tick();
  source->UnPause();
  // The main clip had 2 of its 30 ticks before the pause, so it ends within these 40. The one-shot
  // has had 43 of its 75, so no "stop 2" is expected.
  engine.Tick(40);
  std::vector<std::string> expected = {
      "start 1 Sound/BatSound 0.60",
      "start 2 Sound/Tresko English Comentary/4 Runs/3 0.30",
      "volume 1 1.00",
      "volume 2 0.50",
      "pause 1",
      "volume 1 0.00",
      "volume 2 0.00",
      "resume 1",
      "stop 1",
  };
  EXPECT_EQ(calls, expected);
  audio().SetBackend(nullptr);
}

TEST(MixerTest, PlaysThroughSdlMixerAndFallsBackToSilenceWithoutADevice) {
  Sounds sounds;
  {
    // This engine lives in a block of its own, so it is gone before the next one is made.
    Engine engine;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearRecent();
    EXPECT_FALSE(InstallMixerAudio(engine.Get<AudioSystem>()));
    EXPECT_NE(Log::Recent().find("plays silently"), std::string::npos);
    EXPECT_TRUE(engine.Get<AudioSystem>().silent());
  }
  Engine engine;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL's dummy driver takes the sound without a real device, so the mixer runs as usual.
  ASSERT_TRUE(InstallMixerAudio(engine.Get<AudioSystem>()));
  ::unsetenv("SDL_AUDIODRIVER");
  engine.scenes().Register("Stadium", [](Scene&) {});
  engine.scenes().Load("Stadium");
  auto* source = engine.scenes().active()->CreateObject("s")->AddComponent<AudioSource>();
  source->clip = AudioClip::Load("Sound/BatSound");
  ASSERT_TRUE(source->clip);
  source->loop = true;
  source->Play();
  source->PlayOneShot(source->clip);
  // With -1, SDL_mixer counts over all channels: the looping clip and the one-shot use one each.
  EXPECT_EQ(Mix_Playing(-1), 2);
  source->Pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  source->Stop();
  // Stop ends the one-shot too, not only the main clip that was paused.
  EXPECT_EQ(Mix_Playing(-1), 0);

  std::string cmd = "oggenc -Q -o '" + (sounds.dir / "Sound/music.ogg") + "' '" + (sounds.dir / "Sound/BatSound.wav") +
                    "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "oggenc is not installed";
  auto music = AudioClip::Load("Sound/music");
  ASSERT_TRUE(music) << "SDL_mixer decodes Ogg Vorbis";
  EXPECT_NEAR(music->length(), 0.5, 1e-3);
}

}  // namespace
}  // namespace vc
