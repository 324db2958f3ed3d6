/*
 * Follows the ball over the rope and through the umpire's signals to its one report.
 * ScanForBoundaryOrSix is polled: OnCrossing sets the first action and starts the clock, and later
 * scans run that action's step once its wait is over, until loopEnd. The steps share one clock, so
 * a step that leads to another wait restarts it. Fence runs at the end of the same scan, whatever
 * the action, and handles only the ball's flight near the boards.
 */
#include "engine/fielding/boundary_watch.h"

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/physics/rigidbody.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The texts stand in the order of BoundaryAction, with the empty one for none; a new action needs
// its text at the same place.
constexpr StateNames<BoundaryAction, 8> kNames{{"", "boundary", "lineNoBallBoundary", "updateBoundaryBall",
                                                "wideAndBoundary", "umpireNoBallAction", "waitForWideSignal",
                                                "loopEnd"}};
constexpr int kTestMatch = 7;

}  // namespace

std::string_view Text(BoundaryAction a) { return kNames.Text(a); }

void BoundaryWatch::ResetForBall() {
  action_ = BoundaryAction::none;
  runs_ = 0;
  wide_ = false;
}

void BoundaryWatch::ScanForBoundaryOrSix() {
  if (!crew_.mc.ball) return;
  // The crossing comes before the switch, so the action it sets is already looked at in this scan.
  if (Crossed()) OnCrossing();
  const float T = crew_.T();
  switch (action_) {
    case BoundaryAction::boundary: OnBoundary(); break;
    case BoundaryAction::lineNoBallBoundary: After(4 + T, &BoundaryWatch::OnLineNoBallBoundary); break;
    case BoundaryAction::updateBoundaryBall:
      After(crew_.noBallActionWaitTime, &BoundaryWatch::PostNoBallBoundary);
      break;
    case BoundaryAction::wideAndBoundary: After(2.5f + T, &BoundaryWatch::OnWideAndBoundary); break;
    case BoundaryAction::umpireNoBallAction:
      After(crew_.noBallActionWaitTime + T, &BoundaryWatch::PostNoBallExtras);
      break;
    case BoundaryAction::waitForWideSignal: After(4 + T, &BoundaryWatch::PostExtras); break;
    default: break;
  }
  Fence();
}

// A wait that has run out stays run out, so `step` must change the action or restart the clock, or
// it would run again on the next scan.
void BoundaryWatch::After(float seconds, Step step) {
  if (Waited(seconds)) (this->*step)();
}

void BoundaryWatch::PostNoBallBoundary() {
  // loopEnd is set before the post, as in the other posting steps, so no later scan can post the
  // ball twice.
  action_ = BoundaryAction::loopEnd;
  crew_.Post(NoBall(crew_.runsScoredInLineNoBall, true));
}

void BoundaryWatch::PostNoBallExtras() {
  action_ = BoundaryAction::loopEnd;
  crew_.PostDeferred(DeferredNoBallOutcome::wideboundary);
}

void BoundaryWatch::PostExtras() {
  action_ = BoundaryAction::loopEnd;
  crew_.Post(wide_ ? WideToRope() : FourByes());
}

// A loose ball, off the bat or past the keeper; a ball in hand, thrown, or that hit the stumps is not.
bool BoundaryWatch::Crossed() const {
  const MatchController& mc = crew_.mc;
  // ballOnboundaryLine is set by OnCrossing, which makes a crossing count once.
  if (mc.ballOnboundaryLine || mc.pauseTheBall || crew_.holder != BallHolder::none) return false;
  if (mc.ballStatus != "shotSuccess" && mc.ballStatus != "bowling" && mc.ballStatus != "onPads") return false;
  return crew_.FromCentre(crew_.BallAt()) > mc.groundRadius;
}

void BoundaryWatch::OnCrossing() {
  MatchController& mc = crew_.mc;
  mc.canTakeRun = false;
  mc.ballOnboundaryLine = true;
  if (mc.ballBody) mc.ballBody->WakeUp();
  crew_.disableRunCancelBtn();
  Wait();
  // Cleared so that Fence can still act on the ball on its way from the rope to the boards.
  mc.ballBoundaryReflection = false;
  const bool live = crew_.Live();
  if (mc.ballStatus != "shotSuccess") {
    // Nothing off the bat: byes, or a wide that ran to the rope.
    wide_ = mc.wideBall;
    // A wide to the rope is worth 1 + 4 = 5, byes 4; PostExtras later picks its report by the same
    // wide_.
    mc.currentBallNoOfRuns = runs_ = wide_ ? 5 : 4;
    action_ = BoundaryAction::wideAndBoundary;
    if (mc.rules && live) mc.rules->PlayGameSound("Beaten");
    return;
  }
  action_ = BoundaryAction::boundary;
  // Anything but a 6 in canBe4or6 scores as four.
  runs_ = mc.canBe4or6 == 6 ? 6 : 4;
  mc.currentBallNoOfRuns = runs_;
  if (mc.rules && live) {
    mc.rules->PlayGameSound("Boundary");
    mc.rules->PlayComentary(runs_ == 6 ? "six" : "four", 0);
  }
}

void BoundaryWatch::OnBoundary() {
  MatchController& mc = crew_.mc;
  const float T = crew_.T();
  const float noBallWait = (ModeNumber(GameController::PlayModeSelected) == kTestMatch ? 0 : 0.5f) + T;
  // A replayed boundary ends its replay: the live ball posted it and settled the free hit it gave or used.
  if (!crew_.Live()) {
    if (!Waited(mc.overStepBall ? noBallWait : 0.5f + T)) return;
    action_ = BoundaryAction::loopEnd;
    if (mc.cameras) mc.cameras->HideReplay();
    return;
  }
  if (mc.overStepBall) {
    if (!Waited(noBallWait)) return;
    Wait();
    action_ = BoundaryAction::lineNoBallBoundary;
    // Kept in the shared state because PostNoBallBoundary reads it when it builds the report, two
    // waits later.
    crew_.runsScoredInLineNoBall = runs_;
    if (mc.rules) mc.rules->InitAnimation(runs_ == 6 ? 1 : 0);
    return;
  }
  if (!Waited((mc.lineFreeHit ? 1.5f : 2) + T)) return;
  action_ = BoundaryAction::loopEnd;
  // Read before the post, so the choice below rests on the ball just scored whatever the post
  // changes.
  const bool freeHitBall = mc.lineFreeHit;
  crew_.Post(Boundary(runs_));
  if (freeHitBall)
    crew_.CloseFreeHit();
  else
    crew_.ClearFreeHitMark();
}

// After the banner: the no-ball signal, the free hit it grants, and the report a little later.
void BoundaryWatch::OnLineNoBallBoundary() {
  crew_.showMainUmpireForNoBallAction();
  // The call shows the boundary plus the no-ball's own run: 7 for a six, 5 for a four.
  crew_.NoBallCall(runs_ + 1, 0, 4, 2);
  Wait();
  action_ = BoundaryAction::updateBoundaryBall;
}

void BoundaryWatch::OnWideAndBoundary() {
  MatchController& mc = crew_.mc;
  crew_.showMainUmpireForNoBallAction();
  Wait();
  // An over-step outranks both the wide and the byes: the ball is called as a no-ball worth 4 + 1
  // = 5 and posted by PostNoBallExtras.
  if (mc.overStepBall) {
    action_ = BoundaryAction::umpireNoBallAction;
    crew_.NoBallCall(5, 0, 4, 1.5f);
    if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Beaten");
    return;
  }
  action_ = BoundaryAction::waitForWideSignal;
  mc.mainUmpire.Play(wide_ ? "WideBall_New" : "ByesFour_New");
  // Byes use up the free hit, while a wide leaves it standing for the next ball.
  if (mc.lineFreeHit) {
    if (wide_) {
      mc.lastBowledBall = "overstep";  // a wide on a free hit: the next ball is the free hit again
      if (mc.rules) mc.rules->ShowFreeHitBg(true);
    } else {
      crew_.CloseFreeHit();
    }
  }
  if (mc.bowlingBy == "computer") mc.bowlerSide = "left";
  if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Beaten");
}

// Past the boards' line a ball higher than the fence clears it; a lower one comes back off the boards.
void BoundaryWatch::Fence() {
  MatchController& mc = crew_.mc;
  if (mc.pauseTheBall || mc.ballStatus.empty() || mc.ballStatus == "throw") return;
  const Vec3 ball = crew_.BallAt();
  const float d = crew_.FromCentre(ball);
  if (crew_.ballOverTheFence) {
    // A ball that cleared the fence flies on until 15 beyond the rope, then drops to a fifth of
    // its speed, 20 to 4. ballBoundaryReflection makes this happen once; without it the speed
    // would shrink on each scan.
    if (mc.ballBoundaryReflection || d <= mc.groundRadius + 15) return;
    mc.ballBoundaryReflection = mc.applyBallFiction = true;
    mc.flight.horizontalSpeed *= 0.2f;
    return;
  }
  if (mc.ballBoundaryReflection || d <= mc.groundBannerRadius) return;
  // A ball at exactly kFenceHeight, 1.5, does not clear the boards.
  if (ball.y > kFenceHeight)
    crew_.ballOverTheFence = true;
  else
    mc.BallRebouncesFromBoundary();
}

}  // namespace vc
