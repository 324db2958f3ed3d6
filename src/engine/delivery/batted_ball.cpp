// The batted ball after the contact: it bounces lower and quicker, slows, rolls after its fourth bounce,
// rebounds off the board and shows a six's distance; and the thrown ball on its way to its receiver.

#include <cmath>
#include <string>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/trail.h"

namespace vc {

namespace {

constexpr int kBallLayer = 8;
constexpr float kRollingSpeed = 0.4f;

}  // namespace

float MatchController::DistanceBetweenTwoVector2(const Transform& a, const Transform& b) {
  const Vec3 p = a.position(), q = b.position();
  return std::sqrt((p.z - q.z) * (p.z - q.z) + (p.x - q.x) * (p.x - q.x));
}

// Height is left out, so a ball high above the rope measures the same as one on the ground beneath
// it. With no centre point set, the distance is taken from the world origin.
float MatchController::FromCentre(Vec3 p) const {
  const Vec3 c = groundCenterPoint ? groundCenterPoint->position() : Vec3(0);
  return std::sqrt((p.z - c.z) * (p.z - c.z) + (p.x - c.x) * (p.x - c.x));
}

void MatchController::BattingBallMovement() {
  if (pauseTheBall || !ball || ballStatus == "throw" || ballStatus.empty()) return;
  BallMovement();
  // An arc runs from 180 to 360 degrees, and reaching 360 means the ball has landed. BattedBounce
  // winds the angle back to 180, so one landing counts once.
  if (flight.ballProjectileAngle >= 360) BattedBounce();
  const float dt = Time::deltaTime();
  // At a frame of 0.02 this keeps 98.2% of the speed, while the slower loss below keeps 99.8%. An
  // edge that may be caught skips both and holds its pace.
  if (applyBallFiction && !edgeCatch) flight.horizontalSpeed *= (100 - 90 * dt) / 100;
  if (!powerShot && !edgeCatch) {
    // The flag lets the factor be set on one frame, so a value written later is not overwritten. A
    // replay uses whatever factor is already there.
    if (!setfrictionRation && !replayMode) {
      setfrictionRation = true;
      speedReduceFactor = 10;
    }
    flight.horizontalSpeed *= (100 - speedReduceFactor * dt) / 100;
    if (static_cast<double>(flight.horizontalSpeed) <= kRollingSpeed) flight.horizontalSpeed = kRollingSpeed;
  }
  if (flight.ballNoOfBounce > 3) {
    // The fourth bounce has just put the angle back to 180, so stopping its rate here leaves the
    // ball at the start of an arc, where it rolls.
    flight.ballProjectileAnglePerSecond = 0;
    if (flight.horizontalSpeed < kRollingSpeed) flight.horizontalSpeed = 0;
  }
  ShowSixDistance();
}

void MatchController::BattedBounce() {
  flight.ballProjectileAngle = 180;
  ++flight.ballNoOfBounce;
  // The count was raised just above, so 1 means the first landing. Inside the rope it limits the
  // shot to four.
  if (flight.ballNoOfBounce == 1 && FromCentre(ball.transform->position()) < groundRadius) canBe4or6 = 4;
  if (edgeCatch) return;
  if (!applyBallFiction) {
    flight.ballProjectileAnglePerSecond *= 1.1f;
    // The rate is raised first so that this measures the coming hop: half a turn at 198 degrees a
    // second and a speed of 10 adds about 9.1.
    nextPitchDistance += 180 / flight.ballProjectileAnglePerSecond * flight.horizontalSpeed;
  } else {
    flight.ballProjectileAnglePerSecond *= 2;
  }
  // Off the board, the height at contact is halved at each bounce: 1.6 gives 0.8, then 0.4.
  // Elsewhere a bounce keeps a fifth of the arc's height.
  if (ballBoundaryReflection && ballOnboundaryLine) {
    boundaryHeight /= 2;
    flight.ballProjectileHeight = boundaryHeight;
  } else {
    flight.ballProjectileHeight *= 0.2f;
  }
  if (flight.ballProjectileHeight > 2.5f) flight.ballProjectileHeight = 2.2f;
}

// The distance of a six grows on its strip as the ball flies, and never shrinks.
void MatchController::ShowSixDistance() {
  const int d = static_cast<int>(std::floor(FromCentre(ball.transform->position())));
  if (d < 31 || ballTimingFirstBounceDistance <= 70) return;
  if (d >= savedSixDistance) savedSixDistance = d;
  if (rules) rules->ShowSixMeters(true, std::to_string(savedSixDistance) + " M");
}

void MatchController::CustomRayCastForBattingBallMovement() {
  if (replayMode || !ballRayCastReferenceGOTransform) return;
  // The ball's own layer is left out, or the ray could stop on the ball it starts from.
  auto hit = Physics::Raycast(ballRayCastReferenceGOTransform->position(), ballRayCastReferenceGOTransform->forward(),
                              0.7f, AllLayersBut(kBallLayer));
  if (!hit || ballStatus != "shotSuccess") return;
  const Transform* parent = hit->collider->transform().parent();
  if (parent && parent->gameObject().name() == "Black Board Ad") BallRebouncesFromBoundary();
}

void MatchController::BallRebouncesFromBoundary() {
  // The ball turns back with up to about 20 degrees of scatter. Adding 360 keeps the sum positive
  // for fmod, so an angle of 0 with a scatter of -20 gives 160.
  flight.ballAngle = std::fmod(flight.ballAngle + 180 + Random::Range(-20, 20) + 360, 360.0f);
  flight.horizontalSpeed *= 0.2f;
  boundaryHeight = ball.transform->position().y;
  ballBoundaryReflection = true;
  applyBallFiction = true;
  flight.ballProjectileAnglePerSecond *= 1.5f;
}

void MatchController::ThrowingBallMovement() {
  if (ballStatus != "throw" || pauseTheBall || !ball) return;
  if (ballTrail) ballTrail->time = 0.03f;
  BallMovement();
  if (flight.ballProjectileAngle < 360) return;
  flight.ballProjectileAngle = 180;
  flight.ballProjectileHeight = 0.75f;
  flight.horizontalSpeed *= 0.8f;
  // The rate follows from the reduced speed: at speed 18 and distance 9 it is 180, a hop of one
  // second. A distance of zero gives rate 0 instead of a division by zero.
  flight.ballProjectileAnglePerSecond =
      throwingFirstBounceDistance > 0 ? flight.horizontalSpeed * 90 / throwingFirstBounceDistance : 0;
}

// The point on the shot's line, short of its first bounce and inside the rope, where a catch is waited for.
void MatchController::FixBallCatchingSpot() {
  if (!ballCatchingSpot || !ballTimingOrigin) return;
  const Vec3 o = ballTimingOrigin->position();
  const float a = flight.ballAngle * kDeg2Rad;
  // Each step brings the spot 1 nearer the bat until it is 2 inside the rope. The change to
  // ballPreCatchingDistance stays after the call, and if 200 steps are not enough the last point
  // tried remains.
  for (int step = 0; step < 200; ++step) {
    const float along = ballTimingFirstBounceDistance - ballPreCatchingDistance;
    const Vec3 p{o.x + along * std::cos(a), ballCatchingSpot->position().y, o.z + along * std::sin(a)};
    ballCatchingSpot->SetPosition(p);
    if (FromCentre(p) <= groundRadius - 2) return;
    ballPreCatchingDistance += 1;
  }
}

}  // namespace vc
