#include "presentation/edge_review.h"

#include <algorithm>
#include <cctype>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "platform/tween/table_tween.h"
#include "presentation/replays.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kTestMatch = 7;
constexpr float kPromptSeconds = 5, kFlagFadeSeconds = 3;
// The cut-scene's clock just past the bat (at 0.5), where the picture freezes on the verdict.
constexpr float kFreezeClock = 0.52f;
// How far short of the bat the cut-scene takes the ball up, in depth.
constexpr float kLeadIn = 0.75f;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The parked result with the wicket that `out` says: a caught-behind of the striker, or none.
BallReport WithWicket(BallReport report, bool out) {
  report.isWicket = out ? 1 : 0;
  report.wicketType = out ? 5 : 0;
  report.batsmanOut = out ? GameController::StrikerIndex : 0;
  return report;
}

}  // namespace

EdgeRation RationEdge(int playMode, int overs, int perMatch, int newUser, int r) {
  EdgeRation out{false, perMatch, newUser};
  if (playMode == kTestMatch) {
    if (perMatch > 1) return out;
    out.edge = newUser > 4 ? r <= 14 : r < 30;
    if (out.edge) {
      ++out.perMatch;
      if (newUser <= 4) ++out.newUser;
    }
    return out;
  }
  if (perMatch >= (overs < 2 ? 2 : 4)) return out;
  out.edge = true;
  ++out.perMatch;
  if (newUser < 5) ++out.newUser;
  return out;
}

EdgeReviewer WhoMayReviewEdge(bool userBowls, bool givenOut, bool userHasReview, bool computerHasReview) {
  const bool againstComputer = userBowls == givenOut;
  if (againstComputer) return computerHasReview ? EdgeReviewer::Computer : EdgeReviewer::None;
  return userHasReview ? EdgeReviewer::User : EdgeReviewer::None;
}

EdgeVerdict EdgeReviewVerdict(bool givenOut, bool edged) {
  if (edged)
    return givenOut ? EdgeVerdict{ReviewOutcome::OutUpheld, "Out2_New", 1, false}
                    : EdgeVerdict{ReviewOutcome::OverturnedToOut, "DRS_SorryOut", 0.2f, true};
  return givenOut ? EdgeVerdict{ReviewOutcome::OverturnedToNotOut, "DRS_SorryNotOut", 1, true}
                  : EdgeVerdict{ReviewOutcome::NotOutUpheld, "NotOut", 1, false};
}

MatchController* EdgeReview::Engine() const { return MatchController::instance(); }

bool EdgeReview::PausedUnder() const {
  const MatchController* mc = Engine();
  return mc && mc->PauseHolds();
}

void EdgeReview::EnableCamera(const char* name, bool on) const {
  if (GameObject* o = gameObject().scene().Find(name))
    if (auto* camera = o->GetComponent<Camera>()) camera->SetEnabled(on);
}

bool EdgeReview::CanProduceEdge() {
  const int mode = ModeNumber(GameController::PlayModeSelected);
  const std::string perMatchKey = "perMatchEdgeCount" + std::to_string(mode);
  if (!ProtectedPrefs::HasKey("newUserEdgeCount")) ProtectedPrefs::SetInt("newUserEdgeCount", 0);
  const int index = std::clamp(GameController::oversSelectedIndex, 0, 9);
  const int r = mode == kTestMatch ? Random::Range(0, 100) : 0;
  const EdgeRation ration = RationEdge(mode, GameController::Overs[index], ProtectedPrefs::GetInt(perMatchKey, 0),
                                       ProtectedPrefs::GetInt("newUserEdgeCount", 0), r);
  if (!ration.edge) return false;
  ProtectedPrefs::SetInt(perMatchKey, ration.perMatch);
  ProtectedPrefs::SetInt("newUserEdgeCount", ration.newUser);
  return true;
}

bool EdgeReview::OfferEdgeReview() {
  MatchController* mc = Engine();
  if (!mc) return false;
  // The stroke is played: its buttons go while the edge is settled (the next ball's shot input brings them
  // back).
  if (BattingControls* panel = BattingControls::instance()) panel->Hide(true);
  UmpireInitialDecision = Random::Range(1, 101) <= umpireChance ? "out" : "notout";
  isEdged = Random::Range(1, 101) <= edgeChance;
  mc->umpireGivesEdgeOut = UmpireInitialDecision == "out";
  mc->umpireAnimationPlayed = false;
  const EdgeReviewer who =
      WhoMayReviewEdge(mc->bowlingBy == "user", UmpireInitialDecision == "out", HasReview(GameController::myTeamIndex),
                       HasReview(GameController::opponentTeamIndex));
  UserCanAskReview = who == EdgeReviewer::User;
  AiCanAskReview = who == EdgeReviewer::Computer;
  if (who != EdgeReviewer::None) PlaceUltraEdgeCam(*mc);
  return who != EdgeReviewer::None;
}

// The cut-scene camera stands on the striker's off side, facing the blade: a left-hander's mirrors a
// right-hander's, and so do the ball's offsets at the bat.
void EdgeReview::PlaceUltraEdgeCam(const MatchController& mc) {
  const float sign = mc.currentBatsmanHand == "left" ? -1.0f : 1.0f;
  safeDistance = sign * std::abs(safeDistance);
  edgeDistance = sign * std::abs(edgeDistance);
  deviation = sign * std::abs(deviation);
  GameObject* rig = gameObject().scene().Find("UltraEdgeCam");
  if (!rig) return;
  rig->transform().SetPosition({-2.2f * sign, 1.0f, 8.4f});
  rig->transform().LookAt({0, 0.6f, 8.9f});
}

bool EdgeReview::EdgeReviewOpen() const {
  const MatchController* mc = Engine();
  return mc && mc->UltraEdgeCutscenePlaying && mc->umpireAnimationPlayed && !mc->overStepBall && !mc->lineFreeHit &&
         (UserCanAskReview || AiCanAskReview) && !prompt.shown;
}

void EdgeReview::ShowUltraEdgeReview(const BallReport& report) {
  // The review replay has brought the ball to the keeper without its cut-scene: the verdict is given at
  // once, and the replayed ball's own report goes no further, the parked one being the ball's.
  if (const MatchController* mc = Engine(); mc && mc->replayMode) return GiveVerdict();
  parked = report;
  // The game stands still behind the prompt; a pause taken as the ball came in brings that back.
  if (MatchController* mc = Engine())
    mc->SetPlayTimeScale(0);
  else
    Time::SetTimeScale(0);
  prompt = {};
  prompt.shown = prompt.yesShown = true;
  prompt.noShown = UserCanAskReview;
  prompt.TeamIndex = UserCanAskReview ? GameController::myTeamIndex : GameController::opponentTeamIndex;
  prompt.AiReviewText = UserCanAskReview ? "CONTEST UMPIRE DECISION?" : "PLEASE WAIT...CHECKING FOR REVIEW";
  prompt.yesBtnText = UserCanAskReview ? "YES" : "OK";
  prompt.yesShown = UserCanAskReview;
  const TeamInfo* team = ReviewTeam(prompt.TeamIndex);
  prompt.flag = team ? team->abbrevation : "";
  prompt.countryName = Upper(prompt.flag);
  prompt.reviewsLeftText = "REVIEWS LEFT: " + std::to_string(team ? team->noofDRSLeft : 0);
  prompt.timerText = "7";
  promptClock_ = 0;
  aiAnnounced_ = false;
}

void EdgeReview::Update() {
  TickPrompt();
  if (MatchController* mc = Engine(); mc && stage_ == Stage::Rewind) PlayBack(*mc);
}

// The prompt counts 6 down to 1 over 5 s of real time, since the game stands still behind it. A pause
// holds it where it is until the match resumes.
void EdgeReview::TickPrompt() {
  if (!prompt.shown || prompt.askedForReview || PausedUnder()) return;
  promptClock_ += Time::unscaledDeltaTime();
  const float t = std::min(promptClock_, kPromptSeconds);
  prompt.timerText = std::to_string(static_cast<int>(6 - t));
  prompt.timeFill = 1 - t / kPromptSeconds;
  if (AiCanAskReview) prompt.flagAlpha = std::min(promptClock_ / kFlagFadeSeconds, 1.0f);
  if (AiCanAskReview && !aiAnnounced_ && promptClock_ >= kFlagFadeSeconds) AiTimerComplete();
  if (promptClock_ >= kPromptSeconds) NoBtnClicked();
}

void EdgeReview::AiTimerComplete() {
  aiAnnounced_ = true;
  const TeamInfo* team = ReviewTeam(GameController::opponentTeamIndex);
  prompt.AiReviewText = Upper(team ? team->teamName : "") + " HAS ASKED FOR REVIEW";
}

void EdgeReview::NoBtnClicked() {
  MatchController* mc = Engine();
  if (prompt.askedForReview || !mc) return;
  if (AiCanAskReview) {
    prompt.timerText = "0";
    return GiveReviewReward();
  }
  prompt.askedForReview = true;
  prompt.shown = false;
  Time::SetTimeScale(1);
  mc->UltraEdgeCutscenePlaying = false;
  if (mc->rules) mc->rules->UpdateCurrentBall(WithWicket(parked, UmpireInitialDecision == "out"));
}

void EdgeReview::GiveReviewReward() {
  MatchController* mc = Engine();
  if (prompt.askedForReview || !mc) return;
  prompt.askedForReview = true;
  prompt.shown = false;
  GameController::canShowReplay = GameController::reviewReplay = true;
  Time::SetTimeScale(1);
  stage_ = Stage::None;
  if (mc->rules) mc->rules->AnimationCompleted();
}

void EdgeReview::CheckForHotspotPosition() {
  MatchController* mc = Engine();
  if (!mc) return;
  DropStaleReview(*mc);
  SaveEdgePosition(*mc);
  if (!mc->replayMode || !mc->UltraEdgeCutscenePlaying || !GameController::reviewReplay) return;
  if (stage_ == Stage::None && (Stroked(*mc, StartingFrame) || (mc->shotExecuted && NearTheBat(*mc))))
    StartCutScene(*mc);
  if (stage_ == Stage::Slow) MoveBallThroughContact(*mc);
  if (stage_ == Stage::Frozen && recorder.count > 4) GiveVerdict();
}

// The umpire signals the truth; the ball is posted with it a moment later, longer when he is overturned.
void EdgeReview::GiveVerdict() {
  Time::SetTimeScale(1);
  ShowUmpireAnim();
  const bool stands = isEdged == (UmpireInitialDecision == "out");
  ResetEdgeDetectionVariables();
  Invoke([this] { EndCutScene(); }, stands ? 1.0f : 4.0f);
}

// The replayed ball is about to reach the bat, whatever the striker's clip does (he may have set off for
// a run before the stroke's window).
bool EdgeReview::NearTheBat(const MatchController& mc) const {
  return edgePositionSaved && mc.ball && mc.ball.transform->position().z >= savedEdgePosition.z - kLeadIn;
}

// A live ball that starts with an edge review still marked never had its review opened (the keeper did
// not hold the edge, so there was no signal to contest): it is dropped, with nothing parked.
void EdgeReview::DropStaleReview(MatchController& mc) {
  if (mc.replayMode || !mc.UltraEdgeCutscenePlaying || prompt.shown || stage_ != Stage::None) return;
  if (mc.action != MatchAction::ZoomToBowler && mc.action != MatchAction::BatsmanWaiting) return;
  mc.UltraEdgeCutscenePlaying = mc.umpireAnimationPlayed = false;
  UserCanAskReview = AiCanAskReview = isEdged = false;
}

void EdgeReview::SaveEdgePosition(MatchController& mc) {
  if (savedSerial_ == mc.ballSerial() || !mc.shotExecuted) return;
  if (!Stroked(mc, (StartingFrame + EndingFrame) / 2) && mc.savedSummary != "connected") return;
  savedSerial_ = mc.ballSerial();
  // Where the live ball met the bat: the bat's collider stands set back along the ball's way, so it is not
  // where the blade is drawn. Without a contact, the collider's place is the best there is.
  const Vec3 ball = mc.ball.transform->position();
  const Vec3 bat = mc.savedSummary == "connected" ? mc.savedBallConnectedPosition
                   : mc.batCollider               ? mc.batCollider->transform().position()
                                                  : ball;
  savedEdgePosition = {bat.x, mc.savedSummary == "connected" ? bat.y : ball.y, bat.z};
  edgePositionSaved = true;
}

// The stroke has come `clipTime` into its clip, or has already met the ball: a stroke timed early meets it
// before the cut-scene's usual moment, and its review must still be played out.
bool EdgeReview::Stroked(const MatchController& mc, float clipTime) const {
  return mc.shotExecuted && (ClipTime(mc) >= clipTime || mc.action == MatchAction::BallHit);
}

float EdgeReview::ClipTime(const MatchController& mc) const {
  AnimationState* s = mc.batsman.animation ? mc.batsman.animation->GetState(mc.batsmanAnimation) : nullptr;
  return s ? s->time : 0;
}

void EdgeReview::SetBatsmanClipSpeed(const MatchController& mc, float speed) const {
  if (AnimationState* s = mc.batsman.animation ? mc.batsman.animation->GetState(mc.batsmanAnimation) : nullptr)
    s->speed = speed;
}

// Very slow motion from the start of the stroke; the ball is led past the bat, grazing it when edged.
void EdgeReview::StartCutScene(MatchController& mc) {
  stage_ = Stage::Slow;
  EnableCamera("mainCamera", false);
  EnableCamera("UltraEdgeCam", true);
  mc.pauseTheBall = true;
  Time::SetTimeScale(0.035f);
  if (AnimationState* s = mc.batsman.animation ? mc.batsman.animation->GetState(mc.batsmanAnimation) : nullptr) {
    s->time = StartingFrame;
    s->speed = 1;
  }
  const float offset = isEdged ? edgeDistance : safeDistance;
  pathContact_ = {savedEdgePosition.x - offset, savedEdgePosition.y, savedEdgePosition.z};
  pathStart_ = mc.ball.transform->position();
  if (pathContact_.z - pathStart_.z < kLeadIn / 2) pathStart_ = pathContact_ - Vec3(0, 0, kLeadIn);
  pathEnd_ = pathContact_ + Vec3(isEdged ? -deviation : 0, 0, 0.8f);
  travelTime_ = Random::Range(0.09f, 0.1f);
  pathClock_ = 0;
  recorder = {};
}

void EdgeReview::MoveBallThroughContact(MatchController& mc) {
  pathClock_ += Time::deltaTime();
  // The ball keeps pace with the stroke, meeting the bat as the clip passes the middle of its window, so
  // that the recording holds its whole way past the bat; without a clip it goes on its travel time.
  const float clip = ClipTime(mc);
  const float byClip = clip <= EndingFrame + 0.05f ? (clip - StartingFrame) / (EndingFrame - StartingFrame) : 0;
  const float u = std::clamp(std::max(byClip, pathClock_ / travelTime_), 0.0f, 1.0f);
  const Vec3 at = u < 0.5f ? glm::mix(pathStart_, pathContact_, 2 * u) : glm::mix(pathContact_, pathEnd_, 2 * u - 1);
  mc.ball.transform->SetPosition(at);
  recorder.positions.insert(recorder.positions.begin(), at);
  if (u < 1) return;
  recorder.isRewinding = true;
  SetBatsmanClipSpeed(mc, -1);
  stage_ = Stage::Rewind;
}

// Each frame the ball jumps to the next recorded place; a finished pass turns the path and the stroke
// round, and the fourth stops on the verdict.
void EdgeReview::PlayBack(MatchController& mc) {
  if (!recorder.isRewinding || !recorder.canRecord) return;
  if (!recorder.positions.empty()) {
    mc.ball.transform->SetPosition(recorder.positions.front());
    recorder.tempPositions.insert(recorder.tempPositions.begin(), recorder.positions.front());
    recorder.positions.erase(recorder.positions.begin());
    // The fifth pass stops as the ball is back at the bat, with the sound and the heat of the contact.
    if (recorder.count == 4 && CutSceneClock() <= kFreezeClock) FreezeAtImpact();
    return;
  }
  ++recorder.count;
  SetBatsmanClipSpeed(mc, recorder.count % 2 == 1 ? 1.0f : -1.0f);
  recorder.positions.assign(recorder.tempPositions.begin(), recorder.tempPositions.end());
  recorder.tempPositions.clear();
  if (!recorder.positions.empty()) mc.ball.transform->SetPosition(recorder.positions.front());
}

void EdgeReview::FreezeAtImpact() {
  snickoStatus = isEdged ? "snickoEdged" : "snickoNotEdged";
  stage_ = Stage::Frozen;
  StartRoutine("pauseAtImpact", PauseAtImpact());
}

Routine EdgeReview::PauseAtImpact() {
  MatchController* mc = Engine();
  Time::SetTimeScale(0);
  mc->UltraEdgeCutscenePlaying = false;
  StopCutSceneRecorder();
  co_await WaitForSecondsRealtime(3.5f);
  mc->UltraEdgeCutscenePlaying = true;
  ballPausedAtImpact = true;
  recorder.count = 5;
}

float EdgeReview::CutSceneClock() const {
  const MatchController* mc = Engine();
  if (!mc || !mc->ball) return 0;
  const float z = mc->ball.transform->position().z;
  auto along = [z](float from, float to) {
    return std::abs(to - from) < 1e-4f ? 1 : std::clamp((z - from) / (to - from), 0.0f, 1.0f);
  };
  return z <= pathContact_.z ? 0.5f * along(pathStart_.z, pathContact_.z)
                             : 0.5f + 0.5f * along(pathContact_.z, pathEnd_.z);
}

// The blade reaches from just off the ground to about 0.8 m at the shoulder, as the striker stands.
float EdgeReview::ContactHeightOnBlade() const { return std::clamp((pathContact_.y - 0.05f) / 0.75f, 0.1f, 0.9f); }

void EdgeReview::StopCutSceneRecorder() {
  recorder.isRewinding = false;
  recorder.positions.clear();
  recorder.tempPositions.clear();
}

void EdgeReview::ShowUmpireAnim() {
  MatchController* mc = Engine();
  ShowUmpireCloseUp(gameObject().scene(), *mc);
  const EdgeVerdict v = EdgeReviewVerdict(UmpireInitialDecision == "out", isEdged);
  if (isEdged) {
    if (mc->fielding) mc->fielding->makeFieldersToCelebrate(-1);
    if (mc->rules) mc->rules->PlayComentary("bowled", 0);
  }
  mc->mainUmpire.Play(std::string(v.clip), v.clipSpeed);
  if (TeamInfo* team = ReviewTeam(prompt.TeamIndex); team && v.overturned) ++team->noofDRSLeft;
  if (mc->rules) mc->rules->PlayGameSound("Cheer");
}

void EdgeReview::ResetEdgeDetectionVariables() {
  MatchController* mc = Engine();
  edgeChance = umpireChance = 50;
  mc->action = MatchAction::EdgeReviewReset;
  GameController::ReplayShowing = GameController::canShowReplay = GameController::reviewReplay = false;
  recorder = {};
  EnableCamera("UltraEdgeCam", false);
  GameController::cameraType = 1;
  Time::SetTimeScale(1);
  mc->shotExecuted = mc->edgeCatch = mc->replayMode = mc->umpireAnimationPlayed = false;
  ballPausedAtImpact = edgePositionSaved = false;
  snickoStatus.clear();
  stage_ = Stage::None;
  if (mc->rules) {
    mc->rules->ReplayCompleted();
    mc->rules->HideActionText();
  }
  if (Replays* replays = Replays::instance())
    replays->HideReplay();
  else
    mc->action = MatchAction::Idle;
}

void EdgeReview::EndCutScene() {
  MatchController* mc = Engine();
  if (!mc) return;
  mc->UltraEdgeCutscenePlaying = false;
  EnableCamera("mainCamera", true);
  if (mc->rules) mc->rules->UpdateCurrentBall(WithWicket(parked, isEdged));
  isEdged = false;
}

}  // namespace vc
