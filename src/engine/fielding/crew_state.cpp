/*
 * Keeps what the fielding machines share during one ball and applies the rules they have in
 * common. ResetForBall starts the ball, the machines then set the flags, and the result leaves
 * through Post. A referred decision goes another way: ReferToThirdUmpire stores verdict and
 * report, the replay or its skip shows them, and PostReferral sends the stored report and shuts
 * out later ones until the next live ball. The no-ball functions set and clear the free-hit marks
 * that decide whether a later ball can be a catch. The rest answers questions of place: who is out
 * of his ground, and how far or in which direction things lie.
 */
#include "engine/fielding/crew_state.h"

#include <algorithm>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/renderers.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kSuperOver = 4;

}  // namespace

// Any other text, the empty one included, reads as straight.
StumpApproach ApproachOf(std::string_view text) {
  if (text == "offSide") return StumpApproach::offSide;
  if (text == "legSide") return StumpApproach::legSide;
  if (text == "straightDown") return StumpApproach::straightDown;
  return StumpApproach::straight;
}

// A place whose marker is missing keeps its default. Places are copied here once, so a marker that
// moves later is not followed.
void CrewMarkers::Find(MatchController& mc) {
  Scene& s = mc.gameObject().scene();
  auto at = [&](const char* name, Vec3& into) {
    if (GameObject* o = s.Find(name)) into = o->transform().position();
  };
  at("wicketKeeperStraightBallStumping", keeperStraight);
  at("wicketKeeperOffSideBallStumping", keeperOffSide);
  at("wicketKeeperLegSideBallStumping", keeperLegSide);
  at("fielderStraightBallStumping", bowlerStraight);
  at("fielderOffSideBallStumping", bowlerOffSide);
  at("fielderLegSideBallStumping", bowlerLegSide);
  at("stump2Crease", stump2Crease);
  at("stump1Spot", stump1Spot);
  at("stump2Spot", stump2Spot);
  at("RHBStrikerRunningSpot", RHBStrikerRunningSpot);
  at("RHBNonStrikerRunningSpot", RHBNonStrikerRunningSpot);
  at("runnerStrikerRunningSpot", runnerStrikerRunningSpot);
  at("runnerNonStrikerRunningSpot", runnerNonStrikerRunningSpot);
  auto z = [&](const char* name, float& into) {
    if (GameObject* o = s.Find(name)) into = o->transform().position().z;
  };
  z("strikerNearCreaseSpot", strikerNearCreaseZ);
  z("nonStrikerNearCreaseSpot", nonStrikerNearCreaseZ);
  z("strikerReachSpot", strikerReachZ);
  z("nonStrikerReachSpot", nonStrikerReachZ);
  // The bat and shoe tips are kept as pointers because they move with the figure. A missing one
  // becomes null, and BatTipZ and isBatsmanRunOut then fall back on the figure's own position.
  auto point = [&](const char* name) -> Transform* {
    GameObject* o = s.Find(name);
    return o ? &o->transform() : nullptr;
  };
  batEdgeGO = point("batEdgeGO");
  batsmanLeftLegEdge = point("batsmanLeftLegEdge");
  batsmanRightLegEdge = point("batsmanRightLegEdge");
  if (GameObject* o = s.Find("wicketKeeperBall")) keeperBall = o->GetComponent<RendererComponent>();
}

void CrewState::ResetForBall() {
  holder = BallHolder::none;
  ballResult.clear();
  stopTheFielders = ballPickedByFielder = ballOverTheFence = false;
  runOut = isRunOut = tightRunoutCall = veryTightRunoutCall = false;
  fielderAppealForRunOut = keeperReachedStumps = false;
  batGrounded = false;
  strikerRunSign = 0;
  fielderSpeed = 6.7f;
  shortestBallPickupDistance = 1000;
  if (markers.keeperBall) markers.keeperBall->SetEnabled(false);
  if (hidBattingControls_) {  // the no-ball signal hid them for the last ball only
    if (BattingControls* panel = BattingControls::instance()) panel->Hide(false);
    hidBattingControls_ = false;
  }
  // A replay must keep the referral: Post needs its kind to send the stored report and end the
  // replay. Clearing it here would let the re-run ball report a result of its own.
  if (Live()) {
    GameController::stumpingAttempted = false;
    GameController::runoutThirdUmpireAppeal = false;
    thirdUmpire = {};
    referralPosted = false;
  }
}

// The keeper has no place of his own for straightDown and takes the straight one.
Vec3 CrewState::KeeperMarker() const {
  switch (ApproachOf(mc.postBattingWicketKeeperDirection)) {
    case StumpApproach::offSide: return markers.keeperOffSide;
    case StumpApproach::legSide: return markers.keeperLegSide;
    default: return markers.keeperStraight;
  }
}

Vec3 CrewState::BowlerMarker() const {
  switch (bowlerApproach) {
    case StumpApproach::offSide: return markers.bowlerOffSide;
    case StumpApproach::legSide: return markers.bowlerLegSide;
    // Here he stands on the crease line at z -9, in front of the stumps at -10; the other places
    // lie behind them.
    case StumpApproach::straightDown: return {markers.stump2Crease.x, 0, -9};
    default: return markers.bowlerStraight;
  }
}

float CrewState::Now() const { return Time::time(); }

bool CrewState::Live() const { return !mc.replayMode; }

bool CrewState::UserFields() const { return GameController::BowlingTeamIndex == GameController::myTeamIndex; }

// The order matters. After a posted referral nothing more goes out; in the replay of a referred
// ball the report passed in is dropped for the stored one, so a re-run that ends differently
// cannot change the verdict.
void CrewState::Post(const BallReport& report) {
  if (referralPosted) return;
  if (thirdUmpire.kind != Referral::none && !Live()) return PostReferral();
  PostBallReport(mc.rules, report, mc.overStepBall);
}

bool CrewState::ReferToThirdUmpire(Referral kind, bool out, const BallReport& report, bool replay) {
  thirdUmpire = {kind, out, report, !(replay && mc.cameras)};
  // `handedBack` is true when no replay was asked for or there are no cameras. Past this line the
  // cameras therefore exist, and ShowReplay needs no test of its own.
  if (thirdUmpire.handedBack) return false;
  if (mc.rules)
    kind == Referral::stumping ? mc.rules->GameIsOnStumpingReplay() : mc.rules->GameIsOnThirdUmpireRunoutReplay();
  mc.cameras->ShowReplay();
  return true;
}

// A referral still open on a live frame, without having been handed back, means that its replay
// has gone. Setting `handedBack` makes the next call false, so the caller starts the decision
// board once.
bool CrewState::ReplaySkipped(Referral kind) {
  if (thirdUmpire.kind != kind || thirdUmpire.handedBack || !Live()) return false;
  thirdUmpire.handedBack = true;
  return true;
}

void CrewState::PostReferral() {
  // Copied first, because the next line wipes the referral together with its report.
  const BallReport report = thirdUmpire.report;
  thirdUmpire = {};
  referralPosted = true;
  if (!Live() && mc.cameras) mc.cameras->HideReplay();
  // Goes straight to the rules: Post would turn it away now that `referralPosted` is set.
  PostBallReport(mc.rules, report, mc.overStepBall);
  ClearFreeHitMark();
}

void CrewState::PostDeferred(DeferredNoBallOutcome outcome) {
  // The outcomes not named below keep this report of a no-ball without runs.
  BallReport report = NoBall(0, false);
  switch (outcome) {
    case DeferredNoBallOutcome::cleanbowled: report.batsmanOut = GameController::StrikerIndex; break;
    case DeferredNoBallOutcome::keepercollectstheball:
    case DeferredNoBallOutcome::bowlercollectstheball:
    case DeferredNoBallOutcome::bowlerrunoutappealsandnotout: report = NoBall(runsScoredInLineNoBall, false); break;
    // The keeper's run-out appeal takes the runs counted for the current ball, where the cases
    // above take those saved in `runsScoredInLineNoBall`.
    case DeferredNoBallOutcome::keeperrunoutappealsandnotout: report = NoBall(mc.currentBallNoOfRuns, false); break;
    case DeferredNoBallOutcome::wideboundary: report = NoBallExtrasToRope(); break;
    default: break;
  }
  Post(report);
}

// Ends both kinds of free hit: `lineFreeHit` here and the `freeHit` marks through
// ClearFreeHitMark. Catches::Take refuses a catch while either is set.
void CrewState::CloseFreeHit() {
  mc.lastBowledBall = "lineball";
  mc.lineFreeHit = false;
  if (mc.rules) mc.rules->ShowFreeHitBg(false);
  ClearFreeHitMark();
}

void CrewState::ClearFreeHitMark() {
  mc.freeHit = mc.isFreeHit = false;
  GameController::isFreeHit = false;
}

void CrewState::NoBallCall(int runs, int wickets, float longWait, float shortWait, std::string_view clip) {
  // Suppose 4 runs are at stake with the side on 196 chasing 200: 196 + 4 reaches the target, so
  // the short wait applies and no free hit is given. The same ball at 190 in a one-day match gives
  // one.
  if (checkForMatchComplete(runs, wickets) || GameController::matchType != "oneday") {
    noBallActionWaitTime = shortWait;
    ClearFreeHitMark();  // no free hit follows: the next ball may be caught, stumped or given out
  } else {
    noBallActionWaitTime = longWait;
    mc.lastBowledBall = "overstep";
    // From here on a ball taken cleanly is thrown in rather than held as a catch, until
    // CloseFreeHit resets the mark.
    mc.lineFreeHit = true;
  }
  mc.mainUmpire.Play(std::string(clip));
  if (mc.rules && Live()) mc.rules->PlayComentary("noball", 0);
}

// Three things finish it: a super over with `InningsCompleted` set, a chase that reaches the
// target, or the last wicket. The target counts when equalled: 148 and 3 more against 151 is
// complete. The index test keeps a batting index outside the team list from being used.
bool CrewState::checkForMatchComplete(int runInThisBall, int currentMatchWickets) const {
  if (ModeNumber(GameController::PlayModeSelected) == kSuperOver && GameController::InningsCompleted) return true;
  const int batting = GameController::BattingTeamIndex;
  if (GameController::currentInnings == 1 && batting >= 0 &&
      batting < static_cast<int>(GameController::TeamList.size()) &&
      GameController::TeamList[batting].currentMatchScores + runInThisBall >= GameController::TargetToChase)
    return true;
  // A caller with no wicket at stake passes 0, which leaves the decision to the runs as long as
  // `totalWickets` is above 0.
  return currentMatchWickets >= GameController::totalWickets;
}

int CrewState::BattingWickets() const {
  const int batting = GameController::BattingTeamIndex;
  if (batting < 0 || batting >= static_cast<int>(GameController::TeamList.size())) return 0;
  return GameController::TeamList[batting].currentMatchWickets;
}

void CrewState::showMainUmpireForNoBallAction() {
  if (mc.mainUmpire) mc.mainUmpire.transform->SetLocalScale({1, 1, 1});
  if (mc.cameras) mc.cameras->ZoomCameraToUmpire();
  if (BattingControls* panel = BattingControls::instance()) {
    panel->Hide(true);
    // Remembered only when a panel was really hidden here, so ResetForBall does not bring back one
    // hidden for another reason.
    hidBattingControls_ = true;
  }
}

void CrewState::ShowDecisionBoard(DecisionBoardImage image) {
  if (image == DecisionBoardImage::pending) Time::SetTimeScale(1);  // the replay's slow motion is over
  // Recorded before the test for rules, so the referral knows its last picture even when no board
  // can be drawn.
  if (thirdUmpire.kind != Referral::none) thirdUmpire.board = image;
  if (!mc.rules) return;
  mc.rules->ShowDecisionBoard(static_cast<int>(image));
  if (image == DecisionBoardImage::out) mc.rules->PlayGameSound("Cheer");
  if (image == DecisionBoardImage::notOut) mc.rules->PlayGameSound("Beaten");
}

void CrewState::disableRunCancelBtn() {
  if (mc.rules) mc.rules->EnableRun(false);
  if (BattingControls* panel = BattingControls::instance()) panel->EnableCancelRun(false);
}

// The two buttons exclude each other: true offers the run, false offers its cancellation. When the
// computer bats nothing is changed.
void CrewState::showRunInterface(bool showRun) {
  if (mc.battingBy == "computer") return;
  BattingControls* panel = BattingControls::instance();
  if (panel) panel->Hide(false);
  if (mc.rules) mc.rules->EnableRun(showRun);
  if (panel) panel->EnableCancelRun(!showRun);
}

// Without a bat marker the tip is worked out from the figure. At z 7.5, running towards +z with
// the bat grounded, it is 7.5 + 1.45 = 8.95, past the crease edge of 8.73. With no figure at all,
// 8.85 counts as behind the crease.
float CrewState::BatTipZ() const {
  if (markers.batEdgeGO) return markers.batEdgeGO->position().z;
  const float z = mc.batsman ? mc.batsman.transform->position().z : 8.85f;
  return batGrounded ? z + 1.45f * strikerRunSign : z;
}

bool CrewState::isBatsmanRunOut() const {
  // Inside means strictly between the creases, so a point exactly on 8.73 is home. All three
  // points must be inside for him to be out: shoes at 8.0 with the bat tip at 9.45 is not out.
  auto inside = [this](float z) { return -creaseEdge < z && z < creaseEdge; };
  const float body = mc.batsman ? mc.batsman.transform->position().z : 8.85f;
  const float left = markers.batsmanLeftLegEdge ? markers.batsmanLeftLegEdge->position().z : body;
  const float right = markers.batsmanRightLegEdge ? markers.batsmanRightLegEdge->position().z : body;
  return inside(left) && inside(right) && inside(BatTipZ());
}

// Also sets `veryTightRunoutCall`, which then stays set until ResetForBall, so this is more than a
// question. A tip at -8.6 is tight and very tight, 7.9 is only tight, and exactly 9 is neither.
bool CrewState::IsTightRunoutCall() {
  const float b = std::fabs(BatTipZ());
  if (b > 8.4f && b < 9) veryTightRunoutCall = true;
  return b > 7.5f && b < 9;
}

// The keeper's wicket is at positive z and the striker starts there, so a negative z means the
// batsmen have crossed. With the striker at -3, "w" gives the non-striker and "b" the striker. Any
// other text gives 0.
int CrewState::runOutScenario(std::string_view end) const {
  const float zs = mc.batsman ? mc.batsman.transform->position().z : 8.85f;
  if (end == "w") return zs < 0 ? GameController::NonStrikerIndex : GameController::StrikerIndex;
  if (end == "b") return zs < 0 ? GameController::StrikerIndex : GameController::NonStrikerIndex;
  return 0;
}

Vec3 CrewState::BallAt() const { return mc.ball ? mc.ball.transform->position() : Vec3(0); }

float CrewState::Flat(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }

// Without a centre marker the distance is taken from the world's origin.
float CrewState::FromCentre(Vec3 p) const {
  return Flat(p, mc.groundCenterPoint ? mc.groundCenterPoint->position() : Vec3(0));
}

// atan2 takes x before z, so its angle is measured from the z axis; subtracting from 270 turns it
// into the heading that Along reads. For `b` along +x the sum is 270 + 90 + 360 = 720, which is 0;
// along +z it is 270 - 180 + 360 = 450, which is 90. Two equal points give 270, not an error.
float CrewState::Heading(Vec3 a, Vec3 b) { return WrapAngle(270 - std::atan2(a.x - b.x, a.z - b.z) * kRad2Deg + 360); }

}  // namespace vc
