/*
 * Runs an lbw review from the offer to the scored ball. OfferReview holds the match while
 * waitForReview decides who may review; the panel's countdown ends in GiveDRSReward or
 * NoBtnClicked, whichever comes first. During the replay TrackBall follows the ball, and drsCount
 * steps through the verdict rows while isOutByDrs, true at the start, can only be cleared. A
 * closing camera view leads to DRSCompleted, the umpire's signal and one UpdateCurrentBall.
 * Because game time is slowed or frozen during the tracking, its stages wait in real time.
 */
#include "presentation/lbw_review.h"

#include <cmath>
#include <memory>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "platform/store/prefs.h"
#include "platform/tween/table_tween.h"
#include "presentation/replay_follow.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr Vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

// The pointer leads into TeamList itself, so the review count lowered in showUmpireAfterDrs is the
// team's own; an index such as -1 gives null.
TeamInfo* ReviewTeam(int index) {
  auto& teams = GameController::TeamList;
  return index >= 0 && index < static_cast<int>(teams.size()) ? &teams[index] : nullptr;
}

bool HasReview(int index) {
  const TeamInfo* team = ReviewTeam(index);
  return team && team->noofDRSLeft > 0;
}

void ShowUmpireCloseUp(Scene& scene, const MatchController& mc) {
  GameObject* o = scene.Find("umpireCamera");
  if (!o) return;
  const Vec3 at = mc.mainUmpireInitPosition;
  o->transform().SetPosition({at.x, 2, at.z + 3});
  o->transform().SetEulerAngles({5.0f + Random::Range(0, 5), 180, 0});
  if (auto* camera = o->GetComponent<Camera>()) camera->SetEnabled(true);
}

Vec4 RowBackground(DrsRowColour colour) {
  switch (colour) {
    case DrsRowColour::Red: return {1, 0, 0, 0.8f};
    case DrsRowColour::Green: return {0, 0.9f, 0.1f, 0.8f};
    case DrsRowColour::Amber: return {0.9f, 0.35f, 0, 0.8f};
  }
  return {1, 1, 1, 0.8f};
}

// The line is 0.28 wide in all, the width of LBWINlineIndicator, and its edges fall outside: x =
// 0.14 is not in line. At x = -0.2 a right-hander gets OUTSIDE OFF, while a left-hander gets
// OUTSIDE LEG with the flag that rules out lbw.
PitchingVerdict PitchingRow(float x, bool rightHanded) {
  if (std::fabs(x) < 0.14f) return {{"IN-LINE", DrsRowColour::Green}};
  // A negative x is a right-hander's off side and a left-hander's leg side.
  const bool offSide = (x < 0) == rightHanded;
  if (offSide) return {{"OUTSIDE OFF", DrsRowColour::Green}};
  return {{"OUTSIDE LEG", DrsRowColour::Red}, true};
}

// The off side is settled before the narrow band, so UMPIRE'S CALL arises only on the leg side:
// for a right-hander x = 0.14 gives it and still counts as impact, x = 0.16 does not. Outside off
// the row is red either way, but it clears the batsman only if he played a shot.
ImpactVerdict ImpactRow(float x, bool rightHanded, bool shotPlayed) {
  if (std::fabs(x) < 0.12f) return {{"IN-LINE", DrsRowColour::Green}, true};
  const bool offSide = (x < 0) == rightHanded;
  if (offSide) return {{"OUTSIDE OFF", DrsRowColour::Red}, !shotPlayed, shotPlayed};
  if (std::fabs(x) >= 0.16f) return {{"OUTSIDE LEG", DrsRowColour::Red}, false};
  return {{"UMPIRE'S CALL", DrsRowColour::Amber}, true};
}

// An inner box within a slightly larger one, tested from the inside out. At x = 0.15, y = 0.5 the
// ball is past 0.13 but within 0.171, so it is UMPIRE'S CALL; at y = 0.9 it is MISSING whatever x
// is.
WicketsVerdict WicketsRow(float x, float y) {
  if (y <= 0.775f && std::fabs(x) < 0.13f) return {{"HITTING", DrsRowColour::Green}, true};
  if (y <= 0.817f && std::fabs(x) <= 0.171f) return {{"UMPIRE'S CALL", DrsRowColour::Amber}, false, true};
  return {{"MISSING", DrsRowColour::Red}};
}

// A review fails when the tracking agrees with the umpire. `givenOut` must equal
// `battingSideReviews`, which is how DecideLbwOffer makes its offers, since the final decision is
// written out per side and not taken from givenOut. A failed review costs one unless it was an
// umpire's call; a successful one is kept.
LbwOutcome LbwReviewOutcome(bool battingSideReviews, bool givenOut, bool trackingOut, bool umpiresCall) {
  const bool fails = givenOut == trackingOut;
  if (battingSideReviews)
    return fails ? LbwOutcome{ReviewOutcome::OutUpheld, "DRS_Out", 1, !umpiresCall, true}
                 : LbwOutcome{ReviewOutcome::OverturnedToNotOut, "DRS_SorryNotOut", 1, false, false};
  return fails ? LbwOutcome{ReviewOutcome::NotOutUpheld, "DRS_NotOut", 1, !umpiresCall, false}
               : LbwOutcome{ReviewOutcome::OverturnedToOut, "DRS_SorryOut", 0.2f, false, true};
}

// The user's own right comes first and uses no chance. For the computer, `a` below 26 means no
// offer, 26 to 30 an offer it takes only if the ball's line or height speaks for it, and 31 or
// more one it takes outright. Batting with a ball that pitched off line at x = 0.2 and b = 3, `a`
// is raised to 45, so it reviews an out decision if it has a review left.
LbwOffer DecideLbwOffer(const LbwOfferFacts& f) {
  if (f.userBats && f.userHasReview && f.givenOut) return {true, true, true, false};
  if (!f.userBats && f.userHasReview && !f.givenOut) return {true, false, true, false};
  int a = f.a;
  // The computer is surer of a ball that pitched outside the line when it bats, and of one in line when
  // it bowls.
  if (!f.userBats && !f.pitchedInLine && std::fabs(f.ballX) > 0.16f && f.b < 9)
    a = 45;
  else if (f.userBats && f.pitchedInLine && std::fabs(f.ballX) < 0.172f && f.b < 9)
    a = 45;
  if (a >= 26 && !f.userBats && f.computerHasReview && f.givenOut)
    return {true, true, false, a >= 31 || !f.pitchedInLine || f.heightAtStump > 0.75f};
  if (a >= 26 && f.userBats && f.computerHasReview && !f.givenOut)
    return {true, false, false, a >= 31 || f.pitchedInLine || f.heightAtStump < 0.74f};
  return {};
}

void LbwReview::Awake() {
  GameObject* camera = gameObject().scene().CreateObject("DRSCamera", &transform());
  DRSCamera = camera->AddComponent<Camera>();
  DRSCamera->fieldOfView = 40;
  DRSCamera->depth = 1;
  DRSCamera->SetEnabled(false);
  impactBall = gameObject().scene().CreateObject("impactBall", &transform());
  impactBall->AddComponent<MeshRenderer>(MakeSphere(0.045f),
                                         std::make_shared<Material>("impactBall", MaterialKind::unlit, kBlue));
  impactBall->SetActive(false);
  // As wide as the pitching row's line, from crease to crease, just above the grass.
  LBWINlineIndicator = gameObject().scene().CreateObject("LBWINlineIndicator", &transform());
  LBWINlineIndicator->AddComponent<MeshRenderer>(
      MakePlane(0.28f, 19.6f),
      std::make_shared<Material>("inLine", MaterialKind::transparent, Vec4(0.25f, 0.55f, 1, 0.3f)));
  LBWINlineIndicator->SetActive(false);
}

MatchController* LbwReview::Engine() const { return MatchController::instance(); }

// Meaningful only from the offer until playDrsAnimation puts drsCalledByBattingTeam back to -1,
// which would read as the bowling side.
int LbwReview::ReviewingTeam() const {
  return drsCalledByBattingTeam == 1 ? GameController::BattingTeamIndex : GameController::BowlingTeamIndex;
}

bool LbwReview::OfferReview() {
  MatchController* mc = Engine();
  const int mode = ModeNumber(GameController::PlayModeSelected);
  // A replayed decision was offered when it was live.
  if (!mc || mc->replayMode || !enable || DRSreplay || mode == 4 || mode == 5 || mode == 6) return false;
  canShowDRS = true;
  // Set before the call below, which puts BallBowled back when nobody may review; the return value
  // is read from that.
  mc->action = MatchAction::Hold;
  waitForReview();
  return mc->action == MatchAction::Hold;
}

void LbwReview::waitForReview() {
  MatchController* mc = Engine();
  if (!mc) return;
  LbwOfferFacts facts;
  facts.userBats = mc->battingBy == "user";
  facts.givenOut = mc->umpireOriginalDecision;
  facts.userHasReview = HasReview(GameController::myTeamIndex);
  facts.computerHasReview = HasReview(GameController::opponentTeamIndex);
  facts.pitchedInLine = mc->ballInline;
  facts.ballX = mc->ball ? mc->ball.transform->position().x : 0;
  facts.heightAtStump = mc->ballHeightAtStump;
  // Mirrors the first two tests of DecideLbwOffer, so `a` and `b` are drawn only where they will
  // be read.
  const bool userMay = facts.userHasReview && facts.givenOut == facts.userBats;
  if (!userMay) {
    mc->pauseTheBall = true;
    facts.a = Random::Range(0, 50);
    facts.b = Random::Range(0, 10);
  }
  const LbwOffer offer = DecideLbwOffer(facts);
  if (!offer.offered) {
    mc->action = MatchAction::BallBowled;
    canShowDRS = false;
    return;
  }
  drsCalledByBattingTeam = offer.battingSide ? 1 : 0;
  drsCalledByUser = offer.byUser ? 1 : 0;
  canAiGoForDRS = offer.computerTakes;
  ShowMe();
}

void LbwReview::ShowMe() {
  answered_ = false;
  Invoke([this] { DelayShowMe(); }, 2);
}

void LbwReview::DelayShowMe() {
  answered_ = false;
  if (GameObject* umpire = gameObject().scene().Find("umpireCamera"))
    if (auto* camera = umpire->GetComponent<Camera>()) camera->SetEnabled(false);
  StandbyCam::Turn(true);
  const TeamInfo* team = ReviewTeam(ReviewingTeam());
  panel.shown = true;
  panel.userButtons = drsCalledByUser == 1;
  panel.teamText = team ? team->teamName : "";
  panel.noOfdrs = std::to_string(team ? team->noofDRSLeft : 0) + " CHANCES";
  panel.flag = team ? team->abbrevation : "";
  StartRoutine("countdown", Countdown());
}

// Six beats of a second in game time; the computer that reviews says so at 3 s and takes it at 5 s.
Routine LbwReview::Countdown() {
  panel.secCount = 6;
  panel.countdownStart = Time::time();
  panel.aiReviewstatus = "Please Wait.... checking for DRS Review";
  // The text runs from 6 to 1 while secCount, lowered right after, is 2 on the beat at 3 s and 0
  // on the beat at 5 s.
  for (int beat = 0; beat < 6 && !answered_; ++beat) {
    panel.timerText = std::to_string(panel.secCount);
    --panel.secCount;
    if (canAiGoForDRS && panel.secCount <= 2) panel.aiReviewstatus = " " + panel.teamText + " asked for DRS";
    if (canAiGoForDRS && panel.secCount == 0) GiveDRSReward();
    co_await WaitForSeconds(1);
  }
  // Reached after an answer as well; the answered_ check then makes it do nothing, so only a
  // countdown without an answer counts as a refusal.
  NoBtnClicked();
}

void LbwReview::GiveDRSReward() {
  MatchController* mc = Engine();
  if (answered_ || !mc) return;
  answered_ = true;
  StandbyCam::Turn(false);
  GameController::canShowReplay = GameController::reviewReplay = true;
  Time::SetTimeScale(1);
  panel.shown = false;
  DRSreplay = mc->ballTrackingReplay = true;
  canShowDRS = false;
  // Clears the once-only latches of TrackBall, which would otherwise skip their step in this
  // replay.
  cameraFixedinStumpCrease_ = allRenderersDisabled_ = cameraMovedtoTopofPitch_ = hitStump_ = false;
  drsCount = 0;
  // Starts as out; each later verdict can only turn it to false.
  isOutByDrs = true;
  if (mc->rules) mc->rules->AnimationCompleted();
}

void LbwReview::NoBtnClicked() {
  MatchController* mc = Engine();
  if (answered_ || !mc) return;
  answered_ = true;
  StandbyCam::Turn(false);
  Time::SetTimeScale(1);
  panel.shown = false;
  DRSreplay = mc->ballTrackingReplay = false;
  canShowDRS = false;
  if (GameObject* umpire = gameObject().scene().Find("umpireCamera"))
    if (auto* camera = umpire->GetComponent<Camera>()) camera->SetEnabled(true);
  mc->action = MatchAction::BallBowled;
}

void LbwReview::TrackBall() {
  MatchController* mc = Engine();
  if (!DRSreplay || !mc || !mc->replayMode || !mc->ballReleased || !mc->ball) return;
  const float contact = mc->savedBallRayCastConnectedZposition;
  if (contact == 0) return;
  const Transform* ref = mc->ballRayCastReferenceGOTransform ? mc->ballRayCastReferenceGOTransform : mc->ball.transform;
  const float z = ref->position().z;
  // With contact at 9 the tracking view starts at z = -1 and the freeze comes at z = 9.
  // FixAtStump2Crease must run first: it empties the rows that SetDRSReplayUI fills in this same
  // frame, and makes the trails DisableAllRenderers goes on to use.
  if (z >= contact - 10) {
    if (!cameraFixedinStumpCrease_) FixAtStump2Crease();
    SetDRSReplayUI();
  }
  if (z >= contact && !allRenderersDisabled_) DisableAllRenderers();
  // SetDRSReplayUI may have just set this flag, in which case the review ends in the top view and
  // not at the stumps.
  if (mc->flight.ballNoOfBounce > 0 && drsCount != 1 && bDRSPitchingOutsideLeg && !cameraMovedtoTopofPitch_)
    MoveCameraToTopOfPitch();
  if (drsCount >= 3 && !bDRSPitchingOutsideLeg && !hitStump_) HitStump(0);
}

void LbwReview::FixAtStump2Crease() {
  MatchController* mc = Engine();
  cameraFixedinStumpCrease_ = true;
  if (GameObject* replay = gameObject().scene().Find("replayCamera"))
    if (auto* camera = replay->GetComponent<Camera>()) camera->SetEnabled(false);
  centre_ = mc->groundCenterPoint ? mc->groundCenterPoint->position() : Vec3(0);
  LBWINlineIndicator->transform().SetPosition(centre_ + Vec3(0, 0.015f, 0));
  LBWINlineIndicator->SetActive(true);
  SetDRSTrailRenderer();
  Time::SetTimeScale(0.2f);
  DRSCamera->transform().SetPosition({centre_.x, 1.5f, centre_.z - 2});
  DRSCamera->transform().SetEulerAngles({0, -0.4f, 0});
  DRSCamera->fieldOfView = 40;
  DRSCamera->SetEnabled(true);
  ResetPanelTransition();
}

void LbwReview::SetDRSTrailRenderer() {
  MatchController* mc = Engine();
  mc->ActivateColliders(false);
  auto make = [&](const char* name, Vec4 colour) {
    GameObject* o = gameObject().scene().CreateObject(name, mc->ball.transform);
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->startColor = trail->endColor = colour;
    trail->startWidth = trail->endWidth = 0.04f;
    return trail;
  };
  if (!DRSRedTrail) DRSRedTrail = make("DRSRedTrail", kRed);
  if (!DRSBlueTrail) DRSBlueTrail = make("DRSBlueTrail", kBlue);
  DRSRedTrail->transform().SetParent(mc->ball.transform, false);
  DRSRedTrail->transform().SetLocalPosition(Vec3(0));
  // The trails are made once and reused. Clearing drops the points of an earlier replay, which
  // would otherwise still be drawn.
  DRSRedTrail->Clear();
  DRSRedTrail->time = 15;
  DRSRedTrail->gameObject().SetActive(true);
  DRSBlueTrail->gameObject().SetActive(false);
}

void LbwReview::ResetPanelTransition() {
  resultsShown = true;
  for (int i = 0; i < 4; ++i) rows[i] = {};
}

void LbwReview::ShowDRSResultPanel(DrsPanelRow row, std::string_view text, DrsRowColour colour) {
  if (row == DrsPanelRow::ShotNote) {
    rows[4].shown = true;
    return;
  }
  // With a shot played outside off the wickets row stays blank, though SetDRSReplayUI still
  // records its verdict and moves on.
  if (row == DrsPanelRow::Wickets && impactOffSideWithAttemptedShot) return;
  rows[static_cast<int>(row)] = {true, std::string(text), colour};
}

// At most one step per call: drsCount 0 shows the decision, 1 waits for the bounce, 2 for the
// stumps at z 9.92, and 3 is done.
void LbwReview::SetDRSReplayUI() {
  MatchController* mc = Engine();
  const Vec3 at = mc->ball.transform->position();
  const bool right = mc->currentBatsmanHand != "left";
  if (drsCount == 0) {
    isUmpiresCall = false;
    if (mc->savedLBW)
      ShowDRSResultPanel(DrsPanelRow::Decision, "OUT", DrsRowColour::Red);
    else
      ShowDRSResultPanel(DrsPanelRow::Decision, "NOT OUT", DrsRowColour::Green);
    drsCount = 1;
  } else if (drsCount == 1 && mc->spot.IsFullTossBall) {
    if (at.z >= 9.3f) drsCount = 2;  // a full toss counts as pitched in line, with no row
  } else if (drsCount == 1 && mc->flight.ballNoOfBounce > 0) {
    const PitchingVerdict v = PitchingRow(at.x, right);
    ShowDRSResultPanel(DrsPanelRow::Pitching, v.row.text, v.row.colour);
    pitching = !v.outsideLeg;
    if (v.outsideLeg) {
      isOutByDrs = false;
      bDRSPitchingOutsideLeg = true;
    }
    // 4 matches no branch here, so the wickets are not judged for a ball outside leg.
    drsCount = v.outsideLeg ? 4 : 2;
  } else if (drsCount == 2 && at.z >= 9.92f) {
    const WicketsVerdict v = WicketsRow(at.x, at.y);
    ShowDRSResultPanel(DrsPanelRow::Wickets, v.row.text, v.row.colour);
    isUmpiresCall = v.umpiresCall;
    // On an umpire's call the decision stands, unless an earlier row has already cleared the batsman.
    hitting = v.hitting || (v.umpiresCall && mc->savedLBW);
    // HITTING leaves the flag as it was, so an impact that already cleared the batsman still
    // counts. On an umpire's call with savedLBW true it keeps its value; with savedLBW false, or
    // on MISSING, it becomes false.
    if (!v.hitting) isOutByDrs = v.umpiresCall && mc->savedLBW && isOutByDrs;
    drsCount = 3;
  }
}

// Stops the ball at the pad; the players are hidden only later, in AfterImpact. With the time
// scale at 0 that routine has to wait in real time.
void LbwReview::DisableAllRenderers() {
  allRenderersDisabled_ = true;
  ProcessOnImpact();
  Time::SetTimeScale(0);
  StartRoutine("afterImpact", AfterImpact());
}

Routine LbwReview::AfterImpact() {
  co_await WaitForSecondsRealtime(2.5f);
  ShowPlayers(false);
  co_await WaitForSecondsRealtime(1.5f);
  // Both closing views freeze time themselves, and restarting the ball under them would undo that.
  if (!cameraMovedtoTopofPitch_ && !hitStump_) Time::SetTimeScale(0.1f);
}

void LbwReview::ProcessOnImpact() {
  MatchController* mc = Engine();
  impactBall->transform().SetPosition(mc->ball.transform->position());
  impactBall->SetActive(true);
  mc->pauseTheBall = false;
  showImpact = true;
  // The red trail moves to the still marker, so it ends at the impact, and the blue one draws the
  // ball's path from there on.
  DRSRedTrail->transform().SetParent(&impactBall->transform(), false);
  DRSRedTrail->transform().SetLocalPosition(Vec3(0));
  DRSBlueTrail->Clear();
  DRSBlueTrail->time = 30;
  DRSBlueTrail->gameObject().SetActive(true);
  CheckDRSImpactOnPad();
}

void LbwReview::CheckDRSImpactOnPad() {
  MatchController* mc = Engine();
  const bool shot = mc->batsmanAnimation != "bt6Leave" && !mc->batsmanAnimation.empty();
  const ImpactVerdict v = ImpactRow(impactBall->transform().position().x, mc->currentBatsmanHand != "left", shot);
  impactOffSideWithAttemptedShot = v.shotNote;
  impacting = v.impacting;
  ShowDRSResultPanel(DrsPanelRow::Impact, v.row.text, v.row.colour);
  if (v.shotNote) ShowDRSResultPanel(DrsPanelRow::ShotNote, "", DrsRowColour::Red);
  if (!impacting) isOutByDrs = false;
}

void LbwReview::CameraTo(Vec3 position, Vec3 rotation, float fov, float seconds) {
  GameObject& camera = DRSCamera->gameObject();
  DRSCamera->fieldOfView = fov;
  // The tweens ignore the time scale because they run while it is 0; only the field of view jumps
  // at once.
  TableTween::MoveTo(camera, {{"position", position}, {"time", seconds}, {"ignoretimescale", true}});
  TableTween::RotateTo(camera, {{"rotation", rotation}, {"time", seconds}, {"ignoretimescale", true}});
}

void LbwReview::ShowPlayers(bool show) {
  MatchController* mc = Engine();
  for (const MatchActor* a :
       {&mc->batsman, &mc->runner, &mc->bowler, &mc->fielder10, &mc->wicketKeeper, &mc->mainUmpire, &mc->sideUmpire})
    a->Show(show);
  for (const MatchActor& f : mc->fielders) f.Show(show);
}

void LbwReview::HitStump(float delay) {
  hitStump_ = true;
  StartRoutine("stumpViews", StumpViews(delay == 1 ? 0.001f : delay));
}

// Side on, from behind and from above, each held for the interval.
Routine LbwReview::StumpViews(float delay) {
  co_await WaitForSecondsRealtime(delay);
  Time::SetTimeScale(0);
  co_await WaitForSecondsRealtime(1);
  const Vec3 c = centre_;
  CameraTo({c.x + 2.68f, 0.58f, c.z + 9.5f}, {0.1f, -97, 0}, 30, 1);
  // Kept in a local so that all three views last equally long. It should be at least 2, the length
  // of the longer moves, or one starts before the last has arrived. After the delay, the whole
  // sequence takes 1 + 3 × interval seconds.
  const float interval = timeInterval;
  co_await WaitForSecondsRealtime(interval);
  CameraTo({c.x, 0.55f, c.z + 12.51f}, {0.1f, -184.6f, 0}, 30, 2);
  co_await WaitForSecondsRealtime(interval);
  CameraTo({c.x + 0.02f, 3.02f, c.z + 9.97f}, {90, -180, 0}, 30, 2);
  co_await WaitForSecondsRealtime(interval);
  DRSCompleted();
}

void LbwReview::MoveCameraToTopOfPitch() {
  cameraMovedtoTopofPitch_ = true;
  Time::SetTimeScale(0);
  ShowPlayers(false);
  CameraTo({centre_.x - 0.29f, 6.79f, centre_.z + 5.56f}, {90, 0, 0}, 60, 2);
  StartRoutine("topOfPitch", TopOfPitch());
}

Routine LbwReview::TopOfPitch() {
  const float interval = timeInterval;
  co_await WaitForSecondsRealtime(interval);
  DRSCompleted();
}

void LbwReview::DRSCompleted() {
  MatchController* mc = Engine();
  GameController::cameraType = 1;
  DRSCamera->SetEnabled(false);
  cameraFixedinStumpCrease_ = allRenderersDisabled_ = cameraMovedtoTopofPitch_ = hitStump_ = false;
  LBWINlineIndicator->SetActive(false);
  rows[4].shown = false;
  resultsShown = false;
  ShowPlayers(true);
  // Undoes the line above for the bowler, so the order matters.
  mc->ShowBowler(false);
  showUmpireAfterDrs();
  bDRSPitchingOutsideLeg = false;
}

void LbwReview::showUmpireAfterDrs() {
  MatchController* mc = Engine();
  mc->action = MatchAction::Hold;
  // Normal time again, since the umpire's clip and the WaitForSeconds after it run in game time.
  Time::SetTimeScale(1);
  drsCount = 0;
  // With replayMode off TrackBall returns at once, while DRSreplay stays true until the signal is
  // over and keeps OfferReview from making a new offer.
  mc->replayMode = mc->ballTrackingReplay = mc->pauseTheBall = false;
  for (TrailRenderer* trail : {DRSRedTrail, DRSBlueTrail}) {
    if (!trail) continue;
    trail->Clear();
    trail->transform().SetParent(mc->ball.transform, false);
    trail->transform().SetLocalPosition(Vec3(0));
    trail->gameObject().SetActive(false);
  }
  impactBall->SetActive(false);
  ShowUmpireCloseUp(gameObject().scene(), *mc);
  const bool battingSide = drsCalledByBattingTeam == 1;
  const LbwOutcome o = LbwReviewOutcome(battingSide, mc->savedLBW, isOutByDrs, isUmpiresCall);
  if (TeamInfo* team = ReviewTeam(ReviewingTeam()); team && o.costsReview) --team->noofDRSLeft;
  const bool overturned = o.outcome == ReviewOutcome::OverturnedToOut || o.outcome == ReviewOutcome::OverturnedToNotOut;
  if (overturned && mc->rules) mc->rules->PlayGameSound("Cheer");
  if (!overturned && !battingSide && !PlainPrefs::HasKey("drs")) PlainPrefs::SetInt("drs", 1);
  mc->mainUmpire.Play(std::string(o.clip), o.clipSpeed);
  StartRoutine("signal", playDrsAnimation(std::string(o.clip), !o.out, o.clipSpeed));
}

// The umpire's signal plays out, then the ball is scored.
Routine LbwReview::playDrsAnimation(std::string clip, bool notOut, float speed) {
  MatchController* mc = Engine();
  const AnimationState* state = mc->mainUmpire.animation ? mc->mainUmpire.animation->GetState(clip) : nullptr;
  // A slowed clip is waited for by two thirds of its normal length, so 3 s at speed 0.2 gives 2 s;
  // a clip that is not found gives no wait and the ball is still scored.
  const float wait = state ? state->length() / (speed < 1 ? 1.5f : 1.0f) : 0;
  co_await WaitForSeconds(wait);
  if (notOut)
    drsNotOut();
  else
    drsOut();
  if (mc->rules) mc->rules->HideActionText();
  GameController::canShowReplay = GameController::reviewReplay = GameController::ReplayShowing = false;
  DRSreplay = false;
  drsCalledByBattingTeam = drsCalledByUser = -1;
  isOutByDrs = true;
}

void LbwReview::drsOut() {
  MatchController* mc = Engine();
  if (!mc || !mc->rules) return;
  mc->rules->PlayComentary("bowled", 0);
  // Scored as DotBall with the wicket fields filled in; the striker is the one given out.
  BallReport report = DotBall();
  report.isWicket = 1;
  report.wicketType = 2;
  report.batsmanOut = GameController::StrikerIndex;
  mc->rules->UpdateCurrentBall(report);
}

void LbwReview::drsNotOut() {
  MatchController* mc = Engine();
  if (!mc || !mc->rules) return;
  mc->rules->UpdateCurrentBall(DotBall());
}

}  // namespace vc
