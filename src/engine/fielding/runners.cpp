/*
 * Moves the two batsmen between the wickets and counts their runs. RunnerActions is the frame
 * step: it readies the pair, updates the buttons, repeats recorded calls in a replay, starts a run
 * if mc.takeRun asks for one, and then moves both figures. Each goes through run, reachTheCrease
 * and comeToHalt by comparing its z with the crease markers. The non-striker's status lives as
 * text in the match controller and governs calls, cancels and the count, while the striker's is
 * kept here. A cancelled run turns direction_ to -1, which also swaps the lines they are tested
 * against.
 */
#include "engine/fielding/runners.h"

#include <cmath>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The names must stand in the order of the enumerators. The non-striker's status is stored as this
// text and read back through the same table.
constexpr StateNames<RunnerStatus, 6> kNames{
    {"idle", "getReady", "backToCrease", "run", "reachTheCrease", "comeToHalt"}};
constexpr int kSuperChase = 5, kTestMatch = 7;
constexpr float kHaltSpeed = 3;

int Mode() { return ModeNumber(GameController::PlayModeSelected); }

void TurnTo(const MatchActor* a, float yaw) {
  const Vec3 e = a->transform->eulerAngles();
  a->transform->SetEulerAngles({e.x, yaw, e.z});
}

}  // namespace

std::string_view Text(RunnerStatus s) { return kNames.Text(s); }

RunnerStatus Runners::nonStrikerStatus() const { return kNames.Of(crew_.mc.nonStrikerStatus); }

void Runners::Set(RunnerStatus s) { crew_.mc.nonStrikerStatus = std::string(Text(s)); }

void Runners::ResetForBall() {
  strikerStatus_ = RunnerStatus::idle;
  striker_ = nonStriker_ = {};
  direction_ = 1;
  aiCancelRun_ = umpireStepped_ = false;
  // Only a live ball empties the recorded calls. Before a replay they are kept, and just the two
  // cursors go back to the start.
  if (crew_.Live()) calls_ = {};
  calls_.nextRun = calls_.nextCancel = 0;
}

float Runners::SinceTheShot() const { return crew_.Now() - crew_.mc.shotExecutionTime; }

// A replay calls and cancels the runs at the times the live ball did, counted from the shot.
void Runners::ReplayCalls() {
  MatchController& mc = crew_.mc;
  const RunnerStatus ns = nonStrikerStatus();
  const float t = SinceTheShot();
  const bool waiting = ns == RunnerStatus::backToCrease || ns == RunnerStatus::comeToHalt;
  // A call that falls due while the pair cannot run is not lost: the cursor waits until the status
  // allows it.
  if (waiting && calls_.nextRun < calls_.runs.size() && t >= calls_.runs[calls_.nextRun]) {
    ++calls_.nextRun;
    mc.takeRun = true;
  }
  if (ns == RunnerStatus::run && calls_.nextCancel < calls_.cancels.size() && t >= calls_.cancels[calls_.nextCancel]) {
    ++calls_.nextCancel;
    cancelRunningBetweenWicket();
  }
}

void Runners::RunnerActions() {
  MatchController& mc = crew_.mc;
  if (!mc.batsman || !mc.runner) return;
  const RunnerStatus ns = nonStrikerStatus();
  const float crease = mc.stump1Crease ? mc.stump1Crease->position().z : 8.8f;
  if ((ns == RunnerStatus::getReady || ns == RunnerStatus::idle) &&
      (crew_.BallAt().z > crease || mc.ballStatus == "shotSuccess")) {
    Set(RunnerStatus::backToCrease);
    strikerStatus_ = RunnerStatus::backToCrease;
    mc.runner.Play("BackToCreaseNew");
  }
  Buttons();
  if (!crew_.Live()) ReplayCalls();
  // Read again because the status may have moved to backToCrease above, and a run can start from
  // there in the same frame.
  const RunnerStatus now = nonStrikerStatus();
  if (mc.canTakeRun && mc.takeRun && (now == RunnerStatus::backToCrease || now == RunnerStatus::comeToHalt)) StartRun();
  const float dt = Time::deltaTime();
  NonStrikerStep(dt);
  StrikerStep(dt);
}

bool Runners::InStartingHalf() const {
  const float z = crew_.mc.batsman.transform->position().z;
  // The batsman starts at the +z end after an even count of runs and at the other end after an odd
  // one. With no runs yet, z = 5 is still his starting half and z = -1 is not.
  return crew_.mc.currentBallNoOfRuns % 2 == 0 ? z >= 0 && z <= 8.8f : z >= -8.8f && z <= 0;
}

void Runners::Buttons() {
  MatchController& mc = crew_.mc;
  const RunnerStatus ns = nonStrikerStatus();
  if (ns == RunnerStatus::run && mc.canTakeRun) {
    if (InStartingHalf() && !mc.CancelRun) {
      crew_.showRunInterface(false);
    } else if (BattingControls* panel = BattingControls::instance()) {
      panel->hideCancelBtn();
    }
  } else if (ns == RunnerStatus::reachTheCrease && !mc.CancelRun && mc.canTakeRun) {
    crew_.showRunInterface(true);
  }
}

void Runners::StartRun() {
  MatchController& mc = crew_.mc;
  if (crew_.Live()) calls_.runs.push_back(SinceTheShot());
  Set(RunnerStatus::run);
  strikerStatus_ = RunnerStatus::run;
  crew_.runOut = true;
  mc.takeRun = false;
  mc.CancelRun = false;
  direction_ = 1;
  const float k = GameController::BattingTeamIndex == GameController::opponentTeamIndex ? 0.0f : 1.0f;
  // The user's side gains from agility and the opponents do not: a factor of 0.1 gives 6.6 against
  // 6.
  const float speed = (k * crew_.agilityFactor + 1) * 6;
  const bool even = mc.currentBallNoOfRuns % 2 == 0;
  // The figures are fixed for the whole run. The count goes up when the non-striker gets home,
  // perhaps with the striker still moving, so working the roles out again from it would swap them
  // in mid-run.
  striker_ = {even ? &mc.batsman : &mc.runner, speed, 0};
  nonStriker_ = {even ? &mc.runner : &mc.batsman, speed, 0};
  TurnTo(striker_.figure, 180);
  TurnTo(nonStriker_.figure, 0);
  AimRunners();
  striker_.figure->Play("run");
  nonStriker_.figure->Play("run");
  crew_.batGrounded = false;
  crew_.strikerRunSign = even ? -1.0f : 1.0f;
  if (mc.currentBallNoOfRuns == 0 && !umpireStepped_) StepUmpireAside();
}

// On the first run the umpire at the bowler's end steps out of the runners' way, to the side of the shot.
void Runners::StepUmpireAside() {
  MatchController& mc = crew_.mc;
  umpireStepped_ = true;
  if (!mc.mainUmpire) return;
  const Vec3 scale = mc.mainUmpire.transform->localScale();
  mc.mainUmpire.transform->SetLocalScale({static_cast<float>(mc.umpireRunDirection), scale.y, scale.z});
  mc.mainUmpire.Play("UmpireRun_New", 2);
}

float Runners::HeadingTo(const MatchActor& figure, bool asStriker) const {
  const MatchController& mc = crew_.mc;
  const CrewMarkers& m = crew_.markers;
  Vec3 spot;
  if (&figure == &mc.batsman) {
    spot = asStriker ? m.RHBStrikerRunningSpot : m.RHBNonStrikerRunningSpot;
  } else {
    spot = asStriker ? m.runnerStrikerRunningSpot : m.runnerNonStrikerRunningSpot;
    // The runner's spots are mirrored across the pitch for a bowler on the right; the batsman's
    // are used as they are.
    if (mc.bowlerSide == "right") spot.x = -spot.x;
  }
  return CrewState::Heading(figure.transform->position(), spot);
}

void Runners::AimRunners() {
  striker_.heading = HeadingTo(*striker_.figure, true);
  nonStriker_.heading = HeadingTo(*nonStriker_.figure, false);
}

void Runners::Move(Runner& r, float dt) const {
  const Vec3 p = r.figure->transform->position();
  // With direction_ at -1 he moves directly away from the spot he is aimed at, which takes him
  // back on a cancelled run.
  const Vec3 d = CrewState::Along(r.heading) * (dt * r.speed * direction_);
  r.figure->transform->SetPosition({p.x + d.x, p.y, p.z + d.z});
}

// The non-striker's figure runs toward +z; it counts the run at its line.
void Runners::NonStrikerStep(float dt) {
  MatchController& mc = crew_.mc;
  const RunnerStatus ns = nonStrikerStatus();
  if (!nonStriker_.figure ||
      (ns != RunnerStatus::run && ns != RunnerStatus::reachTheCrease && ns != RunnerStatus::comeToHalt))
    return;
  Move(nonStriker_, dt);
  const float z = nonStriker_.figure->transform->position().z;
  const CrewMarkers& m = crew_.markers;
  const bool forward = direction_ == 1;
  // On a cancelled run he is going back toward -z, so the striker's line at that end is the one to
  // test.
  if (ns == RunnerStatus::run && (forward ? z > m.nonStrikerNearCreaseZ : z < m.strikerNearCreaseZ)) {
    // The count does not yet include this run, so kLastRun - 1 here means the last one allowed is
    // being finished.
    if (forward && mc.currentBallNoOfRuns >= kLastRun - 1) {
      mc.canTakeRun = false;
      crew_.disableRunCancelBtn();
    }
    if (BattingControls* panel = BattingControls::instance()) panel->RunCompleted();
    Set(RunnerStatus::reachTheCrease);
    nonStriker_.figure->Play("reachTheCrease");
    if (nonStriker_.figure == &mc.batsman) crew_.batGrounded = true;
  }
  // Uses the status read at the top, so a long step that crosses both lines in one frame still
  // goes straight on to comeToHalt.
  if (ns != RunnerStatus::comeToHalt && (forward ? z > m.nonStrikerReachZ : z < m.strikerReachZ)) {
    crew_.runOut = false;
    // A run that was called off ends the danger of a run-out but adds nothing to the count.
    if (forward) RunCompleted();
    Set(RunnerStatus::comeToHalt);
    return;
  }
  if (ns != RunnerStatus::comeToHalt) return;
  // Loses 70 percent a second in small steps, so from 6 he needs about one second to drop below
  // kHaltSpeed, moving on meanwhile.
  nonStriker_.speed *= (100 - 70 * dt) / 100;
  if (nonStriker_.speed >= kHaltSpeed || nonStriker_.speed == 0) return;
  direction_ = 1;
  mc.CancelRun = false;
  nonStriker_.speed = 0;
  nonStriker_.figure->CrossFade("idle");
}

bool Runners::Chasing() const {
  const int mode = Mode();
  if (mode == kSuperChase) return true;
  if (mode == kTestMatch) return GameController::currentInnings == 3;
  return GameController::currentInnings == 1;
}

void Runners::RunCompleted() {
  MatchController& mc = crew_.mc;
  if (crew_.isRunOut || mc.ballOnboundaryLine) return;
  ++mc.currentBallNoOfRuns;
  // The decrement sits behind Chasing, so the target falls only in a chase. Once it drops below 1
  // on a live ball, no further run may be called.
  if (Chasing() && --mc.targetToWin < 1 && crew_.Live()) {
    mc.takeRun = mc.canTakeRun = false;
    crew_.disableRunCancelBtn();
  }
  if (mc.battingBy == "computer" && mc.canTakeRun && !crew_.ballPickedByFielder && !mc.edgeCatch &&
      !mc.computerBatsmanNewRunAttempt)
    mc.takeRun = true;  // the computer's batsmen run again at once
}

// The striker's figure runs toward -z and stops beyond the far line.
void Runners::StrikerStep(float dt) {
  MatchController& mc = crew_.mc;
  const RunnerStatus s = strikerStatus_;
  if (!striker_.figure ||
      (s != RunnerStatus::run && s != RunnerStatus::reachTheCrease && s != RunnerStatus::comeToHalt))
    return;
  Move(striker_, dt);
  const float z = striker_.figure->transform->position().z;
  const CrewMarkers& m = crew_.markers;
  const bool forward = direction_ == 1;
  if (s == RunnerStatus::run && (forward ? z < m.strikerNearCreaseZ : z > m.nonStrikerNearCreaseZ)) {
    strikerStatus_ = RunnerStatus::reachTheCrease;
    striker_.figure->Play("reachTheCrease");
    if (striker_.figure == &mc.batsman) crew_.batGrounded = true;
  }
  if (s != RunnerStatus::comeToHalt && (forward ? z < m.strikerReachZ : z > m.nonStrikerReachZ)) {
    strikerStatus_ = RunnerStatus::comeToHalt;
    return;
  }
  if (s != RunnerStatus::comeToHalt) return;
  striker_.speed *= (100 - 70 * dt) / 100;
  if (striker_.speed >= kHaltSpeed || striker_.speed == 0) return;
  striker_.speed = 0;
  // Another run is offered only while the ball is more than 3 from the receiver it is being thrown
  // to.
  if (mc.canTakeRun && !mc.ballOnboundaryLine && mc.throwToGO &&
      glm::distance(crew_.BallAt(), mc.throwToGO->position()) > 3)
    crew_.showRunInterface(true);
  striker_.figure->CrossFade("idle");
}

// A run is called off only while both are still in the half they started from, and only once.
void Runners::cancelRunningBetweenWicket() {
  MatchController& mc = crew_.mc;
  if (!striker_.figure || !nonStriker_.figure || nonStrikerStatus() != RunnerStatus::run || direction_ == -1 ||
      !InStartingHalf() || mc.ballOnboundaryLine)
    return;
  if (crew_.Live()) calls_.cancels.push_back(SinceTheShot());
  mc.CancelRun = true;
  crew_.disableRunCancelBtn();
  TurnTo(striker_.figure, 0);
  TurnTo(nonStriker_.figure, 180);
  // Set to -1 it also blocks a second cancel, and it must change together with strikerRunSign.
  // AimRunners then aims at the same far spots from where they are now, and Move carries them away
  // from those spots.
  direction_ = -1;
  crew_.strikerRunSign = -crew_.strikerRunSign;
  AimRunners();
}

void Runners::LookForRunByComputerBatsman() {
  MatchController& mc = crew_.mc;
  if (mc.battingBy != "computer" || !mc.canTakeRun || !crew_.Live()) return;  // a replay repeats their calls
  const float reach = Mode() == kTestMatch ? 50.0f : 45.0f;
  // With the ball fielded and this near to its receiver the computer stops calling. aiCancelRun_
  // holds until the next reset, so it makes no fresh call on this ball.
  if (crew_.ballPickedByFielder && mc.throwToGO && CrewState::Flat(crew_.BallAt(), mc.throwToGO->position()) < reach) {
    aiCancelRun_ = true;
    mc.takeRun = false;
    return;
  }
  if (mc.edgeCatch || aiCancelRun_) return;
  // A first call needs a full second since the shot, a ball not yet fielded and a shortest pick-up
  // distance above 35. Clearing the attempt flag lets RunCompleted call the next run by itself.
  if (crew_.Since(mc.shotExecutionTime, 1) && !crew_.ballPickedByFielder && crew_.shortestBallPickupDistance > 35) {
    mc.computerBatsmanNewRunAttempt = false;
    mc.takeRun = true;
  }
}

}  // namespace vc
