// The chain between a scored ball and the over test: the banner, the replay or its skip, the dismissed
// batsman's card and walk-off, the incoming batsman's card and walk-in; and the openers of the scorecards
// between overs. A step that waits on a missing screen or view goes on at the next tick.

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/ball_report.h"
#include "frontend/shell.h"
#include "platform/core/time.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

constexpr std::string_view kThirdUmpireCaption = "3rd Umpire Replay";
constexpr std::string_view kActionCaption = "Action Replay";

}  // namespace

std::string_view ReplayKindName(ReplayKind kind) {
  switch (kind) {
    case ReplayKind::replay: return "replay";
    case ReplayKind::stumpingReplay: return "stumpingReplay";
    case ReplayKind::thirdUmpireRunoutReplay: return "thirdUmpireRunoutReplay";
    default: return "";
  }
}

void GameMode::Later(void (GameMode::*step)(), float delay) {
  Invoke([this, step] { (this->*step)(); }, delay);
}

void GameMode::InitAnimation(BallAnimationType type) {
  CanPauseGame = false;
  if (screens) screens->ScoreBoardHidePause(true);
  stateVar = type;
  if (GC::stumpingAttempted || GC::runoutThirdUmpireAppeal) {
    ReplayCompletedCalledFromMe = true;
    return ReplayIsNotShown();
  }
  // A boundary off a front-foot no-ball is posted by the fielding after its banner: nothing follows here.
  bool boundary = type == BallAnimationType::Four || type == BallAnimationType::Six;
  MatchController* mc = MatchController::instance();
  bool postedLater = boundary && mc && mc->overStepBall;
  bool banner = type != BallAnimationType::FreeHit && !Mode(PlayMode::Multiplayer) && canShowAnimation;
  if (banner && screens) {
    // A tap on pause can land in the very frame the ball is posted: the banner would then stand over the
    // pause screen, and with time stopped its end would never come. It waits for play to run again.
    if (isGamePaused)
      heldBanner_ = type;
    else
      StartBanner(type);
  } else if (!postedLater) {
    Later(&GameMode::AnimationCompleted, 0);
  }
}

void GameMode::StartBanner(BallAnimationType type) {
  heldBanner_.reset();
  CanPauseGame = false;
  if (screens) {
    screens->ScoreBoardHidePause(true);
    screens->AnimationScreenStartAnimation(static_cast<int>(type));
  }
}

void GameMode::ShowDecisionBoard(int image) {
  if (image == static_cast<int>(DecisionBoardImage::pending)) GameIsNotOnStumpingReplay();
  if (presentation) presentation->ShowDecisionBoard(image);
}

void GameMode::AnimationCompleted() {
  if (screens) screens->SixMetersShow(false, "");
  if (presentation) presentation->HideReplay();
  if (!canShowAnimation) return;
  ReplayCompletedCalledFromMe = true;
  if (stateVar == BallAnimationType::FreeHit && GC::canShowReplay) {
    SkipReplay();
    stateVar = BallAnimationType::None;
  } else {
    ShowActionReplay();
  }
}

// The action replay when replays are on (a review was taken), its skip otherwise. Its end runs the over
// test: no banner stands in between.
void GameMode::ShowActionReplay() {
  ReplayCompletedCalledFromMe = true;
  if (!GC::canShowReplay) return ReplayIsNotShown();
  GameIsOnReplay();
  if (presentation)
    presentation->ShowReplay();
  else
    Later(&GameMode::ReplayCompleted, 0);
}

void GameMode::GameIsOnReplay() {
  GameIsOnThirdUmpireRunoutReplay();
  skipStatus = ReplayKind::replay;
  ReplayStartTime = timeOutTextBlinkTime = Time::time();
  blinkStatus = 0;
}

void GameMode::GameIsOnStumpingReplay() {
  GC::ReplayShowing = true;
  CanPauseGame = false;
  if (screens) {
    screens->PreviewScreenHide(true);
    screens->ScoreBoardHide(true);
  }
  ShowReplayCaption(true);
  skipStatus = ReplayKind::stumpingReplay;
}

void GameMode::GameIsOnThirdUmpireRunoutReplay() {
  GC::ReplayShowing = true;
  CanPauseGame = false;
  HidePlayHud();
  ClosePauseScreen();
  ShowReplayCaption(true);
  skipStatus = ReplayKind::thirdUmpireRunoutReplay;
}

// The decision board is up: the caption and the play screens make way for it.
void GameMode::GameIsNotOnStumpingReplay() {
  ShowReplayCaption(false);
  HidePlayHud();
  ClosePauseScreen();
  skipStatus = ReplayKind::none;
}

// The replay or the decision board takes the screen from the pause screen. A pause that came in the same
// moment ends with its screen, at once: nothing would be left on screen to resume it.
void GameMode::ClosePauseScreen() {
  if (screens) screens->PauseGameScreenHide(true);
  if (!isGamePaused) return;
  isGamePaused = CanResumeGame = false;
  if (MatchController* mc = MatchController::instance()) {
    mc->CanShowCountDown = false;
    mc->GameIsPaused(false);
  }
}

void GameMode::ShowReplayCaption(bool show) {
  if (!screens) return;
  if (show) {
    captionText_ = kThirdUmpireCaption;
    screens->ReplayCaptionText(captionText_, false);
  }
  screens->ReplayCaptionShow(show);
  screens->SkipButtonShow(show);
}

void GameMode::ReplayIsNotShown() {
  skipStatus = ReplayKind::replay;
  GC::ReplayShowing = true;
  SkipReplay();
}

void GameMode::SkipReplay() {
  if (skipStatus == ReplayKind::none) return;
  if (!presentation) return Later(&GameMode::ReplayCompleted, 0);
  switch (skipStatus) {
    case ReplayKind::replay: return presentation->SkipReplay();
    case ReplayKind::stumpingReplay: return presentation->SkipStumpingReplay();
    case ReplayKind::thirdUmpireRunoutReplay: return presentation->SkipThirdUmpireRunoutReplay();
    case ReplayKind::none: return;
  }
}

void GameMode::BlinkActionReplay() {
  float now = Time::time();
  if (now - timeOutTextBlinkTime > 0.25f) {
    timeOutTextBlinkTime = now;
    blinkStatus = 1 - blinkStatus;
    if (screens) screens->ReplayCaptionText(captionText_, blinkStatus == 1);
  }
  if (ReplayStartTime > 0 && now - ReplayStartTime > 2) {
    ReplayStartTime = -1;
    bool thirdUmpire = skipStatus == ReplayKind::stumpingReplay || skipStatus == ReplayKind::thirdUmpireRunoutReplay;
    captionText_ = thirdUmpire ? kThirdUmpireCaption : kActionCaption;
    if (screens) screens->ReplayCaptionText(captionText_, blinkStatus == 1);
  }
}

void GameMode::ReplayCompleted() {
  if (!GC::ReplayShowing) return;
  if (screens) {
    screens->ReplayCaptionShow(false);
    screens->SkipButtonShow(false);
  }
  skipStatus = ReplayKind::none;
  GC::ReplayShowing = false;
  if (screens) {
    screens->ScoreBoardHide(false);
    screens->PreviewScreenHide(false);
  }
  if (IsWicketBall) {
    if (Mode(PlayMode::Multiplayer)) {
      action = GameModeAction::OutBatsmanCard;  // the walk-off's end is taken only from this state
      batsmanExitStopped();
    } else {
      InitBatsmanInfo();
    }
  } else if (ReplayCompletedCalledFromMe && !GC::isJokerCall && !GC::isFreeHit) {
    ReplayCompletedCalledFromMe = false;
    return CheckForOverComplete();
  }
  ReplayCompletedCalledFromMe = false;
}

void GameMode::InitBatsmanInfo() {
  CanPauseGame = false;
  if (screens) screens->BatsmanInfoUpdateRecord(GC::BattingTeamIndex, batsmanOutIndex);
  Later(&GameMode::ShowBatsmamInfoView, fadeTime);
}

void GameMode::ShowBatsmamInfoView() {
  if (screens) {
    screens->ScoreBoardHidePause(true);
    screens->ScoreBoardHide(true);
    screens->PreviewScreenHide(true);
    screens->BatsmanInfoHide(false);
  }
  action = GameModeAction::OutBatsmanCard;
  if (presentation)
    presentation->initBatsmanExit();
  else
    Later(&GameMode::batsmanExitStopped, 0);
}

void GameMode::batsmanExitStopped() {
  if (action != GameModeAction::OutBatsmanCard) return;
  action = GameModeAction::Idle;
  Later(&GameMode::stoppedExitView, fadeTime);
}

void GameMode::stoppedExitView() {
  if (screens) screens->BatsmanInfoHide(true);
  if (Mode(PlayMode::Multiplayer)) return;
  if (screens) {
    screens->ScoreBoardUpdateScoreCard();
    screens->BattingScorecardSelectedInnings(GC::currentInnings <= 1 ? 1 : 2);
    screens->BattingScorecardUpdateWicket(batsmanOutIndex);
    screens->BattingScorecardUpdateScoreCard();
    screens->BowlingScorecardUpdateScorecard();
  }
  bool allOut = CheckForAllOut(), over = CheckForInningsComplete();
  if (Mode(PlayMode::SuperOver)) {
    allOut = BattingTeam().currentMatchWickets > 1;
    over = BattingTeam().currentMatchBalls > 5;
  }
  if (!allOut && !over) return InitBatsmanRecord();
  if (presentation) presentation->IntroCompleted();
  CheckForOverComplete();
}

void GameMode::InitBatsmanRecord() {
  if (PlayerInfo* incoming = Batsman(NewBatsmanIndex)) incoming->BatsmanList.Status = "not out";
  if (screens) screens->BatsmanRecordUpdateRecord(GC::BattingTeamIndex, NewBatsmanIndex);
  ShowBatsmanRecord();
}

void GameMode::ShowBatsmanRecord() {
  if (presentation) presentation->initBatsmanEntry();
  if (screens) screens->BatsmanRecordShow(true);
  Later(&GameMode::HoldRecordView, fadeTime);
}

void GameMode::HoldRecordView() {
  action = GameModeAction::NewBatsmanCard;
  if (!presentation) Later(&GameMode::batsmanEntryStopped, 0);
}

void GameMode::batsmanEntryStopped() {
  if (action != GameModeAction::NewBatsmanCard) return;
  action = GameModeAction::Idle;
  Later(&GameMode::BatsmanEntryView, fadeTime);
}

void GameMode::BatsmanEntryView() {
  if (screens) {
    screens->PreviewScreenHide(false);
    screens->BatsmanRecordShow(false);
  }
  if (presentation) presentation->IntroCompleted();
  CheckForOverComplete();
}

// The start shared by both batting-scorecard openers; false in the head-to-head mode, which shows none.
bool GameMode::OpenScorecardCommon() {
  if (NavigationBack* back = NavigationBack::instance()) back->disableDeviceBack = false;
  if (presentation) presentation->ShowPreviewCamera(false);
  if (Mode(PlayMode::Multiplayer)) return false;
  if (!isGamePaused) action = GameModeAction::BattingCard;
  if (screens) screens->PauseGameScreenHide(true);
  CanPauseGame = false;
  if (MatchController* mc = MatchController::instance()) mc->slipShot = false;
  return true;
}

void GameMode::ShowBattingScorecard() { OpenBattingScorecard(true); }
void GameMode::ShowBattingScoreCard() { OpenBattingScorecard(false); }

// The super over shows the bowling side's card (at an innings start only when the user bowls; batting,
// the computer's bowler is chosen and the over starts at once). Quick play and the tournaments show the
// after-over summary at later over breaks; everything else the batting scorecard.
void GameMode::OpenBattingScorecard(bool inningsStart) {
  if (!OpenScorecardCommon()) return;
  bool limitedOvers = static_cast<int>(GC::PlayModeSelected) <= ModeNumber(PlayMode::WorldCup);
  if (Mode(PlayMode::SuperOver)) {
    if (inningsStart && GC::SuperOverMode != "bowl") return ShowScoreCard();
    if (screens) {
      screens->BowlingScorecardHide(false);
      screens->BowlingScorecardUpdateScorecard();
      screens->BowlingScorecardFadeInTeamName();
    }
  } else if (limitedOvers && TeamsReady() && BattingTeam().currentMatchBalls > 0 && !CheckForInningsComplete() &&
             !fromMainMenu) {
    if (screens) screens->AfterOverSummaryShowMe();
  } else if (screens) {
    screens->PauseBackgroundShow();
    screens->BattingScorecardHide(false);
    screens->BattingScorecardUpdateScoreCard();
  }
  if (screens) screens->BattingScorecardFadeInTeamName();
  fromMainMenu = false;
}

void GameMode::ShowBowlingScorecard() {
  if (!isGamePaused) action = GameModeAction::BowlingCard;
  if (screens) screens->BowlingScorecardHide(false);
}

}  // namespace vc
