/*
 * Supplies the backend that has no window: constructing it gives the Screen its size, so layout
 * code reads the same dimensions as the renderer, and events are ignored.
 */
#include "platform/app/backend.h"

#include "platform/app/screen.h"

namespace vc {
namespace {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int width, int height) : renderer_(width, height) { Screen::Set(width, height); }
  void PumpEvents(Engine&) override {}
  Renderer& renderer() override { return renderer_; }
  bool draws() const override { return false; }

 private:
  HeadlessRenderer renderer_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height) {
  return std::make_unique<HeadlessBackend>(width, height);
}

}  // namespace vc
