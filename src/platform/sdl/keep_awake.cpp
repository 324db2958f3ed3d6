/*
 * Registers a hook that disables SDL's screen saver on true and enables it on false.
 */
#include "platform/sdl/keep_awake.h"

#include <SDL.h>

#include "platform/app/services.h"

namespace vc {

void InstallKeepAwake() {
  App::SetKeepAwakeHook([](bool on) {
    if (on)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  });
}

}  // namespace vc
