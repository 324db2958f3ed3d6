// The shot's outcome at bat contact: the batted ball's direction, carry, speed and height, the slips, the
// outside edge to the keeper and the long lofted carry.

#include <cmath>
#include <cstdlib>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_outcome.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// Decides where a struck ball goes. BallTiming asks for a direction, may turn it into a slip
// chance or an edge, and then has BattedFlight set the arc and return the carry to the first
// bounce. Angles are handled as for a right-hander until BallTiming mirrors them for a
// left-hander. A live ball's result is saved at the end, and a replay overwrites its own fresh
// random draws with that saved hit.
constexpr int kSuperOver = 4, kSuperChase = 5, kMultiplayer = 6, kTestMatch = 7;

float U(float lo, float hi) { return Random::Range(lo, hi); }
int I(int lo, int hi) { return Random::Range(lo, hi); }
int Mode() { return ModeNumber(GameController::PlayModeSelected); }

bool UserSideBats() { return GameController::myTeamIndex == GameController::BattingTeamIndex; }

// Returns 0 without teams or with an index outside the list; a negative index becomes a huge
// unsigned number and fails the same check.
float StrikerConfidence() {
  if (GameController::TeamList.empty()) return 0;
  const TeamInfo& team = GameController::TeamList[GameController::BattingTeamIndex];
  const size_t i = static_cast<size_t>(GameController::StrikerIndex);
  return i < team.PlayerList.size() ? team.PlayerList[i].ConfidenceVal : 0;
}

// With 5 overs and 20 balls bowled, 10 are left. The 120 returned without teams keeps LoftedCarry
// out of its last-12-balls case.
int BallsLeftInInnings() {
  if (GameController::TeamList.empty()) return 120;
  return GameController::totalOvers * 6 - GameController::TeamList[GameController::BattingTeamIndex].currentMatchBalls;
}

}  // namespace

// The ball must exist, as its transform is used without a test.
void MatchController::BallTiming() {
  animval = ball.transform->position().z;
  bool slipCandidate = false;
  flight.ballAngle = DirectionOfHit(slipCandidate);
  const float b = UserSideBats() ? 1.0f : 0.0f;
  // The computer's batsman finds the slips on about 2 candidate shots in 100. The user's
  // controlFactor raises the bar: at 0.03 it is 100.94, which no draw can reach.
  if (slipCandidate && U(0, 100) > 98 * (1 + b * controlFactor)) {
    flight.ballAngle = 105;
    slipShot = true;
  }
  if (cameras) cameras->SetBallAngle(flight.ballAngle);
  if (rules) rules->GetFinalBallAngle(flight.ballAngle);
  // Tested before the mirroring, so one range serves both hands. BowlNextBall reads it to move the
  // computer's field for the next ball.
  ballToFineLeg = flight.ballAngle > 20 && flight.ballAngle < 90;
  TryEdgeToKeeper();
  // From here on the angle is the real one on the ground, which the fielders and the bounce marker
  // need.
  if (currentBatsmanHand == "left") flight.ballAngle = MirrorAngle(flight.ballAngle);
  if (rules && !edgeCatch && !UltraEdgeCutscenePlaying) rules->PlayGameSound("Bat");
  if (fielding) fielding->NoteHitAngle(flight.ballAngle);
  float carry = BattedFlight();
  // BattedFlight has already made new random draws, so every value it may have changed is put
  // back. The edge is restored before the keeper is activated below.
  if (replayMode) {
    edgeCatch = saveEdgeCatch;
    if (edgeCatch) wicketKeeperStatus.clear();
    flight.ballAngle = savedHit.ballAngle;
    flight.horizontalSpeed = savedHit.horizontalSpeed;
    flight.ballProjectileAngle = savedHit.ballProjectileAngle;
    flight.ballProjectileHeight = savedHit.ballProjectileHeight;
    flight.ballProjectileAnglePerSecond = savedHit.ballProjectileAnglePerSecond;
    slipShot = savedHit.slipShot;
    ballToFineLeg = savedHit.ballToFineLeg;
    carry = savedHit.carry;
  } else {
    // The values are matched by position, so their order must follow the fields of savedHit.
    savedHit = {flight.ballAngle,
                flight.horizontalSpeed,
                flight.ballProjectileAngle,
                flight.ballProjectileHeight,
                flight.ballProjectileAnglePerSecond,
                carry,
                slipShot,
                ballToFineLeg};
    saveEdgeCatch = edgeCatch;
  }
  if (edgeCatch && fielding) fielding->ActivateWicketKeeper();
  ballTimingFirstBounceDistance = nextPitchDistance = carry;
  ballConnectedTiming = Now();
  // Angle 0 runs along x and 90 along z, so a carry of 20 at 270 degrees puts the marker 20 behind
  // the origin on z.
  if (ballTimingFirstBounce && ballTimingOrigin) {
    const Vec3 o = ballTimingOrigin->position();
    const float a = flight.ballAngle * kDeg2Rad;
    ballTimingFirstBounce->SetPosition(
        {o.x + carry * std::cos(a), ballTimingFirstBounce->position().y, o.z + carry * std::sin(a)});
  }
  if (cameras) cameras->SetBallFirstBounce(carry);
  ShowHitEffect(carry);
  FixBallCatchingSpot();
  const float a = flight.ballAngle;
  // The limits 90 and 210 themselves count as offSide, and 330 counts as legSide.
  postBattingWicketKeeperDirection = (a >= 90 && a <= 210) ? "offSide" : (a > 210 && a < 330) ? "straight" : "legSide";
}

void MatchController::ShowHitEffect(float carry) {
  if (carry <= 55 || replayMode || UltraEdgeCutscenePlaying || !batCollider) return;
  const Transform& bat = batCollider->transform();
  if (GameObject* burst = Instantiate(BallHitEffect, bat.position(), bat.rotation())) {
    burst->transform().SetPosition(ball.transform->position());
    burst->transform().SetLocalScale(Vec3(0.2f));
  }
}

// The shot sets the direction for the computer; the user's swipe sets it for the user.
float MatchController::DirectionOfHit(bool& slipCandidate) {
  const float b = UserSideBats() ? 1.0f : 0.0f;
  // The user's control narrows the scatter: a spread of 10 with a controlFactor of 0.2 becomes 8
  // either way.
  const float f = 1 - b * controlFactor;
  float angle = flight.ballAngle;
  if (auto d = DirectionOf(shotPlayed, squareLegGlance, squareCutDrive)) {
    angle = d->angle + (d->oneSided ? U(0, d->spread * f) : U(-d->spread * f, d->spread * f));
    slipCandidate = d->slipCandidate;
  }
  const bool defence = IsDefensiveShot(shotPlayed);
  // The user's swipe replaces the shot's angle but keeps its slip chance. For a left-hander it is
  // mirrored here and mirrored back in BallTiming, so the steps between see a right-hander's
  // angle.
  if (b == 1) {
    angle = defence ? 270.0f + I(-10, 10) : shotAngle + U(-10 * f, 10 * f);
    if (defence) slipCandidate = true;
    if (GameController::StrikerHand == "left") angle = MirrorAngle(angle);
  } else if (AIHitInGap) {
    angle = defence ? 270.0f + I(-10, 10) : AIBallAngle;
    if (defence) slipCandidate = true;
  }
  return angle;
}

void MatchController::TryEdgeToKeeper() {
  const int mode = Mode();
  if (shotPlayed != "bt6StraightDrive" || replayMode || mode == kSuperOver || mode == kSuperChase ||
      mode == kMultiplayer)
    return;
  if (!cameras || !cameras->CanProduceEdge() || lineFreeHit || spot.IsFullTossBall || overStepBall ||
      ballSpotLength > 14.8f)
    return;
  // An edge rules out the slips, or BattedFlight would give the ball a slip catch's arc.
  slipShot = false;
  flight.ballAngle = 95 + U(0.1f, 0.6f);
  wicketKeeperStatus.clear();
  edgeCatch = true;
  if (fielding) {
    if (rules) fielding->disableRunCancelBtn();
    fielding->ClearActiveFielders();
  }
  saveEdgeCatch = edgeCatch;
  if (cameras->OfferEdgeReview()) UltraEdgeCutscenePlaying = true;
}

// The flight of the batted ball; returns its carry to the first bounce.
float MatchController::BattedFlight() {
  // Cases are tried in order, and the first match wins: a defensive shot stays short even with the
  // power shot on.
  const float k = 1 + (UserSideBats() ? 1.0f : 0.0f) * powerFactor;
  const float meet = ballBatMeetingHeight;
  if (IsDefensiveShot(shotPlayed)) {
    const int g = I(-1, 1);
    const float carry = 3 * meet;
    flight.ballProjectileHeight = meet;
    flight.ballProjectileAngle = 270;
    flight.horizontalSpeed = 5.0f + g;
    // The ball starts at the top of its arc and falls through 90 degrees over the carry. Met at
    // 0.5 with a speed of 5, it carries 1.5 at 300 degrees a second and lands after 0.3 seconds.
    flight.ballProjectileAnglePerSecond = carry > 0 ? 90 / carry * flight.horizontalSpeed : 0;
    return carry;
  }
  if (slipShot) {
    flight.horizontalSpeed = 20 + U(0, 4);
    SetLoftedArc(19, static_cast<float>(I(2, 4)));
    return 19;
  }
  if (powerShot || savedPowerShotStatus) return LoftedCarry();
  // An edged ball keeps the arc it arrived on.
  if (edgeCatch || saveEdgeCatch) return 0;
  if (rules && !replayMode) rules->PlayGameSound("Beaten");
  if (flight.ballAngle > 250 && flight.ballAngle < 290) {
    flight.horizontalSpeed = timing.horizontalSpeedMultiplier * (15.0f + I(0, 10));
    flight.ballProjectileHeight = meet;
    flight.ballProjectileAngle = 270;
    const float carry = meet * 10 * k;
    flight.ballProjectileAnglePerSecond = carry > 0 ? flight.horizontalSpeed * 90 / carry : 0;
    return carry;
  }
  const float base = meet < 0.5f ? 15.0f + I(0, 10) : 25.0f;
  flight.ballProjectileHeight = (shotPlayed == "bt6OffDrive" && I(0, 10) <= 7) ? meet : 2 * meet;
  flight.horizontalSpeed = base * timing.horizontalSpeedMultiplier;
  const float carry = flight.ballProjectileHeight * 10 * k;
  // The arc starts part of the way up, at the height of the bat. For a start angle of 210, alpha
  // is 30 and the remaining 150 degrees are spread over the carry.
  const float alpha = ArcStartAngle(meet, flight.ballProjectileHeight) - 180;
  flight.ballProjectileAngle = alpha + 180;
  flight.ballProjectileAnglePerSecond = carry > 0 ? flight.horizontalSpeed * (180 - alpha) / carry : 0;
  return carry;
}

// Works out a carry from confidence, lets chance lengthen or shorten it, and then lets the user's
// timing override that before the cuts for difficulty and shot.
float MatchController::LoftedCarry() {
  if (rules && !replayMode) rules->PlayGameSound("Beaten");
  const bool user = UserSideBats();
  const float k = 1 + (user ? 1.0f : 0.0f) * powerFactor;
  const float g = StrikerConfidence();
  float carry;
  if (batsmanConfidenceLevel) {
    carry = 6.5f * g;
    flight.horizontalSpeed = 15 + g + I(1, 6);
  } else {
    // Each 0.1 that wantedAnimationSpeed lies from 0.8 costs 1 of carry, before the power factor.
    carry = (6.5f * g - 10 * std::fabs(0.8f - wantedAnimationSpeed)) * k;
    flight.horizontalSpeed = 22.0f + I(1, 6);
  }
  // A higher r makes the big hit likelier. With a confidence of 5 outside Test matches, the user
  // gets 1, the computer 4.5, and the computer on hard 7.5.
  float r = (Mode() == kTestMatch ? g : 2 * g) / 10;
  if (!user) r += 3.5f + (GameController::difficultyMode == DifficultyMode::hard ? 3 : 0);
  const bool lateCut = shotPlayed == "bt6LateCut" || shotPlayed == "lateCutLowHeight";
  if (r > I(0, 10) && !lateCut) {
    carry = static_cast<float>(I(80, 105));
  } else {
    if (g < I(0, 10) || carry > 90) {
      // In the last 12 balls the carry is seldom cut, so late hitting goes further.
      if (BallsLeftInInnings() < 12) {
        if (I(0, 10) <= 1) carry -= I(10, 20);
      } else {
        carry -= I(10, 20);
      }
    }
    // A carry of 35 is lifted to at least 50, not just to 40.
    if (carry < 40) carry = 40.0f + I(10, 20);
  }
  if (user) {
    // Perfect and mistimed hits throw away the carry worked out so far; other hits only scale it.
    if (timing.perfectShot)
      carry = 80.0f + I(5, 15);
    else if (timing.mistimedShot && carry > 60)
      carry = 40.0f + I(10, 20);
    else
      carry *= timing.firstBounceMultiplier;
  }
  if (GameController::difficultyMode == DifficultyMode::hard && battingBy == "user" && !edgeCatch) carry *= 0.9f * k;
  if (lateCut || shotPlayed == "bt6ReverseSweep") {
    // A late cut of 60 with no power bonus drops to 15. The speed must be set before SetLoftedArc,
    // which reads it.
    carry *= 0.25f * k;
    flight.horizontalSpeed = 18.0f + I(0, 5);
  }
  // The arc is left alone here: an edge keeps the incoming one, and a replay gets its own from
  // savedHit.
  if (edgeCatch || replayMode) return carry;
  SetLoftedArc(carry, carry / (6.0f + I(-1, 2)));
  return carry;
}

// The rate makes the arc end just as the carry is covered. With a carry of 60, a speed of 20 and
// an alpha of 6, it is 58 degrees a second for 3 seconds.
void MatchController::SetLoftedArc(float carry, float height) {
  flight.ballProjectileHeight = height;
  const float alpha = ArcStartAngle(ballBatMeetingHeight, height) - 180;
  flight.ballProjectileAngle = alpha + 180;
  flight.ballProjectileAnglePerSecond = carry > 0 ? (180 - alpha) / carry * flight.horizontalSpeed : 0;
}

}  // namespace vc
