/*
 * Walks one fielder through a catch, one step per call of Handle, chosen by his `action`. The
 * usual path is goForCatch, waitToCatch, catchAttempt, catched, celebrationRun and waitForResult,
 * after which PostCatch reports the ball and sets him to none. A ball out of reach, or one that
 * cannot be a catch, takes him out of this path in CatchAttempt or Take. `f.since` holds the start
 * of the timed waits, so a step that starts a new wait stamps it again. Fielders affect each other
 * through the crew's `stopTheFielders`, `holder` and `ballResult`.
 */
#include "engine/fielding/catches.h"

#include <cmath>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr float kFrame = MatchController::animationFPSDivide;
constexpr float kCloseToPitch = 8;
constexpr float kCelebrationSeconds = 1;

}  // namespace

// The bounds are tested in rising order and each belongs to the clip above it: 0.2 gives hipCatch,
// 1.33 gives sideCatch and 2 gives highCatch.
std::string_view CatchClipFor(float h) {
  if (h < 0.2f) return "lowCatch";
  if (h < 1.33f) return "hipCatch";
  if (h < 2) return "sideCatch";
  if (h < Catches::kHighest) return "highCatch";
  return "";
}

bool Catches::Handle(ActiveFielder& f, float dt) {
  switch (f.action) {
    case FielderAction::goForCatch: GoForCatch(f, dt); return true;
    case FielderAction::waitToCatch: WaitToCatch(f); return true;
    case FielderAction::catchAttempt: CatchAttempt(f); return true;
    case FielderAction::catched:
      // `since` was stamped in Take, so this second counts from the moment the ball reached his
      // hands.
      if (crew_.Since(f.since, kCelebrationSeconds)) {
        f.since = crew_.Now();
        f.action = FielderAction::celebrationRun;
        selection_.Actor(f).CrossFade("celebrationRun");
      }
      return true;
    case FielderAction::celebrationRun: CelebrationRun(f); return true;
    case FielderAction::waitForResult:
      // With the default `timeBetweenBalls` of 0.5 this is 2.5 seconds after the umpire's signal.
      // PostCatch leaves the state, so the report goes out once.
      if (crew_.Since(f.since, 2 + crew_.T())) PostCatch(f);
      return true;
    default: return false;
  }
}

// Turns the distance left into time, the time into degrees of arc, and reads the arc's height
// there. With 5 to go at speed 20, 40 degrees a second and an arc height of 10, that is 0.25 s and
// 10 degrees: phase 350, height about 1.74, a sideCatch. The speed floor of 0.1 keeps a ball at
// rest from dividing by zero.
float Catches::PredictedCatchHeight() const {
  const MatchController& mc = crew_.mc;
  const float speed = std::max(0.1f, mc.flight.horizontalSpeed);
  const float phase = 360 - mc.ballPreCatchingDistance / speed * mc.flight.ballProjectileAnglePerSecond;
  return std::fabs(mc.flight.ballProjectileHeight * std::sin(phase * kDeg2Rad));
}

void Catches::GoForCatch(ActiveFielder& f, float dt) {
  MatchController& mc = crew_.mc;
  const Vec3 at = selection_.At(f), ball = crew_.BallAt(), origin = selection_.Origin();
  // A held catch sets `ballResult` to "wicket" while `stopTheFielders` is still true, so the
  // result is tested as well: after a wicket this branch no longer breaks off the run.
  if ((mc.ballOnboundaryLine || crew_.stopTheFielders) && crew_.ballResult != "wicket") {
    selection_.Actor(f).Play("runComplete");
    selection_.Slow(f, dt);
    selection_.Step(f, ball, dt);
    f.action = FielderAction::stopChasing;
    return;
  }
  if (CrewState::Flat(at, origin) < kCloseToPitch) return selection_.Face(f, origin);
  const Vec3 spot = mc.ballCatchingSpot ? mc.ballCatchingSpot->position() : crew_.focusPoint;
  const float d = CrewState::Flat(at, spot);
  if (d < 0.6f) {
    // Moves him exactly onto the spot at his own height. The gap of up to 0.6 would otherwise
    // count against his reach of 1.5 in CatchAttempt.
    selection_.Actor(f).transform->SetPosition({spot.x, at.y, spot.z});
    selection_.Face(f, origin);
    selection_.Actor(f).Play("idle");
    f.action = FielderAction::waitToCatch;
  } else if (f.number != selection_.fielderToCatchTheBall && d < 3) {
    // A fielder who is not the chosen catcher stops within 3 of the spot and leaves it to the
    // other. The 0.6 test comes first, so one already on the spot waits to catch whoever he is.
    selection_.Face(f, spot);
    selection_.Actor(f).Play("idle");
    f.action = FielderAction::waitAndSeeTheCatch;
  } else {
    selection_.Step(f, spot, dt);
    selection_.Face(f, spot);
  }
}

void Catches::WaitToCatch(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  // The limit is a fixed time multiplied by the ball's speed, so a faster ball starts the clip
  // from farther away and the clip keeps the same lead.
  if (CrewState::Flat(crew_.BallAt(), selection_.At(f)) >= 4 * kFrame * mc.flight.horizontalSpeed) return;
  f.clip = std::string(CatchClipFor(PredictedCatchHeight()));
  // An empty clip means the ball is predicted too high. He still goes on to catchAttempt, where
  // the ball's real height decides.
  if (!f.clip.empty()) selection_.Actor(f).Play(f.clip, f.clip == "hipCatch" ? 2.5f : 1);
  if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Cheer");
  f.action = FielderAction::catchAttempt;
  f.speed = 0;
  // Fielders still in goForCatch see this on their next step and stop chasing. CatchAttempt takes
  // it back if the ball is missed.
  crew_.stopTheFielders = true;
}

// He waits for the ball to reach or pass him; one beyond his reach flies on and the others chase again.
void Catches::CatchAttempt(ActiveFielder& f) {
  const Vec3 ball = crew_.BallAt(), at = selection_.At(f);
  // He waits while the ball is 0.5 or more away and no farther from the centre than he is. For a
  // man 60 out, a ball at 58 is still coming and one at 61 has passed him.
  if (CrewState::Flat(ball, at) >= 0.5f && crew_.FromCentre(ball) <= crew_.FromCentre(at)) return;
  if (crew_.Live()) crew_.mc.limitReplayCameraHeight = true;
  const bool inReach = ball.y < kHighest && CrewState::Flat(ball, at) < kReach;
  // The empty `holder` and the unpaused ball let only the first to reach it take it, since Take
  // changes both.
  if (inReach && crew_.holder == BallHolder::none && !crew_.mc.pauseTheBall) return Take(f);
  if (ball.y < 4) selection_.Actor(f).Play("highCatch", 2);
  f.action = FielderAction::waitingTooHighBall;
  crew_.stopTheFielders = false;
}

void Catches::Take(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  mc.ShowBall(false);
  selection_.ShowHandBall(f.number, true);
  mc.pauseTheBall = true;
  crew_.holder = BallHolder::fielder;
  crew_.ballPickedByFielder = true;
  f.since = crew_.Now();
  f.clip.clear();
  // It is a catch only if none of these holds; a single bounce is enough to send him on to the
  // throw instead.
  if (!(mc.freeHit || mc.flight.ballNoOfBounce > 0 || mc.overStepBall || mc.lineFreeHit ||
        !GameController::isLineFreeHitBallCompleted))
    return Hold(f);
  const float u = crew_.UserFields() ? 1.0f : 0.0f;
  // Only the user's side gets the faster throw: a `controlFactor` of 0.2 plays it at 1 / 0.8 =
  // 1.25, the other side's at 1. The factor must stay below 1.
  selection_.Actor(f).Play("throw", 1 / (1 - u * mc.controlFactor));
  if (mc.overStepBall || mc.lineFreeHit || !GameController::isLineFreeHitBallCompleted) {
    // Nobody is caught off a no-ball or on a free hit: he throws it in and the batsmen may run.
    f.action = FielderAction::pickedup;
    mc.canTakeRun = true;
    return;
  }
  // Reached by a ball that bounced or by the `freeHit` mark alone; here the batsmen may not start
  // another run.
  f.action = FielderAction::pickedup;
  mc.canTakeRun = false;
  crew_.disableRunCancelBtn();
}

void Catches::Hold(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  static const char* const kCelebrations[] = {"celebration", "celebration2", "appeal"};
  const MatchActor& catcher = selection_.Actor(f);
  catcher.Play(kCelebrations[Random::Range(0, 3)]);
  if (catcher.animation) catcher.animation->PlayQueued("celebrationRun");
  // This text is the bowler's fielding state, so it is emptied before he joins the appeal.
  mc.fielder10Action.clear();
  mc.fielder10.Play("appeal");
  f.action = FielderAction::catched;
  crew_.ballResult = "wicket";
  mc.canTakeRun = false;
  crew_.disableRunCancelBtn();
  if (mc.rules && crew_.Live()) mc.rules->PlayComentary("catch out", 0);
  if (mc.fielding) mc.fielding->makeFieldersToCelebrate(f.number);
  if (crew_.Live()) mc.savedSummary = "catch";
}

void Catches::CelebrationRun(ActiveFielder& f) {
  MatchController& mc = crew_.mc;
  // With the default 0.5 the wait is zero and the signal follows on the next step; a longer
  // `timeBetweenBalls` lengthens the run.
  if (!crew_.Since(f.since, crew_.T() - 0.5f)) return;
  f.since = crew_.Now();
  f.action = FielderAction::waitForResult;
  if (mc.mainUmpire) {
    // Puts the umpire back in his place, unrotated and at full size, before the camera closes in
    // on him.
    mc.mainUmpire.transform->SetPosition(mc.mainUmpireInitPosition);
    mc.mainUmpire.transform->SetEulerAngles({0, 0, 0});
    mc.mainUmpire.transform->SetLocalScale({1, 1, 1});
  }
  if (mc.cameras) mc.cameras->ZoomCameraToUmpire();
  mc.mainUmpire.Play(mc.freeHit ? "NotOut" : "Out");
  if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Cheer");
}

void Catches::PostCatch(ActiveFielder& f) {
  f.action = FielderAction::none;
  BallReport report = Caught(f.number);
  if (crew_.mc.freeHit) {
    report.isWicket = 0;
    report.wicketType = 0;
  }
  crew_.Post(report);
  // Cleared last, because the test above and the umpire's clip both read `freeHit`.
  crew_.ClearFreeHitMark();
}

}  // namespace vc
