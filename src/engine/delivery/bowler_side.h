#pragma once
// Where the bowler, his fielding copy, the ball's release point and the bowler's-end umpire stand for
// each side of the stumps, bowling hand, bowler type and run-up clip.

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace vc {

struct BowlerPlacement {
  float releaseX;  // of the release marker and the ball
  float bowlerX;
  std::optional<float> bowlerZ;  // only one run-up moves him along the pitch
  Vec2 fieldingCopy;             // (x, z) of the bowler as fielder
  enum class Umpire { stays, reset, wide } umpire = Umpire::stays;
};

// The umpire's spot when he stands wide for a spinner coming in close.
inline constexpr Vec3 kUmpireWideOfSpinner{0.037f, 0, -19.5f};

// Empty for a side, hand or type outside the table, or a clip other than 1 or 2.
std::optional<BowlerPlacement> PlacementFor(std::string_view side, std::string_view hand, std::string_view type,
                                            int clip);

}  // namespace vc
