// The striker's shot: chosen from the direction flags when the ball is in the window, started at the
// moment that brings the bat to the ball at the shot's ideal distance, and graded by the timing needle.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_direction.h"
#include "engine/delivery/shot_table.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kTestMatch = 7;

bool IsDefence(const std::string& shot) {
  return shot == "bt6Defense" || shot == "backFootDefenseHighBall" || shot == "frontFootOffSideDefense";
}

}  // namespace

void MatchController::GetBattingInput() {
  if (!ball) return;
  if (battingBy == "user") GetUserBattingInput();
  const float z = ball.transform->position().z;
  // A striker who holds his finger down still plays.
  if (battingBy == "user" && action == MatchAction::BallBowled && z > 2.5f && !touchDeviceShotInput && !replayMode &&
      rules)
    rules->GetShotSelected();
  if (shotActivationMaxLimit && z > shotActivationMaxLimit->position().z && action == MatchAction::BallBowled) {
    HideBowlingSpot();
    ShowFullTossSpot(false);
    if (!batsmanTriggeredShot && (!replayMode || savedShotPlayed == "bt6Leave")) {
      batsmanTriggeredShot = true;
      batsmanAnimation = shotPlayed = "bt6Leave";
      CanShowCountDown = false;
    }
  }
  if (replayMode) {
    if (canMakeShot && !batsmanTriggeredShot && z >= savedShotExecutedZPosition) batsmanTriggeredShot = true;
    return;
  }
  if (!canMakeShot || batsmanTriggeredShot) return;
  const bool userCommits = battingBy == "user" && (Input::GetKeyDown(Key::S) || touchDeviceShotInput);
  if (battingBy == "user")
    if (BattingControls* panel = BattingControls::instance()) lofted = panel->lofted;
  if (battingBy == "computer" || userCommits) ChooseTheShot();
  // Only a swipe sets the direction: a shot played with the keys goes the way its keys point. The key
  // commits as a swipe does, so the needle stops where he pressed it, not where the bat meets the ball.
  if (userCommits && !touchDeviceShotInput) {
    ShotFlags f{upArrowKeyDown, downArrowKeyDown, leftArrowKeyDown, rightArrowKeyDown};
    if (currentBatsmanHand == "left") std::swap(f.left, f.right);
    shotAngle = SectorMiddle(CodeForFlags(f));
    UpdateBattingTimingMeter();
    updateBattingTimingMeterNeedle = false;
  }
}

void MatchController::ChooseTheShot() {
  batsmanTriggeredShot = true;
  powerShot = powerKeyDown || (battingBy == "user" && lofted);
  ShotDelivery d;
  d.creaseX = spot.ballSpotAtCreaseLine ? spot.ballSpotAtCreaseLine->position().x : 0;
  d.lineOffset =
      LineOffset(currentBatsmanHand, batsman ? batsman.transform->position().x : 0, batsmanInitXPos, d.creaseX);
  d.pitchDistance = ballSpotLength;
  d.bowlerType = currentBowlerType;
  d.lofted = powerShot;
  ShotChoice choice = ChooseShot({upArrowKeyDown, downArrowKeyDown, leftArrowKeyDown, rightArrowKeyDown}, d);
  squareLegGlance = squareLegGlance || choice.squareLegGlance;
  squareCutDrive = squareCutDrive || choice.squareCutDrive;
  if (d.lineOffset < -0.8f && GameController::BattingTeamIndex == GameController::opponentTeamIndex)
    choice.shot = choice.clip = "bt6Leave";
  shotPlayed = choice.shot;
  batsmanAnimation = choice.clip;
  if (shotPlayed == "bt6Leave") return;
  optimalShotTime = ShotVariables::Length(shotPlayed) / flight.horizontalSpeed;
  batReachingTimeForOptimalShotLength = ShotVariables::Frame(shotPlayed) * animationFPSDivide;
  optimalShotActivationTime = optimalShotTime - batReachingTimeForOptimalShotLength - 0.1f;
}

void MatchController::FindBatsmanCanMakeShot() {
  if (!ball || !shotActivationMinLimit || !shotActivationMaxLimit || batsmanTriggeredShot) return;
  const float z = ball.transform->position().z;
  if (z > shotActivationMinLimit->position().z && z < shotActivationMaxLimit->position().z) canMakeShot = true;
}

void MatchController::ExecuteTheShot() {
  if (!batsmanTriggeredShot) return;
  if (Time::timeScale() == 0.4f) Time::SetTimeScale(1);
  if (Now() <= ballReleasedTime + optimalShotActivationTime || batsmanMadeShot) return;
  if (replayMode) {
    if (batsman) batsman.transform->SetPosition(savedBatsmanShotExecutedPosition);
  } else {
    savedShotExecutedZPosition = ball.transform->position().z;
    savedBatsmanShotExecutedPosition = batsman ? batsman.transform->position() : Vec3(0);
    savedShotPlayed = shotPlayed;
    savedPowerShotStatus = powerShot;
  }
  batsmanMadeShot = true;
  if (shotPlayed == "bt6Leave") {
    if (rules) rules->EnableShot(false);
  } else if (!shotPlayed.empty() && spot.ballOriginGO) {
    const Vec3 o = spot.ballOriginGO->position(), b = ball.transform->position();
    const float travelled = glm::distance(Vec2(o.x, o.z), Vec2(b.x, b.z));
    const float left = (ShotVariables::Length(shotPlayed) - travelled) / flight.horizontalSpeed;
    // A shot started after the ball has passed its contact point swings as fast as it can, never backwards.
    wantedAnimationSpeed = left > 0 ? std::min(ShotVariables::Frame(shotPlayed) * animationFPSDivide / left, 3.0f) : 3;
  }
  if (shotPlayed != "bt6Leave") ReachForTheBall();
  if (GameController::BattingTeamIndex == GameController::opponentTeamIndex) BeatenByPressure();
  if (IsDefence(shotPlayed))
    for (Collider* c : {batCollider, batCollider2})
      if (c) c->transform().SetLocalScale(Vec3(0.6f));
  if (battingBy == "computer") {
    UpdateBattingTimingMeter();
    updateBattingTimingMeterNeedle = false;
  }
  if (batsman.CrossFade(batsmanAnimation, 0.02f)) {
    batsman.animation->GetState(batsmanAnimation)->speed = shotPlayed == "bt6Leave" ? 2 : wantedAnimationSpeed;
    batsman.animation->PlayQueued("HalvernLite_BatsmanIdle");
  }
  if (ballStatus != "bowled")
    for (GameObject* slip : getSlipArray)
      if (auto* anim = slip ? slip->GetComponent<Animation>() : nullptr; anim && anim->GetState("backToIdle"))
        anim->Play("backToIdle");
  shotExecuted = true;
  shotExecutionTime = Now();
  computerBatsmanNewRunAttempt = true;
  if (rules) rules->EnableShot(false);
}

// The arms bend the bat's path toward the line on which the ball will cross the crease, as far as they
// reach from where the bat hangs at rest: a pure function of the delivery, so that a replay repeats it.
void MatchController::ReachForTheBall() {
  if (!batReach || !spot.ballSpotAtCreaseLine) return;
  const float rest = BatRestX();
  const Vec3 miss = StrokeMiss();
  float line = spot.ballSpotAtCreaseLine->position().x;
  if (!ReadsTheTurn()) {
    const std::vector<Vec3> straightOn = BowledBallPath(batReach->position().z - 1, false);
    if (!straightOn.empty()) line = straightOn.back().x;
  }
  const float lean = std::clamp(line - rest + miss.x, -batReachLimit, batReachLimit);
  const float lift = std::clamp(HeightAtTheBat() - batRestHeight + miss.y, -batReachDown, batReachUp);
  batReach->SetPosition({rest + lean, batReachRestY + lift, batReach->position().z});
}

// A stroke the user played early or late comes down inside the line and over the ball: not at all within the
// Good and Nice Try bands, growing to a clean miss by the Too Early and Too Late bands, so that a straight
// ball he mistimes goes on to his stumps. The computer's strokes are not judged by the needle.
Vec3 MatchController::StrokeMiss() const {
  if (battingBy != "user") return Vec3(0);
  const float off = std::clamp((std::fabs(battingTimingMeter) - kOffNeedle) / (kWayOffNeedle - kOffNeedle), 0.0f, 1.0f);
  const float inside = currentBatsmanHand == "left" ? -1.0f : 1.0f;
  return Vec3(inside, 1, 0) * (off * strokeMissWidth);
}

// The ball's height when it comes level with the bat, from its flight as it is now.
float MatchController::HeightAtTheBat() const {
  const float batZ = batReach->position().z - 1;  // where the contact ray meets it
  const std::vector<Vec3> path = BowledBallPath(batZ, ReadsTheTurn());
  return path.empty() ? ball.transform->position().y : path.back().y;
}

bool MatchController::ReadsTheTurn() const {
  return !batsman || std::fabs(batsman.transform->position().x - batsmanInitXPos) <= kGuardShift;
}

std::vector<Vec3> MatchController::BowledBallPath(float untilZ, bool withTurn) const {
  std::vector<Vec3> path;
  if (!ball) return path;
  constexpr float kTick = 1.0f / 60;
  BallFlight ahead = flight;
  Vec3 p = ball.transform->position();
  for (int i = 0; i < 600 && p.z < untilZ; ++i) {
    p = ahead.Step(p, kTick);
    p.x += ahead.SwingStep(kTick);
    if (ahead.Bounce() && withTurn) TurnOffThePitch(ahead);
    path.push_back(p);
  }
  return path;
}

float MatchController::BatRestX() const {
  return batsmanInitXPos + (currentBatsmanHand == "left" ? batStanceOffset : -batStanceOffset);
}

// The computer, under a run of dot balls, sometimes plays all round a straight one.
void MatchController::BeatenByPressure() {
  if (!spot.ballSpotAtCreaseLine) return;
  const float x = spot.ballSpotAtCreaseLine->position().x;
  if (!(x > -0.1f && x < 0.1f)) return;
  const float draw = Random::Range(0.0f, 1.0f);
  const float chance = ModeNumber(GameController::PlayModeSelected) == kTestMatch ? 0.05f : 0.35f;
  if (draw <= chance && dotBallsBowledByUser >= Random::Range(GameController::totalOvers, 60))
    for (Collider* c : {batCollider, batCollider2})
      if (c) c->SetEnabled(false);
}

void MatchController::UpdateBattingTimingMeter() {
  if (!updateBattingTimingMeterNeedle || replayMode || !ball) return;
  battingTimingMeter = NeedleFor(ball.transform->position().z);
  BattingControls* panel = BattingControls::instance();
  timing =
      TimingFor(battingTimingMeter, panel ? panel->btmPerfectValue : BattingControls::kDefaultPerfectValue, timing);
  if (panel) panel->ShowNeedle(battingTimingMeter, BandLabel(timing.band));
}

float MatchController::GetBattingAbility() const {
  if (GameController::TeamList.empty()) return 0;
  const TeamInfo& team = GameController::TeamList[GameController::BattingTeamIndex];
  return BattingAbility(std::atoi(team.rank.c_str()), GameController::StrikerIndex);
}

}  // namespace vc
