#pragma once
// The screen as the game sees it: its size in pixels, the safe area and the quality level. The backend
// sets these; headless runs keep the size they are given.

#include "platform/core/math.h"

namespace vc {

class Screen {
 public:
  static int width();
  static int height();
  // The part of the screen clear of notches and rounded corners, in pixels, origin at the bottom left.
  static Rect safeArea();
  static bool landscape() { return width() >= height(); }
  static bool fullscreen();

  // Set by the backend when the window changes.
  static void Set(int width, int height, bool fullscreen = false);
  static void SetSafeArea(Rect area);
};

}  // namespace vc
