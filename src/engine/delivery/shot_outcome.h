#pragma once
// Where each shot sends the ball, for a right-handed striker: the middle of its direction and its spread.

#include <optional>
#include <string_view>

namespace vc {

struct HitDirection {
  float angle;    // degrees; 0 square on the leg side, 90 to the keeper, 270 straight back
  float spread;   // the direction varies by up to this either way (times the control narrowing)
  bool oneSided;  // the spread runs from the angle one way only, 0 to +spread
  bool slipCandidate;
};

// Empty for a shot the table does not know: its direction is left as it was.
std::optional<HitDirection> DirectionOf(std::string_view shot, bool squareLegGlance, bool squareCutDrive);

bool IsDefensiveShot(std::string_view shot);

// A left-handed striker's direction: mirrored across the pitch.
float MirrorAngle(float angle);

// The phase at which a batted arc of `height` starts from the bat at `meetHeight`: the arcsine's argument
// is held to [-1, 1], so a ball met above the arc's top starts at its top instead of being lost.
float ArcStartAngle(float meetHeight, float height);

}  // namespace vc
