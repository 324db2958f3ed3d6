#include "engine/delivery/ball_flight.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

float Sin(float degrees) { return std::sin(degrees * kDeg2Rad); }
float Cos(float degrees) { return std::cos(degrees * kDeg2Rad); }
float Atan2(float y, float x) { return std::atan2(y, x) * kRad2Deg; }

// Each bounce quickens the arc and lowers it.
constexpr float kBounceRate = 1.1f, kBounceHeight = 0.6f;

// The phase on the next arc of a ball whose phase has run past 360: the time since it met the ground,
// at the quicker rate.
float NextArcPhase(float phase) { return 180 + (phase - 360) * kBounceRate; }

}  // namespace

ReleaseParameters ReleaseParametersFor(Vec3 spotInRelease, float spotDistance, float bowlingSpeed) {
  ReleaseParameters p;
  p.ballAngle = 90 - Atan2(spotInRelease.x, spotInRelease.z);
  p.ballSpotLength = spotDistance;
  p.horizontalSpeed = 2 * bowlingSpeed / 10 + 16;
  if (spotDistance > 0) {
    p.ballProjectileAnglePerSecond = 90 / spotDistance * p.horizontalSpeed;
    p.swingProjectileAnglePerSecond = 180 / spotDistance * p.horizontalSpeed;
  }
  return p;
}

// The opposite side of the right triangle whose adjacent side runs from the spot to the line; a turn
// near 90 degrees has no crossing and leaves the x where it is.
float DeviatedCrossingX(Vec3 spot, Vec3 line, float ballAngle, float turn) {
  const float dx = line.x - spot.x, dz = line.z - spot.z;
  const float e = Atan2(dx, dz) - ((90 - ballAngle) - turn);
  const float d = std::sqrt(dx * dx + dz * dz);
  const float hyp = d / Cos(e);
  const float o = std::sqrt(std::max(0.0f, hyp * hyp - d * d));
  if (!std::isfinite(o)) return line.x;
  return e >= 0 ? line.x - o : line.x + o;
}

float HeightAtStump(float spotLength, float projectileHeight, float creaseLineHypotenuse, float anglePerSecond,
                    float horizontalSpeed) {
  if (spotLength > 17.4f || anglePerSecond <= 0) return 0.2f;
  return projectileHeight * Sin(180 * (creaseLineHypotenuse + 1.2f) / ((180 / anglePerSecond) * horizontalSpeed));
}

void BallFlight::Reset() {
  horizontalSpeed = 18;
  ballProjectileHeight = 2.15f;
  ballProjectileAngle = 270;
  swingValue = 0;
  swingProjectileAngle = 0;
  ballNoOfBounce = 0;
}

void BallFlight::Release(const ReleaseParameters& p) {
  ballAngle = p.ballAngle;
  horizontalSpeed = p.horizontalSpeed;
  ballProjectileAnglePerSecond = p.ballProjectileAnglePerSecond;
  swingProjectileAnglePerSecond = p.swingProjectileAnglePerSecond;
}

// The height follows the phase after this step's advance, and a bounce keeps the phase's overshoot, so
// that the ball's place depends on how far it has come and not on the length of the steps: a replay at
// half speed flies the live ball's path.
Vec3 BallFlight::Step(Vec3 position, float dt) {
  position.x += dt * horizontalSpeed * Cos(ballAngle);
  position.z += dt * horizontalSpeed * Sin(ballAngle);
  ballProjectileAngle += ballProjectileAnglePerSecond * dt;
  // Past the end of its arc the ball is already on the next one, which Bounce then starts.
  const bool bounced = ballProjectileAngle >= 360;
  const float phase = bounced ? NextArcPhase(ballProjectileAngle) : ballProjectileAngle;
  float y = -((bounced ? kBounceHeight : 1) * ballProjectileHeight * Sin(phase) - ballRadius);
  if (!std::isfinite(y)) y = 0;
  position.y = y;
  return position;
}

float BallFlight::SwingStep(float dt) {
  if (swingValue == 0) return 0;
  const float drift = -dt * swingValue * Cos(swingProjectileAngle);
  swingProjectileAngle += swingProjectileAnglePerSecond * dt;
  return drift;
}

bool BallFlight::Bounce() {
  if (ballProjectileAngle < 360) return false;
  ballProjectileAngle = NextArcPhase(ballProjectileAngle);
  ++ballNoOfBounce;
  ballProjectileAnglePerSecond *= kBounceRate;
  ballProjectileHeight *= kBounceHeight;
  return true;
}

float BallFlight::TrackYaw() const { return WrapAngle(90 - ballAngle); }

}  // namespace vc
