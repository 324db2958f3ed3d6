/*
 * Checks that the clips named in the sound tables exist with a plausible length, then drives the
 * sound manager in an engine whose audio backend merely writes down starts and stops. A test calls
 * the manager or loads a scene and compares the log with the exact lines expected, so an unwanted
 * extra start or stop fails it too. Heard() ticks the engine and empties the log, while Load()
 * ticks and leaves its lines there to be taken. The sound settings are statics of GameController,
 * so the fixture sets them before the manager is created and resets them at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/app/resources.h"
#include "platform/audio/audio.h"
#include "platform/audio/clip_info.h"
#include "platform/core/log.h"
#include "rules/sound/sound_manager.h"

namespace vc {
namespace {

// Every clip path the tables name, each number of a numbered commentary spelled out.
std::vector<std::string> NamedClips() {
  std::vector<std::string> paths(PreloadedClips().begin(), PreloadedClips().end());
  for (const GameSoundEntry& row : GameSoundTable()) paths.emplace_back(row.clip);
  for (const CommentaryEntry& row : CommentaryTable()) {
    std::string path = std::string(kCommentaryFolder) + std::string(row.clip);
    // A count of 0 marks a single clip whose path carries no number, and the loop below then adds
    // nothing. A count of 3 gives the path with 1, 2 and 3 appended.
    if (row.count == 0) paths.push_back(path);
    for (int n = 1; n <= row.count; ++n) paths.push_back(path + std::to_string(n));
  }
  return paths;
}

TEST(SoundClipsTest, EveryClipTheGameNamesIsBakedWithASensibleLength) {
  std::vector<std::string> paths = NamedClips();
  // Preloaded clips, game sounds and commentary. The 34 are the 10 + 11 + 3 + 8 numbered clips
  // drawn in the commentary test below, plus "no ball" and "start/1". A new table row has to
  // change this sum.
  EXPECT_EQ(paths.size(), 5u + 7u + 34u);
  for (const std::string& path : paths) {
    std::optional<std::filesystem::path> file = Resources::Find(path, {".ogg"});
    // An assertion that ends the test, as the next line dereferences the result.
    ASSERT_TRUE(file) << path;
    std::optional<double> seconds = ReadClipLength(file->string());
    ASSERT_TRUE(seconds) << path;
    EXPECT_GT(*seconds, 0.05) << path;
    EXPECT_LT(*seconds, 60) << path;
  }
}

// Records what the manager's channels start and stop, by clip name.
struct Recorder : AudioBackend {
  // Not owned: it points at the fixture's list, which must outlive the backend.
  std::vector<std::string>* log;
  // Stop is handed a voice id alone, so the clip's name is remembered from Start.
  std::map<VoiceId, std::string> names;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  bool Prepare(const AudioClip&) override { return true; }
  void Start(VoiceId v, const AudioClip& c, float volume, bool loop) override {
    names[v] = c.name();
    // Two decimals hide float rounding, so 0.7f is logged as "0.70" and can be compared as text.
    log->push_back(fmt::format("start {} {:.2f}{}", c.name(), volume, loop ? " loop" : ""));
  }
  // Changes of volume leave no line in the log, which is why the volume checks read the channels'
  // own fields.
  void SetVolume(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}
  void Stop(VoiceId v) override { log->push_back("stop " + names[v]); }
};

struct SoundManagerTest : ::testing::Test {
  SoundManagerTest() {
    GameController::bgMusicVal = 1;
    GameController::ambientVal = 1;
    GameController::menuBgVolume = 0.7f;
    GameController::sfxVolume = 0.8f;
    for (const char* name : {"Preloader", "MainMenu", "Stadium"}) engine.scenes().Register(name, [](Scene&) {});
    // Installed before the manager is created, so that a start made during creation would be
    // logged as well.
    engine.Get<AudioSystem>().SetBackend(std::make_unique<Recorder>(&calls));
    engine.scenes().Load("Preloader");
    sound = &SoundManager::Create();
  }
  ~SoundManagerTest() override {
    // Statics outlive the fixture; leaving music and ambient switched on would carry over into
    // later tests in the same process.
    GameController::bgMusicVal = GameController::ambientVal = 0;
    GameController::menuBgVolume = 0.7f;
    GameController::sfxVolume = 1;
  }
  // What the channels did since the last call.
  std::vector<std::string> Heard() {
    // The tick comes first so that whatever the audio system does in it is part of the answer. It
    // also moves game time on by a frame, which counts in tests of delays.
    engine.Tick();
    return std::exchange(calls, {});
  }
  void Load(const char* scene) {
    engine.scenes().Load(scene);
    engine.Tick();
  }
  const SoundManager::Channels& ch() const { return sound->channels(); }

  // Declared before the engine on purpose: members are destroyed in reverse order, so the engine
  // goes first, with the Recorder that writes here.
  std::vector<std::string> calls;
  Engine engine;
  SoundManager* sound = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(SoundManagerTest, LivesAcrossScenesAsTheRegisteredManager) {
  EXPECT_EQ(GameController::sndController, sound);
  EXPECT_TRUE(Heard().empty()) << "no channel plays at creation";
  Load("Stadium");
  Load("MainMenu");
  ASSERT_TRUE(sound->alive());
  EXPECT_EQ(&SoundManager::Create(), sound) << "one for the whole run";
  // Destroying the object must also clear the static pointer, or it would be left dangling.
  Destroy(&sound->gameObject());
  EXPECT_EQ(GameController::sndController, nullptr);
}

TEST_F(SoundManagerTest, GameSoundsPlayTheirClipsAtTheirVolumesAndOverlap) {
  struct Case {
    const char* type;
    const char* clip;
    float volume;
  } cases[] = {
      {"Bat", "Sound/BatSound", 0.8f},         {"Beaten", "Sound/BeatenSnd", 0.7f}, {"Bowled", "Sound/BowledSnd", 0.8f},
      {"Boundary", "Sound/BoundarySnd", 0.7f}, {"Cheer", "Sound/Cheer", 0.6f},      {"Won", "Sound/WinningSound", 0.8f},
      {"Lost", "Sound/LosingSound", 0.8f},
  };
  for (const Case& c : cases) {
    sound->PlayGameSnd(c.type);
    // The whole log is compared, so this also shows that a new sound does not stop the one before
    // it.
    EXPECT_EQ(Heard(), Calls{fmt::format("start {} {:.2f}", c.clip, c.volume)}) << c.type;
    EXPECT_EQ(ch().source->clip->name(), c.clip);
  }
  sound->PlayGameSnd("Six");
  EXPECT_TRUE(Heard().empty()) << "an unknown type plays nothing";

  // Sounds from the loop above may still hold voices, so the check is on the increase and not on
  // the total.
  size_t before = engine.Get<AudioSystem>().voiceCount();
  sound->PlayGameSnd("Boundary");
  sound->PlayGameSnd("Boundary");
  EXPECT_EQ(Heard(), (Calls{"start Sound/BoundarySnd 0.70", "start Sound/BoundarySnd 0.70"}));
  EXPECT_EQ(engine.Get<AudioSystem>().voiceCount(), before + 2) << "two boundaries overlap";
  sound->RemoveGameSounds();
  EXPECT_EQ(ch().source->clip, nullptr);
}

TEST_F(SoundManagerTest, CommentaryDrawsEveryNumberOfItsRangeAndOverlaps) {
  struct Case {
    const char* type;
    std::string folder;
    int count;
  } cases[] = {
      {"four", "4 Runs/", 10}, {"six", "6 Runs/", 11}, {"bowled", "Bowled/", 3}, {"catch out", "Catch Out/", 8}};
  for (const Case& c : cases) {
    std::set<std::string> heard, expected;
    for (int n = 1; n <= c.count; ++n)
      expected.insert(fmt::format("start {}{}{} 1.00", kCommentaryFolder, c.folder, n));
    // Forty draws for each number in the range. If the draw is even, a given number is missed with
    // a chance below e^-40, so the test does not fail by bad luck.
    for (int i = 0; i < 40 * c.count; ++i) {
      sound->PlayCommentarySnd(c.type, 0);
      for (const std::string& call : Heard())
        if (call.starts_with("start")) heard.insert(call);
    }
    // Equal sets rule out both a number that is never drawn and one outside the range, such as 0
    // or count + 1.
    EXPECT_EQ(heard, expected) << c.type;
  }
  sound->StopCommentary();
  Heard();
  // The draws above played the same type, so without clearing, an old line could satisfy the
  // search for "Bowled".
  Log::ClearRecent();
  sound->PlayCommentarySnd("bowled", 0);
  sound->PlayCommentarySnd("noball", 0);
  EXPECT_NE(Log::Recent().find("Bowled"), std::string::npos);
  Calls heard = Heard();
  // Must stop the test on failure, because heard[1] is read next.
  ASSERT_EQ(heard.size(), 2u) << "a new commentary does not stop one still playing";
  EXPECT_EQ(heard[1], fmt::format("start {}no ball 1.00", kCommentaryFolder));
  sound->PlayCommentarySnd("Intro2", 0);
  EXPECT_TRUE(Heard().empty());
  sound->StopCommentary();
  EXPECT_EQ(Heard().size(), 2u) << "both stopped";
}

TEST_F(SoundManagerTest, TheIntroWaitsItsDelayInGameTimeThenPlaysTheLatestCommentary) {
  sound->PlayCommentarySnd("Intro1", 4);
  // At 60 ticks a second the delay ends at 240. These 235 and the one inside Heard() make 236,
  // still silent; the ten that follow reach 246.
  engine.Tick(4 * 60 - 5);
  EXPECT_TRUE(Heard().empty());
  engine.Tick(10);
  std::string intro = fmt::format("start {}start/1 1.00", kCommentaryFolder);
  EXPECT_EQ(calls, Calls{intro});
  EXPECT_EQ(ch().ComentarySource->clip->name(), std::string(kCommentaryFolder) + "start/1");
  // The log was read directly above, not through Heard(), so it has to be emptied by hand.
  calls.clear();

  // The intro is due after 60 ticks, but the no-ball call replaces the channel's clip at once. The
  // clip is therefore heard twice, first from its own call and then from the delayed one.
  sound->PlayCommentarySnd("Intro1", 1);
  sound->PlayCommentarySnd("noball", 0);
  engine.Tick(70);
  std::string noBall = fmt::format("start {}no ball 1.00", kCommentaryFolder);
  EXPECT_EQ(calls, (Calls{noBall, noBall})) << "the delayed play takes the clip loaded last";
}

TEST_F(SoundManagerTest, WithAmbientOffGameSoundsAndCrowdAreSilentAndCommentaryPlaysAtZero) {
  Load("Stadium");
  EXPECT_EQ(std::exchange(calls, {}), Calls{"start Sound/CrowdSound 0.80 loop"});
  GameController::ambientVal = 0;
  // The setting is a plain static, so a change to it during a scene takes effect through this
  // call.
  sound->ambientToggle();
  EXPECT_EQ(Heard(), Calls{"stop Sound/CrowdSound"});
  EXPECT_EQ(ch().CrowdSource->clip, nullptr);
  sound->PlayGameSnd("Bat");
  sound->PlayButtonSnd();
  EXPECT_TRUE(Heard().empty());
  // Commentary is not skipped when ambient is off: it still starts a voice, at volume 0.
  sound->PlayCommentarySnd("noball", 0);
  EXPECT_EQ(Heard(), Calls{fmt::format("start {}no ball 0.00", kCommentaryFolder)});
  Load("MainMenu");
  Load("Stadium");
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"start Sound/music 0.70 loop", "stop Sound/music"}))
      << "the crowd stays off";
  GameController::ambientVal = 1;
  sound->ambientToggle();
  sound->PlayCoinSnd();
  EXPECT_EQ(Heard(), (Calls{"start Sound/CrowdSound 0.80 loop", "start Sound/CoinSound 0.80"}));
}

TEST_F(SoundManagerTest, SceneLoadsSwapTheMenuMusicAndTheCrowd) {
  Load("MainMenu");
  EXPECT_EQ(std::exchange(calls, {}), Calls{"start Sound/music 0.70 loop"});
  Load("Stadium");
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"stop Sound/music", "start Sound/CrowdSound 0.80 loop"}));
  // The clip is dropped along with the stop, since a channel that has one counts as playing when
  // the music switch is used.
  EXPECT_EQ(ch().BGMSource->clip, nullptr);
  Load("MainMenu");
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"stop Sound/CrowdSound", "start Sound/music 0.70 loop"}));

  // Switched off while the music is playing: the next load still has to stop it, and the return to
  // the menu must not start it again.
  GameController::bgMusicVal = 0;
  Load("Stadium");
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"stop Sound/music", "start Sound/CrowdSound 0.80 loop"}));
  Load("MainMenu");
  EXPECT_EQ(std::exchange(calls, {}), Calls{"stop Sound/CrowdSound"}) << "no music when it is off";
}

TEST_F(SoundManagerTest, SwitchesKeepAPlayingClipAndVolumesFollowTheSettings) {
  sound->bgMusicToggle();
  sound->bgMusicToggle();
  EXPECT_EQ(Heard(), Calls{"start Sound/music 0.70 loop"}) << "a channel with a clip keeps playing";
  GameController::bgMusicVal = 0;
  sound->bgMusicToggle();
  EXPECT_EQ(Heard(), Calls{"stop Sound/music"});
  // The current scene is still the Preloader, so there is no crowd to switch.
  sound->ambientToggle();
  EXPECT_TRUE(Heard().empty()) << "the ambient switch acts only in the stadium";

  GameController::bgMusicVal = 1;
  Load("Stadium");
  // Drops the crowd's start from the load, leaving the log to show the toggle alone.
  calls.clear();
  sound->bgMusicToggle();
  EXPECT_TRUE(Heard().empty()) << "in the stadium the music switch keeps the crowd that plays";
  // Stopped and without a clip, the channel counts as empty, and the same switch that left it
  // alone above now starts the crowd again.
  ch().CrowdSource->Stop();
  ch().CrowdSource->clip = nullptr;
  sound->bgMusicToggle();
  EXPECT_EQ(Heard(), (Calls{"stop Sound/CrowdSound", "start Sound/CrowdSound 0.80 loop"}));

  GameController::menuBgVolume = 0.3f;
  // One setting governs two channels, the crowd and the game sounds, while the music follows
  // menuBgVolume.
  GameController::sfxVolume = 0.5f;
  sound->updateBGMVolume();
  sound->updateSFXVolume();
  EXPECT_FLOAT_EQ(ch().BGMSource->volume, 0.3f);
  EXPECT_FLOAT_EQ(ch().CrowdSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(ch().source->volume, 0.5f);
  sound->muteBGMVolume(0);
  EXPECT_FLOAT_EQ(ch().BGMSource->volume, 0);
}

}  // namespace
}  // namespace vc
