#pragma once
// A bare SDL window with an OpenGL ES 3.0 context for the UI demo: events into the input system, the UI
// drawn over a plain background, and the picture read back for screenshots.

#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/render/ui_draw.h"

namespace vc::demo {

class DemoWindow {
 public:
  ~DemoWindow();
  // False (and logged) when SDL or the context cannot start. `offscreen` draws without a display.
  bool Open(int width, int height, bool offscreen);
  // Passes the pending events on; false once the window is closed or Escape is released.
  bool Pump(InputSystem& input);
  // Clears to `background` and draws the list; Present shows it.
  void Draw(const UiDrawList& list, Vec4 background);
  void Present();
  // The last drawn frame, rows from the top.
  vc::Image ReadPixels() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  Vec2 ToScreen(float x, float y) const;
  void* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  float pointScale_ = 1;
};

}  // namespace vc::demo
