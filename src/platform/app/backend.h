#pragma once
// What the application runs on: a window with a GPU, an offscreen GPU picture for test drivers, or nothing
// at all (headless: the engine ticks and the UI is laid out, but nothing is drawn).

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace vc {

class Backend {
 public:
  virtual ~Backend() = default;
  // Hands what the window system has sent since the last call to the engine: input, focus, size, quit.
  virtual void PumpEvents(Engine& engine) = 0;
  virtual Renderer& renderer() = 0;
  // Shows the frame just drawn.
  virtual void Present() {}
  // Minimised windows are neither ticked nor drawn.
  virtual bool minimised() const { return false; }
  // False when nothing is ever drawn (headless).
  virtual bool draws() const { return true; }
};

// No window: a renderer that draws nothing at the given size, which the Screen takes.
std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height);

}  // namespace vc
