/*
 * Plays each sound on one of five channels, so that music, crowd, clicks, game sounds and
 * commentary can be stopped or cleared apart from one another. Type texts are looked up in fixed
 * tables that give the clip to load, while scene loads and the settings toggles decide which loop
 * runs. An empty clip on a loop channel marks it as idle, which the music toggle relies on. Create
 * registers the manager through Awake, and the switches and volumes are read from GameController
 * at the time of use.
 */
#include "rules/sound/sound_manager.h"

#include <algorithm>
#include <array>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace vc {
namespace {

constexpr float kLoud = SoundManager::cheerVolumeValue + 0.1f;

// Rows without a volume follow the player's sfxVolume at the moment of playing; the others keep
// their fixed scale whatever that setting is.
constexpr std::array<GameSoundEntry, 7> kGameSounds = {{
    {"Bat", "Sound/BatSound", std::nullopt},
    {"Beaten", "Sound/BeatenSnd", kLoud},
    {"Bowled", "Sound/BowledSnd", std::nullopt},
    {"Boundary", "Sound/BoundarySnd", kLoud},
    {"Cheer", "Sound/Cheer", SoundManager::cheerVolumeValue},
    {"Won", "Sound/WinningSound", std::nullopt},
    {"Lost", "Sound/LosingSound", std::nullopt},
}};

// A count of 0 means the path is already complete, as for "start/1"; otherwise it is only the stem
// before the drawn number.
constexpr std::array<CommentaryEntry, 6> kCommentary = {{
    {"Intro1", "start/1", 0, true},
    {"four", "4 Runs/", 10, false},
    {"six", "6 Runs/", 11, false},
    {"bowled", "Bowled/", 3, false},
    {"catch out", "Catch Out/", 8, false},
    {"noball", "no ball", 0, false},
}};

// Awake takes these by position, so a change of order gives the button, coin, crowd and music
// members the wrong clips.
constexpr std::array<std::string_view, 5> kPreloaded = {"Sound/ButtonSound", "Sound/CoinSound", "Sound/CrowdSound",
                                                        "Sound/music", "Sound/BatSound"};

// The match is exact, case included. The pointer refers into the table itself, so the table must
// outlive its use.
template <class T>
const T* Row(std::span<const T> table, std::string_view type) {
  auto it = std::find_if(table.begin(), table.end(), [type](const T& row) { return row.type == type; });
  return it == table.end() ? nullptr : &*it;
}

// Emptying the clip matters as much as stopping: bgMusicToggle starts a loop only where the clip
// is null.
void Clear(AudioSource& channel) {
  channel.Stop();
  channel.clip = nullptr;
}

bool MusicOn() { return GameController::bgMusicVal != 0; }
bool AmbientOn() { return GameController::ambientVal != 0; }
// With no active scene the name is empty, which matches none of the scene tests.
std::string ActiveScene() {
  Scene* scene = Engine::current().scenes().active();
  return scene ? scene->name() : std::string();
}

}  // namespace

std::span<const GameSoundEntry> GameSoundTable() { return kGameSounds; }
std::span<const CommentaryEntry> CommentaryTable() { return kCommentary; }
std::span<const std::string_view> PreloadedClips() { return kPreloaded; }

SoundManager& SoundManager::Create() {
  // A second call hands back the registered manager, so its channels and loaded clips are not
  // doubled.
  if (auto* live = dynamic_cast<SoundManager*>(GameController::sndController)) return *live;
  GameObject* object = Engine::current().scenes().persistent().CreateObject("SoundManager");
  auto channel = [object](bool loop) {
    auto* source = object->AddComponent<AudioSource>();
    source->loop = loop;
    return source;
  };
  // Braces evaluate from left to right in the order of the Channels fields: the first two, music
  // and crowd, loop, and the other three play once.
  Channels c{channel(true), channel(true), channel(false), channel(false), channel(false)};
  return *object->AddComponent<SoundManager>(c);
}

void SoundManager::Awake() {
  GameController::sndController = this;
  button_ = AudioClip::Load(kPreloaded[0]);
  coin_ = AudioClip::Load(kPreloaded[1]);
  crowd_ = AudioClip::Load(kPreloaded[2]);
  music_ = AudioClip::Load(kPreloaded[3]);
  AudioClip::Load(kPreloaded[4]);  // warmed for the first stroke
  // The listener outlasts this call, so it holds a Ref that it tests on each scene load instead of
  // a bare this.
  Ref<SoundManager> self(this);
  Engine::current().scenes().OnSceneLoaded([self](Scene& scene) {
    if (self && self->isActiveAndEnabled()) self->SceneLoaded(scene.name());
  });
}

void SoundManager::OnDestroy() {
  // Clears the registration only if it is still this manager's own, so that a later one is not
  // unregistered.
  if (GameController::sndController == this) GameController::sndController = nullptr;
}

void SoundManager::PlayGameSnd(std::string_view type) {
  const GameSoundEntry* row = Row(GameSoundTable(), type);
  if (GameController::ambientVal != 1 || !row) return;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(row->clip);
  channels_.source->clip = clip;
  channels_.source->PlayOneShot(clip, row->volume.value_or(GameController::sfxVolume));
}

void SoundManager::PlayCommentarySnd(std::string_view type, float delay) {
  const CommentaryEntry* row = Row(CommentaryTable(), type);
  if (!row) return;
  std::string path = std::string(kCommentaryFolder) + std::string(row->clip);
  // The upper bound is one past the last number: a count of 10 asks for Range(1, 11) and draws 1
  // to 10.
  if (row->count > 0) path += std::to_string(Engine::current().decorRandom().Range(1, row->count + 1));
  lastCommentary_ = AudioClip::Load(path);
  if (type == "bowled") Log::Info("Bowled");
  auto play = [this] {
    // ambientVal serves as the volume, so with the switch at 0 the commentary is still loaded and
    // started, but silently.
    channels_.ComentarySource->PlayOneShot(lastCommentary_, static_cast<float>(GameController::ambientVal));
  };
  if (!row->delayed) return play();
  Invoke(
      [this, play] {
        // lastCommentary_ is read when the delay ends, so a request made in the meantime decides
        // which clip is heard.
        channels_.ComentarySource->clip = lastCommentary_;
        play();
      },
      delay);
}

void SoundManager::PlayClick(const std::shared_ptr<AudioClip>& clip) {
  channels_.btnSource->clip = clip;
  if (!AmbientOn()) {
    channels_.btnSource->Stop();
    channels_.CrowdSource->clip = nullptr;
    return;
  }
  channels_.btnSource->volume = GameController::sfxVolume;
  channels_.btnSource->Play();
}

void SoundManager::PlayButtonSnd() { PlayClick(button_); }
void SoundManager::PlayCoinSnd() { PlayClick(coin_); }

void SoundManager::PlayLoop(AudioSource& channel, const std::shared_ptr<AudioClip>& clip, float volume) {
  channel.clip = clip;
  channel.volume = volume;
  channel.Play();
}

// Music belongs to the main menu: entering it clears the crowd and starts the music if that is
// switched on, and any other scene clears the music. The crowd is left to ambientToggle, called
// last and only for the stadium.
void SoundManager::SceneLoaded(const std::string& scene) {
  bool menu = scene == "MainMenu";
  if (!MusicOn()) {
    Clear(*channels_.BGMSource);
    if (menu) Clear(*channels_.CrowdSource);
  } else if (menu) {
    Clear(*channels_.CrowdSource);
    PlayLoop(*channels_.BGMSource, music_, GameController::menuBgVolume);
  } else {
    Clear(*channels_.BGMSource);
  }
  if (scene == "Stadium") ambientToggle();
}

void SoundManager::bgMusicToggle() {
  if (!MusicOn()) return Clear(*channels_.BGMSource);
  std::string scene = ActiveScene();
  if (scene == "MainMenu" || scene == "Preloader") {
    // A clip already set means the loop was started before; skipping it keeps the music from
    // jumping back to its beginning.
    if (!channels_.BGMSource->clip) PlayLoop(*channels_.BGMSource, music_, GameController::menuBgVolume);
  } else if (!channels_.CrowdSource->clip) {
    PlayLoop(*channels_.CrowdSource, crowd_, GameController::sfxVolume);
  }
}

void SoundManager::ambientToggle() {
  if (ActiveScene() != "Stadium") return;
  if (AmbientOn()) return PlayLoop(*channels_.CrowdSource, crowd_, GameController::sfxVolume);
  Clear(*channels_.source);
  Clear(*channels_.CrowdSource);
}

void SoundManager::updateBGMVolume() { channels_.BGMSource->volume = GameController::menuBgVolume; }

// Clicks need no update here because PlayClick sets their volume on each press, and commentary
// takes its scale from ambientVal.
void SoundManager::updateSFXVolume() {
  channels_.source->volume = GameController::sfxVolume;
  channels_.CrowdSource->volume = GameController::sfxVolume;
}

void SoundManager::RemoveGameSounds() { channels_.source->clip = nullptr; }

void SoundManager::StopCommentary() { Clear(*channels_.ComentarySource); }

// The player's setting stays as it is, so updateBGMVolume brings the music back to it.
void SoundManager::muteBGMVolume(float volume) { channels_.BGMSource->volume = volume; }

}  // namespace vc
