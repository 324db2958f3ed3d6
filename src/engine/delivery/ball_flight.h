#pragma once
// The ball's computed flight: a straight ground track at `horizontalSpeed` along `ballAngle`, a sine arc of
// height that meets the ground at the bowling spot, a swing term that bends the track and brings it back
// onto the spot, and bounces that restart the arc lower and quicker. No physics step is involved.
//
// Angles in degrees. The height arc's phase runs from 270 (top, at release) to 360 (ground); a bounce
// restarts it at 180. The swing phase runs 0 to 180 over the flight to the spot.

#include "platform/core/math.h"

namespace vc {

// What the release gives the flight, from the spot and the locked speed.
struct ReleaseParameters {
  float ballAngle = 90;      // 90 - atan2 of the spot seen from the release object
  float ballSpotLength = 0;  // release object to spot, in 3-D
  float horizontalSpeed = 0;
  float ballProjectileAnglePerSecond = 0;
  float swingProjectileAnglePerSecond = 0;
};
// `spotInRelease` is the spot in the release object's frame; a spot on the release point gives rates of 0.
ReleaseParameters ReleaseParametersFor(Vec3 spotInRelease, float spotDistance, float bowlingSpeed);

// Where a straight line from the spot, turned by the deviation `turn` (degrees) at the bounce, meets the
// line z = `line.z`: the x of that point, starting from the spot's x. `ballAngle` is the track's direction.
float DeviatedCrossingX(Vec3 spot, Vec3 line, float ballAngle, float turn);

// The expected height of the ball at the stumps, for the review's track.
float HeightAtStump(float spotLength, float projectileHeight, float creaseLineHypotenuse, float anglePerSecond,
                    float horizontalSpeed);

class BallFlight {
 public:
  float ballAngle = 90;
  float horizontalSpeed = 22;
  float ballProjectileAngle = 270;
  float ballProjectileAnglePerSecond = 0;
  float ballProjectileHeight = 2.15f;
  float ballRadius = 0.05f;
  float swingValue = 0;
  float swingProjectileAngle = 0;
  float swingProjectileAnglePerSecond = 0;
  int ballNoOfBounce = 0;

  // Back to the values of a ball's reset.
  void Reset();
  void Release(const ReleaseParameters& p);
  // One projectile step of `dt` seconds from `position`: the new height and the ground track advanced.
  Vec3 Step(Vec3 position, float dt);
  // One swing step: the sideways drift of this frame, to add to x.
  float SwingStep(float dt);
  // True when the arc has reached the ground this frame; the arc then restarts 60 % as high and 10 %
  // quicker.
  bool Bounce();
  // The rotation about y that points an object's forward axis along the track.
  float TrackYaw() const;
};

}  // namespace vc
