/*
 * Keeps the list of playing voices and decides when each one ends. Sources ask the system to start
 * and stop voices and hold just the id of their main one. Once per tick AfterLateUpdate advances
 * the voices, passes volume changes on and drops those that are over. The backend follows these
 * decisions, so timing is the same without one.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/app/resources.h"
#include "platform/audio/clip_info.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace vc {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  return Engine::current().Get<AudioSystem>().Load(path);
}

// ---- AudioSystem ----

AudioSystem::~AudioSystem() { StopAll(nullptr); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The old backend must hear the stops before it is replaced. Dropping the cache sends later
  // loads through the new backend's Prepare.
  StopAll(nullptr);
  clips_.clear();
  backend_ = std::move(backend);
}

std::shared_ptr<AudioClip> AudioSystem::Load(std::string_view path) {
  std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  // Creates the entry as null at once: the failing returns below leave it so, and later loads of
  // this path get null without touching the disk or logging.
  std::shared_ptr<AudioClip>& slot = clips_[key];
  std::optional<std::filesystem::path> file = Resources::Find(path, {".ogg", ".wav"});
  if (!file) {
    Log::Error("No sound \"{}\" in {} (looked for .ogg and .wav)", path, Resources::Root().string());
    return nullptr;
  }
  std::optional<double> length = ReadClipLength(file->string());
  auto clip = length ? std::make_shared<AudioClip>(key, file->string(), static_cast<float>(*length)) : nullptr;
  if (!clip || (backend_ && !backend_->Prepare(*clip))) {
    Log::Error("The sound \"{}\" ({}) cannot be played: not a readable Ogg Vorbis or WAV file", path, file->string());
    return nullptr;
  }
  slot = clip;
  return clip;
}

VoiceId AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool loop) {
  // Ids start at 1, so a source's main_ of 0 matches no voice.
  Voice v{nextId_++, &source, source.token(), std::move(clip), scale, 0, loop};
  v.volume = source.mute ? 0 : source.volume * scale;
  if (backend_) backend_->Start(v.id, *v.clip, v.volume, loop);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void AudioSystem::Stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  if (backend_) backend_->Stop(id);
  voices_.erase(it);
}

void AudioSystem::SetPaused(VoiceId id, bool paused) {
  Voice* v = Find(id);
  if (!v || v->paused == paused) return;
  v->paused = paused;
  if (backend_) backend_->SetPaused(id, paused);
}

void AudioSystem::StopAll(const AudioSource* source) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (source && v.source != source) return false;
    if (backend_) backend_->Stop(v.id);
    return true;
  });
}

bool AudioSystem::Advance(Voice& v, double seconds) {
  // Once the token has expired the source pointer must not be followed, so this check comes before
  // the volume is read.
  if (v.token.expired()) return false;
  if (v.fresh) {
    v.fresh = false;  // started during this tick: its time starts now
  } else if (!v.paused) {
    v.time += seconds;
  }
  if (v.time >= v.clip->length()) {
    if (!v.loop) return false;
    // Keeps the overshoot so a loop stays in step: a 2 second clip at 2.5 goes to 0.5. With a zero
    // length fmod would return NaN.
    v.time = v.clip->length() > 0 ? std::fmod(v.time, v.clip->length()) : 0;
  }
  float volume = v.source->mute ? 0 : v.source->volume * v.scale;
  if (volume != v.volume && backend_) backend_->SetVolume(v.id, volume);
  v.volume = volume;
  return true;
}

void AudioSystem::AfterLateUpdate() {
  double seconds = Time::unscaledDeltaTime();
  std::erase_if(voices_, [&](Voice& v) {
    if (Advance(v, seconds)) return false;
    if (backend_) backend_->Stop(v.id);
    return true;
  });
}

// ---- AudioSource ----

AudioSystem& AudioSource::system() { return Engine::current().Get<AudioSystem>(); }

void AudioSource::Play() {
  system().Stop(main_);
  // Cleared even when nothing starts, so a source that has no clip or isn't enabled is left with
  // no main voice.
  main_ = 0;
  if (clip && isActiveAndEnabled()) main_ = system().Start(*this, clip, 1, loop);
}

void AudioSource::Stop() {
  // One-shots have no id stored here, so they are found by their source pointer.
  system().StopAll(this);
  main_ = 0;
}

void AudioSource::Pause() { system().SetPaused(main_, true); }

void AudioSource::UnPause() { system().SetPaused(main_, false); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  // The id is dropped, so Pause, isPlaying and time don't reach a one-shot; it ends with its clip
  // or through Stop.
  if (oneShot && isActiveAndEnabled()) system().Start(*this, std::move(oneShot), volumeScale, false);
}

bool AudioSource::isPlaying() {
  const AudioSystem::Voice* v = system().Find(main_);
  return v && !v->paused;
}

float AudioSource::time() {
  const AudioSystem::Voice* v = system().Find(main_);
  return v ? static_cast<float>(v->time) : 0.f;
}

}  // namespace vc
