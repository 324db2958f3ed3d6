/*
 * Opens an SDL window with an OpenGL ES 3 context and serves as the engine's backend on it.
 * OpenWindow prepares SDL, creates window and context, then hands both to an SdlWindow, whose
 * Start creates the renderer. From then on PumpEvents drains SDL's queue and sorts events into
 * window changes, keys, wheel and pointers. Pointer positions are converted to pixels from the
 * bottom left, using the renderer's size, which OnResize keeps equal to the drawable area.
 */
#include "platform/sdl/window.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <map>

#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_renderer.h"

namespace vc {

// SDL's key names contain spaces, so "Left Shift" is looked up as "LeftShift". "AC Back", the back
// key on Android, acts as Escape.
Key KeyFromSdlName(std::string_view name) {
  if (name == "AC Back") return Key::Escape;
  std::string joined;
  for (char c : name)
    if (c != ' ') joined += c;
  return KeyFromName(joined);
}

namespace {

class SdlWindow : public Backend {
 public:
  SdlWindow(SDL_Window* window, SDL_GLContext context, bool fullscreen)
      : window_(window), context_(context), fullscreen_(fullscreen) {}
  ~SdlWindow() override;
  bool Start(int width, int height);

  void PumpEvents(Engine& engine) override;
  Renderer& renderer() override { return *renderer_; }
  void Present() override { SDL_GL_SwapWindow(window_); }
  bool minimised() const override { return minimised_; }

 private:
  void OnWindowEvent(Engine& engine, const SDL_WindowEvent& e);
  void OnResize();
  Vec2 ToScreen(int x, int y) const;
  int FingerIndex(SDL_FingerID id, bool release);
  void OnPointer(InputSystem& input, const SDL_Event& e);

  SDL_Window* window_;
  SDL_GLContext context_;
  bool fullscreen_;
  bool minimised_ = false;
  std::unique_ptr<gl::GlRenderer> renderer_;
  // Holds only the fingers now down, each with the number reported to the input system.
  std::map<SDL_FingerID, int> fingers_;
};

SdlWindow::~SdlWindow() {
  // The renderer goes first because its GL objects can only be released while the context exists;
  // the context in turn goes before its window.
  renderer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Start(int width, int height) {
  renderer_ = gl::GlRenderer::Create(width, height);
  if (!renderer_) return false;
  // Needs renderer_ to be set. The size asked for may not be the one obtained, so the real size is
  // read back at once.
  OnResize();
  return true;
}

void SdlWindow::OnResize() {
  int w = 0, h = 0;
  // On a high-density display the drawable size in pixels is larger than the window size in
  // points; rendering needs the pixels.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  Screen::Set(w, h, fullscreen_);
  renderer_->Resize(w, h);
}

// Window coordinates (points, from the top left) to screen points (pixels, from the bottom left).
Vec2 SdlWindow::ToScreen(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(renderer_->width()) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(renderer_->height()) / static_cast<float>(std::max(wh, 1));
  // In an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes (200, 1100).
  return {static_cast<float>(x) * sx, static_cast<float>(renderer_->height()) - static_cast<float>(y) * sy};
}

// Fingers get the smallest free number while they are down.
int SdlWindow::FingerIndex(SDL_FingerID id, bool release) {
  auto it = fingers_.find(id);
  int index = 0;
  if (it != fingers_.end()) {
    index = it->second;
  } else {
    // Tries 0, 1, 2 and so on until no finger down holds the number. If fingers 0 and 1 are down
    // and 0 lifts, the next finger gets 0 while the other keeps 1.
    for (bool taken = true; taken; ++index) {
      taken = false;
      for (auto& [key, value] : fingers_) taken = taken || value == index;
      if (!taken) break;
    }
    fingers_[id] = index;
  }
  // The number is still returned after the entry is erased, so the caller can report the release
  // under it.
  if (release) fingers_.erase(id);
  return index;
}

// Handles mouse buttons and motion in the switch; whatever leaves it is read as a finger event, so
// callers must pass no other event type.
void SdlWindow::OnPointer(InputSystem& input, const SDL_Event& e) {
  using Source = InputSystem::Source;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL synthesises from touch are dropped, or one tap would count as two
      // pointers.
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
        input.PushButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, e.type == SDL_MOUSEBUTTONDOWN);
        return;
      }
      if (e.button.button != SDL_BUTTON_LEFT) return;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input.PushPointerDown(Source::mouse, 0, ToScreen(e.button.x, e.button.y));
      } else {
        input.PushPointerUp(Source::mouse, 0, ToScreen(e.button.x, e.button.y));
      }
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      // Motion with the left button held is a drag of pointer 0; without it the mouse merely
      // hovers.
      if (e.motion.state & SDL_BUTTON_LMASK) {
        input.PushPointerMove(Source::mouse, 0, ToScreen(e.motion.x, e.motion.y));
      } else {
        input.PushMouseMove(ToScreen(e.motion.x, e.motion.y));
      }
      return;
    default: break;
  }
  // Touch positions come normalised, from the top left.
  Vec2 p(e.tfinger.x * static_cast<float>(renderer_->width()),
         (1 - e.tfinger.y) * static_cast<float>(renderer_->height()));
  int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERUP);
  if (e.type == SDL_FINGERDOWN) input.PushPointerDown(Source::touch, finger, p);
  if (e.type == SDL_FINGERMOTION) input.PushPointerMove(Source::touch, finger, p);
  if (e.type == SDL_FINGERUP) input.PushPointerUp(Source::touch, finger, p);
}

void SdlWindow::OnWindowEvent(Engine& engine, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Key and button releases made while another window has the focus do not arrive here, so
      // everything held is let go now and cannot stick.
      engine.Get<InputSystem>().ReleaseAll();
      engine.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      engine.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also reports a restore when a maximised window returns to normal size, which must not
      // lift a pause set for another reason.
      if (minimised_) engine.SetPaused(false);
      minimised_ = false;
      break;
    // Sent for changes made by the program as well as by the user, unlike SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED: OnResize(); break;
    case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
    default: break;
  }
}

void SdlWindow::PumpEvents(Engine& engine) {
  InputSystem& input = engine.Get<InputSystem>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(engine, e.window); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k = KeyFromSdlName(SDL_GetKeyName(e.key.keysym.sym));
        // Auto-repeat is dropped, so a held key gives a single down event.
        if (k == Key::none || e.key.repeat) break;
        if (e.type == SDL_KEYDOWN) {
          input.PushKeyDown(k);
        } else {
          input.PushKeyUp(k);
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        // A flipped direction means the system has reversed the sign; negating it gives the same
        // sense on every setup.
        if (e.wheel.which != SDL_TOUCH_MOUSEID)
          input.PushWheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: OnPointer(input, e); break;
      default: break;
    }
  }
}

OpenedWindow Fail(std::string message) {
  Log::Error("{}", message);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return {nullptr, std::move(message)};
}

// SDL reads these attributes while creating the window and its context, so they must be set before
// either exists.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// The window's ES 3.0 context; null, with the reason in `why`, when the driver offers none.
SDL_GLContext MakeContext(SDL_Window* window, std::string& why) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    why = SDL_GetError();
    return nullptr;
  }
  // The query needs a current context, which SDL_GL_CreateContext has just made.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // The 11 characters compared take in the major version: "OpenGL ES 3.2" passes, while "OpenGL ES
  // 2.0" or a desktop version string is refused.
  if (version && std::strncmp(version, "OpenGL ES 3", 11) == 0) return context;
  why = std::string("the driver offers ") + (version ? version : "nothing");
  SDL_GL_DeleteContext(context);
  return nullptr;
}

void SetIcon(SDL_Window* window, const Image& icon) {
  if (icon.empty()) return;
  // The surface borrows the icon's pixels, tightly packed at four bytes each, and SDL's signature
  // forces the const_cast. SDL copies the picture when the icon is set, so the surface can be
  // freed straight after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

// Each step depends on the one before: hints, video start, GL attributes, window, context. The
// result carries either a backend or a message for the user.
OpenedWindow OpenWindow(const WindowOptions& o) {
  const char* noDisplay = "No display: set DISPLAY or run under a desktop";
  // Offscreen asks for that driver whatever the environment says; a window takes what the environment gives.
  if (o.offscreen) {
    // Override priority is needed because an environment variable otherwise beats a hint set by
    // the program.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // Touch and mouse are each reported only as themselves, so a contact arrives once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(std::string(noDisplay) + " (" + SDL_GetError() + ")");
  const char* driver = SDL_GetCurrentVideoDriver();
  // A window wanted on screen would run unseen on this driver, so opening it counts as having no
  // display.
  if (!o.offscreen && driver && std::strcmp(driver, "offscreen") == 0) return Fail(noDisplay);
  AskForContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This mode keeps the desktop's resolution, so the width and height asked for need not be what
  // the window gets.
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.offscreen) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window) return Fail(std::string("Cannot open a window: ") + SDL_GetError());
  SetIcon(window, o.icon);
  std::string why;
  SDL_GLContext context = MakeContext(window, why);
  if (!context) {
    // The window has to go before Fail shuts the video subsystem down.
    SDL_DestroyWindow(window);
    return Fail("OpenGL ES 3.0 is not available: " + why);
  }
  // Applies to the current context, so it can only come after MakeContext.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  SDL_DisableScreenSaver();
  auto backend = std::make_unique<SdlWindow>(window, context, o.fullscreen);
  if (!backend->Start(o.width, o.height)) return Fail("OpenGL ES 3.0 is not available: the 3-D shaders do not build");
  // Logs the size that OnResize stored in Screen, in pixels, not the one requested.
  Log::Info("{} window {}x{} ({})", o.offscreen ? "offscreen" : "on-screen", Screen::width(), Screen::height(),
            driver ? driver : "?");
  return {std::move(backend), {}};
}

}  // namespace vc
