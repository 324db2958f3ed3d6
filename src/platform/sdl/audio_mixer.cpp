#include "platform/sdl/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace vc {
namespace {

constexpr int kChannels = 32;

// How many times each channel has finished; a voice acts on its channel only while the count is the one it
// started with, so that a channel reused by a later voice is never stopped by an earlier one.
std::array<std::atomic<uint32_t>, kChannels> g_finished{};

void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kChannels) g_finished[channel].fetch_add(1);
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class MixerBackend : public AudioBackend {
 public:
  ~MixerBackend() override {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Prepare(const AudioClip& clip) override {
    if (chunks_.count(clip.file())) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
    if (!chunk) {
      Log::Warn("SDL_mixer cannot decode {}: {}", clip.file(), Mix_GetError());
      return false;
    }
    chunks_[clip.file()] = chunk;
    return true;
  }

  void Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override {
    if (!Prepare(clip)) return;  // a clip loaded before this backend came
    auto chunk = chunks_.find(clip.file());
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // every channel busy: this voice stays silent
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0) < 0) return;
    voices_[voice] = {channel, g_finished[channel].load()};
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
  }

  void SetPaused(VoiceId voice, bool paused) override {
    int channel = Channel(voice);
    if (channel >= 0 && paused) Mix_Pause(channel);
    if (channel >= 0 && !paused) Mix_Resume(channel);
  }

  void Stop(VoiceId voice) override {
    if (int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
  }

 private:
  struct Playing {
    int channel;
    uint32_t finished;
  };
  // The voice's channel while it still plays that voice, else -1.
  int Channel(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || g_finished[it->second.channel].load() != it->second.finished) return -1;
    return it->second.channel;
  }

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<VoiceId, Playing> voices_;
};

}  // namespace

bool InstallMixerAudio(AudioSystem& system) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn("No audio device ({}); the game plays silently", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warn("The audio device cannot be opened ({}); the game plays silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(OnChannelFinished);
  system.SetBackend(std::make_unique<MixerBackend>());
  Log::Info("Audio: {} through SDL_mixer", SDL_GetCurrentAudioDriver());
  return true;
}

}  // namespace vc
