#pragma once
// Sound: clips loaded from the resources by path, sources on objects that play them, and the system that
// keeps time for every playing voice and hands the playing to a backend.
//
// Voices run in real time, whatever the time scale, so a loop keeps going and a one-shot finishes while the
// game is paused. The system decides when a voice ends (after its clip's length, unless it loops), so the
// game sees the same with or without a sound device: with no backend it simply plays silently.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"

namespace vc {

class AudioClip {
 public:
  AudioClip(std::string name, std::string file, float length)
      : name_(std::move(name)), file_(std::move(file)), length_(length) {}
  const std::string& name() const { return name_; }  // the resource path, "Sound/BatSound"
  const std::string& file() const { return file_; }
  float length() const { return length_; }  // seconds

  // <path>.ogg or <path>.wav under the resources, from the engine's AudioSystem cache. Null when there is
  // no such file or it is not a sound; that is logged once per path, and callers skip the sound.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

 private:
  std::string name_, file_;
  float length_;
};

using VoiceId = uint64_t;

// Plays what the system starts. Volumes are 0 to 1.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Readies a clip for playing; false when it cannot be decoded.
  virtual bool Prepare(const AudioClip& clip) = 0;
  virtual void Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // Also called when a voice has run its length.
  virtual void Stop(VoiceId voice) = 0;
};

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  int order() const override { return 100; }
  ~AudioSystem() override;

  // Null: play silently.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  bool silent() const { return backend_ == nullptr; }

  std::shared_ptr<AudioClip> Load(std::string_view path);
  // Voices now playing, paused ones included.
  size_t voiceCount() const { return voices_.size(); }

  // Advances every voice by this tick's real time, ends those past their length and passes on volume changes.
  void AfterLateUpdate() override;
  void Shutdown() override { StopAll(nullptr); }

 private:
  friend class AudioSource;
  struct Voice {
    VoiceId id;
    AudioSource* source;
    std::weak_ptr<Lifetime> token;
    std::shared_ptr<AudioClip> clip;
    float scale;   // the one-shot's share of the source's volume
    float volume;  // as last given to the backend
    bool loop, paused = false, fresh = true;
    double time = 0;
  };
  VoiceId Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool loop);
  Voice* Find(VoiceId id);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void StopAll(const AudioSource* source);  // every voice when null
  bool Advance(Voice& v, double seconds);   // false once the voice is over

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // misses kept as null
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
};

// A sound channel on an object: one main clip (Play, loop, Pause) and any number of overlapping one-shots.
// Its voices stop when it is disabled or destroyed; a source that is not active and enabled plays nothing.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 to 1, for the main clip and the one-shots; changes are heard from the next tick
  bool loop = false;
  bool mute = false;  // voices go on silently

  // Plays `clip` from its start, replacing the main voice.
  void Play();
  // Stops the main voice and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once, over whatever is playing, at `volume` times `volumeScale`.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

  // The main voice is playing and not paused (one-shots do not count).
  bool isPlaying();
  // Seconds into the main clip; 0 when it is not playing.
  float time();

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioSystem& system();
  VoiceId main_ = 0;
};

}  // namespace vc
