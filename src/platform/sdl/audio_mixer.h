#pragma once
// Sound through SDL_mixer.

namespace vc {

class AudioSystem;

// Opens the audio device and gives the system an SDL_mixer backend. When no device opens, says so once in
// the log, leaves the system silent and returns false; the game plays on without sound.
bool InstallMixerAudio(AudioSystem& system);

}  // namespace vc
