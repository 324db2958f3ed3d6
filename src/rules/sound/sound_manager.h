#pragma once
// The game's one sound component: the menu music, the stadium crowd, button and coin clicks, the match's
// game sounds and the spoken commentary, under the player's music and ambient switches and volumes
// (GameController). One lives for the whole run, on an object kept across scene loads, and is
// GameController::sndController while it lives. A clip that is missing loads as nothing and plays silently.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "state/game_controller.h"

namespace vc {

class AudioClip;
class AudioSource;

// A game sound: its type text, its clip, and the volume scale it plays at (empty: GameController::sfxVolume).
struct GameSoundEntry {
  std::string_view type, clip;
  std::optional<float> volume;
};
// A commentary: its type text and clip path under kCommentaryFolder; with `count` > 0 the path is followed
// by a number drawn from 1..count. A delayed one waits the requested delay, the others play at once.
struct CommentaryEntry {
  std::string_view type, clip;
  int count;
  bool delayed;
};

inline constexpr std::string_view kCommentaryFolder = "Sound/Tresko English Comentary/";
std::span<const GameSoundEntry> GameSoundTable();
std::span<const CommentaryEntry> CommentaryTable();
// The clips loaded when the manager first runs; the game sounds and commentary load at each request.
std::span<const std::string_view> PreloadedClips();

class SoundManager : public Component, public SoundToggles {
 public:
  static constexpr float cheerVolumeValue = 0.6f;

  struct Channels {
    AudioSource *BGMSource, *CrowdSource, *btnSource, *source, *ComentarySource;
  };

  // The live manager, or a new one on an object of the persistent scene with its channels, none playing.
  static SoundManager& Create();
  explicit SoundManager(Channels channels) : channels_(channels) {}
  const Channels& channels() const { return channels_; }

  // Nothing unless GameController::ambientVal is 1; an unknown type plays nothing. Sounds overlap.
  void PlayGameSnd(std::string_view type);
  // At the volume scale ambientVal; an unknown type plays nothing. Commentaries overlap.
  void PlayCommentarySnd(std::string_view type, float delay);
  void PlayButtonSnd() override;
  void PlayCoinSnd();
  void bgMusicToggle() override;
  void ambientToggle() override;  // only in "Stadium"
  void updateBGMVolume() override;
  void updateSFXVolume() override;
  // Clears the game-sound channel's clip.
  void RemoveGameSounds();
  // Stops and clears the commentary channel.
  void StopCommentary();
  // Sets the music channel's volume, 0 to 1.
  void muteBGMVolume(float volume);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SceneLoaded(const std::string& scene);
  void PlayClick(const std::shared_ptr<AudioClip>& clip);
  void PlayLoop(AudioSource& channel, const std::shared_ptr<AudioClip>& clip, float volume);

  Channels channels_;
  std::shared_ptr<AudioClip> button_, coin_, crowd_, music_, lastCommentary_;
};

}  // namespace vc
