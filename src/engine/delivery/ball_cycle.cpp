// The ball cycle of the match engine: set-up of each ball, the reset of every actor, the start of the
// delivery and the two waits into the run-up, and the innings and over starts.

#include <cmath>
#include <cstdlib>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowler_side.h"
#include "engine/delivery/bowler_style.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// Carries one ball from its set-up to the start of the run-up. BowlNextBall copies the match state
// into the controller, settles field, bowling type and side, and then calls ResetAll, which clears
// the last ball's flags, places the actors and sets the first action. StartBowling turns the
// chosen speed, angle and swing into motion values and starts the clock that BatsmanWaiting and
// BowlerWaiting both read, and the latter hands over to the run-up. In a replay the saved spins,
// no-ball state and recorded keys are kept instead of being drawn or cleared again.
constexpr int kMultiplayer = 6, kSuperOver = 4, kSuperChase = 5;

int Mode() { return ModeNumber(GameController::PlayModeSelected); }

std::string OtherSide(const std::string& side) { return side == "left" ? "right" : "left"; }

std::string RandomSide() { return Random::Range(0.0f, 10.0f) <= 5 ? "left" : "right"; }

// Mirrors an actor by the sign of its x scale. The size is taken as an absolute value, so repeated
// calls with the same sign change nothing.
void SetXScale(Transform& t, float sign) {
  Vec3 s = t.localScale();
  t.SetLocalScale({sign * std::fabs(s.x), s.y, s.z});
}

// An absent actor is skipped. Pitch and roll are set to zero, so only the yaw survives from one
// ball to the next.
void Place(const MatchActor& a, Vec3 position, float yaw) {
  if (!a) return;
  a.transform->SetPosition(position);
  a.transform->SetEulerAngles({0, yaw, 0});
}

}  // namespace

bool MatchController::UserTeamBats() const { return GameController::myTeamIndex == GameController::BattingTeamIndex; }
bool MatchController::UserTeamBowls() const { return GameController::myTeamIndex == GameController::BowlingTeamIndex; }

// Named in storage kept from call to call: the flight asks for it every tick.
const std::string& MatchController::RunUpClip() const {
  // The returned reference points at this one buffer, so the next call overwrites it; copy the
  // string to keep it. Type "fast" with clip 1 gives "Vexlo_fastPaceBowling01".
  runUpClip_.assign("Vexlo_").append(currentBowlerType).append("PaceBowling0").append(std::to_string(BowlerAnimNumber));
  return runUpClip_;
}

// Runs the handlers of the bowled and the hit ball once, with warmingUp_ raised, and then puts the
// action back. BowlNextBall calls it before it sets anything for the new ball, so the assignments
// and resets there come after whatever the handlers changed.
void MatchController::WarmUpOnce() {
  const MatchAction saved = action;
  warmingUp_ = true;
  action = MatchAction::BallBowled;
  Action3Functions();
  action = MatchAction::BallHit;
  Action4Functions();
  warmingUp_ = false;
  action = saved;
  warmUpOnce = true;
}

// The order matters: everything that looks at the previous ball must come before ResetAll, and
// everything that ResetAll places by, such as hands, bowling type and side, must be settled before
// it too.
void MatchController::BowlNextBall(const std::string& batting, const std::string& bowling) {
  if (!warmUpOnce) WarmUpOnce();
  if (BattingControls* panel = BattingControls::instance()) panel->updateBatsmanTiming(GetBattingAbility());
  playIntro = false;
  wideBall = false;
  limitReplayCameraHeight = false;
  Time::SetTimeScale(1);
  battingBy = batting;
  bowlingBy = bowling;
  currentBatsmanHand = GameController::StrikerHand;
  currentBowlerHand = GameController::BowlerHand;
  fieldRestriction = GameController::PowerPlay;
  hattrickBall = GameController::HattrickBall;
  bowlerIsWaiting = false;
  spinValue = 0;
  savedSummary.clear();
  savedLbwAppeal = savedLBW = false;
  savedBallRayCastConnectedZposition = 0;
  savedStumpAnimationToPlay.clear();
  // Only the side's name changes here; the SetBowlerSide call at the end of ResetAll moves the
  // actors to match.
  if (bowling == "computer" && Mode() != kMultiplayer) LookToChangeBowlerSideInBetweenTheOver();
  SetBatColliderScale();
  // Both values still describe the previous ball, because ResetFlags clears them later in this
  // call. A four to fine leg asks for field 1 under the fielding restriction and field 8
  // otherwise.
  if (bowling == "computer" && ballToFineLeg && (currentBallNoOfRuns == 4 || currentBallNoOfRuns == 6))
    SetComputerFieldIndex(fieldRestriction ? 1 : 8);
  // With the planner on, its choice replaces the writes above at every ball that the user bats.
  auto* planner = AIFieldingSetupManager::instance();
  if (planner && planner->enabled && UserTeamBats())
    GameController::computerFielderChangeIndex = planner->GetAIFieldingIndex();
  // The batsman is told when the computer has moved its field since its last plan.
  fieldChangeAlert_ =
      planner && UserTeamBats() && GameController::computerFielderChangeIndex != planner->previousFieldSet;
  if (fieldChangeAlert_ && rules) rules->ShowFieldChangeAlert(true);
  const std::string type = NextBowlerType();
  if (!type.empty()) currentBowlerType = type;
  // The spin type keeps its earlier value when no type is found for this bowler and hand, or when
  // the ball is not a spinner's.
  if (auto spin = SpinTypeFor(GameController::BowlerType, currentBowlerHand); spin && type == "spin")
    currentBowlerSpinType = *spin;
  ResetAll();
  // In multiplayer the side follows the striker's hand, "L" giving right and anything else left.
  // This comes after ResetAll, so SetBowlerSide has to run a second time. Both indices must
  // already be valid for the team list.
  if (Mode() == kMultiplayer && battingBy == "user" && !GameController::TeamList.empty()) {
    const TeamInfo& team = GameController::TeamList[GameController::BattingTeamIndex];
    const std::string& hand = team.PlayerList[GameController::StrikerIndex].BatsmanList.BattingHand;
    bowlerSide = hand == "L" ? "right" : "left";
    SetBowlerSide();
  }
}

// The chase levels keep one type for a whole over; the super over alternates by level.
std::string MatchController::NextBowlerType() const {
  // Level 3 gives spin and level 4 gives fast. Other super over modes fall through to the bowler's
  // own type at the end.
  if (Mode() == kSuperOver && GameController::SuperOverMode == "bat")
    return GameController::LevelId % 2 == 1 ? "spin" : "fast";
  // The stored key is what holds the type steady: the first ball of the over writes it, later
  // balls read it back, and NewOver deletes it. A randomBowler outside 0 to 2 counts as 0, which
  // is fast.
  if (Mode() == kSuperChase) {
    if (PlainPrefs::HasKey("CTBowler")) return PlainPrefs::GetString("CTBowler");
    const char* types[] = {"fast", "spin", "medium"};
    const std::string type = types[randomBowler >= 0 && randomBowler < 3 ? randomBowler : 0];
    PlainPrefs::SetString("CTBowler", type);
    return type;
  }
  return std::string(EngineBowlerType(GameController::BowlerType));
}

// Changes side after two boundaries in a row within the over. With 9 balls bowled n is 3, so
// entries 1 and 2 are compared. Leaving when n is below 2 also keeps the index from going
// negative.
void MatchController::LookToChangeBowlerSideInBetweenTheOver() {
  if (GameController::TeamList.empty()) return;
  const TeamInfo& team = GameController::TeamList[GameController::BattingTeamIndex];
  const int n = team.currentMatchBalls % 6;
  if (n < 2) return;
  auto boundary = [](const std::string& s) { return s == "4" || s == "6"; };
  if (boundary(team.ballUpdate[n - 2]) && boundary(team.ballUpdate[n - 1])) bowlerSide = OtherSide(bowlerSide);
}

// The field stays as it was while a free hit is due and the striker is the batsman who faced the
// no ball. The planner's choice in BowlNextBall is written directly and does not pass through this
// check.
void MatchController::SetComputerFieldIndex(int index) {
  if (GameController::noBallFacedBatsmanId == GameController::StrikerIndex && lineFreeHit) return;
  GameController::computerFielderChangeIndex = index;
}

void MatchController::RestartBowlerSide(const std::string& from) {
  bowlerSide = from;
  SetBowlerSide();
}

// Depends on battingBy and powerFactor, so BowlNextBall must assign the batting side before it
// calls this.
void MatchController::SetBatColliderScale() {
  if (batCollider) {
    const bool hard = GameController::difficultyMode == DifficultyMode::hard;
    batCollider->transform().SetLocalScale(BatColliderScale(UserTeamBats(), battingBy == "user", hard, powerFactor));
  }
  if (batCollider2) batCollider2->transform().SetLocalScale({1, 1, 1});
}

// Actors first go to their standard places and are then shifted for the bowler's side, so
// SetBowlerSide has to stay behind every placement here.
void MatchController::ResetAll() {
  ++ballSerial_;
  ResetFlags();
  if (cameras) cameras->ResetForBall();
  if (ballTrail) ballTrail->SetEnabled(false);
  stump1.Play("idle");
  stump2.Play("idle");
  if (boardCollider) boardCollider->SetEnabled(false);
  if (mainUmpire) {
    Place(mainUmpire, mainUmpireInitPosition, 0);
    SetXScale(*mainUmpire.transform, 1);
    mainUmpire.Play("IdleGetReady");
  }
  sideUmpire.Play("Idle");
  fielder10Action.clear();
  canActivateBowler = false;
  fielder10.Play("idle");
  if (fielder10) fielder10.transform->SetEulerAngles({0, 0, 0});
  wicketKeeper.Play("HalvernLite_KeeperPreIdle01");
  if (wicketKeeper) wicketKeeper.transform->SetEulerAngles({0, 180, 0});
  if (fielding) fielding->ResetFielders();
  throwToGO = wicketKeeper ? wicketKeeper.transform : nullptr;
  // A live ball draws its spin and saves it; a replay reads the saved pair so that the ball turns
  // in the same way. For a fast bowler the z value is drawn again in ResetActorsForBowlerType.
  if (!replayMode) {
    ballSpinningSpeedInX = savedBallSpinningSpeedInX = Random::Range(-3600, -1800);
    ballSpinningSpeedInZ = savedBallSpinningSpeedInZ = Random::Range(-3600, -1800);
  } else {
    ballSpinningSpeedInX = savedBallSpinningSpeedInX;
    ballSpinningSpeedInZ = savedBallSpinningSpeedInZ;
  }
  ResetActorsForBowlerType();
  if (ball) {
    ball.transform->SetPosition(ballInitPosition);
    ball.transform->SetEulerAngles({0, 2, 180});
  }
  // A replay keeps the no-ball flag and heel position of the ball that it shows again. On a live
  // ball they are cleared here, before StartBowling may set them.
  if (!replayMode) {
    bowlerHeelPosForNoBall = 0;
    overStepBall = false;
    if (lastBowledBall == "overstep" && rules) rules->ShowFreeHitBg(true);
    GameController::isLineFreeHitBallCompleted = !lineFreeHit;
  }
  ShowBall(false);
  ResetStrikerAndBowler();
  if (runner) {
    Place(runner, runnerInitPosition, 180);
    runner.Play("HalvernLite_RunnerIdle", 0.5f);
  }
  nonStrikerStatus = "idle";
  ShowBowler(true);
  ShowFielder10(false, false);
  zoomCameraToBowlerStartTime = -1;
  if (cameras) cameras->InitCamera();
  // BowlNextBall clears playIntro beforehand, so a normal ball goes to the zoom. With the intro
  // still set, the action is held and the zoom's start time stays at -1.
  if (!playIntro) {
    action = MatchAction::ZoomToBowler;
    zoomCameraToBowlerStartTime = Now();
    if (fielding) {
      fielding->FielderExtraActions();
      fielding->FieldersRandomWarmUpAnimation();
    }
  } else {
    action = MatchAction::Hold;
  }
  // Overrides the x of the ball and runner, and often the bowler's and umpire's places, which were
  // all set above. Moved any earlier, its work would be undone.
  SetBowlerSide();
  if (ballBody) ballBody->Sleep();
  if (cameras) cameras->UpdateShadowsAndPreview();
}

// Also resets the flight, which sets its swing to 0; StartBowling must therefore write the swing
// after this has run.
void MatchController::ResetFlags() {
  batsmanCanMoveLeftRight = false;
  userBowlerCanMoveBowlingSpot = false;
  ballReleased = pauseTheBall = hideBowlingInterface = false;
  wideBallChecked = ballInline = lbwAppeal = LBW = false;
  ballHitTheBall = canTakeRun = applyBallFiction = edgeCatch = canKeeperCollectBall = ballOnboundaryLine = false;
  upArrowKeyDown = downArrowKeyDown = leftArrowKeyDown = rightArrowKeyDown = false;
  CancelRun = takeRun = false;
  ballStatus.clear();
  shotPlayed.clear();
  canMakeShot = batsmanTriggeredShot = batsmanMadeShot = shotExecuted = false;
  powerKeyDown = touchDeviceShotInput = squareLegGlance = squareCutDrive = false;
  updateBattingTimingMeterNeedle = false;
  slipShot = ballToFineLeg = ballBoundaryReflection = setfrictionRation = false;
  currentBallNoOfRuns = 0;
  canBe4or6 = 6;
  ballPreCatchingDistance = 1;
  boundaryHeight = 0;
  if (!replayMode) savedSixDistance = 0;
  nextPitchDistance = 0;
  // BallTiming restores the edge from this value in a replay, so it may be cleared only for a live
  // ball.
  if (!replayMode) saveEdgeCatch = false;
  flight.Reset();
  spot.Reset();
  canShowZarkPowers = false;
}

// Sets the depth of bowler, fielder10 and keeper by bowling type. An unknown type moves nobody,
// and an unknown batting hand leaves the keeper in place. SetBowlerSide may later replace the
// positions of bowler and fielder10, but not the way fielder10 faces.
void MatchController::ResetActorsForBowlerType() {
  const bool right = currentBatsmanHand == "right", left = currentBatsmanHand == "left";
  auto keeperAt = [&](Vec3 rhb, Vec3 lhb) {
    if (wicketKeeper && (right || left)) wicketKeeper.transform->SetPosition(right ? rhb : lhb);
  };
  auto copyAt = [&](Transform* marker, float z) {
    if (!fielder10 || !marker) return;
    fielder10.transform->SetPosition({marker->position().x, 0, z});
    if (ballSpotAtCreaseLine) fielder10.transform->LookAt(ballSpotAtCreaseLine->position());
  };
  // An empty x keeps the bowler's present x, as for fast and spin; medium gives its own 0.91.
  auto bowlerAt = [&](std::optional<float> x, float z) {
    if (!bowler) return;
    Vec3 p = bowler.transform->position();
    bowler.transform->SetPosition({x.value_or(p.x), p.y, z});
  };
  if (currentBowlerType == "fast") {
    copyAt(fielder10FastInit, -4.01f);
    bowlerAt({}, -25.1f);
    // Replaces the wider draw made in ResetAll, and saves the result so that a replay finds the
    // same value.
    if (!replayMode) ballSpinningSpeedInZ = savedBallSpinningSpeedInZ = Random::Range(-500, 500);
    keeperAt(wicketKeeperInitPosition4RHBFast, wicketKeeperInitPosition4LHBFast);
  } else if (currentBowlerType == "spin") {
    copyAt(fielder10SpinInit, -6.9f);
    bowlerAt({}, -6);
    keeperAt(wicketKeeperInitPosition4RHBSpin, wicketKeeperInitPosition4LHBSpin);
  } else if (currentBowlerType == "medium") {
    // Medium borrows the spinner's marker for x but has its own depth, while its keeper stands
    // where he does for a fast bowler.
    copyAt(fielder10SpinInit, -5.74f);
    bowlerAt(0.91f, -12.48f);
    keeperAt(wicketKeeperInitPosition4RHBFast, wicketKeeperInitPosition4LHBFast);
  }
}

// Left-handers play the same clips as right-handers: the x scale turns negative and the batsman's
// yaw goes from 270 to 90. The batsman is placed before his starting x is read and the bat's reach
// is set.
void MatchController::ResetStrikerAndBowler() {
  if (batsman && (currentBatsmanHand == "right" || currentBatsmanHand == "left")) {
    const bool right = currentBatsmanHand == "right";
    Place(batsman, right ? RHBatsmanInitialPosition : LHBatsmanInitialPosition, right ? 270 : 90);
    SetXScale(*batsman.transform, right ? 1 : -1);
    batsmanInitXPos = batsman.transform->position().x;
    if (batReach) batReach->SetPosition({BatRestX(), batReachRestY, batReach->position().z});
    batsman.Play("HalvernLite_BatsmanIdle");
  }
  if (bowler) {
    SetXScale(*bowler.transform, currentBowlerHand == "left" ? -1 : 1);
    bowler.Play("HalvernLite_BowlerIdle");
  }
  if (bowlerBall) bowlerBall->SetEnabled(true);
}

// Safe to repeat, since each x comes from a fixed position or the placement table and not from
// where the actor stands. The side is published to GameController first, even if it is neither
// left nor right; nothing moves in that case.
void MatchController::SetBowlerSide() {
  GameController::BowlerSide = bowlerSide;
  if (bowlerSide != "left" && bowlerSide != "right") return;
  if (runner) {
    // With a starting x of 1.2 the runner stands at 1.2 for a bowler on the left and at -1.2 for
    // one on the right.
    runner.transform->SetPosition({(bowlerSide == "left" ? 1 : -1) * runnerInitPosition.x,
                                   runner.transform->position().y, runner.transform->position().z});
    SetXScale(*runner.transform, bowlerSide == "left" ? -1 : 1);
  }
  // The preview's button stands on the side he would change to.
  if (rules) rules->UpdateBowlerSideChangeUI(bowlerSide == "left" ? "right" : "left");
  if (currentBowlerHand != "right" && currentBowlerHand != "left") return;
  // The umpire steps back in before the clip is looked at, whatever the clip.
  auto first = PlacementFor(bowlerSide, currentBowlerHand, currentBowlerType, 1);
  if (first && first->umpire == BowlerPlacement::Umpire::reset && mainUmpire)
    mainUmpire.transform->SetPosition(mainUmpireInitPosition);
  // Without a placement for this clip the function ends here: bowler, ball and fielder10 stay
  // where they were, though the runner has moved and the umpire may have been put back.
  auto place = PlacementFor(bowlerSide, currentBowlerHand, currentBowlerType, BowlerAnimNumber);
  if (!place) return;
  // The ball and its origin object share the release x, so the flight starts in line with the
  // hand. Height and depth are left alone.
  for (Transform* t : {ball ? ball.transform : nullptr, spot.ballOriginGO}) {
    if (!t) continue;
    Vec3 b = t->position();
    t->SetPosition({place->releaseX, b.y, b.z});
  }
  if (bowler) {
    // A placement without its own z keeps the depth that ResetActorsForBowlerType gave.
    Vec3 p = bowler.transform->position();
    bowler.transform->SetPosition({place->bowlerX, p.y, place->bowlerZ.value_or(p.z)});
  }
  // The placement is a flat pair, so its y is the world's z.
  if (fielder10) fielder10.transform->SetPosition({place->fieldingCopy.x, 0, place->fieldingCopy.y});
  if (place->umpire == BowlerPlacement::Umpire::wide && mainUmpire)
    mainUmpire.transform->SetPosition(kUmpireWideOfSpinner);
}

// Expects ResetAll to have run for this ball, as that call would wipe the swing and the no-ball
// state set here.
void MatchController::StartBowling() {
  CanShowCountDown = !GameController::ReplayShowing;
  DeliveryInputs in;
  in.userBowls = UserTeamBowls();
  in.bowlerType = currentBowlerType;
  in.spinType = currentBowlerSpinType;
  in.speed = GameController::BowlingSpeed;
  in.angle = GameController::BowlingAngle;
  in.swing = GameController::BowlingSwing;
  in.powerFactor = powerFactor;
  in.controlFactor = controlFactor;
  in.noTurn = Mode() == kMultiplayer;
  const DeliveryMotion m = DeliveryMotionFor(in);
  bowlingSpeed = m.bowlingSpeed;
  spinValue = m.spinValue;
  flight.swingValue = m.swingValue;
  // The user oversteps by locking the speed above the meter's limit. The mark is set before
  // AiFieldScan and the free-hit flags after it, so the scan runs with their earlier values.
  const bool noBall = in.userBowls && speedLockFill > kNoBallMeterFill && !replayMode;
  if (noBall) computerCanNowBowlNoBall();
  AiFieldScan();
  if (noBall) freeHit = isFreeHit = true;
  // The starting position resets x as well, so SetBowlerSide must follow to bring the ball back to
  // the release x.
  if (ball) ball.transform->SetPosition(ballInitPosition);
  SetBowlerSide();
  if (ball) ball.transform->SetEulerAngles({0, 2, 180});
  // Both waits count from this moment.
  currentBallStartTime = Now();
  action = MatchAction::BatsmanWaiting;
}

// The computer's front-foot no ball, chosen with its speed.
void MatchController::computerCanNowBowlNoBall() {
  if (replayMode) return;  // a replay keeps the first run's no ball
  overStepBall = true;
  bowlerHeelPosForNoBall = Random::Range(0.25f, 0.29f);
}

// Called again and again until its time has passed. Both waits share one start, so they overlap:
// with waits of 1 and 3 seconds, the bowler sets off 2 seconds after the batsman takes his stance,
// not 3.
void MatchController::BatsmanWaiting() {
  if (rules) rules->SetCanPauseGame(!GameController::ReplayShowing);
  if (Now() <= currentBallStartTime + batsmanWaitSeconds) return;
  batsman.CrossFade("HalvernLite_BatsmanStanceReady");
  // Queued, so the tapping starts only after the stance clip has finished.
  if (batsman.animation) batsman.animation->PlayQueued("HalvernLite_BatsmanTapLoop");
  const bool pace = currentBowlerType == "fast" || currentBowlerType == "medium";
  wicketKeeper.CrossFade(pace ? "getReady" : "getReadyForSpin", 0.5f);
  action = MatchAction::BowlerWaiting;
}

void MatchController::BowlerWaiting() {
  if (rules) rules->SetCanPauseGame(!GameController::ReplayShowing);
  if (Now() <= currentBallStartTime + bowlerWaitSeconds) return;
  bowler.Play(RunUpClip());
  batsmanCanMoveLeftRight = true;
  bowlerRunupStartTime = Now();
  // A replay keeps the earlier spot and the recorded key times, which are emptied here only for a
  // live ball so that its own can be recorded.
  if (!replayMode) {
    spot.FindNewBowlingSpot();
    userBowlerCanMoveBowlingSpot = true;
    if (rules) rules->BowlerToBatsman();
    savedLeftArrowKeyDownArray.clear();
    savedLeftArrowKeyUpArray.clear();
    savedRightArrowKeyDownArray.clear();
    savedRightArrowKeyUpArray.clear();
  }
  action = MatchAction::RunUp;
  if (UserTeamBats() && !replayMode && rules) rules->EnableMovement(true);
}

// Picks a side but does not apply it; the next ResetAll places the actors by it. The team indices
// must already be those of the new innings, because UserTeamBats compares them.
void MatchController::NewInnings() {
  ActivateColliders(false);
  zoomCameraToBowlerStartTime = -1;
  if (cameras) cameras->InitCamera();
  // True when the user's side is not batting, which sends LoftedCarry down its confidence branch.
  batsmanConfidenceLevel = !UserTeamBats();
  bowlerSide = RandomSide();
  fielder10.Play("idle");
  mainUmpire.Play("Idle");
  sideUmpire.Play("Idle");
  stump1.Play("idle");
  stump2.Play("idle");
  wicketKeeper.Play("idle");
  batsman.Play("HalvernLite_BatsmanIdle");
  runner.Play("HalvernLite_RunnerIdle");
  bowler.Play("Vexlo_" + currentBowlerType + "Idle");
  ShowBall(false);
  replayMode = false;
  if (cameras) cameras->UpdateShadowsAndPreview();
}

void MatchController::NewOver() {
  const std::string mode = std::to_string(Mode());
  // Without this the chase levels would go on reading the last over's type. The new randomBowler
  // below counts only once the key is gone.
  if (PlainPrefs::HasKey("CTBowler")) PlainPrefs::DeleteKey("CTBowler");
  // These keys end in the mode's number, so in multiplayer the second is "stumpBallCount6" and the
  // counts of other modes survive.
  for (const char* key : {"bowlerBowlStraight", "stumpBallCount"})
    if (ProtectedPrefs::HasKey(key + mode)) ProtectedPrefs::DeleteKey(key + mode);
  randomBowler = Random::Range(1, 3);
  // The user's own choice of side carries over to the next over.
  if (bowlingBy == "computer") bowlerSide = RandomSide();
  ShowAllPlayers();
}

// A free hit still due when the innings ends is dropped, the user's free-hit mark with it.
void MatchController::resetNoBallVairables() {
  // ResetAll shows the free-hit sign when it finds "overstep" here, and lineFreeHit locks the
  // computer's field, so both must go.
  lastBowledBall = "lineball";
  GameController::isFreeHitBall = GameController::isFreeHit = false;
  lineFreeHit = freeHit = isFreeHit = false;
}

}  // namespace vc
