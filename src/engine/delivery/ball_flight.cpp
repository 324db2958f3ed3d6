#include "engine/delivery/ball_flight.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

float Sin(float degrees) { return std::sin(degrees * kDeg2Rad); }
float Cos(float degrees) { return std::cos(degrees * kDeg2Rad); }
float Atan2(float y, float x) { return std::atan2(y, x) * kRad2Deg; }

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

Vec3 BallFlight::Step(Vec3 position, float dt) {
  float y = -(ballProjectileHeight * Sin(ballProjectileAngle) - ballRadius);
  if (!std::isfinite(y)) y = 0;
  position.y = y;
  position.x += dt * horizontalSpeed * Cos(ballAngle);
  position.z += dt * horizontalSpeed * Sin(ballAngle);
  ballProjectileAngle += ballProjectileAnglePerSecond * dt;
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
  ballProjectileAngle = 180;
  ++ballNoOfBounce;
  ballProjectileAnglePerSecond *= 1.1f;
  ballProjectileHeight *= 0.6f;
  return true;
}

float BallFlight::TrackYaw() const { return WrapAngle(90 - ballAngle); }

}  // namespace vc
