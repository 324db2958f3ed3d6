/*
 * Converts a stroke's direction between a screen angle, a sector code and the striker's four
 * flags. A swipe runs from angle to code to flags, while keys run the other way, from flags to
 * code to the middle angle of its sector. The functions keep no state.
 */
#include "engine/delivery/shot_direction.h"

#include "platform/core/math.h"

namespace vc {

ShotDirection ShotDirectionFor(float angle) {
  const float a = WrapAngle(angle);
  // Tested before the sectors, because the Right sector starts just above 0.
  if (a == 0) return ShotDirection::None;
  // Sectors are 45 degrees wide and own their lower edge: 247.5 is Down, 292.5 is already
  // DownRight.
  if (a >= 247.5f && a < 292.5f) return ShotDirection::Down;
  if (a >= 202.5f && a < 247.5f) return ShotDirection::DownLeft;
  if (a >= 157.5f && a < 202.5f) return ShotDirection::Left;
  if (a >= 112.5f && a < 157.5f) return ShotDirection::UpLeft;
  if (a >= 67.5f && a < 112.5f) return ShotDirection::None;
  if (a >= 22.5f && a < 67.5f) return ShotDirection::UpRight;
  // This sector straddles the wrap, so it needs two ranges: 10 and 350 both land here.
  if ((a > 0 && a < 22.5f) || (a >= 337.5f && a < 360)) return ShotDirection::Right;
  if (a >= 292.5f && a < 337.5f) return ShotDirection::DownRight;
  return ShotDirection::NoDirection;
}

ShotFlags FlagsFor(ShotDirection code) {
  switch (code) {
    case ShotDirection::Down: return {false, true, false, false};
    case ShotDirection::DownLeft: return {false, true, true, false};
    case ShotDirection::Left: return {false, false, true, false};
    case ShotDirection::UpLeft: return {true, false, true, false};
    case ShotDirection::UpRight: return {true, false, false, true};
    case ShotDirection::Right: return {false, false, false, true};
    case ShotDirection::DownRight: return {false, true, false, true};
    // None and NoDirection set no flag, which ChooseShot answers with a defence.
    default: return {};
  }
}

// In the order the shot choice tries its groups, so that the direction agrees with the shot.
ShotDirection CodeForFlags(const ShotFlags& f) {
  // Diagonals go first, since left with up would otherwise be taken as plain Left.
  if (f.left && f.up) return ShotDirection::UpLeft;
  if (f.left && f.down) return ShotDirection::DownLeft;
  if (f.right && f.up) return ShotDirection::UpRight;
  if (f.right && f.down) return ShotDirection::DownRight;
  if (f.right) return ShotDirection::Right;
  if (f.down) return ShotDirection::Down;
  if (f.left) return ShotDirection::Left;
  return ShotDirection::None;
}

float SectorMiddle(ShotDirection code) {
  switch (code) {
    case ShotDirection::Down: return 270;
    case ShotDirection::DownLeft: return 225;
    case ShotDirection::Left: return 180;
    case ShotDirection::UpLeft: return 135;
    case ShotDirection::None: return 90;
    case ShotDirection::UpRight: return 45;
    case ShotDirection::Right: return 0;
    case ShotDirection::DownRight: return 315;
    default: return 90;
  }
}

}  // namespace vc
