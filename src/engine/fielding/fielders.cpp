/*
 * Steps the chosen fielders' state machines one frame at a time. ActivateFielders thins out
 * crowding chasers, then passes each active fielder to Handle, which offers the frame to the
 * catches first and otherwise switches on f.action. A plain stop runs goForChase, waitToPick,
 * pickupAttempt, pickedup, thrown; a ball that gets past sends him back to goForChase. Who has the
 * ball is shared state: PickUp sets crew_.holder, mc.pauseTheBall and the hand ball, and Release
 * undoes them as it launches the throw. ResetForBall has to run between balls, because the throw's
 * target and the boundary fetcher are each chosen once per ball.
 */
#include "engine/fielding/fielders.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// Turns a count of animation frames into time: 7 * kFrame is when a clip played at normal speed
// reaches its seventh frame.
constexpr float kFrame = MatchController::animationFPSDivide;
// A chaser closer than this to the selection's origin stops advancing and only turns to face it.
constexpr float kCloseToPitch = 8;
constexpr float kBoundaryScan = 20, kBoundaryWalk = 1.6f;

// The states that make Converge worth running. A waitToCatch man counts here, yet Converge never
// stops him; he can only cause a chaser near him to stop.
bool Converging(FielderAction a) {
  return a == FielderAction::goForCatch || a == FielderAction::goForChase || a == FielderAction::waitToCatch;
}

}  // namespace

// The choices for one ball are always cleared, but the saved throw only before a live ball: the
// reset before a replay must leave it for PickedUp and Release to repeat.
void Fielders::ResetForBall() {
  nearestFielderIndex_ = -1;
  throwToBowler_ = false;
  targetChosen_ = false;
  selection_.Clear();
  if (!crew_.Live()) return;
  savedThrowTo.clear();
  savedThrowLength = savedThrowingFirstBounceDistance = 0;
}

// The status test also shuts out a throw in flight: Release clears the holder and the pause but
// sets the status to "throw", so nobody fields the ball on its way to the stumps.
bool Fielders::BallLoose() const {
  const MatchController& mc = crew_.mc;
  return crew_.holder == BallHolder::none && !mc.pauseTheBall && mc.ballStatus == "shotSuccess" &&
         !mc.ballOnboundaryLine && crew_.ballResult != "wicket";
}

// Distance is measured flat and height tested apart, so a ball 1 away along the ground but at
// kHighest or above is out of reach. The ground radius test keeps a ball beyond the rope from
// being fielded.
bool Fielders::WithinReach(const ActiveFielder& f) const {
  const Vec3 ball = crew_.BallAt();
  return CrewState::Flat(ball, selection_.At(f)) < kReach && ball.y < Catches::kHighest &&
         crew_.FromCentre(ball) < crew_.mc.groundRadius;
}

void Fielders::ActivateFielders() {
  MatchController& mc = crew_.mc;
  const float dt = Time::deltaTime();
  if (selection_.active.empty() && !mc.powerShot) mc.speedReduceFactor = 10;
  // Converge goes first so that a chaser it stops takes no further step this frame. The two
  // fetches follow the loop because FetchResting may append to the active list, which would break
  // the iteration; a man they send first moves on the next frame.
  Converge();
  for (ActiveFielder& f : selection_.active) Handle(f, dt);
  FetchFromBoundary();
  FetchResting();
}

// Two chasers less than 3 apart: the one farther from the ball stops and watches.
void Fielders::Converge() {
  auto& list = selection_.active;
  if (list.size() < 2 || std::none_of(list.begin(), list.end(), [](auto& f) { return Converging(f.action); })) return;
  const Vec3 ball = crew_.BallAt();
  // Every pair is tested, even when one of the two has already been stopped. With chasers 4 and 6
  // from the ball and 2 apart, the one at 6 stops.
  for (size_t j = 0; j < list.size(); ++j)
    for (size_t m = j + 1; m < list.size(); ++m) {
      if (CrewState::Flat(selection_.At(list[j]), selection_.At(list[m])) >= 3) continue;
      // On equal distances the earlier man in the list counts as the farther, so one of the two
      // still goes on.
      const bool mNoFarther =
          CrewState::Flat(selection_.At(list[m]), ball) <= CrewState::Flat(selection_.At(list[j]), ball);
      ActiveFielder& farther = mNoFarther ? list[j] : list[m];
      // A man sent to fetch a resting ball is never stopped here, since he may be the only one
      // going for it.
      if (farther.fetch) continue;
      if (farther.action != FielderAction::goForCatch && farther.action != FielderAction::goForChase) continue;
      farther.action = FielderAction::waitAndSeeTheCatch;
      selection_.Actor(farther).Play("idle");
    }
}

// A true result from the catches means the frame is used up and the switch must not act on it as
// well. States without a case here, such as thrown and diveEnd, do nothing in the switch.
void Fielders::Handle(ActiveFielder& f, float dt) {
  if (!selection_.Actor(f) || catches_.Handle(f, dt)) return;
  switch (f.action) {
    case FielderAction::goForChase: return GoForChase(f, dt);
    case FielderAction::stopChasing: return StopChasing(f, dt);
    case FielderAction::diveToField: return DiveToField(f, dt);
    case FielderAction::waitToPick: return WaitToPick(f);
    case FielderAction::pickupAttempt: return PickupAttempt(f);
    case FielderAction::pickedup: return PickedUp(f);
    case FielderAction::goToBoundary:
      // Lasts a single frame: it swaps the clip for the walk, and the steps begin in
      // goingToBoundary on the next frame.
      if (selection_.Actor(f).animation) selection_.Actor(f).animation->Stop();
      selection_.Actor(f).Play("walk");
      f.action = FielderAction::goingToBoundary;
      return;
    case FielderAction::goingToBoundary: return GoingToBoundary(f, dt);
    default: return;
  }
}

void Fielders::GoForChase(ActiveFielder& f, float dt) {
  MatchController& mc = crew_.mc;
  // Tested before everything else, so a fetcher ignores the rope, stopTheFielders and his chase
  // point and makes for the ball itself.
  if (f.fetch) return FollowTheBall(f, dt);
  if (mc.ballOnboundaryLine || crew_.stopTheFielders) return GiveUpTheChase(f, dt);
  const Vec3 at = selection_.At(f), origin = selection_.Origin();
  if (CrewState::Flat(at, origin) < kCloseToPitch) return selection_.Face(f, origin);
  // A ball farther from the origin than his chase point can no longer be met there, so he runs
  // after it.
  if (CrewState::Flat(crew_.BallAt(), origin) > CrewState::Flat(f.chasePoint, origin)) return FollowTheBall(f, dt);
  const float dF = CrewState::Flat(at, f.chasePoint);
  if (dF < 0.17f) {
    selection_.Actor(f).Play("idle");
    selection_.Face(f, origin);
    f.action = FielderAction::waitToPick;
    return;
  }
  if (ShouldDive(f, dF)) {
    f.action = FielderAction::diveToField;
    f.since = crew_.Now();
    selection_.Actor(f).Play("diveStraight");
    return;
  }
  // Without a marker for the catching spot the focus point stands in. The chosen catcher, or
  // anyone within 3 of the spot, leaves the chase here.
  const Vec3 spot = mc.ballCatchingSpot ? mc.ballCatchingSpot->position() : crew_.focusPoint;
  if (f.number == selection_.fielderToCatchTheBall || CrewState::Flat(at, spot) < 3) {
    f.action = FielderAction::waitAndSeeTheCatch;  // the catcher has it
    selection_.Actor(f).Play("idle");
    return;
  }
  RunToThePoint(f, dt, dF);
}

// The ball has passed his point, or lies at rest: he runs after it and takes it within reach.
void Fielders::FollowTheBall(ActiveFielder& f, float dt) {
  const Vec3 ball = crew_.BallAt();
  selection_.Step(f, ball, dt);
  selection_.Face(f, ball);
  // Reach is measured after the step, from his new place. WithinReach only measures, so BallLoose
  // must also agree that the ball may be taken.
  if (WithinReach(f) && BallLoose()) PickUp(f);
}

void Fielders::GiveUpTheChase(ActiveFielder& f, float dt) {
  // After a wicket he is left in goForChase without a step or a new clip.
  if (crew_.ballResult == "wicket") return;
  selection_.Actor(f).Play("runComplete");
  selection_.Slow(f, dt);
  selection_.Step(f, crew_.BallAt(), dt);
  f.action = FielderAction::stopChasing;
}

// A deep fielder a few strides short of his point dives for a low ball that will get there first.
bool Fielders::ShouldDive(const ActiveFielder& f, float dF) const {
  const MatchController& mc = crew_.mc;
  const Vec3 ball = crew_.BallAt();
  // Compares arrival times at the chase point. A ball 4 away at speed 20 needs 0.2, a fielder 3
  // short at speed 6 needs 0.5, so the ball is first and he may dive. The floor of 0.1 keeps both
  // divisions clear of zero.
  const float speed = std::max(0.1f, mc.flight.horizontalSpeed);
  const bool ballFirst = CrewState::Flat(ball, f.chasePoint) / speed < dF / std::max(0.1f, f.speed);
  return dF >= 2 && dF <= 5 && f.number != selection_.fielderToCatchTheBall && ballFirst && ball.y < 0.5f &&
         crew_.FromCentre(selection_.At(f)) > mc.groundRadius - 5;
}

// A step toward his point; one that would carry him past it puts him on it.
void Fielders::RunToThePoint(ActiveFielder& f, float dt, float before) {
  selection_.Step(f, f.chasePoint, dt);
  selection_.Face(f, f.chasePoint);
  const Vec3 now = selection_.At(f);
  // Ending farther away than he began means he ran through the point. From 0.2 short, a step of
  // 0.5 leaves him 0.3 beyond, so he is put on the point, and the next frame finds him within 0.17
  // and makes him wait. His height is kept.
  if (CrewState::Flat(now, f.chasePoint) > before)
    selection_.Actor(f).transform->SetPosition({f.chasePoint.x, now.y, f.chasePoint.z});
}

// Fifteen frames of the dive carry him on toward his point; a ball that comes within reach is stopped.
void Fielders::DiveToField(ActiveFielder& f, float dt) {
  // Tested before the time limit, so a ball arriving just as the dive runs out is still stopped.
  if (WithinReach(f) && BallLoose()) return PickUp(f);
  if (crew_.Since(f.since, 15 * kFrame)) {
    f.action = FielderAction::diveEnd;
    return;
  }
  // A copy takes the step at two thirds of his speed, 4 for a speed of 6. Dividing f.speed itself
  // would slow him again on every frame of the dive.
  ActiveFielder slower = f;
  slower.speed = f.speed / 1.5f;
  selection_.Step(slower, f.chasePoint, dt);
}

void Fielders::StopChasing(ActiveFielder& f, float dt) {
  if (f.speed > 1) {
    f.speed -= 2.8f * dt;
    selection_.Step(f, crew_.BallAt(), dt);
    return;
  }
  // Zero speed marks the halt as done, so the idle clip is not started again each frame.
  if (f.speed == 0) return;
  f.speed = 0;
  const MatchActor& a = selection_.Actor(f);
  if (!(a.animation && a.animation->IsPlaying("HalvernLite_FielderIdle0")))
    a.CrossFade("HalvernLite_FielderIdle05", 0.1f);
}

// The side camera on the ball's side keeps the fielder who is about to take it in its boundary view.
void Fielders::AimSideCamera(const ActiveFielder& f) const {
  MatchController& mc = crew_.mc;
  if (mc.cameras) mc.cameras->SetSideCameraPosition(selection_.At(f), mc.flight.ballAngle);
}

void Fielders::WaitToPick(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  AimSideCamera(f);
  if (crew_.stopTheFielders) {
    f.action = FielderAction::stopChasing;
    return;
  }
  const Vec3 at = selection_.At(f), ball = crew_.BallAt(), origin = selection_.Origin();
  // Distances from the origin tell whether the ball has gone by: it must be more than his reach
  // farther out than he is.
  if (CrewState::Flat(ball, origin) > CrewState::Flat(at, origin) + kReach) {
    f.action = FielderAction::goForChase;  // it went past him: after it
    selection_.Actor(f).Play("run");
    return;
  }
  // Holds the clip back until the ball is about seven frames away, with 1 to spare. If seven
  // frames lasted 0.28 and the ball ran at 20, he would start once it was nearer than 6.6.
  if (CrewState::Flat(at, ball) - 1 >= 7 * kFrame * mc.flight.horizontalSpeed) return;
  // A ball pitching within 2 of his distance from the origin gets the low clip whatever its height
  // now. Otherwise height decides: 1 gives hipCatch, 1.5 sideCatch, 2 highCatch.
  const bool low = std::fabs(mc.nextPitchDistance - CrewState::Flat(at, origin)) < 2 || ball.y < 0.7f;
  f.clip = low ? "lowCatch" : ball.y < 1.33f ? "hipCatch" : ball.y < 2 ? "sideCatch" : "highCatch";
  selection_.Actor(f).Play(f.clip);
  selection_.Face(f, origin);
  f.action = FielderAction::pickupAttempt;
  f.speed = 0;
  // Makes the other chasers give up on their next step. His own new state does not test the flag,
  // so he carries on with the pick-up.
  crew_.stopTheFielders = true;
}

// Only a ball within his reach is his; one that passes him, over him or beyond the rope runs on.
void Fielders::PickupAttempt(ActiveFielder& f) {
  AimSideCamera(f);
  selection_.stopOtherFielders(f.number);
  if (WithinReach(f) && BallLoose()) return PickUp(f);
  const Vec3 at = selection_.At(f), ball = crew_.BallAt(), origin = selection_.Origin();
  // While the ball is still on its way to him he stays in this state and tests again next frame.
  if (!BallLoose() || CrewState::Flat(ball, origin) <= CrewState::Flat(at, origin) + kReach) return;
  f.action = FielderAction::goForChase;
  // WaitToPick zeroed his speed and raised the stop flag. Both must be put back, or he would stand
  // still or give up the new chase at once.
  f.speed = crew_.fielderSpeed;
  crew_.stopTheFielders = false;
  selection_.Actor(f).Play("run");
}

// Callers must have checked WithinReach and BallLoose. From here the field ball is hidden and
// paused and the one in his hand is shown, until Release reverses it.
void Fielders::PickUp(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  mc.ShowBall(false);
  selection_.ShowHandBall(f.number, true);
  mc.pauseTheBall = true;
  crew_.holder = BallHolder::fielder;
  crew_.ballPickedByFielder = crew_.stopTheFielders = true;
  selection_.stopOtherFielders(f.number);
  // PickedUp reads a non-empty clip as "still picking up", so a man who comes from a chase or a
  // dive needs a name here or he would skip that phase.
  if (f.clip.empty()) f.clip = "lowCatch";
  const float speed = mc.batsman && mc.batsman.transform->position().z < 8 ? 2.0f : 1.0f;
  selection_.Actor(f).Play(f.clip, speed);
  // The wait shrinks with the clip's speed: at double speed frame 23 comes after the time of 11.5
  // normal frames.
  f.wait = 23 * kFrame / speed;
  f.since = crew_.Now();
  f.speed = 0;
  f.action = FielderAction::pickedup;
  if (crew_.Live()) mc.savedSummary = "picked";
}

// The pick-up clip runs on to its frame 23, then the throw, released at its seventh frame (sooner for the
// user's side with control).
void Fielders::PickedUp(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  const float u = crew_.UserFields() ? 1.0f : 0.0f;
  // The clip name doubles as the phase. While it is set the pick-up is running; clearing it starts
  // the throw, timed afresh from f.since.
  if (!f.clip.empty()) {
    if (!crew_.Since(f.since, f.wait)) return;
    selection_.Actor(f).Play("throw", 1 / (1 - u * mc.controlFactor));
    f.clip.clear();
    f.since = crew_.Now();
    return;
  }
  // Matches the faster clip started above. With a controlFactor of 0.3 the clip runs at 1 / 0.7
  // and its seventh frame comes after 4.9 normal frames. The factor has to stay below 1.
  const float frames = crew_.UserFields() ? (1 - mc.controlFactor) * 7 : 7;
  // Chosen once and then kept, so that a throw held back by Release does not change its receiver
  // from frame to frame.
  if (!targetChosen_) {
    targetChosen_ = true;
    const Vec3 at = selection_.At(f);
    const float toKeeper = mc.wicketKeeper ? CrewState::Flat(at, mc.wicketKeeper.transform->position()) : 0;
    const float toBowler = mc.fielder10 ? CrewState::Flat(at, mc.fielder10.transform->position()) : 1e9f;
    // The bowler gets the throw only if he is already waiting for it and is strictly nearer than
    // the keeper. A replay takes the saved receiver instead, whatever the distances are now.
    throwToBowler_ = mc.fielder10 && mc.fielder10Action == "waitForBall" && toBowler < toKeeper;
    if (!crew_.Live() && !savedThrowTo.empty()) throwToBowler_ = mc.fielder10 && savedThrowTo == "Fielder10";
    if (crew_.Live()) savedThrowTo = throwToBowler_ ? "Fielder10" : "WicketKeeper";
  }
  mc.isFielderthrown = true;
  if (throwToBowler_) selection_.Face(f, mc.fielder10.transform->position());
  // Release may refuse; he then stays in pickedup and tries again on the next frame.
  if (crew_.Since(f.since, frames * kFrame)) Release(f);
}

// The throw leaves his hand at height 2 on an arc that lands at the receiver's marker, or short of it
// with one bounce on a long throw. The keeper must be at his stumps: until then he holds on to it.
bool Fielders::Release(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  if (!throwToBowler_ && (!crew_.keeperReachedStumps || !mc.wicketKeeper)) return false;
  const Vec3 at = selection_.At(f);
  const Vec3 from{at.x, 2, at.z};
  const Vec3 target = throwToBowler_ ? crew_.BowlerMarker() : crew_.KeeperMarker();
  float length = CrewState::Flat(from, target) + (throwToBowler_ ? 1 : 0);
  mc.throwingFirstBounceDistance = 0;
  // About half of the throws over 40 pitch short. Of a length of 50 with b at 12, the arc covers
  // 38 and the other 12 are left for after the bounce.
  if (length > 40 && Random::Range(1, 10) <= 5) {
    const float b = throwToBowler_ ? Random::Range(5.0f, 8.0f) : Random::Range(5.0f, length * 0.5f);
    length -= b;
    mc.throwingFirstBounceDistance = b;
  }
  // Saved after the bounce has been taken off. A replay overwrites its own random draw with these
  // two values, which belong together.
  if (crew_.Live()) {
    savedThrowLength = length;
    savedThrowingFirstBounceDistance = mc.throwingFirstBounceDistance;
  } else if (savedThrowLength > 0) {
    length = savedThrowLength;
    mc.throwingFirstBounceDistance = savedThrowingFirstBounceDistance;
  }
  const MatchActor& receiver = throwToBowler_ ? mc.fielder10 : mc.wicketKeeper;
  const MatchActor& other = throwToBowler_ ? mc.wicketKeeper : mc.fielder10;
  if (throwToBowler_)
    mc.fielder10Action = "waitToCollect";
  else
    mc.wicketKeeperStatus = "waitToCollect";
  receiver.transform->LookAt({at.x, receiver.transform->position().y, at.z});
  other.CrossFade("idle");
  selection_.ShowHandBall(f.number, false);
  mc.ShowBall(true);
  mc.ball.transform->SetPosition(from);
  // The arc is a half sine entered at height 2, since h * sin(a) = 2. A length of 36 gives h = 6
  // and a of about 19.5, so the angle runs from 199.5 to 360 in 36 / 24 = 1.5 seconds. Up to a
  // length of 12, h stays 2 and a 90: the ball leaves at the top of the arc and only falls.
  float h = length / 6, a = 90;
  if (h <= 2)
    h = 2;
  else
    a = std::asin(std::min(1.0f, 2 / h)) * kRad2Deg;
  mc.flight.ballAngle = CrewState::Heading(from, target);
  mc.flight.horizontalSpeed = kThrowSpeed;
  mc.flight.ballProjectileHeight = h;
  mc.flight.ballProjectileAngle = 180 + a;
  mc.flight.ballProjectileAnglePerSecond = length > 0 ? (180 - a) / length * kThrowSpeed : 0;
  mc.throwToGO = receiver.transform;
  mc.pauseTheBall = false;
  mc.ballStatus = "throw";
  crew_.holder = BallHolder::none;
  f.action = FielderAction::thrown;
  return true;
}

void Fielders::FetchFromBoundary() {
  MatchController& mc = crew_.mc;
  // The index doubles as a once-per-ball latch: after one man has been picked, no other is looked
  // for until ResetForBall.
  if (!mc.ballOnboundaryLine || nearestFielderIndex_ != -1 || crew_.ballOverTheFence) return;
  // Waits until the ball has come back off the boundary or has almost stopped, so that nobody is
  // sent after one still running fast.
  if (!mc.ballBoundaryReflection && mc.flight.horizontalSpeed >= 0.5f) return;
  const int i = selection_.GetNearestFielderIndex(crew_.BallAt(), kBoundaryScan);
  if (i == -1) return;
  nearestFielderIndex_ = i;
  ActiveFielder& f = selection_.active[static_cast<size_t>(i)];
  if (!selection_.IsFielderPlayingAnAnimation(f.number)) f.action = FielderAction::goToBoundary;
}

void Fielders::GoingToBoundary(ActiveFielder& f, float dt) {
  MatchController& mc = crew_.mc;
  const Vec3 ball = crew_.BallAt();
  if (CrewState::Flat(selection_.At(f), ball) >= 1.25f) {
    ActiveFielder walker = f;
    walker.speed = kBoundaryWalk;
    selection_.Face(f, ball);
    return selection_.Step(walker, ball, dt);
  }
  // The pause set below makes the pick-up happen once, although he stays in this state.
  if (mc.pauseTheBall) return;
  selection_.Actor(f).Play(ball.y >= 1.75f   ? "highCatch"
                           : ball.y >= 1.25f ? "chestCatch"
                           : ball.y >= 1     ? "hipCatch"
                                             : "runAndFieldForward");
  // The ball only changes from the field to his hand. No holder is set and no throw follows,
  // because this state never leads to pickedup.
  selection_.ShowHandBall(f.number, true);
  mc.ShowBall(false);
  mc.pauseTheBall = true;
}

// An ordinary chaser does not count, as he may be heading for his chase point and not for the
// ball; a fetcher does, and so does the bowler when he is running or picking up.
bool Fielders::Pursuing() const {
  for (const ActiveFielder& f : selection_.active)
    if (f.fetch && f.action == FielderAction::goForChase) return true;
  const std::string& bowler = crew_.mc.fielder10Action;
  return bowler == "run" || bowler == "pickupAttempt";
}

// A loose ball that is coming to rest with nobody going for it: the nearest fielder walks in to it.
void Fielders::FetchResting() {
  MatchController& mc = crew_.mc;
  if (!BallLoose() || mc.flight.horizontalSpeed >= kRestingSpeed || Pursuing()) return;
  int nearest = 0;
  float best = 0;
  // Looks through the whole side, not just the men chosen at the shot. Numbers start at 1, which
  // leaves 0 free to mean nobody.
  for (int k = 1; k <= FielderSelection::kFielders; ++k) {
    if (!mc.fielders[k]) continue;
    const float d = CrewState::Flat(mc.fielders[k].transform->position(), crew_.BallAt());
    if (nearest == 0 || d < best) nearest = k, best = d;
  }
  if (nearest == 0) return;
  ActiveFielder* f = selection_.Find(nearest);
  if (!f) {
    // He was not among the chosen, so he gets an entry of his own. It has no chase point worked
    // out, which the fetch flag makes unnecessary.
    f = &selection_.active.emplace_back();
    f->number = nearest;
  }
  f->action = FielderAction::goForChase;
  f->fetch = true;
  f->speed = crew_.fielderSpeed;
  crew_.stopTheFielders = false;
  mc.fielders[nearest].Play("run");
}

}  // namespace vc
