/*
 * Runs the bowler once he has bowled, as a fielder and as the man at his own stumps.
 * ActivateBowler is polled: it swaps the run-up figure for the fielding copy, then takes one of
 * two paths. He either chases a defended or padded ball himself, or runs to the stumps, waits for
 * a throw and goes through run-out or lbw appeals. The state is the text in mc.fielder10Action and
 * the waits run on mc.stayStartTime, both held by the match controller and not by this class.
 * Posting steps set finish first, so a ball is not posted twice.
 */
#include "engine/fielding/bowler_fielder.h"

#include <cmath>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "engine/fielding/field_placement.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/render/renderers.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// Used both ways, from state to text and from text to state, so the texts must be distinct and in
// the order of BowlerFielderAction.
constexpr StateNames<BowlerFielderAction, 24> kNames{{"",
                                                      "idle",
                                                      "run",
                                                      "pickupAttempt",
                                                      "pickedup",
                                                      "end",
                                                      "reachedNonStickerStump",
                                                      "waitForBall",
                                                      "waitToCollect",
                                                      "collectTheThrow",
                                                      "collectTheThrowAndStump",
                                                      "runOutAppeal",
                                                      "waitForThirdUmpireSignal",
                                                      "waitFor3rdUmpireResultForRunout",
                                                      "Show3rdUmpireResultForRunout",
                                                      "waitForResult",
                                                      "bowlerrunoutappealsandout",
                                                      "bowlerrunoutappealbutnotout",
                                                      "lbwAppeal",
                                                      "waitForLbwResult",
                                                      "umpireNoBallAction",
                                                      "umpireNoBallActionForLBW",
                                                      "umpireNoBallActionAfterBowlerCollectsBallFromFielder",
                                                      "finish"}};

constexpr float kFrame = MatchController::animationFPSDivide;
constexpr int kMultiplayer = 6;
// He bends for a ball within this reach of him.
constexpr float kPickUpReach = 1;

// Only these shots send the bowler after a ball off the bat; after any other he runs to his
// stumps.
bool IsDefence(const std::string& shot) {
  return shot == "bt6Defense" || shot == "backFootDefenseHighBall" || shot == "frontFootOffSideDefense";
}

}  // namespace

std::string_view Text(BowlerFielderAction a) { return kNames.Text(a); }

BowlerFielderAction BowlerFielder::state() const { return kNames.Of(crew_.mc.fielder10Action); }

void BowlerFielder::Set(BowlerFielderAction a) { crew_.mc.fielder10Action = std::string(Text(a)); }

// One clock serves the waits between states, so starting it drops whatever wait was running. The
// moments of taking the ball use tookAt_ instead.
void BowlerFielder::Wait() { crew_.mc.stayStartTime = crew_.Now(); }

bool BowlerFielder::Waited(float seconds) const { return crew_.Since(crew_.mc.stayStartTime, seconds); }

void BowlerFielder::ResetForBall() {
  autoActivated_ = endAfterReturn_ = running_ = false;
  // Larger than any distance on the ground, so the first measurement in OnCollect counts as
  // closer.
  closest_ = 10000;
}

void BowlerFielder::ActivateBowler() {
  MatchController& mc = crew_.mc;
  if (mc.action == MatchAction::BatsmanWaiting || !mc.fielder10 || !mc.ball) return;
  // Checked before anything else, because a skipped replay must resume at the decision and not
  // play the rest of the ball.
  if (crew_.ReplaySkipped(Referral::runOut)) return RunOutReplaySkipped();
  HandOver();
  if (!mc.canActivateBowler) return;
  // The run to the stumps moves on before the state is looked at, so on the call in which he
  // arrives he can already act on waitForBall.
  if (running_) MoveToStumps(Time::deltaTime());
  if (FieldsItHimself()) return FieldTheBall(Time::deltaTime());
  if (mc.ballStatus == "shotSuccess" && state() == BowlerFielderAction::idle) return RunToStumps();
  TakeTheReturn();
}

// The run-up figure hands over to the fielding copy as its clip ends (or has none), or at once for a
// ball that comes back off the pads.
void BowlerFielder::HandOver() {
  // Does nothing once he has taken over. A clip counts as ended 0.16 seconds before its end, so
  // one of 2 seconds hands over after 1.84.
  MatchController& mc = crew_.mc;
  if (mc.canActivateBowler) return;
  const std::string& clip = mc.RunUpClip();
  const AnimationState* s = mc.bowler.animation ? mc.bowler.animation->GetState(clip) : nullptr;
  const bool ended = !s || !mc.bowler.animation->IsPlaying(clip) || s->time > s->length() - 0.16f;
  // autoActivated_ allows this early hand-over once a ball.
  const bool offThePads = !autoActivated_ && mc.ballStatus == "onPads" && mc.ball.transform->position().z < 6;
  if (!ended && !offThePads) return;
  if (offThePads) autoActivated_ = true;
  mc.ShowFielder10(true, false);
  mc.ShowBowler(false);
}

// A ball on the pads with an lbw appeal is left out: that appeal runs through TakeTheReturn.
bool BowlerFielder::FieldsItHimself() const {
  const MatchController& mc = crew_.mc;
  return (IsDefence(mc.shotPlayed) && mc.ballStatus == "shotSuccess") || (mc.ballStatus == "onPads" && !mc.lbwAppeal);
}

void BowlerFielder::FieldTheBall(float dt) {
  MatchController& mc = crew_.mc;
  const BowlerFielderAction s = state();
  const bool chasing = s == BowlerFielderAction::run || s == BowlerFielderAction::pickupAttempt;
  const bool another = crew_.holder != BallHolder::none && crew_.holder != BallHolder::bowler;
  // Applies only while he is chasing. From pickedup on the ball is his and the steps run through
  // to the report.
  if (chasing && (another || mc.ballOnboundaryLine)) {
    mc.fielder10.CrossFade("idle");  // a fielder has it, or it has gone: he leaves it
    return Set(BowlerFielderAction::finish);
  }
  switch (s) {
    case BowlerFielderAction::idle: mc.fielder10.CrossFade("run"); return Set(BowlerFielderAction::run);
    case BowlerFielderAction::run: return RunAtTheBall(dt);
    case BowlerFielderAction::pickupAttempt: return PickUp();
    case BowlerFielderAction::pickedup: return After(0.5f, &BowlerFielder::TurnToTheStumps);
    case BowlerFielderAction::end: return After(crew_.T() - 0.5f, &BowlerFielder::OnEnd);
    case BowlerFielderAction::umpireNoBallAction:
      return DeferredAfterSignal(DeferredNoBallOutcome::bowlercollectsdotball);
    default: return;
  }
}

void BowlerFielder::RunAtTheBall(float dt) {
  MatchController& mc = crew_.mc;
  const Vec3 at = mc.fielder10.transform->position(), ball = crew_.BallAt();
  // The heading is taken afresh on each call, so he follows a ball that is still rolling; his
  // height is kept.
  const Vec3 step = CrewState::Along(CrewState::Heading(at, ball)) * (dt * crew_.fielderSpeed);
  mc.fielder10.transform->SetPosition({at.x + step.x, at.y, at.z + step.z});
  mc.fielder10.transform->LookAt({ball.x, at.y, ball.z});
  // Measured from where he stood before this step, so the pick-up begins one call after he comes
  // within reach.
  if (CrewState::Flat(at, ball) >= kPickUpReach) return;
  mc.fielder10.Play("lowCatch", 5);
  tookAt_ = crew_.Now();
  Set(BowlerFielderAction::pickupAttempt);
}

// Sixteen frames into his pick-up the ball is in his hand, if it is still within his reach.
void BowlerFielder::PickUp() {
  MatchController& mc = crew_.mc;
  // The clip plays at five times its speed, so sixteen of its frames take 16 / 5 = 3.2 frame
  // times.
  if (!crew_.Since(tookAt_, 16 * kFrame / 5)) return;
  if (CrewState::Flat(mc.fielder10.transform->position(), crew_.BallAt()) >= kPickUpReach)
    return Set(BowlerFielderAction::run);
  Hold();
  // The other fielders stop chasing now that the ball is taken.
  crew_.stopTheFielders = true;
  Wait();
  Set(BowlerFielderAction::pickedup);
}

void BowlerFielder::TurnToTheStumps() {
  MatchController& mc = crew_.mc;
  const Vec3 at = mc.fielder10.transform->position();
  mc.fielder10.transform->LookAt({crew_.markers.stump1Spot.x, at.y, crew_.markers.stump1Spot.z});
  mc.fielder10.Play("idle");
  Wait();
  // Tells OnEnd that he fielded the ball himself, which decides the call if it was a no-ball.
  endAfterReturn_ = false;
  Set(BowlerFielderAction::end);
}

// Swaps the ball in play for the one in his hand. The pause and the holder also keep BoundaryWatch
// from scoring it as a boundary. tookAt_ restarts here, and OnCollect counts its nine frames from
// it.
void BowlerFielder::Hold() {
  MatchController& mc = crew_.mc;
  if (mc.fielder10Ball) mc.fielder10Ball->SetEnabled(true);
  mc.ShowBall(false);
  mc.pauseTheBall = true;
  crew_.holder = BallHolder::bowler;
  tookAt_ = crew_.Now();
}

void BowlerFielder::RunToStumps() {
  MatchController& mc = crew_.mc;
  mc.fielder10.Play("run");
  Vec3 at = mc.fielder10.transform->position();
  at.z += 1;
  mc.fielder10.transform->SetPosition(at);
  // The side from which the play comes, seen from his stumps, in four quarters: 90 is straight,
  // 200 offSide, 270 straightDown and 350 legSide. The earlier test wins on a shared edge, so 135
  // is straight and 225 straightDown. OnCollect picks the stumps' clip by it.
  const float a = CrewState::Heading(crew_.markers.stump2Spot, crew_.focusPoint);
  crew_.bowlerApproach = a >= 45 && a <= 135    ? StumpApproach::straight
                         : a >= 225 && a <= 315 ? StumpApproach::straightDown
                         : a >= 135 && a <= 225 ? StumpApproach::offSide
                                                : StumpApproach::legSide;
  runFrom_ = at;
  runTo_ = crew_.BowlerMarker();
  runTo_.y = at.y;
  // The run takes a fixed time whatever the distance, shorter for a spinner.
  runSeconds_ = mc.currentBowlerType == "spin" ? 0.4f : 0.7f;
  runElapsed_ = 0;
  running_ = true;
  mc.fielder10.transform->LookAt(runTo_);
  // Holds this state until MoveToStumps brings him there; TakeTheReturn has no case for it, so
  // nothing else happens meanwhile.
  Set(BowlerFielderAction::reachedNonStickerStump);
}

void BowlerFielder::MoveToStumps(float dt) {
  MatchController& mc = crew_.mc;
  runElapsed_ += dt;
  // The share of the run done, held at 1 so that a long frame cannot carry him past the marker:
  // 0.35 of 0.7 seconds puts him halfway.
  const float t = std::min(1.0f, runElapsed_ / runSeconds_);
  mc.fielder10.transform->SetPosition(runFrom_ + (runTo_ - runFrom_) * t);
  if (t < 1) return;
  running_ = false;
  mc.fielder10.Play("idle");
  mc.fielder10.transform->LookAt({crew_.focusPoint.x, runTo_.y, crew_.focusPoint.z});
  // Only an unchanged state moves on. A replay skipped during the run may have set a decision
  // state, which must not be overwritten.
  if (state() == BowlerFielderAction::reachedNonStickerStump) Set(BowlerFielderAction::waitForBall);
}

// One step of the waiting, collecting and appealing states. The state picks both the wait and the
// step, and a state without a case, such as finish, does nothing.
void BowlerFielder::TakeTheReturn() {
  const float T = crew_.T(), signal = crew_.noBallActionWaitTime + T;
  switch (state()) {
    case BowlerFielderAction::waitForBall: return WaitForBall();
    case BowlerFielderAction::waitToCollect: return OnWaitToCollect();
    case BowlerFielderAction::collectTheThrow: return OnCollect(false);
    case BowlerFielderAction::collectTheThrowAndStump: return OnCollect(true);
    case BowlerFielderAction::end: return After(1 + T, &BowlerFielder::OnEnd);
    case BowlerFielderAction::runOutAppeal: return OnRunOutAppeal();
    case BowlerFielderAction::waitForThirdUmpireSignal: return After(4, &BowlerFielder::StartRunOutReplay);
    case BowlerFielderAction::waitFor3rdUmpireResultForRunout:
      // A very tight call keeps the pending picture up for 4 seconds instead of 2.
      return After(crew_.veryTightRunoutCall ? 4 : 2, &BowlerFielder::ShowRunOutDecision);
    case BowlerFielderAction::Show3rdUmpireResultForRunout: return After(1, &BowlerFielder::PostThirdUmpireResult);
    case BowlerFielderAction::waitForResult:
      return After(crew_.mc.overStepBall ? T : 3, &BowlerFielder::OnRunOutResult);
    case BowlerFielderAction::bowlerrunoutappealsandout: return After(signal, &BowlerFielder::PostNoBallRunOut);
    case BowlerFielderAction::bowlerrunoutappealbutnotout: return After(signal, &BowlerFielder::PostNoBallNotOut);
    case BowlerFielderAction::lbwAppeal: return After(1.5f + T, &BowlerFielder::OnLbwAppeal);
    case BowlerFielderAction::waitForLbwResult: return After(2 + T, &BowlerFielder::OnLbwResult);
    case BowlerFielderAction::umpireNoBallActionForLBW: return DeferredAfterSignal(DeferredNoBallOutcome::lbwappeal);
    case BowlerFielderAction::umpireNoBallActionAfterBowlerCollectsBallFromFielder:
      return DeferredAfterSignal(DeferredNoBallOutcome::bowlercollectstheball);
    default: return;
  }
}

// The step must leave the state or restart the clock, or it would run again on the next call.
void BowlerFielder::After(float seconds, Step step) {
  if (Waited(seconds)) (this->*step)();
}

// At his stumps he gives up on a ball that reached the rope, and appeals for a catch.
void BowlerFielder::WaitForBall() {
  MatchController& mc = crew_.mc;
  if (mc.ballOnboundaryLine) {
    mc.fielder10.CrossFade("idle");
    return Set(BowlerFielderAction::finish);
  }
  // No catch is appealed for on a free hit.
  if (crew_.ballResult != "wicket" || mc.lineFreeHit) return;
  mc.fielder10.Play("appeal");
  Set(BowlerFielderAction::finish);
}

// The third umpire looks at the replay; without one the big screen goes straight to the pending decision.
void BowlerFielder::StartRunOutReplay() {
  // Stops further calls from referring the ball again. If the referral is refused,
  // ShowRunOutPending replaces this state.
  Set(BowlerFielderAction::finish);
  GameController::stumpingAttempted = false;
  const int runs = crew_.mc.currentBallNoOfRuns;
  // The report is built now with the verdict already known; `noBall` is false because an
  // over-stepped ball is never referred.
  const BallReport report = crew_.isRunOut ? RunOut(RunOutEnd::bowler, runs, crew_.batsmanOutIndex, false) : Runs(runs);
  if (!crew_.ReferToThirdUmpire(Referral::runOut, crew_.isRunOut, report, true)) ShowRunOutPending();
}

// The skip hands the ball back in flight: the big screen goes on from what it has shown, with the
// referred verdict.
void BowlerFielder::RunOutReplaySkipped() {
  MatchController& mc = crew_.mc;
  if (!mc.canActivateBowler) {  // skipped before the replayed hand-over: he takes over now
    mc.ShowFielder10(true, false);
    mc.ShowBowler(false);
  }
  // The referred verdict replaces whatever the part of the replay that was seen had worked out.
  crew_.isRunOut = crew_.thirdUmpire.out;
  // Goes on from the picture already up: pending leads to the verdict, a shown verdict to the
  // post, and any other picture starts with pending.
  switch (crew_.thirdUmpire.board) {
    case DecisionBoardImage::pending: Wait(); return Set(BowlerFielderAction::waitFor3rdUmpireResultForRunout);
    case DecisionBoardImage::out:
    case DecisionBoardImage::notOut: Wait(); return Set(BowlerFielderAction::Show3rdUmpireResultForRunout);
    default: return ShowRunOutPending();
  }
}

void BowlerFielder::ShowRunOutPending() {
  crew_.ShowDecisionBoard(DecisionBoardImage::pending);
  Wait();
  Set(BowlerFielderAction::waitFor3rdUmpireResultForRunout);
}

void BowlerFielder::ShowRunOutDecision() {
  crew_.ShowDecisionBoard(crew_.isRunOut ? DecisionBoardImage::out : DecisionBoardImage::notOut);
  Wait();
  Set(BowlerFielderAction::Show3rdUmpireResultForRunout);
}

void BowlerFielder::PostThirdUmpireResult() {
  Set(BowlerFielderAction::finish);
  // A referred ball posts the report stored with the referral; only an unreferred one is built
  // here.
  if (crew_.thirdUmpire.kind == Referral::runOut) return crew_.PostReferral();
  crew_.isRunOut ? PostRunOut(false) : PostRuns();
}

void BowlerFielder::PostNoBallRunOut() {
  Set(BowlerFielderAction::finish);
  crew_.runsScoredInLineNoBall = crew_.mc.currentBallNoOfRuns;
  PostRunOut(true);
}

void BowlerFielder::PostNoBallNotOut() {
  Set(BowlerFielderAction::finish);
  // The runs are saved before the deferred post, as PostNoBallRunOut does before its own.
  crew_.runsScoredInLineNoBall = crew_.mc.currentBallNoOfRuns;
  crew_.PostDeferred(DeferredNoBallOutcome::bowlerrunoutappealsandnotout);
}

void BowlerFielder::DeferredAfterSignal(DeferredNoBallOutcome outcome) {
  if (!Waited(crew_.noBallActionWaitTime + crew_.T())) return;
  Set(BowlerFielderAction::finish);
  crew_.PostDeferred(outcome);
}

// Only a throw to him is taken.
void BowlerFielder::OnWaitToCollect() {
  MatchController& mc = crew_.mc;
  // A throw to the other end leaves him waiting.
  if (!mc.isFielderthrown || mc.ballStatus != "throw" || mc.throwToGO != mc.fielder10.transform) return;
  const float d = CrewState::Flat(crew_.BallAt(), mc.fielder10.transform->position());
  // He starts when the ball is within the distance it covers in seven frames, so the clip has time
  // to bring his hands to it. A faster throw starts him from farther away.
  if (d >= kFrame * 7 * mc.flight.horizontalSpeed) return;
  closest_ = 10000;
  mc.canTakeRun = false;
  crew_.disableRunCancelBtn();
  // The stumping clip is chosen before the ball arrives, so runOut must be settled by now; the
  // state set here decides whether OnCollect breaks the wicket.
  if (crew_.runOut) {
    if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Cheer");
    mc.fielder10.Play("collectAndStump");
    if (mc.fielder10.animation) mc.fielder10.animation->PlayQueued("appeal");
    return Set(BowlerFielderAction::collectTheThrowAndStump);
  }
  mc.fielder10.Play("collectAndStand");
  Set(BowlerFielderAction::collectTheThrow);
}

// The return is taken within 0.5, or once it stops coming closer; with a batsman short of his ground he
// breaks the wicket nine frames later.
void BowlerFielder::OnCollect(bool stump) {
  MatchController& mc = crew_.mc;
  if (crew_.holder != BallHolder::bowler) {
    const float d = CrewState::Flat(crew_.BallAt(), mc.fielder10.transform->position());
    // A distance that no longer shrinks turns closest_ into -1, which counts as taken: 2.0, 1.2,
    // 1.3 ends at 1.3 though that is not within 0.5. Without it a ball that passes wide of him
    // would never be collected.
    closest_ = d < closest_ ? d : -1;
    if (d >= 0.5f && closest_ != -1) return;
    // An empty status keeps BoundaryWatch from treating the ball as loose or turning it back off
    // the boards.
    mc.ballStatus.clear();
    Hold();
    // Without a run-out chance the play ends here. endAfterReturn_ tells OnEnd that the ball came
    // from a fielder, so the runs taken are counted in a no-ball's call.
    if (!stump) {
      Wait();
      endAfterReturn_ = true;
      return Set(BowlerFielderAction::end);
    }
  }
  const Vec3 at = mc.fielder10.transform->position();
  mc.fielder10.transform->LookAt({crew_.markers.stump2Spot.x, at.y, crew_.markers.stump2Spot.z});
  if (!crew_.Since(tookAt_, 9 * kFrame)) return;
  // The replay of a referred ball takes the stored verdict instead of judging again, so picture
  // and report cannot disagree.
  const bool replayOfReferral = !crew_.Live() && crew_.thirdUmpire.kind == Referral::runOut;
  crew_.isRunOut = replayOfReferral ? crew_.thirdUmpire.out : crew_.isBatsmanRunOut();
  // On a free hit or a no-ball the call is never tight, which keeps such balls from the third
  // umpire.
  crew_.tightRunoutCall = !mc.lineFreeHit && !mc.overStepBall && crew_.IsTightRunoutCall();
  Wait();
  Set(BowlerFielderAction::runOutAppeal);
  mc.fielder10.transform->SetEulerAngles({0, mc.umpireRunDirection == -1 ? 90.0f : 270.0f, 0});
  // Indexed by bowlerApproach, so the order must follow StumpApproach.
  static const char* const kBreaks[] = {"legSideStumping", "fielderRunoutAway", "fielderRunoutIn", "offSideStumping"};
  mc.stump2.Play(kBreaks[static_cast<int>(crew_.bowlerApproach)]);
}

void BowlerFielder::OnEnd() {
  MatchController& mc = crew_.mc;
  const int runs = mc.currentBallNoOfRuns;
  if (!mc.overStepBall) {
    Set(BowlerFielderAction::finish);
    return PostRuns();
  }
  crew_.showMainUmpireForNoBallAction();
  Wait();
  // Both branches call the no-ball and post it later. A ball he fielded himself is called as the 1
  // extra; after a throw the runs are added, so 2 runs are called as 3. The two states lead to
  // different deferred outcomes.
  if (!endAfterReturn_) {
    Set(BowlerFielderAction::umpireNoBallAction);
    return crew_.NoBallCall(1, 0, 4, 1.5f);
  }
  crew_.runsScoredInLineNoBall = runs;
  Set(BowlerFielderAction::umpireNoBallActionAfterBowlerCollectsBallFromFielder);
  crew_.NoBallCall(runs + 1, 0, 4, 1.08f);
}

void BowlerFielder::OnRunOutAppeal() {
  MatchController& mc = crew_.mc;
  // This step runs on each call until its wait is over; the flag lets the fielders celebrate once.
  if (!crew_.fielderAppealForRunOut) {
    crew_.fielderAppealForRunOut = true;
    if (mc.fielding) mc.fielding->makeFieldersToCelebrate(-1);
  }
  if (!Waited(1 + crew_.T())) return;
  Wait();
  // A referred ball seen again needs no second signal from the umpire: the big screen goes
  // straight to pending.
  if (!crew_.Live() && crew_.thirdUmpire.kind == Referral::runOut) return ShowRunOutPending();
  if (mc.cameras) mc.cameras->ZoomCameraToUmpire();
  // Must come before the referral, because StartRunOutReplay puts this batsman in the report and
  // that path does not pass through OnRunOutResult.
  if (crew_.isRunOut) crew_.batsmanOutIndex = crew_.runOutScenario("b");
  if (crew_.tightRunoutCall && !mc.overStepBall && GameController::isLineFreeHitBallCompleted &&
      ModeNumber(GameController::PlayModeSelected) != kMultiplayer)
    return ReferRunOut();
  Set(BowlerFielderAction::waitForResult);
  if (crew_.isRunOut)
    mc.mainUmpire.Play("Out2_New");
  else
    mc.mainUmpire.CrossFade("Crouch_toNotOut_New");
  if (mc.rules) mc.rules->PlayGameSound(crew_.isRunOut ? "Cheer" : "Beaten");
}

void BowlerFielder::ReferRunOut() {
  MatchController& mc = crew_.mc;
  mc.mainUmpire.Play("3rd Umpire_New");
  // The four seconds of this state count from the clock that OnRunOutAppeal has just restarted.
  Set(BowlerFielderAction::waitForThirdUmpireSignal);
  GameController::runoutThirdUmpireAppeal = true;
  if (mc.rules) mc.rules->SetCanPauseGame(false);
}

void BowlerFielder::OnRunOutResult() {
  MatchController& mc = crew_.mc;
  crew_.batsmanOutIndex = crew_.runOutScenario("b");
  const int runs = mc.currentBallNoOfRuns;
  // On a no-ball the umpire calls it first and the report waits for the signal. With 1 run the
  // call shows 2, and a run-out also shows one more wicket than the side has lost.
  if (mc.overStepBall) {
    Wait();
    if (crew_.isRunOut) {
      Set(BowlerFielderAction::bowlerrunoutappealsandout);
      return crew_.NoBallCall(runs + 1, crew_.BattingWickets() + 1, 7, 2.75f, "OutNoBallFreeHit_New");
    }
    Set(BowlerFielderAction::bowlerrunoutappealbutnotout);
    return crew_.NoBallCall(runs + 1, 0, 7, 1.5f);
  }
  Set(BowlerFielderAction::finish);
  crew_.isRunOut ? PostRunOut(false) : PostRuns();
}

// Off a front-foot no-ball the call has already granted the next free hit, which stays.
void BowlerFielder::PostRunOut(bool noBall) {
  // Read before the post, so that closing the free hit depends on this ball and not on what the
  // post leaves behind.
  const bool freeHitBall = crew_.mc.lineFreeHit;
  crew_.Post(RunOut(RunOutEnd::bowler, crew_.mc.currentBallNoOfRuns, crew_.batsmanOutIndex, noBall));
  if (noBall) return;
  if (freeHitBall)
    crew_.CloseFreeHit();
  else
    crew_.ClearFreeHitMark();
}

// A legal ball ends a free hit in force; any other ball only has the mark cleared.
void BowlerFielder::PostRuns() {
  const bool freeHitBall = crew_.mc.lineFreeHit;
  crew_.Post(Runs(crew_.mc.currentBallNoOfRuns));
  if (freeHitBall)
    crew_.CloseFreeHit();
  else
    crew_.ClearFreeHitMark();
}

void BowlerFielder::OnLbwAppeal() {
  MatchController& mc = crew_.mc;
  // The order of the tests matters: an over-step rules out the lbw before a free hit is looked at,
  // and a free hit before the decision itself.
  if (mc.overStepBall) {
    crew_.showMainUmpireForNoBallAction();
    Wait();
    Set(BowlerFielderAction::umpireNoBallActionForLBW);
    return crew_.NoBallCall(1, 0, 4, 1.5f);
  }
  if (mc.lineFreeHit) {
    // On a free hit the appeal ends at once as a dot ball, with no signal and no review.
    Set(BowlerFielderAction::finish);
    crew_.Post(DotBall());
    return crew_.CloseFreeHit();
  }
  placement_.ResetFielders();
  Wait();
  Set(BowlerFielderAction::waitForLbwResult);
  crew_.showMainUmpireForNoBallAction();
  if (!mc.LBW) {
    mc.mainUmpire.Play("NotOut");
    if (mc.rules) mc.rules->PlayGameSound("Beaten");
  } else {
    // The signal is Out only with LBW set and freeHit clear, the same test by which OnLbwResult
    // picks its report. Change the two together, or the umpire and the score will differ.
    mc.mainUmpire.Play(mc.freeHit ? "NotOut" : "Out");
  }
  // The side the decision went against may review it; the engine holds meanwhile, and a declined review
  // hands the ball back here to be posted as given.
  if (!mc.freeHit && mc.cameras) mc.cameras->OfferLbwReview();
}

void BowlerFielder::OnLbwResult() {
  MatchController& mc = crew_.mc;
  Set(BowlerFielderAction::finish);
  // A ball given not out still has to be posted, as a dot ball.
  const bool out = mc.LBW && !mc.freeHit;
  crew_.Post(out ? Dismissal(WicketType::Lbw) : DotBall());
  crew_.ClearFreeHitMark();
}

}  // namespace vc
