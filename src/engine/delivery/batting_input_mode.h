#pragma once
// Which gesture the match rules read each frame while the player bats.

namespace vc {

enum class BattingInputMode : int { None = -1, Movement = 10, ShotSwipe = 11 };

}  // namespace vc
