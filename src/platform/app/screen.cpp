/*
 * Keeps the window's size, full-screen flag and safe area in one global that the static methods
 * read and write.
 */
#include "platform/app/screen.h"

namespace vc {

// ---- Screen ----
namespace {
struct ScreenState {
  int width = 1280, height = 720;
  bool fullscreen = false;
  Rect safe{0, 0, 1280, 720};
  bool safeSet = false;
} g_screen;
}  // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
bool Screen::fullscreen() { return g_screen.fullscreen; }
Rect Screen::safeArea() {
  // Follows the current size until SetSafeArea is called; from then on the stored rectangle is
  // returned, and Set doesn't alter it.
  return g_screen.safeSet ? g_screen.safe : Rect{0, 0, float(g_screen.width), float(g_screen.height)};
}
void Screen::Set(int w, int h, bool fs) {
  g_screen.width = w;
  g_screen.height = h;
  g_screen.fullscreen = fs;
}
void Screen::SetSafeArea(Rect area) {
  g_screen.safe = area;
  g_screen.safeSet = true;
}

}  // namespace vc
