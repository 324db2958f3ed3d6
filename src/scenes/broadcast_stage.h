#pragma once
// A match scene for looking through the cameras: the real ground, a full cast of figures in their kits
// standing where a ball starts (the fielders at a preset's places), the match engine and the match
// cameras, linked. No rules and no fielding crew: a test or a picture run drives the ball itself.
// The teams are read from the game's resources into GameController::TeamList.

#include <string>

#include "art/figure/figure.h"
#include "art/ground/ground.h"
#include "platform/core/scene.h"

namespace vc {

class CameraDirector;
class MatchController;

struct BroadcastStage {
  art::Ground ground;
  MatchController* mc = nullptr;
  CameraDirector* cameras = nullptr;
};

// `art` must outlive the scene; `preset` 1..25 places the fielders. Throws std::runtime_error naming
// the file when a table is broken.
BroadcastStage BuildBroadcastStage(Scene& scene, const art::FigureArt& art, int preset = 12);

// A batted ball for the stage: from the bat along `angle` (degrees; 0 towards +x, 90 towards +z, behind
// the striker), `speed` metres a second along the ground, `rise` upward at the start.
struct StageHit {
  float angle = 200;
  float speed = 26;
  float rise = 5;
};

// The ball's place `t` seconds after the contact: it bounces at half its speed, slows on the grass and
// stops short of the rope.
Vec3 HitBallAt(const StageHit& hit, float t);

// Puts the engine into the state of a hit ball (shot made, ball in play, the delivery's own flight held)
// and the ball at the bat; MoveHitBall then carries it and runs the nearest fielder to it.
void StartHit(BroadcastStage& stage, const StageHit& hit);
void MoveHitBall(BroadcastStage& stage, const StageHit& hit, float t);

// The league's teams into GameController::TeamList, the first batting against the second, whose eighth
// player bows the over; false with `error` when the teams cannot be read.
bool SetUpStageMatch(std::string& error);

}  // namespace vc
