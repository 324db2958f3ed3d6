#pragma once
// The closed sets of the match rules: which panel or input owns the screen, the user's bowling step, the
// banner types and the replay kinds. Their numbers and texts are fixed: other folders compare against them.

#include <optional>
#include <string_view>

namespace vc {

enum class GameModeAction : int {
  Intro = -20,
  Idle = -1,
  BattingCard = 0,
  BowlingCard = 1,
  NewBatsmanCard = 2,
  OutBatsmanCard = 3,
  BowlingInput = 4,
  ShotInput = 5,
  RunInput = 6,
  ResultShown = 8,
  TargetShown = 10,
};

// The user's bowling input: the speed meter runs, then the angle or swing, then both are locked.
enum class BowlingControlStep : int { Inactive = -1, SpeedMeter = 0, AngleOrSwing = 1, Locked = 2 };

// The banner of a ball; FreeHit shows none.
enum class BallAnimationType : int { None = -1, Four = 0, Six = 1, Out = 2, HatTrick = 3, FreeHit = 5 };

// Which replay is on screen, and so which skip applies.
enum class ReplayKind { none, replay, stumpingReplay, thirdUmpireRunoutReplay };
// "", "replay", "stumpingReplay", "thirdUmpireRunoutReplay".
std::string_view ReplayKindName(ReplayKind kind);

}  // namespace vc
