#pragma once
// The SDL2 window with an OpenGL ES 3.0 context and the GL renderer, as a Backend.
//
// A window needs a display: when SDL finds none, or quietly falls back to its offscreen driver, opening
// fails with "No display: ..." rather than running unseen. Offscreen mode asks for that driver on purpose
// (EGL without a window system) and draws real pictures without showing them, for test drivers.
// Only one window may be open at a time.

#include <memory>
#include <string>
#include <string_view>

#include "platform/app/backend.h"
#include "platform/input/input.h"
#include "platform/render/image.h"

namespace vc {

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool offscreen = false;
  bool vsync = true;
  std::string title = "Velmoran Cricket";
  Image icon;  // what the desktop shows for the window; none when empty
};

struct OpenedWindow {
  std::unique_ptr<Backend> backend;  // null on failure
  std::string error;                 // what to tell the player on failure
};

OpenedWindow OpenWindow(const WindowOptions& options);

// The key of an SDL key name ("A", "Left Shift", "AC Back"...); Key::none for keys the game does not use.
Key KeyFromSdlName(std::string_view name);

}  // namespace vc
