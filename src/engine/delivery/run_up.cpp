// The run-up clip's three events, in their order in the clip: the camera closes in, the spot freezes and
// the batsmen settle, and the ball leaves the hand with the flight that its spot and speed give it.

#include <cmath>

#include "engine/delivery/batting_input_mode.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kMultiplayer = 6, kSuperOver = 4, kSuperChase = 5, kTestMatch = 7;

// Runs still needed when the batting side chases this innings, else 0.
int RunsToWin() {
  // The guard comes before the lookup because BattingTeamIndex would index out of range in an
  // empty list.
  if (GameController::TeamList.empty()) return 0;
  const TeamInfo& team = GameController::TeamList[GameController::BattingTeamIndex];
  const int mode = ModeNumber(GameController::PlayModeSelected);
  // A Test chase exists only when currentInnings is 3, and only the TMcurrentMatchScores2 runs
  // count toward it: a target of 200 with 150 scored leaves 50.
  if (mode == kTestMatch)
    return GameController::currentInnings == 3 ? GameController::TargetToChase - team.TMcurrentMatchScores2 : 0;
  // The super modes chase whatever the innings; other modes chase only when currentInnings is 1,
  // so before that the result is 0.
  if (GameController::currentInnings == 1 || mode == kSuperOver || mode == kSuperChase)
    return GameController::TargetToChase - team.currentMatchScores;
  return 0;
}

}  // namespace

void MatchController::ZoomCameraToPitch() {
  if (cameras) cameras->ZoomCameraToPitch(GameController::cameraType == 0 ? 3 : 5);
  for (GameObject* slip : getSlipArray) {
    auto* anim = slip ? slip->GetComponent<Animation>() : nullptr;
    const int speed = Random::Range(1, 3);
    if (!anim || !anim->GetState("getReadyInSlip")) continue;
    anim->GetState("getReadyInSlip")->speed = static_cast<float>(speed);
    anim->Play("getReadyInSlip");
  }
}

void MatchController::FreezeTheBowlingSpot() {
  canShowZarkPowers = false;
  // The speed is set only after a successful CrossFade, which shows that the animation and its
  // clip exist.
  if (runner.CrossFade("getReadyNew")) runner.animation->GetState("getReadyNew")->speed = 1.3f;
  nonStrikerStatus = "getReady";
  batsmanCanMoveLeftRight = false;
  batsman.CrossFade("HalvernLite_BatsmanTapLoop");
  // A replay reads the recorded step times, so it must not add to them here.
  if (!replayMode) CloseHeldStepKeys();
  if (!spot.userBowlingSpotSelected) {
    userBowlerCanMoveBowlingSpot = false;
    spot.FreezeBowlingSpot();
  }
  // A replay slows to half speed from the freeze, except for an overstepped ball, whose slow
  // motion begins at the release instead.
  if (replayMode && !overStepBall) {
    if (cameras) cameras->ReplayFollowBall(!GameController::stumpingAttempted);
    Time::SetTimeScale(0.5f);
  }
}

// A step key still held at the freeze is released there, so that the replay lets go of it too.
void MatchController::CloseHeldStepKeys() {
  const float since = Now() - bowlerRunupStartTime;
  // More presses than releases means the key is still down. The added release keeps the two lists
  // paired: a run-up begun at 12.0 and frozen at 14.5 records 2.5.
  if (savedLeftArrowKeyDownArray.size() > savedLeftArrowKeyUpArray.size()) savedLeftArrowKeyUpArray.push_back(since);
  if (savedRightArrowKeyDownArray.size() > savedRightArrowKeyUpArray.size()) savedRightArrowKeyUpArray.push_back(since);
}

void MatchController::ReleaseTheBall() {
  if (rules) {
    rules->SetCanPauseGame(false);
    rules->SetCanResumeGame(false);
  }
  updateBattingTimingMeterNeedle = true;
  if (overStepBall) {
    noBallActionWaitTime = 4;
    if (replayMode) {
      if (cameras) cameras->ReplayFollowBall(true);
      Time::SetTimeScale(0.5f);
    }
  }
  // A replay keeps the target of the live ball, since the score may have moved on since.
  if (!replayMode) targetToWin = RunsToWin();
  if (ballReleased && ballTrail) {
    ballTrail->time = 0.08f;
    ballTrail->SetEnabled(true);
  }
  ActivateColliders(true);
  ballReleased = true;
  ballStatus = "bowling";
  // The flight must be set before the action becomes BallBowled, or the ball would start moving on
  // the previous delivery's values.
  FindBowlingParameters();
  ballReleasedTime = Now();
  ShowBall(true);
  if (ballBody) ballBody->WakeUp();
  if (bowlerBall) bowlerBall->SetEnabled(false);
  if (battingBy == "computer" && !replayMode) GetComputerBattingKeyInput();
  action = MatchAction::BallBowled;
  if (rules && UserTeamBats() && !replayMode) rules->SetUserAction(static_cast<int>(BattingInputMode::ShotSwipe));
}

void MatchController::FindBowlingParameters() {
  // In multiplayer, or when a marker is missing, the flight and ballSpotLength keep the values
  // they already hold, and the stump height below is worked out from those.
  if (ModeNumber(GameController::PlayModeSelected) != kMultiplayer && spot.bowlingSpotGO && spot.ballOriginGO) {
    const Vec3 at = spot.bowlingSpotGO->position();
    const Vec3 local = spot.ballOriginGO->InverseTransformPoint(at);
    const ReleaseParameters p =
        ReleaseParametersFor(local, glm::distance(spot.ballOriginGO->position(), at), bowlingSpeed);
    flight.Release(p);
    ballSpotLength = p.ballSpotLength;
    if (!spot.IsFullTossBall) {
      for (Transform* line : {spot.ballSpotAtCreaseLine, spot.ballSpotAtStump}) {
        if (!line) continue;
        Vec3 q = line->position();
        // The marker first takes the pitching spot's x, then the x where the ball crosses the
        // marker's line after its deviation; its height and z stay put. A full toss leaves both
        // markers alone.
        q.x = at.x;
        q.x = DeviatedCrossingX(at, q, flight.ballAngle, spinValue);
        line->SetPosition(q);
      }
    }
  }
  ballHeightAtStump = HeightAtStump(ballSpotLength, flight.ballProjectileHeight, spot.creaseLineHypotenuse,
                                    flight.ballProjectileAnglePerSecond, flight.horizontalSpeed);
}

}  // namespace vc
