#pragma once
// The per-frame states of one delivery, with the codes that other folders compare against.

namespace vc {

enum class MatchAction : int {
  Celebration = -11,
  Idle = -10,
  ZoomToBowler = -2,
  Hold = -1,
  BatsmanWaiting = 0,
  BowlerWaiting = 1,
  RunUp = 2,
  BallBowled = 3,
  BallHit = 4,
  Stopped = 10,
  EdgeReviewReset = 20,
  MoveFielders = 22,
};

}  // namespace vc
