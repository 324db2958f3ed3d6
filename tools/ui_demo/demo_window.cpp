/*
 * Owns an SDL window with an OpenGL ES 3.0 context, feeds its mouse events to an InputSystem and
 * draws UI lists into it. Open has to succeed before the others are used; a frame is then Pump,
 * Draw and Present, with ReadPixels between the last two if it is wanted. The drawable's pixel
 * size is kept in `width_` and `height_`, which Pump refreshes on a resize and which drawing,
 * reading and the pointer mapping all rely on.
 */
#include "demo_window.h"

#include <SDL.h>

#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/gl/gl.h"
#include "platform/gl/ui_pass.h"

namespace vc::demo {

DemoWindow::~DemoWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_Quit();
}

bool DemoWindow::Open(int width, int height, bool offscreen) {
  // Hints and context attributes work only when set in time: the driver before SDL_Init, the GL
  // version before the window is made.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Log::Error("SDL cannot start: {}", SDL_GetError());
    return false;
  }
  Log::Info("video driver: {}", SDL_GetCurrentVideoDriver());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  auto* w = SDL_CreateWindow("Velmoran Cricket - UI", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    Log::Error("no window: {}", SDL_GetError());
    return false;
  }
  // Stored before the context is tried so that the destructor frees the window if that fails.
  window_ = w;
  context_ = SDL_GL_CreateContext(w);
  if (!context_) {
    Log::Error("no OpenGL ES 3.0 context: {}", SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  SDL_GL_GetDrawableSize(w, &width_, &height_);
  int points = 0, unused = 0;
  SDL_GetWindowSize(w, &points, &unused);
  // Mouse positions come in points, drawing is in pixels: 1600 pixels over 800 points give 2.
  pointScale_ = points > 0 ? float(width_) / points : 1;
  Screen::Set(width_, height_);
  return true;
}

// Flips y, as SDL counts from the top: at scale 2 and height 1200, (10, 20) becomes (20, 1160).
Vec2 DemoWindow::ToScreen(float x, float y) const { return {x * pointScale_, height_ - y * pointScale_}; }

bool DemoWindow::Pump(InputSystem& input) {
  using Source = InputSystem::Source;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
          Screen::Set(width_, height_);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          input.PushPointerDown(Source::mouse, 0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.PushPointerUp(Source::mouse, 0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK) {
          input.PushPointerMove(Source::mouse, 0, ToScreen(e.motion.x, e.motion.y));
        } else {
          input.PushMouseMove(ToScreen(e.motion.x, e.motion.y));
        }
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE) return false;
        break;
    }
  }
  return true;
}

void DemoWindow::Draw(const UiDrawList& list, Vec4 bg) {
  glViewport(0, 0, width_, height_);
  glClearColor(bg.x, bg.y, bg.z, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gl::DrawUi(list, width_, height_);
}

void DemoWindow::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

// Call before Present: a swap leaves the back buffer undefined.
vc::Image DemoWindow::ReadPixels() const {
  vc::Image out(width_, height_);
  std::vector<uint8_t> rows(out.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  size_t stride = size_t(width_) * 4;
  // GL's first row is the bottom one, so row 0 of the image takes row `height_` - 1.
  for (int y = 0; y < height_; ++y)
    std::copy_n(rows.data() + (height_ - 1 - y) * stride, stride, out.rgba.data() + y * stride);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

}  // namespace vc::demo
