#pragma once
// The direction of a swipe (or of the computer's aim) as a code, and the striker's flags it gives.

#include "engine/delivery/shot_table.h"

namespace vc {

enum class ShotDirection : int {
  NoDirection = 0,  // outside every sector
  Down = 1,
  DownLeft = 2,
  Left = 3,
  UpLeft = 4,
  None = 5,  // straight up the screen, or exactly 0: defence
  UpRight = 6,
  Right = 7,
  DownRight = 8,
};

// The code of a screen angle in degrees, 0 toward the screen's right, 90 up; taken into [0, 360) first.
ShotDirection ShotDirectionFor(float angle);
// The flags for a right-handed striker; a left-hander's left and right are swapped by the caller.
ShotFlags FlagsFor(ShotDirection code);
// The code of a set of flags (for a right-handed striker), by the shot choice's order of groups.
ShotDirection CodeForFlags(const ShotFlags& flags);
// The middle of a code's sector: the direction a key press stands for.
float SectorMiddle(ShotDirection code);

}  // namespace vc
