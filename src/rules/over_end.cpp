// Over, innings and match end: the ball-complete step with the save policy of the unfinished match, the
// over and innings tests per play mode, the new over, the hand-off after the between-overs panels, and the
// innings end found on resume.

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "progression/result_screen.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

// The field restriction comes back on and both sides' presets return to their first.
void ResetFieldForInnings() {
  if (MatchController* mc = MatchController::instance()) {
    mc->fieldRestriction = true;
    mc->resetNoBallVairables();
  }
  GC::computerFielderChangeIndex = 0;
  GC::fielderChangeIndex = 1;
}

}  // namespace

void GameMode::CurrentBallUpdate(int canCountBall, int extraRun) {
  inningsCompleted = CheckForInningsComplete();
  bool overEnd = currentBall == 5 || (extraRun != 1 && canCountBall == 1 && currentBall == -1);
  UpdateBallCompleteResult();
  if (inningsCompleted || overEnd) UpdateOverCompleteResult();
  if (!inningsCompleted && overEnd) std::swap(GC::StrikerIndex, GC::NonStrikerIndex);
  FillSaveStatics();
  SaveOrDelete();
}

// The over's state and the partnership at the crease, as the saved match takes them.
void GameMode::FillSaveStatics() {
  AutoSave::currentBall = currentBall;
  AutoSave::runsScoredInOver = runsScoredInOver;
  AutoSave::WicketsInOver = WicketsInOver;
  AutoSave::currentPartnership = currentPartnership;
  AutoSave::fourInOver = fourInOver;
  AutoSave::sixInOver = sixInOver;
  AutoSave::maxSixes = maxSixes;
  AutoSave::maxRunsReached = maxRunsReached;
  AutoSave::maxWidesReached = maxWidesReached;
  if (PlayerInfo* striker = Batsman(GC::StrikerIndex)) {
    GC::strikerPartnershipRuns = striker->BatsmanList.currPatnerShipRuns;
    GC::strikerPartnershipBall = striker->BatsmanList.currPatnerShipBalls;
  }
  if (PlayerInfo* partner = Batsman(GC::NonStrikerIndex)) {
    GC::NonstrikerPartnershipRuns = partner->BatsmanList.currPatnerShipRuns;
    GC::NonstrikerPartnershipBall = partner->BatsmanList.currPatnerShipBalls;
  }
}

// A decided match leaves no save behind; every other ball is saved, the first innings' last one too.
void GameMode::SaveOrDelete() {
  bool decided = GC::currentInnings == 1 && !Mode(PlayMode::TestMatch) && inningsCompleted;
  bool superOverLost =
      Mode(PlayMode::SuperOver) && GC::TeamList[GC::myTeamIndex].currentMatchWickets >= GC::totalWickets;
  if (decided || superOverLost || (ChallengeMode() && inningsCompleted))
    AutoSave::DeleteFile();
  else
    AutoSave::SaveInGameMatch();
}

// A maiden: an over of six legal balls that gave away nothing at all.
void GameMode::UpdateOverCompleteResult() {
  if (runsScoredInOver > 0 || currentBall < 5 || !TeamsReady()) return;
  if (!UserTeamBats()) counters.Raise(GC::PlayModeSelected, EventCounter::CounterMaiden);
  std::vector<PlayerInfo>& list = BowlingTeam().PlayerList;
  if (GC::CurrentBowlerIndex < 0 || GC::CurrentBowlerIndex >= static_cast<int>(list.size())) return;
  BowlerInfo& bowler = list[GC::CurrentBowlerIndex].BowlerList;
  bowler.Maiden++;
  if (Mode(PlayMode::TestMatch)) (GC::currentInnings >= 2 ? bowler.TMMaiden2 : bowler.TMMaiden1)++;
  if (screens) screens->BowlingScorecardUpdateScorecard();
}

bool GameMode::CheckForInningsComplete() const {
  if (!TeamsReady()) return false;
  const TeamInfo& team = BattingTeam();
  // The super over's length is its own, whatever over choice the set-up left.
  int ballLimit =
      (GC::PlayModeSelected == PlayMode::SuperOver ? GC::totalOvers : GC::Overs[GC::oversSelectedIndex]) * 6;
  switch (GC::PlayModeSelected) {
    case PlayMode::Multiplayer: return false;
    case PlayMode::SuperChase:
      return team.currentMatchScores >= GC::TargetToChase || team.currentMatchBalls >= ballLimit ||
             team.currentMatchWickets >= 10;
    case PlayMode::TestMatch: {
      const TeamInfo& t = GC::TeamList[GC::BattingTeam[GC::currentInnings]];
      bool second = GC::currentInnings >= 2;
      if ((second ? t.TMcurrentMatchWickets2 : t.TMcurrentMatchWickets1) >= GC::totalWickets) return true;
      if (GC::currentInnings == 3 && t.TMcurrentMatchScores2 > GC::TargetToChase) return true;
      return second ? t.isDeclared2 : t.isDeclared1;
    }
    default:
      return (GC::currentInnings == 1 && team.currentMatchScores >= GC::TargetToChase) ||
             team.currentMatchBalls >= ballLimit || team.currentMatchWickets >= GC::totalWickets;
  }
}

// The finished match's result screen, which decides the result and moves the tournament on.
void GameMode::ShowResult() {
  if (GameOverScreen* result = GameOverScreen::instance()) result->Hide(false);
}

bool GameMode::CheckForAllOut() const { return GC::totalWickets < NewBatsmanIndex; }

void GameMode::CheckForOverComplete() {
  inningsCompleted = CheckForInningsComplete();
  if (Mode(PlayMode::Multiplayer)) return;
  if (inningsCompleted) return EndInnings();
  if (currentBall == 5) {
    counters.Raise(GC::PlayModeSelected, EventCounter::CounterPerOversPlayed);
    if (presentation) presentation->ShowPreviewCamera(false);
    return NewOver();
  }
  BowlNextBall();
}

void GameMode::EndInnings() {
  CanPauseGame = false;
  ResetFieldForInnings();
  if (screens) {
    screens->ScoreBoardHide(true);
    screens->PreviewScreenHide(true);
  }
  GC::InningsCompleted = true;
  if (screens) screens->BowlingScorecardInningsCompleted();
  // A challenge is one innings against a set target: its end is the result.
  bool lastInnings = Mode(PlayMode::TestMatch) ? GC::currentInnings == 3 : GC::currentInnings > 0 || ChallengeMode();
  if (lastInnings) {
    ShowResult();
    return;
  }
  ShowBattingScoreCard();
}

void GameMode::NewOver() {
  CanPauseGame = false;
  maxRunsReached = sixInOver = fourInOver = false;
  if (UserTeamBats()) GC::computerFielderChangeIndex = GC::PowerPlay ? Random::Range(1, 6) : Random::Range(6, 11);
  currentBall = -1;
  runsScoredInOver = 0;
  HidePlayHud();
  if (screens) {
    screens->ScoreBoardNewOver();
    screens->ScoreBoardHidePause(true);
    screens->BattingScorecardFadeInTeamName();
  }
  if (Mode(PlayMode::Multiplayer)) {
    if (screens) screens->BowlingScorecardContinue();
  } else {
    ShowBattingScoreCard();
  }
  if (screens) screens->BowlingScorecardOverCompleted();
  if (MatchController* mc = MatchController::instance()) mc->NewOver();
  if (BattingControls* controls = BattingControls::instance()) controls->LoftMeterFill(GC::StrikerIndex);
}

// The strip, the preview, the bowling meters and the batting buttons go away together.
void GameMode::HidePlayHud() {
  if (screens) {
    screens->ScoreBoardHide(true);
    screens->PreviewScreenHide(true);
  }
  if (BowlingControls* meters = BowlingControls::instance()) meters->Hide(true);
  if (BattingControls* controls = BattingControls::instance()) controls->Hide(true);
}

void GameMode::ShowScoreCard() {
  action = GameModeAction::Idle;
  if (!CheckForInningsComplete()) return StartNextOver();
  CanPauseGame = false;
  if (screens) screens->ScoreBoardHidePause(false);
  HidePlayHud();
  if (Mode(PlayMode::TestMatch)) return StartTestInnings();
  if (GC::currentInnings > 0 || ChallengeMode()) {
    GC::gameCompleted = true;
    return;
  }
  Log::Info("Showing Target Screen");
  if (screens) screens->TargetScreenHide(false);
  action = GameModeAction::TargetShown;
}

// A Test match goes on to its next innings with the side the set-up gave it; the last one chases.
void GameMode::StartTestInnings() {
  if (GC::currentInnings >= 3) return;
  GC::currentInnings++;
  int batting = GC::BattingTeam[GC::currentInnings];
  GC::BattingTeamIndex = batting;
  GC::BowlingTeamIndex = batting == GC::myTeamIndex ? GC::opponentTeamIndex : GC::myTeamIndex;
  if (GC::currentInnings == 3) SetTargetToWin();
  ResetVariables();
}

void GameMode::StartNextOver() {
  SetFielders();
  isGamePaused = false;
  if (MatchController* mc = MatchController::instance()) {
    mc->CanShowCountDown = false;
    mc->GameIsPaused(false);
  }
  if (screens) {
    screens->BowlingScorecardDisableBowler();
    screens->BowlingScorecardRecordLastBowler();
    screens->ScoreBoardUpdateScoreCard();
    // The dim that the batting scorecard opened over the field goes with the cards.
    screens->PauseGameScreenHide(true);
  }
  BowlNextBall();
}

void GameMode::InningsCompleteFn() {
  Log::Info("Innings Completed Game Mode Function");
  if (Mode(PlayMode::SuperOver)) AutoSave::DeleteFile();
  ResetFieldForInnings();
  if (screens) {
    screens->ScoreBoardHide(true);
    screens->PreviewScreenHide(true);
    screens->BowlingScorecardInningsCompleted();
  }
  if (Mode(PlayMode::SuperOver)) return;
  if (Mode(PlayMode::TestMatch)) return ShowBattingScoreCard();
  if (GC::currentInnings > 0) {
    ShowResult();
    return;
  }
  if (screens) screens->TargetScreenHide(false);
  action = GameModeAction::TargetShown;
}

void GameMode::SetTargetToWin() {
  int now = 0, other = 0;
  int batting = GC::BattingTeam[GC::currentInnings];
  for (int i = 0; i <= GC::currentInnings; ++i) {
    const TeamInfo& team = GC::TeamList[GC::BattingTeam[i]];
    int runs = i >= 2 ? team.TMcurrentMatchScores2 : team.TMcurrentMatchScores1;
    (GC::BattingTeam[i] == batting ? now : other) += runs;
  }
  GC::TargetToChase = std::abs(now - other);
  AutoSave::SaveInGameMatch();
}

}  // namespace vc
