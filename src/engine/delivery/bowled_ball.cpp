// The bowled ball from the release to the bat, the pads or the stumps: its flight, the contact ray that
// looks 1 ahead of it, the contact handler, the broken wicket and the wide test.

#include <cmath>
#include <string>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kBallLayer = 8;
constexpr float kContactRay = 1;

// Degrees per second; both ends are negative, so the ball turns the same way whichever value is
// drawn.
int RandomSpin() { return Random::Range(-3600, -1800); }

bool IsPad(const std::string& n) {
  return n == "LeftLowerLeg" || n == "RightLowerLeg" || n == "LeftUpperLeg" || n == "RightUpperLeg";
}

// OnBat offers no run after these strokes.
bool IsDefence(const std::string& shot) {
  return shot == "bt6Defense" || shot == "backFootDefenseHighBall" || shot == "frontFootOffSideDefense";
}

}  // namespace

// The shared step of the bowled, batted and thrown ball. The ball moves first, then the ray's
// origin is brought to it and turned along its track, so contact tests made afterwards look ahead
// from the new position.
void MatchController::BallMovement() {
  if (!ball) return;
  const float dt = Time::deltaTime();
  ball.transform->SetPosition(flight.Step(ball.transform->position(), dt));
  if (ballRayCastReferenceGOTransform) {
    ballRayCastReferenceGOTransform->SetPosition(ball.transform->position());
    Vec3 e = ballRayCastReferenceGOTransform->eulerAngles();
    ballRayCastReferenceGOTransform->SetEulerAngles({e.x, flight.TrackYaw(), e.z});
  }
  if (ballOnboundaryLine) {
    ballSpinningSpeedInX = 300 + Random::Range(0, 61);
    ballSpinningSpeedInZ = 300 + Random::Range(0, 61);
  }
  // The spin is applied in front of the current rotation, so it turns about the world's axes and
  // not the ball's own. At 1800 degrees a second, a frame of 0.02 turns it 36 degrees.
  const Quat spin = glm::angleAxis(dt * ballSpinningSpeedInX * kDeg2Rad, Vec3(1, 0, 0)) *
                    glm::angleAxis(dt * ballSpinningSpeedInZ * kDeg2Rad, Vec3(0, 0, 1));
  ball.transform->SetRotation(spin * ball.transform->rotation());
  // This reads the landing angle before BattedBounce resets it, so in a replay each landing inside
  // the boundary line draws a new spin.
  if (replayMode && action == MatchAction::BallHit && flight.ballProjectileAngle >= 360 && !ballOnboundaryLine) {
    ballSpinningSpeedInX = RandomSpin();
    ballSpinningSpeedInZ = RandomSpin();
  }
}

void MatchController::BallSwingMovement() {
  if (!ball) return;
  ball.transform->Translate({flight.SwingStep(Time::deltaTime()), 0, 0});
}

void MatchController::BowlingBallMovement() {
  if (pauseTheBall || !ball) return;
  UpdateBattingTimingMeter();
  BallMovement();
  BallSwingMovement();
  if (fieldChangeAlert_) {
    fieldChangeAlert_ = false;
    if (rules) rules->ShowFieldChangeAlert(false);
  }
  // The contact ray starts once the ball is past z 2.5. It follows both the flight and the swing
  // step, so it tests where the ball really is this frame.
  if (ball.transform->position().z > 2.5f && rayCastOn) CustomRayCastForBowlingBallMovement();
  if (action != MatchAction::BallBowled && action != MatchAction::BallHit) return;  // the contact ended the ball
  if (!hideBowlingInterface && hideBowlingInterfaceSpot &&
      ball.transform->position().z > hideBowlingInterfaceSpot->position().z) {
    if (rules) rules->ShowBowlingInterface(false);
    hideBowlingInterface = true;
  }
  if (!wideBallChecked) isWideBall();
  if (flight.Bounce()) BallBounced();
}

// Bends the flight at its first bounce and changes just the one passed in. A spinner's ball turns
// by spinValue. A fast or medium ball does so if it was swinging, and its swing ends there: angle
// 90 with spinValue 3 becomes 93, but without swing stays 90.
void MatchController::TurnOffThePitch(BallFlight& f) const {
  if (f.ballNoOfBounce != 1) return;
  if (currentBowlerType == "spin") {
    f.ballAngle += spinValue;
  } else if ((currentBowlerType == "fast" || currentBowlerType == "medium") && f.swingValue != 0) {
    f.swingValue = 0;
    f.ballAngle += spinValue;
  }
}

void MatchController::BallBounced() {
  // The first run draws and saves the spin, and a replay reads the saved one so that the ball
  // looks the same.
  if (!replayMode) savedFirstBounceBallSpinningSpeedInZ = RandomSpin();
  ballSpinningSpeedInZ = savedFirstBounceBallSpinningSpeedInZ;
  if (flight.ballNoOfBounce != 1) return;
  TurnOffThePitch(flight);
  if (fielding) fielding->ActivateWicketKeeper();
  // Pitching within 0.1 of the middle line is one of the conditions OnPads needs for a leg-before
  // decision.
  if (std::fabs(ball.transform->position().x) <= 0.1f) ballInline = true;
}

void MatchController::CustomRayCastForBowlingBallMovement() {
  if (!ballRayCastReferenceGOTransform) return;
  if (replayMode) return ReenactSavedContact();
  const Vec3 from = ballRayCastReferenceGOTransform->position();
  auto hit = Physics::Raycast(from, ballRayCastReferenceGOTransform->forward(), kContactRay, AllLayersBut(kBallLayer));
  if (!hit) return;
  // The position is read before the handler runs, because the handler may move the ball or change
  // the state. It is then saved for any collider hit, even one the handler ignored.
  const float z = ballRayCastReferenceGOTransform->position().z;
  OnCustomTriggerEnter(*hit->collider);
  savedBallRayCastConnectedZposition = z;
}

// A replay meets again what the first run met, where it met it.
void MatchController::ReenactSavedContact() {
  const float z = savedBallRayCastConnectedZposition;
  // Zero means no contact was saved. Otherwise the replay waits until the ray's origin reaches the
  // saved z, whatever its frame steps are.
  if (z == 0 || ballRayCastReferenceGOTransform->position().z < z) return;
  if (savedSummary == "connected" || savedSummary == "catch" || savedSummary == "picked") {
    if (batCollider) OnCustomTriggerEnter(*batCollider);
  } else if (savedSummary == "onPads") {
    // A ball-tracking replay skips the pad contact, so the ball carries on along its path past the
    // pads.
    if (savedPadCollider && !ballTrackingReplay) OnCustomTriggerEnter(*savedPadCollider);
  } else if (savedSummary == "bowled" && z != -1 && ballStatus != "bowled") {
    if (stump1Collider) OnCustomTriggerEnter(*stump1Collider);
    // The value -1 marks the wicket as already replayed, so later frames do not break it again.
    savedBallRayCastConnectedZposition = -1;
  }
}

// ballStatus decides which contacts count. While it is "bowling", the bat, the near stumps and the
// pads answer; after a hit has made it "shotSuccess", the far stumps and the board do. A contact
// that changes the status therefore shuts out a second one of its kind.
void MatchController::OnCustomTriggerEnter(Collider& other) {
  const std::string& n = other.gameObject().name();
  if ((n == "BatCollider" || n == "BatCollider2") && ballStatus == "bowling") return OnBat();
  // In the replay of a bowled ball the saved summary is enough, whatever the collider's name.
  if ((n == "Stump1Collider" && ballStatus == "bowling") || (replayMode && savedSummary == "bowled")) return OnStumps();
  if (n == "Stump2Collider" && ballStatus == "shotSuccess") {
    StumpAnimation(stump2, ball.transform->position().x);
    if (!replayMode && rules) rules->PlayGameSound("Bowled");
    CanShowCountDown = false;
    return;
  }
  if (n == "Board" && ballStatus == "shotSuccess") return BallRebouncesFromBoundary();
  if (ballStatus != "bowling") return;
  if (IsPad(n) || (replayMode && savedSummary == "onPads")) OnPads(other);
}

void MatchController::OnBat() {
  if (battingBy == "user") ballHitTheBall = true;
  HideBowlingSpot();
  ShowFullTossSpot(false);
  // With no stroke, or with the ball left alone, the status stays "bowling", so the same ball can
  // still hit the pads or the stumps.
  if (shotPlayed.empty() || shotPlayed == "bt6Leave") {
    CanShowCountDown = false;
    return;
  }
  if (!replayMode) {
    savedSummary = "connected";
    savedBallConnectedPosition = ball.transform->position();
    ballSpinningSpeedInZ = savedBallConnectedSpinningSpeedInZ = RandomSpin();
  } else {
    if (savedSummary != "connected" && savedSummary != "catch" && savedSummary != "picked") return;
    // The ball is put exactly where the first run met the bat, since the replay's frames may fall
    // at slightly different points.
    ball.transform->SetPosition(savedBallConnectedPosition);
    ballSpinningSpeedInZ = savedBallConnectedSpinningSpeedInZ;
  }
  if (bowler.animation)
    if (AnimationState* s = bowler.animation->GetState(RunUpClip())) s->speed = 3;
  const Vec3 at = ball.transform->position();
  // The origin moves under the contact point and keeps its own height. FixBallCatchingSpot
  // measures along the shot from here, so it must be set before the shot's distances are used.
  if (ballTimingOrigin) ballTimingOrigin->SetPosition({at.x, ballTimingOrigin->position().y, at.z});
  // Bounces are counted afresh from the bat; otherwise a ball that had pitched would reach
  // BattedBounce with its first landing already used up.
  flight.ballNoOfBounce = 0;
  ballBatMeetingHeight = at.y;
  ballStatus = "shotSuccess";
  ActivateColliders(false);
  if (boardCollider) boardCollider->SetEnabled(true);
  if (!IsDefence(shotPlayed)) {
    canTakeRun = true;
    if (rules) rules->EnableRun(true);
  }
  if (batsman.animation)
    if (AnimationState* s = batsman.animation->GetState(batsmanAnimation)) s->speed = 1;
  BallTiming();
  const float keeperReach =
      wicketKeeper ? glm::distance(Vec2(wicketKeeper.transform->position().x, wicketKeeper.transform->position().z),
                                   Vec2(at.x, at.z))
                   : 0;
  // The keeper waits for the catch on an edge less than 13.5 away: at 13 he may collect it, at 14
  // he goes to the stumps. The distance ignores height and is 0 when there is no keeper.
  if (!edgeCatch || keeperReach >= 13.5f) {
    if (fielding && !fielding->StopKeeper()) fielding->MoveWicketKeeperToStumps();
  } else {
    canKeeperCollectBall = true;
  }
  if (fielding && !fielding->StopKeeper()) fielding->ChooseFieldersForShot();
  ballHitTheBall = true;
  action = MatchAction::BallHit;
  // The direction follows the sign of the angle's cosine: 300 gives 1 and 120 gives -1. Exactly 90
  // or 270 gives -1.
  umpireRunDirection = (flight.ballAngle > 270 || flight.ballAngle < 90) ? 1 : -1;
  CanShowCountDown = false;
}

void MatchController::OnStumps() {
  // A replay can touch the stumps' collider although the first run ended otherwise, and such a
  // touch is ignored.
  if (replayMode && savedSummary != "bowled") return;
  ActivateColliders(false);
  ballStatus = "bowled";
  if (!replayMode) {
    savedSummary = "bowled";
    if (ballRayCastReferenceGOTransform)
      savedBallRayCastConnectedZposition = ballRayCastReferenceGOTransform->position().z;
  }
  StumpAnimation(stump1, ball.transform->position().x);
  if (!replayMode && rules) {
    rules->PlayGameSound("Bowled");
    rules->PlayGameSound("Cheer");
    rules->PlayComentary("bowled", 0);
  }
  if (batsman.animation)
    if (AnimationState* s = batsman.animation->GetState(batsmanAnimation)) s->speed = 1;
  if (bowler.animation)
    if (AnimationState* s = bowler.animation->GetState(RunUpClip())) s->speed = 3;
  // The wicket breaks in every case, but the umpire gives the batsman out just when the bowler did
  // not overstep and it is not a free hit.
  if (!overStepBall && !lineFreeHit) {
    mainUmpire.Play("Out");
    if (rules) {
      rules->PlayGameSound("Cheer");
      rules->PlayComentary("bowled", 0);
    }
  } else {
    mainUmpire.CrossFade("Crouch_toNotOut_New");
  }
  if (cameras) cameras->ZoomCameraToUmpire();
  if (fielding) fielding->makeFieldersToCelebrate(-1);
  CanShowCountDown = false;
}

void MatchController::OnPads(Collider& pad) {
  ballStatus = "onPads";
  runner.Play("BackToCreaseNew");
  if (batsmanConfidenceLevel) DecreaseConfidenceLevel();
  ActivateColliders(false);
  if (batsman.animation && !batsmanAnimation.empty())
    if (AnimationState* s = batsman.animation->GetState(batsmanAnimation)) s->speed = 1;
  HideBowlingSpot();
  ShowFullTossSpot(false);
  if (!replayMode) {
    // The ball comes back with up to about 20 degrees of scatter: 90 with a scatter of 5 gives
    // 275. The result is saved because a replay must take the same path.
    savedBallAngleAfterHittingPads = flight.ballAngle + 180 + Random::Range(-20, 20);
    savedSummary = "onPads";
    // The collider's address is kept for ReenactSavedContact, so the pad must still exist when the
    // replay runs.
    savedPadCollider = &pad;
    if (ballRayCastReferenceGOTransform)
      savedBallRayCastConnectedZposition = ballRayCastReferenceGOTransform->position().z;
  }
  flight.ballAngle = std::fmod(savedBallAngleAfterHittingPads, 360.0f);
  applyBallFiction = true;
  flight.ballProjectileAnglePerSecond *= 1.5f;
  flight.ballProjectileHeight *= 0.5f;
  // The pads take 95% of the pace: a speed of 20 drops to 1.
  flight.horizontalSpeed *= 0.05f;
  const Vec3 at = ball.transform->position();
  // Without the marker the line is taken as 1, which is outside both limits below, so a first run
  // makes no appeal and gives no leg-before.
  const float stumpLineX = spot.ballSpotAtStump ? spot.ballSpotAtStump->position().x : 1;
  if (!((at.y < 0.7f && std::fabs(stumpLineX) < 0.2f) || (replayMode && savedLbwAppeal))) {
    if (AnimationState* s = wicketKeeper.animation ? wicketKeeper.animation->GetState("waitForBall") : nullptr) {
      wicketKeeper.animation->Play("waitForBall");
      // The clip is started at its end and run backwards, which takes the keeper out of his
      // waiting pose.
      s->time = s->length();
      s->speed = -1;
    }
    CanShowCountDown = false;
    return;
  }
  lbwAppeal = true;
  if (!replayMode) savedLbwAppeal = true;
  if (currentBowlerType == "spin") {
    canActivateBowler = false;
    ShowFielder10(true, false);
    ShowBowler(false);
  }
  if (bowler.animation)
    if (AnimationState* s = bowler.animation->GetState(RunUpClip())) s->speed = 3;
  // On a free hit without an overstep the keeper does not appeal, though the fielders' reaction
  // below still runs.
  if (!(lineFreeHit && !overStepBall)) wicketKeeper.Play(currentBowlerType == "spin" ? "appealSpin" : "appealFast");
  if (fielding) fielding->makeFieldersToCelebrate(-1);
  if (!replayMode && rules) rules->PlayGameSound("Cheer");
  // A ball that has not bounced never set ballInline in BallBounced, so its line is judged where
  // it strikes the pad.
  if (flight.ballNoOfBounce == 0 && std::fabs(at.x) <= 0.1f) ballInline = true;
  // The decision is stricter than the appeal: a height of 0.65 with a stump line of 0.15 brings an
  // appeal but not out. A replay takes the saved decision instead of this result.
  LBW = at.y < 0.6f && std::fabs(stumpLineX) < 0.12f && ballInline;
  if (!replayMode)
    savedLBW = LBW;
  else
    LBW = savedLBW;
  umpireOriginalDecision = LBW;
  CanShowCountDown = false;
}

void MatchController::StumpAnimation(MatchActor& stump, float contactPoint) {
  if (replayMode) {
    stump.Play(savedStumpAnimationToPlay);
    return;
  }
  // Medium bowlers share the fast bowlers' clips.
  const std::string t = currentBowlerType == "medium" ? "fast" : currentBowlerType;
  // This clip remains for a contact between the middle and outer bands: 0.05 breaks all three
  // stumps, 0.02 the middle one, and -0.08 from a spinner plays "spinOffStump".
  std::string clip = "allThreeStumps";
  if (contactPoint < -0.06f)
    clip = t + "OffStump";
  else if (contactPoint > 0.06f)
    clip = t + "LegStump";
  else if (std::fabs(contactPoint) < 0.03f)
    clip = t + "MidStump";
  stump.Play(clip);
  savedStumpAnimationToPlay = clip;
}

void MatchController::isWideBall() {
  // The test waits until the ball has passed the crease, then runs once per ball, because
  // BowlingBallMovement stops calling it when wideBallChecked is set.
  if (!stump1Crease || ball.transform->position().z <= stump1Crease->position().z) return;
  wideBallChecked = true;
  const float creaseX = stump1Crease->position().x;
  const float strikerX = batsman ? batsman.transform->position().x : 0;
  float low = 0, high = 0;
  if (currentBatsmanHand == "right") {
    low = RHBMinWideLimit ? RHBMinWideLimit->position().x : -1;
    // On the leg side the limit is the striker's outermost foot or leg point when he stands at or
    // above x 0, otherwise 0.18 from the crease's middle. With the crease at 0 and the striker at
    // -0.1, a ball at 0.25 is wide and one at 0.1 is not. The left-hander's case below mirrors the
    // sides but tests the striker's x the same way.
    high = strikerX >= 0 ? getMaxMinPoint().x : creaseX + 0.18f;
  } else if (currentBatsmanHand == "left") {
    high = LHBMaxWideLimit ? LHBMaxWideLimit->position().x : 1;
    low = strikerX >= 0 ? creaseX - 0.18f : getMaxMinPoint().x;
  }
  const float x = ball.transform->position().x;
  wideBall = !(low < x && x < high);
  if (ModeNumber(GameController::PlayModeSelected) == 6) wideBall = false;
}

Vec3 MatchController::getMaxMinPoint() const {
  const bool right = currentBatsmanHand == "right";
  if (!right && currentBatsmanHand != "left") return Vec3(0);
  const Transform* best = nullptr;
  for (const Transform* t : {batsmanLeftShoeBackEdge, batsmanRightShoeBackEdge, batsmanLeftLegEdgePoint}) {
    if (!t) continue;
    // The point furthest along x wins for a right-hander and the least for a left-hander: from
    // 0.1, 0.3 and 0.2 the picks are 0.3 and 0.1. Unset points are skipped, and with none set the
    // result is zero.
    if (!best || (right ? t->position().x > best->position().x : t->position().x < best->position().x)) best = t;
  }
  return best ? best->position() : Vec3(0);
}

}  // namespace vc
