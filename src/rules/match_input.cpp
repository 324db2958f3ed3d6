// The player's input during a match: taps, keys and swipes each frame by screen state, the swipe's shot
// direction, the striker's steps, the run and cancel requests, the engine's arming of these inputs, and
// pause, the app going to the background, and leaving the match. A touch also reads as the primary mouse
// button, so one path serves the mouse and a single finger.

#include <cmath>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/shot_direction.h"
#include "frontend/shell.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "rules/sound/sound_manager.h"
#include "services/ads_manager.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

// Changes the swing of a pace delivery while the speed meter runs.
constexpr Key kSwingKey = Key::W;

bool ClickOnField() { return Input::GetMouseButtonDown(0) && !ui::UiSystem::IsPointerOverUi(); }

}  // namespace

// The match scene opens with an interstitial and the small banner, when the ad manager lives.
void GameMode::OnEnable() {
  if (AdsManager* ads = AdsManager::Instance) {
    ads->ShowInterstitial();
    ads->ShowSmallBanner();
  }
}

void GameMode::Update() {
  if (gameQuit || !GC::GameIsOnFocus) return;
  bool walkOrIntro = action == GameModeAction::Intro || action == GameModeAction::NewBatsmanCard ||
                     action == GameModeAction::OutBatsmanCard;
  if (walkOrIntro && presentation) presentation->UpdateIntro();
  KeysAndTaps();
  Gestures();
  bool skip = walkOrIntro || (presentation && presentation->BallTrackReplayShowing());
  if (screens && skip != skipShown_) screens->SkipButtonShow(skip);
  skipShown_ = skip;
  if (GC::ReplayShowing || skipStatus == ReplayKind::stumpingReplay) BlinkActionReplay();
  // After the resume countdown, when the match's clock runs again.
  if (heldBanner_ && !isGamePaused && Time::timeScale() > 0) StartBanner(*heldBanner_);
}

void GameMode::KeysAndTaps() {
  if (isGamePaused) return;
  if (Input::GetKeyDown(kSwingKey) && action == GameModeAction::BowlingInput &&
      bowlingControl == BowlingControlStep::SpeedMeter) {
    if (BowlingControls* meters = BowlingControls::instance()) meters->ChangeSwingParameter();
  } else if (Input::GetKeyDown(Key::S) || ClickOnField()) {
    KeyOrClick();
  }
  if (Input::touchCount() == 1 && !isTouched) SingleTouch();
  if (Input::GetMouseButtonUp(0) && !ui::UiSystem::IsPointerOverUi()) isTouched = false;
}

void GameMode::KeyOrClick() {
  if (GC::ReplayShowing) return SkipReplay();
  if (skipStatus == ReplayKind::stumpingReplay) {
    if (presentation) presentation->SkipStumpingReplay();
    return;
  }
  switch (action) {
    case GameModeAction::BattingCard:
      if (screens) screens->BattingScorecardHide(true);
      return ShowBowlingScorecard();
    case GameModeAction::BowlingCard:
      if (screens) screens->BowlingScorecardContinue();
      return;
    case GameModeAction::BowlingInput: return AdvanceBowlingInput();
    case GameModeAction::ShotInput: return Time::SetTimeScale(1);
    case GameModeAction::TargetShown: action = GameModeAction::Idle; return;
    case GameModeAction::Intro: return IntroCompleted();
    default: return;
  }
}

// The first press locks the speed, the second the angle or swing, a third brings back normal time.
void GameMode::AdvanceBowlingInput() {
  BowlingControls* meters = BowlingControls::instance();
  if (bowlingControl == BowlingControlStep::SpeedMeter) {
    bowlingControl = BowlingControlStep::AngleOrSwing;
    if (meters) meters->LockSpeed();
  } else if (bowlingControl == BowlingControlStep::AngleOrSwing) {
    bowlingControl = BowlingControlStep::Locked;
    if (meters) meters->LockAngle();
  } else if (bowlingControl == BowlingControlStep::Locked) {
    Time::SetTimeScale(1);
  }
}

// A tap ends a walk or the intro early.
void GameMode::SingleTouch() {
  isTouched = true;
  EndIntroOrWalk();
}

void GameMode::SkipClicked() {
  if (GC::ReplayShowing || skipStatus != ReplayKind::none) return SkipReplay();
  EndIntroOrWalk();
}

void GameMode::EndIntroOrWalk() {
  if (action == GameModeAction::OutBatsmanCard) {
    if (presentation)
      presentation->batsmanExitStopped();
    else
      batsmanExitStopped();
  } else if (action == GameModeAction::NewBatsmanCard) {
    if (presentation)
      presentation->batsmanEntryStopped();
    else
      batsmanEntryStopped();
  } else if (action == GameModeAction::Intro) {
    IntroCompleted();
  }
}

void GameMode::Gestures() {
  if (!UserTeamBats()) return;
  if (userAction == BattingInputMode::ShotSwipe) ShotSwipe();
  if (userAction == BattingInputMode::Movement) StepInput();
  if (!screens) return;
  bool pause = CanPauseGame && !GC::ReplayShowing;
  if (pause != pauseShown_) screens->ScoreBoardHidePause(!pause);
  pauseShown_ = pause;
}

void GameMode::ShotSwipe() {
  if (shotCompleted) return;
  if (Input::GetMouseButtonDown(0) && !NewTouch && !isGamePaused && !ui::UiSystem::IsPointerOverUi()) {
    NewTouch = true;
    isTouchEnded = false;
    TouchInitPos = Input::mousePosition();
  } else if (Input::GetMouseButtonUp(0) && NewTouch && !isTouchEnded) {
    Log::Info("Calculating Shot");
    TouchEndPos = Input::mousePosition();
    GetTheShot();
  }
}

// Called by the engine while the ball is coming: the shot is taken where the finger is now. A finger that
// has not yet moved from where it came down waits, rather than end the swipe as a tap that plays nothing.
void GameMode::GetShotSelected() {
  if (!NewTouch || isTouchEnded || shotCompleted || CheckForInningsComplete()) return;
  if (Input::mousePosition() == TouchInitPos) return;
  TouchEndPos = Input::mousePosition();
  GetTheShot();
}

void GameMode::GetTheShot() {
  if (!NewTouch || isTouchEnded) return;
  isTouchEnded = true;
  NewTouch = false;
  shotCompleted = true;
  Vec2 d = TouchEndPos - TouchInitPos;
  if (d.x == 0 && d.y == 0) return;  // a tap uses up the ball's swipe and plays no shot
  float a = std::fmod(360.f + std::atan2(d.y, d.x) * 180.f / 3.14159265f, 360.f);
  selectedAngle = static_cast<int>(ShotDirectionFor(a));
  userAction = BattingInputMode::None;
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  mc->shotAngle = a;
  BattingControls* controls = BattingControls::instance();
  mc->ShotSelected(controls && controls->lofted, selectedAngle);
}

void GameMode::StepInput() {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  // The finger's lift ends its step; without a finger down the arrow keys step him, and are left alone.
  if (!Input::GetMouseButton(0)) {
    if (Input::GetMouseButtonUp(0)) {
      mc->MoveLeftSide(false);
      mc->MoveRightSide(false);
    }
    return;
  }
  Vec2 now = Input::mousePosition();
  float dx = Input::GetMouseButtonDown(0) ? 0 : now.x - prevMousePos.x;
  prevMousePos = now;
  mc->MoveLeftSide(dx < 0);
  mc->MoveRightSide(dx > 0);
}

bool GameMode::ArmedForUser() const { return UserTeamBats() && !GC::ReplayShowing; }

void GameMode::EnableShot(bool enable) {
  if (!ArmedForUser()) return;
  if (BattingControls* controls = BattingControls::instance()) {
    controls->Hide(false);
    controls->EnableShot(enable);
  }
  action = enable ? GameModeAction::ShotInput : GameModeAction::Idle;
}

void GameMode::EnableRun(bool enable) {
  userAction = BattingInputMode::None;
  if (!ArmedForUser()) return;
  action = enable ? GameModeAction::RunInput : GameModeAction::Idle;
  if (BattingControls* controls = BattingControls::instance()) controls->EnableRun(enable);
}

void GameMode::EnableCancelRun(bool enable) {
  if (!UserTeamBats()) return;
  if (BattingControls* controls = BattingControls::instance()) controls->EnableCancelRun(enable);
}

void GameMode::EnableMovement(bool enable) {
  if (!enable || !UserTeamBats()) return;
  EnableShot(true);
  userAction = BattingInputMode::Movement;
}

void GameMode::EnableShotSelection(bool enable) {
  if (enable && UserTeamBats()) userAction = BattingInputMode::ShotSwipe;
}

void GameMode::SetUserAction(int mode) { userAction = static_cast<BattingInputMode>(mode); }

// The run button asks for a run for one second.
void GameMode::InitRun(bool run) {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  mc->takeRun = run;
  CancelInvoke("initRunFalse");
  Invoke("initRunFalse", 1);
}

// The runners call the run off only while it can be: the grounded toggle also comes here, before any run.
void GameMode::CancelRun() {
  MatchController* mc = MatchController::instance();
  if (mc && mc->fielding) mc->fielding->cancelRunningBetweenWicket();
}

void GameMode::GetFinalBallAngle(float angle) { ballAngle = angle > 360 ? angle - 360 : angle; }

void GameMode::HideUIMenu(bool hide) {
  Vec3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, hide ? -10.f : 1.f});
}

void GameMode::GamePaused(bool paused) {
  if (Mode(PlayMode::Multiplayer)) return;
  if (paused) return PauseMatch();
  isGamePaused = false;
  if (MatchController* mc = MatchController::instance()) mc->GameIsPaused(false);
  if (gameQuit) return;
  CanPauseGame = true;
  if (screens) screens->BoundaryAnimationHideMe();
  RestoreAfterPause();
}

// Everything of play makes way for the pause screen, and time stands still.
void GameMode::PauseMatch() {
  CanPauseGame = false;
  CanResumeGame = true;
  if (screens) {
    screens->BatsmanRecordShow(false);
    screens->BoundaryAnimationHideMe();
    screens->BatsmanInfoHide(true);
  }
  HidePlayHud();
  if (screens) {
    if (!screens->PauseGameScreenMiddlePageUp()) screens->PauseGameScreenHide(false);
    screens->PauseGameScreenShowNeedLines(GC::currentInnings == 1);
    screens->ScoreBoardHidePause(true);
  }
  isGamePaused = true;
  if (MatchController* mc = MatchController::instance()) mc->GameIsPaused(true);
}

// Puts back what the state in force shows.
void GameMode::RestoreAfterPause() {
  if (!screens) return;
  BowlingControls* meters = BowlingControls::instance();
  BattingControls* batting = BattingControls::instance();
  switch (action) {
    case GameModeAction::NewBatsmanCard: screens->BatsmanRecordShow(true); return screens->SkipButtonShow(true);
    case GameModeAction::OutBatsmanCard: screens->BatsmanInfoHide(false); return screens->SkipButtonShow(true);
    case GameModeAction::BowlingInput:
      if (meters) meters->Hide(false);
      break;
    case GameModeAction::ShotInput:
      if (meters) meters->Hide(false);
      if (batting) batting->Hide(false);
      break;
    case GameModeAction::RunInput:
    case GameModeAction::Idle: break;
    default: return;
  }
  screens->ScoreBoardHide(false);
  screens->PreviewScreenHide(false);
}

bool GameMode::MayPauseInBackground() const {
  bool pauseUp = isGamePaused || (screens && screens->PauseGameScreenIsUp());
  return !Mode(PlayMode::Multiplayer) && action != GameModeAction::TargetShown && CanPauseGame && !GC::SceneIsLoading &&
         !GC::ReplayShowing && !pauseUp;
}

void GameMode::OnApplicationPause(bool paused) {
  if (paused && MayPauseInBackground()) GamePaused(true);
}

void GameMode::OnApplicationFocus(bool focused) {
  if (!focused && MayPauseInBackground()) GamePaused(true);
}

void GameMode::GameQuitted() {
  gameQuit = GC::isQuit = true;
  GamePaused(false);
  if (MatchController* mc = MatchController::instance()) mc->fieldRestriction = true;
  GC::computerFielderChangeIndex = 0;
  GC::fielderChangeIndex = 1;
  if (auto* sound = dynamic_cast<SoundManager*>(GC::sndController)) sound->RemoveGameSounds();
  GC::SceneIsLoading = true;
  if (Mode(PlayMode::Multiplayer)) {
    GC::screenToDisplay = "landingPage";
    if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = nullptr;
    return;
  }
  // A tournament lost on this match shows its popup on the menu's landing page.
  LoadMainMenuScene();
}

void GameMode::LoadMainMenuScene() {
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = nullptr;
  // Without the loading overlay the menu still loads on the next tick, never under the caller's feet.
  if (LoadingPanel* loading = LoadingPanel::instance())
    loading->ShowSceneLoading("MainMenu");
  else
    Engine::current().scenes().LoadAsync("MainMenu");
}

void GameMode::PlayGameSound(std::string_view type) {
  auto* sound = dynamic_cast<SoundManager*>(GC::sndController);
  if (!gameQuit && sound) sound->PlayGameSnd(type);
}

void GameMode::PlayComentary(std::string_view type, float delay) {
  auto* sound = dynamic_cast<SoundManager*>(GC::sndController);
  if (!gameQuit && sound) sound->PlayCommentarySnd(type, delay);
}

void GameMode::ShowFreeHitBg(bool show) {
  if (screens) screens->ScoreBoardShowFreeHitBg(show);
}

void GameMode::ShowFieldChangeAlert(bool show) {
  if (!screens) return;
  if (show)
    screens->PreviewScreenShowAlertPopup();
  else
    screens->PreviewScreenHideAlertPopup();
}

void GameMode::UpdateBowlerSideChangeUI(std::string_view side) {
  if (screens) screens->PreviewScreenUpdateBowlerSideChangeUI(side);
}

void GameMode::EnablePauseButton(bool enable) {
  if (screens) screens->ScoreBoardHidePause(!enable);
}

void GameMode::ShowSixMeters(bool show, std::string_view text) {
  if (screens) screens->SixMetersShow(show, text);
}

}  // namespace vc
