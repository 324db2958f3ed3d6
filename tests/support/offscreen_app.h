#pragma once
// An application drawing into an offscreen GL picture, made on first use and kept to the end of the test
// process: closing it would unload the GL driver, whose own leftovers the leak checker could then no longer
// tell from ours. Null when no OpenGL ES 3.0 context can be made (tests skip then).

#include "platform/app/application.h"
#include "platform/sdl/window.h"

namespace vc::test {

inline Application* OffscreenApp(int width, int height) {
  static Application* app = [&]() -> Application* {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    OpenedWindow w = OpenWindow(o);
    return w.backend ? new Application(std::move(w.backend)) : nullptr;
  }();
  return app;
}

}  // namespace vc::test
