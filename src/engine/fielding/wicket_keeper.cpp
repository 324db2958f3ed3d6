/*
 * Drives the wicketkeeper through one ball as a status machine advanced by repeated calls. Before
 * a hit, Activate measures how far the ball's line passes from him and PreBattingActions runs the
 * take, then whichever ending follows: dot ball, wide, no-ball, bowled, caught behind or stumping.
 * After a hit, MoveToStumps starts his run and PostBattingActions takes the throw and settles a
 * run-out. A timed step ends by setting the next status, and loopEnd marks a ball whose result has
 * been handed over. The status lives as text in the match controller, while the crew state carries
 * the ball's holder, the run-out flags and the third umpire's verdict between steps.
 */
#include "engine/fielding/wicket_keeper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/fielding/ball_report.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/renderers.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr StateNames<KeeperStatus, 27> kNames{{"",
                                               "catchAttempt",
                                               "catchEnd",
                                               "catchMissed",
                                               "CaughtBehind",
                                               "waitForCaughtBehindResult",
                                               "decisionPending",
                                               "waitForWideSignal",
                                               "umpireNoBallAction",
                                               "bowledEnd",
                                               "umpireNoBallActionForBowled",
                                               "stumpingAttempt",
                                               "stumpingAppeal",
                                               "showWideSignalBeforeStumpingResult",
                                               "waitForStumpingResult",
                                               "waitFor3rdUmpireResult",
                                               "Show3rdUmpireResult",
                                               "waitToCollect",
                                               "collectTheThrow",
                                               "collectTheThrowAndStump",
                                               "end",
                                               "runOutAppeal",
                                               "waitForResult",
                                               "keepercollectsandout",
                                               "keepercollectsandnotout",
                                               "umpireNoBallActionAfterWKCollectsBallFromFielder",
                                               "loopEnd"}};

// Seconds per clip frame: dividing a clip's time by it gives frames, and multiplying a frame count
// by it gives seconds.
constexpr float kFrame = MatchController::animationFPSDivide;
constexpr int kMultiplayer = 6;

// A span of shot-clip frames in which the striker counts as out of his ground; both ends are
// included.
struct Window {
  float from, to;
};
const std::map<std::string, Window>& StumpWindows() {
  static const std::map<std::string, Window> windows = {
      {"bt6CoverDrive", {22, 87}}, {"bt6LegGlance", {16, 83}},     {"bt6OffDrive", {16, 67}},
      {"bt6OnDrive", {14, 115}},   {"bt6StraightDrive", {17, 81}}, {"loftLegSide", {3, 99}},
      {"loftOffSide", {3, 136}},   {"loftStraight", {1, 188}},     {"frontFootOffDrive", {20, 64}}};
  return windows;
}

// Shots that give the keeper a stumping chance at all. Whether the striker is out is judged later,
// by clip window or by grounded bat and feet.
bool StumpableShot(const std::string& shot) {
  for (const char* s : {"bt6CoverDrive", "bt6LegGlance", "bt6OnDrive", "loftLegSide", "loftOffSide", "loftStraight",
                        "frontFootOffDrive"})
    if (shot == s) return true;
  return false;
}

// Answers 0 when the figure has no animation or no such clip. Frame 0 lies before every stumping
// window and before the frame at which a returning bat counts, so a missing clip never makes a
// stumping by window and never grounds the bat.
float ClipFrames(const MatchActor& a, const std::string& clip) {
  if (!a.animation) return 0;
  const AnimationState* s = a.animation->GetState(clip);
  return s ? s->time / kFrame : 0;
}

}  // namespace

std::string_view Text(KeeperStatus s) { return kNames.Text(s); }

// Picks a clip and its lead, in frames before the ball's arrival, from the sideways gap o that is
// left after his shuffle. Bounds are strict: a gap of 1.0 on the right gives rightSideCatch with
// 10 lead frames, or rightCatchAppeal with 11 for an edge, while exactly 1.2 already falls to the
// next band.
KeeperTake ChooseKeeperTake(float o, bool right, bool edge, bool spinnerClose) {
  if (o < 0.3f) {
    if (spinnerClose) return edge ? KeeperTake{"spinHipCatchAppeal", 6} : KeeperTake{"spinHipCatch", 4};
    return edge ? KeeperTake{"chestCatchAppeal", 7} : KeeperTake{"chestCatch", 4};
  }
  if (right) {
    if (o < 0.8f) return edge ? KeeperTake{"rightCatchAppeal", 11} : KeeperTake{"rightShortCatch", 6};
    if (o < 1.2f) return edge ? KeeperTake{"rightCatchAppeal", 11} : KeeperTake{"rightSideCatch", 10};
    if (o < WicketKeeper::kMaxReach)
      return edge ? KeeperTake{"diveRightAppeal", 14, true} : KeeperTake{"extremeRightJump2", 8};
    // Beyond his reach he still jumps, but the longer lead of 18 starts the clip earlier and
    // BallReached then treats the ball as missed.
    return {"extremeRightJump2", 18};
  }
  if (o < 0.8f) return edge ? KeeperTake{"spinLeftShortAppeal", 8} : KeeperTake{"leftShortCatch", 6};
  if (o < 1.2f) return edge ? KeeperTake{"spinLeftAppeal", 12} : KeeperTake{"leftSideCatch", 10};
  if (o < WicketKeeper::kMaxReach)
    return edge ? KeeperTake{"diveCatchLeftAppeal", 16, true} : KeeperTake{"extremeLeftJump", 8};
  return {"extremeLeftJump", 18};
}

// A shot without a window is never out. For bt6CoverDrive, frames 22 and 87 are both out and frame
// 88 is not.
bool IsStumpOut(const std::string& shot, float clipFrames) {
  auto it = StumpWindows().find(shot);
  return it != StumpWindows().end() && clipFrames >= it->second.from && clipFrames <= it->second.to;
}

// The point in the shot's own clip, in seconds, from which the batsman is on his way back.
// StartStumping jumps the clip there; an unknown shot gives 0, the clip's start.
float GetBatsmanReturnFrameTimeToCrease(const std::string& shot) {
  static const std::map<std::string, float> frames = {
      {"bt6CoverDrive", 71}, {"loftLegSide", 71},       {"bt6LegGlance", 61},
      {"bt6OffDrive", 61},   {"frontFootOffDrive", 61}, {"bt6StraightDrive", 65},
      {"bt6OnDrive", 91},    {"loftOffSide", 111},      {"loftStraight", 115}};
  auto it = frames.find(shot);
  return it == frames.end() ? 0 : it->second * kFrame;
}

// The text in the match controller is the only copy of the status, so a change made to that string
// elsewhere takes effect at the next call.
KeeperStatus WicketKeeper::status() const { return kNames.Of(crew_.mc.wicketKeeperStatus); }

void WicketKeeper::Set(KeeperStatus s) { crew_.mc.wicketKeeperStatus = std::string(Text(s)); }

// Must come before Activate for the new ball: it clears active_, and until that is set again
// PreBattingActions does nothing unless a skipped stumping replay has to be resumed.
void WicketKeeper::ResetForBall() {
  active_ = takeChosen_ = droppedEdge_ = running_ = false;
  shuffleLeft_ = 0;
  isStumped_ = wideSignalShown_ = false;
  take_ = {};
  closest_ = 10000;
  Set(KeeperStatus::idle);
}

// Relies on the declaration order of KeeperStatus: the statuses from stumpingAttempt to
// Show3rdUmpireResult count as one range, so a status inserted between them counts as busy too.
bool WicketKeeper::Busy() const {
  const KeeperStatus s = status();
  return s >= KeeperStatus::stumpingAttempt && s <= KeeperStatus::Show3rdUmpireResult;
}

// The ball's sideways distance from him along its line; a ball that moves away from him never comes
// within reach.
void WicketKeeper::Activate() {
  MatchController& mc = crew_.mc;
  active_ = true;
  // An edge changes the ball's line and calls for the appeal clips, so a take already chosen is
  // dropped and chosen afresh. Without an edge, an earlier choice stands.
  if (mc.edgeCatch) takeChosen_ = false;
  if (!mc.wicketKeeper || !mc.ball) return;
  const Vec3 k = mc.wicketKeeper.transform->position(), b = mc.ball.transform->position();
  const float dx = k.x - b.x, dz = k.z - b.z;
  const float adjacent = std::sqrt(dx * dx + dz * dz);
  // The angle between the ball's path and the straight line from ball to keeper; 90 minus
  // ballAngle brings the flight's angle to the same zero direction as atan2(dx, dz). With the
  // keeper 10 straight ahead and a ballAngle of 84, theta_ is -6 degrees.
  theta_ = std::atan2(dx, dz) * kRad2Deg - (90 - mc.flight.ballAngle);
  const float c = std::cos(theta_ * kDeg2Rad);
  // The root equals the tangent of the angle without its sign, so 10 away at 6 degrees gives a gap
  // of about 1.05. The max keeps rounding from putting a negative number under the root. At right
  // angles or moving away, 1000 stands for out of reach.
  opposite_ = c > 0.01f ? adjacent * std::sqrt(std::max(0.0f, 1 / (c * c) - 1)) : 1000;
  // He has the flight from the bounce to shuffle across toward the line before he chooses his take.
  if (opposite_ >= 1000) return;
  const float shuffle = std::min(opposite_, kShuffle);
  // The gap shrinks at once although the figure moves over the coming updates, so the take is
  // chosen for the place he will have reached.
  opposite_ -= shuffle;
  shuffleLeft_ = theta_ > 0 ? -shuffle : shuffle;
}

// Works off shuffleLeft_ at a fixed speed. The last step is cut to what remains, so it lands on
// exactly zero and the early return holds from then on.
void WicketKeeper::Shuffle() {
  if (shuffleLeft_ == 0) return;
  const float step = std::min(std::fabs(shuffleLeft_), kShuffleSpeed * Time::deltaTime());
  const float dx = shuffleLeft_ > 0 ? step : -step;
  crew_.mc.wicketKeeper.transform->Translate({dx, 0, 0});
  shuffleLeft_ -= dx;
}

void WicketKeeper::ChooseTake() {
  MatchController& mc = crew_.mc;
  takeChosen_ = true;
  // Matters only for gaps under 0.3, where ChooseKeeperTake swaps the chest takes for the hip
  // ones. A missing bowling spot simply means not close.
  const bool spinnerClose =
      mc.currentBowlerType == "spin" && mc.spot.bowlingSpotGO && mc.wicketKeeper &&
      CrewState::Flat(mc.spot.bowlingSpotGO->position(), mc.wicketKeeper.transform->position()) < 6;
  take_ = ChooseKeeperTake(opposite_, theta_ > 0, mc.edgeCatch, spinnerClose);
  mc.CanShowCountDown = false;
}

void WicketKeeper::PreBattingActions() {
  MatchController& mc = crew_.mc;
  // Comes before the active_ test because the resumed ball may not have been activated;
  // StumpingReplaySkipped sets active_ itself.
  if (crew_.ReplaySkipped(Referral::stumping)) return StumpingReplaySkipped();
  if (!active_ || !mc.ball || !mc.wicketKeeper) return;
  Shuffle();
  if (!takeChosen_) ChooseTake();
  // Checked ahead of the status steps, so a bowled ball cuts off a take that is waiting or under
  // way.
  if (BallHitTheStumps()) return;
  const float T = crew_.T(), signal = crew_.noBallActionWaitTime + T;
  switch (status()) {
    case KeeperStatus::idle: return WatchTheBall();
    case KeeperStatus::catchAttempt: return TakeWhenItArrives();
    case KeeperStatus::catchEnd: return After(1 + T, &WicketKeeper::OnCatchEnd);
    case KeeperStatus::CaughtBehind: return OnCaughtBehind();
    case KeeperStatus::waitForCaughtBehindResult: return After(1 + T, &WicketKeeper::OnCaughtBehindResult);
    case KeeperStatus::decisionPending: return After(3 + T, &WicketKeeper::OnDecisionPending);
    case KeeperStatus::waitForWideSignal: return After(2 + T, &WicketKeeper::PostWide);
    case KeeperStatus::umpireNoBallAction: return After(signal, &WicketKeeper::PostBeatenNoBall);
    case KeeperStatus::bowledEnd: return After(1 + T, &WicketKeeper::OnBowledEnd);
    case KeeperStatus::umpireNoBallActionForBowled: return After(signal, &WicketKeeper::PostBowledNoBall);
    case KeeperStatus::stumpingAttempt: return OnStumpingAttempt();
    case KeeperStatus::stumpingAppeal: return OnStumpingAppeal();
    case KeeperStatus::showWideSignalBeforeStumpingResult: return After(2, &WicketKeeper::ResumeStumpingAppeal);
    case KeeperStatus::waitForStumpingResult:
      return crew_.Live() ? After(4, &WicketKeeper::StartStumpingReplay)
                          : After(0.1f, &WicketKeeper::ShowDecisionBoard);
    case KeeperStatus::waitFor3rdUmpireResult: return After(3, &WicketKeeper::OnThirdUmpireResult);
    case KeeperStatus::Show3rdUmpireResult: return After(2, &WicketKeeper::OnShowStumpingResult);
    default: return;
  }
}

// Calls the step on every update once the time since the last Wait() is up, so a step has to
// change the status or restart the wait, or it would run again on the next update.
void WicketKeeper::After(float seconds, Step step) {
  if (Waited(seconds)) (this->*step)();
}

bool WicketKeeper::BallHitTheStumps() {
  MatchController& mc = crew_.mc;
  const KeeperStatus s = status();
  // Only idle and catchAttempt can be interrupted. Once bowledEnd is set this answers false,
  // though ballStatus still says bowled, and that lets the status switch reach OnBowledEnd.
  if (mc.ballStatus != "bowled" || (s != KeeperStatus::idle && s != KeeperStatus::catchAttempt)) return false;
  // He does not appeal on a free hit, unless the ball is itself an overstep.
  if (!(mc.lineFreeHit && !mc.overStepBall)) mc.wicketKeeper.Play("appealFast");
  Wait();
  Set(KeeperStatus::bowledEnd);
  return true;
}

// He starts his take the clip's lead frames before the ball arrives.
void WicketKeeper::WatchTheBall() {
  const MatchController& mc = crew_.mc;
  const float d = CrewState::Flat(mc.wicketKeeper.transform->position(), crew_.BallAt());
  // Compares distance with how far the ball travels during the lead: 10 lead frames at a
  // horizontal speed of 20 make him start when it is closer than 200 * kFrame.
  if (d < take_.leadFrames * kFrame * mc.flight.horizontalSpeed) BeginTake();
}

void WicketKeeper::TakeWhenItArrives() {
  const Vec3 k = crew_.mc.wicketKeeper.transform->position(), b = crew_.BallAt();
  // The ball travels toward larger z. The second test catches a fast ball that jumps over the 0.5
  // band between two updates.
  if (std::fabs(k.z - b.z) < 0.5f || b.z > k.z) BallReached();
}

// A pass-through status: it restarts the wait so that the umpire's pause is counted from here and
// not from the catch.
void WicketKeeper::OnCaughtBehind() {
  Wait();
  Set(KeeperStatus::waitForCaughtBehindResult);
}

void WicketKeeper::PostWide() {
  // The final status is set before the result is posted, so any status that posting leaves behind
  // is not overwritten. The other closing steps keep the same order.
  Set(KeeperStatus::loopEnd);
  crew_.Post(Wide());
}

void WicketKeeper::PostBeatenNoBall() {
  Set(KeeperStatus::loopEnd);
  crew_.PostDeferred(DeferredNoBallOutcome::beatenball);
}

void WicketKeeper::PostBowledNoBall() {
  Set(KeeperStatus::loopEnd);
  crew_.PostDeferred(DeferredNoBallOutcome::cleanbowled);
}

// Returns to the appeal with a fresh wait. wideSignalShown_ is still set, so the wide is not
// signalled twice.
void WicketKeeper::ResumeStumpingAppeal() {
  Wait();
  Set(KeeperStatus::stumpingAppeal);
}

void WicketKeeper::BeginTake() {
  MatchController& mc = crew_.mc;
  mc.wicketKeeper.Play(take_.clip, mc.currentBowlerType == "spin" ? 1.5f : 1);
  Set(KeeperStatus::catchAttempt);
  // In these two takes the gap is under 0.3 and the figure itself is moved onto the ball's line.
  // With theta_ above 0 and a gap of 0.2, his x drops by 0.2.
  if (take_.clip == "chestCatch" || take_.clip == "spinHipCatch") {
    Vec3 p = mc.wicketKeeper.transform->position();
    p.x += theta_ > 0 ? -opposite_ : opposite_;
    mc.wicketKeeper.transform->SetPosition(p);
  }
}

// Swaps the flying ball for the one in his gloves and freezes its flight. OnCollect reads the
// holder set here to know that the throw has already been taken.
void WicketKeeper::HoldBall() {
  MatchController& mc = crew_.mc;
  mc.ShowBall(false);
  if (crew_.markers.keeperBall) crew_.markers.keeperBall->SetEnabled(true);
  mc.pauseTheBall = true;
  crew_.holder = BallHolder::keeper;
}

void WicketKeeper::BallReached() {
  MatchController& mc = crew_.mc;
  if (opposite_ <= kMaxReach) {
    Wait();
    if (mc.edgeCatch && mc.fielding) mc.fielding->makeFieldersToCelebrate(-1);
    // Set first as the ordinary ending of a take; StartStumping replaces it when there is a
    // chance.
    Set(KeeperStatus::catchEnd);
    HoldBall();
    if (StumpingChance()) StartStumping();
    return;
  }
  // No step of PreBattingActions handles this status, so a missed ball goes no further there.
  Set(KeeperStatus::catchMissed);
  mc.canBe4or6 = 4;
  if (!mc.edgeCatch) return;
  // A dropped edge: the fielders go for it and he goes to his stumps for their throw.
  mc.canKeeperCollectBall = false;
  droppedEdge_ = true;
  if (mc.fielding) mc.fielding->ChooseFieldersForShot();
  MoveToStumps();
}

// An edge, a free hit or a take with one of the extreme jumps rules a stumping out; only spin
// bowling allows one.
bool WicketKeeper::StumpingChance() const {
  const MatchController& mc = crew_.mc;
  return mc.currentBowlerType == "spin" && !mc.edgeCatch && !mc.freeHit && take_.clip != "extremeLeftJump" &&
         take_.clip != "extremeRightJump2" && StumpableShot(mc.batsmanAnimation) && !GameController::isFreeHitBall;
}

void WicketKeeper::StartStumping() {
  MatchController& mc = crew_.mc;
  Set(KeeperStatus::stumpingAttempt);
  // Starts the 8 frames after which OnStumpingAttempt judges the batsman.
  tookAt_ = crew_.Now();
  Vec3 p = mc.wicketKeeper.transform->position();
  mc.wicketKeeper.transform->SetPosition({p.x, p.y, p.z - 0.5f});
  mc.wicketKeeper.CrossFade("collectStumpAppeal");
  if (mc.batsmanAnimation == "bt6CoverDrive" || mc.batsmanAnimation == "bt6LegGlance") {
    if (mc.batsman.animation)
      if (AnimationState* st = mc.batsman.animation->GetState(mc.batsmanAnimation)) {
        // The shot clip jumps to its return part and runs at 2.5, so the 8 frames before judgement
        // carry it on about 20. A cover drive goes from 71 to about 91, past its window's end at
        // 87; a leg glance goes from 61 to about 81, still inside its window up to 83.
        st->time = GetBatsmanReturnFrameTimeToCrease(mc.batsmanAnimation);
        st->speed = 2.5f;
      }
  } else {
    // The heels must be measured before the new clip is played, while the figure still holds the
    // pose of the stroke.
    const std::optional<float> heels = HeelsZ();
    mc.batsman.Play("ReturnToCrease2", Random::Range(1.0f, 1.2f));
    ReturnFromWhereTheStrokeLeftHim(heels);
  }
  if (mc.rules) mc.rules->PlayGameSound("Beaten");
}

std::optional<float> WicketKeeper::HeelsZ() const {
  const MatchController& mc = crew_.mc;
  if (!mc.batsmanLeftShoeBackEdge || !mc.batsmanRightShoeBackEdge) return std::nullopt;
  return (mc.batsmanLeftShoeBackEdge->position().z + mc.batsmanRightShoeBackEdge->position().z) / 2;
}

// The way back starts from his guard, but he turns for home from where the stroke carried him: his figure
// goes down the pitch by as far as his heels had gone, and the clip brings him back from there.
void WicketKeeper::ReturnFromWhereTheStrokeLeftHim(std::optional<float> strokeHeels) {
  MatchController& mc = crew_.mc;
  if (!strokeHeels || !mc.batsman.animation) return;
  // Applies the return clip's pose immediately, so that the second HeelsZ reads the guard position
  // and not the stroke's.
  mc.batsman.animation->Sample();
  const std::optional<float> guard = HeelsZ();
  // Smaller z is further down the pitch. Heels at 7.9 in the stroke and 9.0 at guard move the
  // figure by -1.1; heels that had not gone forward leave it where it is.
  if (!guard || *strokeHeels >= *guard) return;
  mc.batsman.transform->Translate({0, 0, *strokeHeels - *guard});
}

// Type 1 returns are judged on the shot clip's window; type 2 on the bat or a shoe grounded behind the
// crease.
void WicketKeeper::OnStumpingAttempt() {
  MatchController& mc = crew_.mc;
  mc.wicketKeeper.transform->LookAt({crew_.markers.stump1Spot.x, 0, crew_.markers.stump1Spot.z});
  // Until 8 frames have passed since the take, he only keeps turned to the stumps.
  if (!crew_.Since(tookAt_, 8 * kFrame)) return;
  const std::string& shot = mc.batsmanAnimation;
  if (!crew_.Live()) {
    isStumped_ = crew_.thirdUmpire.out;  // the replay shows the decision the live ball referred
  } else if (shot == "bt6CoverDrive" || shot == "bt6LegGlance") {
    isStumped_ = IsStumpOut(shot, ClipFrames(mc.batsman, shot));
  } else {
    // The return clip must be at frame 9 or later. Its random speed of 1.0 to 1.2 puts it at about
    // 8 to 9.6 after the 8 frames, so that speed helps decide whether the bat can count; the feet
    // can still bring him home.
    const bool batGrounded = ClipFrames(mc.batsman, "ReturnToCrease2") >= 9 && std::fabs(crew_.BatTipZ()) >= 8.7f;
    isStumped_ = !batGrounded && !FootBehindTheCrease();
  }
  Wait();
  // On a no-ball or free hit the stumping is dropped, and OnCatchEnd, after the wait restarted
  // just above, posts the ball as an ordinary take.
  if (mc.overStepBall || mc.lineFreeHit || !GameController::isLineFreeHitBallCompleted)
    return Set(KeeperStatus::catchEnd);
  Set(KeeperStatus::stumpingAppeal);
  if (mc.fielding) mc.fielding->makeFieldersToCelebrate(-1);
  mc.stump1.Play("legSideStumping");
}

// Any of the striker's shoe points behind the crease; his figure's own place when he has none.
bool WicketKeeper::FootBehindTheCrease() const {
  const MatchController& mc = crew_.mc;
  const Transform* points[] = {crew_.markers.batsmanLeftLegEdge, crew_.markers.batsmanRightLegEdge,
                               mc.batsmanLeftShoeBackEdge, mc.batsmanRightShoeBackEdge};
  bool any = false;
  for (const Transform* p : points) {
    if (!p) continue;
    any = true;
    // One point behind is enough, and a point exactly on 8.7 is not behind. Missing points are
    // skipped.
    if (p->position().z > 8.7f) return true;
  }
  return !any && mc.batsman && mc.batsman.transform->position().z > 8.7f;
}

void WicketKeeper::OnStumpingAppeal() {
  MatchController& mc = crew_.mc;
  // The wide is signalled after 1 second, before the 1.5 second appeal can end; the appeal is then
  // resumed with its full wait. A replay does not show the signal again.
  if (mc.wideBall && !wideSignalShown_ && crew_.Live() && Waited(1)) {
    wideSignalShown_ = true;
    Wait();
    Set(KeeperStatus::showWideSignalBeforeStumpingResult);
    mc.mainUmpire.Play("WideBall_New");
    if (mc.rules) mc.rules->PlayGameSound("Beaten");
    return;
  }
  if (!Waited(1.5f)) return;
  Wait();
  // In a replay the decision is already made, so it goes straight on to the board.
  if (!crew_.Live()) return Set(KeeperStatus::waitForStumpingResult);
  if (mc.rules) mc.rules->PlayGameSound("Cheer");
  // A stumped batsman is always referred. When he is in, about one appeal in ten still goes
  // upstairs, but not in multiplayer. Hence the path below, where the side umpire decides himself,
  // is always not out.
  const bool referred =
      isStumped_ || (Random::Range(1, 100) >= 90 && ModeNumber(GameController::PlayModeSelected) != kMultiplayer);
  if (referred) return ReferStumping();
  mc.sideUmpire.CrossFade("Crouch_toNotOut_New");
  Set(KeeperStatus::Show3rdUmpireResult);
}

void WicketKeeper::ReferStumping() {
  MatchController& mc = crew_.mc;
  mc.sideUmpire.CrossFade("3rd Umpire_New");
  if (mc.rules) mc.rules->SetCanPauseGame(false);
  GameController::stumpingAttempted = true;
  if (ModeNumber(GameController::PlayModeSelected) != kMultiplayer) return Set(KeeperStatus::waitForStumpingResult);
  // Multiplayer refers the decision without a replay and brings up the board at once; in the other
  // modes the replay starts after a 4 second wait.
  crew_.ReferToThirdUmpire(Referral::stumping, isStumped_, StumpingReport(), false);
  ShowDecisionBoard();
}

// A wide is carried in the report whichever way the decision goes, so it is not lost when the
// batsman is out.
BallReport WicketKeeper::StumpingReport() const {
  const bool wide = crew_.mc.wideBall;
  if (isStumped_) return Dismissal(WicketType::Stumped, 0, wide);
  return wide ? Wide() : DotBall();
}

// The third umpire looks at the replay; without one the big screen goes straight to the pending decision.
void WicketKeeper::StartStumpingReplay() {
  // Set before the referral, so he takes no further step if a replay starts. When none does,
  // ShowDecisionBoard moves the status on.
  Set(KeeperStatus::loopEnd);
  if (!crew_.ReferToThirdUmpire(Referral::stumping, isStumped_, StumpingReport(), true)) ShowDecisionBoard();
}

// The skip hands the ball back in flight: the big screen goes on from what it has shown, with the
// referred verdict.
void WicketKeeper::StumpingReplaySkipped() {
  // Marking the take as chosen keeps PreBattingActions from picking a new one for a ball that is
  // already past that stage.
  active_ = takeChosen_ = true;
  isStumped_ = crew_.thirdUmpire.out;
  switch (crew_.thirdUmpire.board) {
    case DecisionBoardImage::pending: Wait(); return Set(KeeperStatus::waitFor3rdUmpireResult);
    case DecisionBoardImage::out:
    case DecisionBoardImage::notOut: Wait(); return Set(KeeperStatus::Show3rdUmpireResult);
    default: return ShowDecisionBoard();
  }
}

void WicketKeeper::ShowDecisionBoard() {
  crew_.ShowDecisionBoard(DecisionBoardImage::pending);
  Wait();
  Set(KeeperStatus::waitFor3rdUmpireResult);
}

void WicketKeeper::OnThirdUmpireResult() {
  crew_.ShowDecisionBoard(isStumped_ ? DecisionBoardImage::out : DecisionBoardImage::notOut);
  Wait();
  Set(KeeperStatus::Show3rdUmpireResult);
}

void WicketKeeper::OnShowStumpingResult() {
  Set(KeeperStatus::loopEnd);
  // A referred stumping already handed its report to the third umpire, so that one is posted; only
  // an unreferred appeal builds its own here.
  if (crew_.thirdUmpire.kind == Referral::stumping) return crew_.PostReferral();
  crew_.Post(StumpingReport());
  if (!isStumped_ && !crew_.mc.wideBall) crew_.ClearFreeHitMark();
}

void WicketKeeper::SignalWide() {
  MatchController& mc = crew_.mc;
  crew_.showMainUmpireForNoBallAction();
  Wait();
  Set(KeeperStatus::waitForWideSignal);
  mc.mainUmpire.Play("WideBall_New");
  if (mc.bowlingBy == "computer") mc.bowlerSide = "left";
  if (mc.rules && crew_.Live()) mc.rules->PlayGameSound("Beaten");
}

// The order of the tests decides what the ball becomes: a no-ball outranks everything, a free hit
// comes next and turns even an edge into a dot ball or wide, then a caught-behind appeal, then a
// wide, and last a plain dot ball.
void WicketKeeper::OnCatchEnd() {
  MatchController& mc = crew_.mc;
  if (mc.overStepBall) {
    crew_.showMainUmpireForNoBallAction();
    Wait();
    Set(KeeperStatus::umpireNoBallAction);
    crew_.NoBallCall(1, 0, 4, 1.5f);
    if (mc.rules) mc.rules->PlayGameSound("Beaten");
    return;
  }
  if (mc.lineFreeHit) {
    if (mc.wideBall) return SignalWide();
    Set(KeeperStatus::loopEnd);
    crew_.Post(DotBall());
    return crew_.CloseFreeHit();
  }
  if (mc.edgeCatch) {
    Wait();
    return Set(KeeperStatus::CaughtBehind);
  }
  if (mc.wideBall) return SignalWide();
  Set(KeeperStatus::loopEnd);
  crew_.Post(DotBall());
  crew_.ClearFreeHitMark();
}

// An edge that carried to him is given out; one that bounced first, or off a free-hit mark, is not. A held
// edge that a side may review gets the decision drawn with it, and its signal opens the review.
void WicketKeeper::OnCaughtBehindResult() {
  MatchController& mc = crew_.mc;
  Wait();
  // The replay of a held edge ends here: the live ball's decision, or the review's, is the one posted.
  if (!crew_.Live()) {
    Set(KeeperStatus::loopEnd);
    if (mc.cameras) mc.cameras->HideReplay();
    return;
  }
  Set(KeeperStatus::decisionPending);
  if (mc.cameras) mc.cameras->ZoomCameraToUmpire();
  const bool held = !mc.freeHit && mc.flight.ballNoOfBounce == 0;
  const bool reviewable = held && mc.UltraEdgeCutscenePlaying;
  const bool out = reviewable ? mc.umpireGivesEdgeOut : held;
  // Tells OnDecisionPending which rule to use: the umpire's drawn decision when this is true, the
  // bounce count when it is false.
  mc.umpireAnimationPlayed = reviewable;
  mc.mainUmpire.CrossFade(out ? "Out2_New" : "NotOut");
  if (mc.rules) mc.rules->PlayGameSound("Cheer");
}

void WicketKeeper::OnDecisionPending() {
  MatchController& mc = crew_.mc;
  Set(KeeperStatus::loopEnd);
  mc.canKeeperCollectBall = false;
  const int runs = mc.currentBallNoOfRuns;
  // A free hit gives no catch, so the runs are posted whatever the bounce count says.
  if (mc.freeHit) {
    crew_.Post(Runs(runs));
    return crew_.ClearFreeHitMark();
  }
  // A reviewable edge is posted as the umpire gave it; the rules park it for the review.
  const bool out = mc.umpireAnimationPlayed ? mc.umpireGivesEdgeOut : mc.flight.ballNoOfBounce == 0;
  crew_.Post(out ? Dismissal(WicketType::CaughtBehind, runs) : Runs(runs));
}

void WicketKeeper::OnBowledEnd() {
  MatchController& mc = crew_.mc;
  if (!mc.overStepBall) {
    Set(KeeperStatus::loopEnd);
    if (!mc.lineFreeHit) return crew_.Post(Dismissal(WicketType::Bowled));
    // Bowled on a free hit is posted as a dot ball that names the striker, not as a dismissal.
    BallReport report = DotBall();
    report.batsmanOut = GameController::StrikerIndex;
    crew_.Post(report);
    return crew_.CloseFreeHit();
  }
  crew_.showMainUmpireForNoBallAction();
  Wait();
  Set(KeeperStatus::umpireNoBallActionForBowled);
  crew_.NoBallCall(1, 0, 4, 1.5f);
}

// After a hit.

void WicketKeeper::MoveToStumps() {
  MatchController& mc = crew_.mc;
  if (!mc.wicketKeeper) return;
  const StumpApproach a = ApproachOf(mc.postBattingWicketKeeperDirection);
  runTo_ = crew_.KeeperMarker();
  // The run lasts a set time whatever the distance, so his speed follows from how far he has to
  // go. The time depends on the bowler type and, for spin, on the side he approaches from.
  if (mc.currentBowlerType == "spin")
    runSeconds_ = a == StumpApproach::offSide ? 0.7f : a == StumpApproach::legSide ? 0.4f : 0.3f;
  else
    runSeconds_ = mc.currentBowlerType == "fast" ? 1.0f : 0.7f;
  runFrom_ = mc.wicketKeeper.transform->position();
  // Keeps the target at his own height, so he neither rises nor sinks on the way.
  runTo_.y = runFrom_.y;
  runElapsed_ = 0;
  running_ = true;
  mc.wicketKeeper.CrossFade("keeperRun");
  mc.wicketKeeper.transform->LookAt(runTo_);
}

void WicketKeeper::RunToStumps() {
  runElapsed_ += Time::deltaTime();
  // The share of the run completed: 0.35 of 0.7 seconds puts him halfway. Capping it at 1 ends him
  // exactly on the marker, even after a long update.
  const float t = std::min(1.0f, runElapsed_ / runSeconds_);
  crew_.mc.wicketKeeper.transform->SetPosition(runFrom_ + (runTo_ - runFrom_) * t);
  if (t >= 1) Arrived();
}

void WicketKeeper::Arrived() {
  MatchController& mc = crew_.mc;
  running_ = false;
  crew_.keeperReachedStumps = true;
  mc.wicketKeeper.Play("idle");
  mc.wicketKeeper.transform->LookAt({crew_.focusPoint.x, runTo_.y, crew_.focusPoint.z});
  // A throw can be taken only from this status, so one that comes in while he is still running
  // waits for his arrival.
  Set(KeeperStatus::waitToCollect);
}

void WicketKeeper::PostBattingActions() {
  MatchController& mc = crew_.mc;
  if (!mc.wicketKeeper || !mc.ball) return;
  // The run is advanced before the status switch, so he can respond to a throw in the same update
  // in which he arrives.
  if (running_) RunToStumps();
  const float T = crew_.T(), signal = crew_.noBallActionWaitTime + T;
  switch (status()) {
    case KeeperStatus::waitToCollect: return OnWaitToCollect();
    case KeeperStatus::collectTheThrow: return OnCollect(false);
    case KeeperStatus::collectTheThrowAndStump: return OnCollect(true);
    case KeeperStatus::end: return After(1 + T, &WicketKeeper::OnEnd);
    case KeeperStatus::umpireNoBallActionAfterWKCollectsBallFromFielder:
      return After(signal, &WicketKeeper::PostCollectedNoBall);
    case KeeperStatus::runOutAppeal: return OnRunOutAppeal();
    case KeeperStatus::waitForResult: return After(3 + T, &WicketKeeper::OnRunOutResult);
    case KeeperStatus::keepercollectsandout: return After(signal, &WicketKeeper::PostNoBallRunOut);
    case KeeperStatus::keepercollectsandnotout: return After(signal, &WicketKeeper::PostNoBallNotOut);
    default: return;
  }
}

void WicketKeeper::PostCollectedNoBall() {
  Set(KeeperStatus::loopEnd);
  crew_.PostDeferred(DeferredNoBallOutcome::keepercollectstheball);
}

void WicketKeeper::PostNoBallRunOut() {
  Set(KeeperStatus::loopEnd);
  PostRunOut(true);
}

void WicketKeeper::PostNoBallNotOut() {
  Set(KeeperStatus::loopEnd);
  crew_.PostDeferred(DeferredNoBallOutcome::keeperrunoutappealsandnotout);
}

// Only a throw to him is taken; a batted ball passing his stumps is not.
void WicketKeeper::OnWaitToCollect() {
  MatchController& mc = crew_.mc;
  if (mc.ballStatus != "throw" || mc.throwToGO != mc.wicketKeeper.transform) return;
  const float d = CrewState::Flat(mc.ball.transform->position(), mc.wicketKeeper.transform->position());
  // He starts his collecting clip when the ball is less than 6 frames of travel away. From then on
  // no further run may be called and no run cancelled.
  if (d >= 6 * kFrame * mc.flight.horizontalSpeed) return;
  closest_ = 10000;
  mc.canTakeRun = false;
  crew_.disableRunCancelBtn();
  // The run-out forecast at this moment chooses between breaking the stumps and merely holding the
  // ball; a collect without the stumps never leads to an appeal.
  if (crew_.runOut) {
    if (mc.rules && crew_.Live()) {
      mc.rules->PlayGameSound("Cheer");
      mc.rules->PlayGameSound("Bowled");
      mc.rules->PlayComentary("bowled", 0);
    }
    mc.wicketKeeper.Play("collectStumpAppeal");
    return Set(KeeperStatus::collectTheThrowAndStump);
  }
  mc.wicketKeeper.Play("collectAndStand");
  Set(KeeperStatus::collectTheThrow);
}

// The ball is taken within 0.5, or once it stops coming closer.
void WicketKeeper::OnCollect(bool stump) {
  MatchController& mc = crew_.mc;
  if (crew_.holder != BallHolder::keeper) {
    const float d = CrewState::Flat(mc.ball.transform->position(), mc.wicketKeeper.transform->position());
    // Turns to -1 as soon as the distance fails to shrink. Distances of 1.2, 0.9 and 1.0 take the
    // ball on the third update, although it never came within 0.5, so a throw passing wide of him
    // cannot leave the ball without an end.
    closest_ = d < closest_ ? d : -1;
    // In a replay the forecast is left as it was.
    if (crew_.Live()) crew_.runOut = crew_.isBatsmanRunOut();
    if (d >= 0.5f && closest_ != -1) return;
    mc.ballStatus.clear();
    HoldBall();
    tookAt_ = crew_.Now();
    if (!stump) {
      Wait();
      return Set(KeeperStatus::end);
    }
  }
  mc.wicketKeeper.transform->LookAt({crew_.markers.stump1Spot.x, 0, crew_.markers.stump1Spot.z});
  if (!crew_.Since(tookAt_, 8 * kFrame)) return;
  // The run-out that counts is tested here, 8 frames after the take, so a batsman may still get
  // home after the ball is in the gloves.
  crew_.isRunOut = crew_.isBatsmanRunOut();
  Wait();
  Set(KeeperStatus::runOutAppeal);
  const StumpApproach a = ApproachOf(mc.postBattingWicketKeeperDirection);
  mc.stump1.Play(a == StumpApproach::offSide   ? "fielderRunoutIn"
                 : a == StumpApproach::legSide ? "fielderRunoutAway"
                                               : "legSideStumping");
}

void WicketKeeper::OnEnd() {
  MatchController& mc = crew_.mc;
  const int runs = mc.currentBallNoOfRuns;
  if (!mc.overStepBall) {
    Set(KeeperStatus::loopEnd);
    return PostRunsOfTheBall();
  }
  crew_.showMainUmpireForNoBallAction();
  Wait();
  Set(KeeperStatus::umpireNoBallActionAfterWKCollectsBallFromFielder);
  // Kept for the deferred no-ball outcome, which is posted only after the signal's wait. The call
  // itself includes the penalty: 2 runs are announced as 3.
  crew_.runsScoredInLineNoBall = runs;
  crew_.NoBallCall(runs + 1, 0, 4, 1.5f);
}

void WicketKeeper::PostRunsOfTheBall() {
  // Read before posting, so the choice below rests on the ball just played whatever the posting
  // changes.
  const bool freeHitBall = crew_.mc.lineFreeHit;
  crew_.Post(Runs(crew_.mc.currentBallNoOfRuns));
  if (freeHitBall)
    crew_.CloseFreeHit();
  else
    crew_.ClearFreeHitMark();
}

void WicketKeeper::OnRunOutAppeal() {
  MatchController& mc = crew_.mc;
  // This step runs on every update of the appeal; the flag lets the fielders' celebration start
  // only once, and not again if it is already set.
  if (!crew_.fielderAppealForRunOut) {
    crew_.fielderAppealForRunOut = true;
    if (mc.fielding) mc.fielding->makeFieldersToCelebrate(-1);
  }
  if (!Waited(1 + crew_.T())) return;
  Wait();
  Set(KeeperStatus::waitForResult);
  if (mc.cameras) mc.cameras->ZoomCameraToUmpire();
  mc.sideUmpire.CrossFade(crew_.isRunOut ? "Out2_New" : "Crouch_toNotOut_New");
  if (mc.rules) {
    mc.rules->PlayGameSound(crew_.isRunOut ? "Cheer" : "Beaten");
    if (crew_.isRunOut) mc.rules->PlayComentary("bowled", 0);
  }
}

void WicketKeeper::OnRunOutResult() {
  MatchController& mc = crew_.mc;
  // Worked out before the branches because PostRunOut uses it both at once and after the no-ball
  // signal.
  crew_.batsmanOutIndex = crew_.runOutScenario("w");
  const int runs = mc.currentBallNoOfRuns;
  if (mc.overStepBall) {
    crew_.showMainUmpireForNoBallAction();
    Wait();
    mc.mainUmpire.Play("IdleGetReady");
    Set(crew_.isRunOut ? KeeperStatus::keepercollectsandout : KeeperStatus::keepercollectsandnotout);
    // With 2 runs and 3 wickets down, a run-out on a no-ball is called with 3 runs and 4 wickets;
    // when not out the wicket figure passed is 0.
    return crew_.NoBallCall(runs + 1, crew_.isRunOut ? crew_.BattingWickets() + 1 : 0, 4, 1.5f);
  }
  Set(KeeperStatus::loopEnd);
  if (crew_.isRunOut) return PostRunOut(false);
  PostRunsOfTheBall();
}

// Off a front-foot no-ball the call has already granted the next free hit, which stays.
void WicketKeeper::PostRunOut(bool noBall) {
  const bool freeHitBall = crew_.mc.lineFreeHit;
  // Needs batsmanOutIndex from OnRunOutResult, which says who is out; the end passed is striker in
  // every case, as the keeper breaks that wicket.
  crew_.Post(RunOut(RunOutEnd::striker, crew_.mc.currentBallNoOfRuns, crew_.batsmanOutIndex, noBall));
  if (noBall) return;
  if (freeHitBall)
    crew_.CloseFreeHit();
  else
    crew_.ClearFreeHitMark();
}

}  // namespace vc
