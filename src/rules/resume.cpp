// Resuming a saved match: the saved match is restored, the over's state, the ball list and the
// scorecards are rebuilt from it, and play goes on where the last saved ball left off, without an intro.

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "platform/core/log.h"
#include "progression/premier_league.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

}  // namespace

void GameMode::ContinueGame() {
  Log::Info("Continue Game");
  if (BattingControls* controls = BattingControls::instance()) controls->LoftMeterFill(GC::StrikerIndex);
  GC::totalWickets = 10;
  if (Mode(PlayMode::SuperOver)) {
    GC::totalOvers = 1;
    GC::totalWickets = 2;
  }
  if (Mode(PlayMode::PremierLeague)) PremierLeague::GetPremierLeagueTournamentList();
  FormatNames();  // the short names, from the team list's full names, before the saved names replace them
  // A save that cannot be read leaves nothing to resume: the match starts afresh.
  if (!AutoSave::LoadGame()) {
    Log::Warn("No saved match to resume; starting a new one");
    return NewGame();
  }
  FormatNames();
  TrimLastSpaces();
  RestartGame();
}

void GameMode::RestartGame() {
  TakeSavedOver();
  if (!Mode(PlayMode::TestMatch)) RestoreOverState();
  scoreMoreThanCentury(GC::StrikerIndex);
  scoreMoreThanCentury(GC::NonStrikerIndex);
  RestoreBallList();
  if (GC::currentInnings == 1 && !Mode(PlayMode::TestMatch)) GC::TargetToChase = BowlingTeam().currentMatchScores + 1;
  if (AIFieldingSetupManager* planner = AIFieldingSetupManager::instance()) planner->SetSavedField();
  SetTeamIndex();
  SetFielders();
  RefreshTexts();
  RestoreScreens();
  if (Mode(PlayMode::TestMatch) && GC::currentInnings == 3) SetTargetToWin();
  inningsCompleted = CheckForInningsComplete();
  if (inningsCompleted) return InningsCompleteFn();
  if (currentBall == 5) {
    if (presentation) presentation->ShowPreviewCamera(false);
    return NewOver();
  }
  if (presentation) presentation->ChangePlayersJersy();
  BowlNextBall();
}

void GameMode::TakeSavedOver() {
  currentBall = AutoSave::currentBall;
  runsScoredInOver = AutoSave::runsScoredInOver;
  WicketsInOver = AutoSave::WicketsInOver;
  currentPartnership = AutoSave::currentPartnership;
  fourInOver = AutoSave::fourInOver;
  sixInOver = AutoSave::sixInOver;
  maxSixes = AutoSave::maxSixes;
  maxRunsReached = AutoSave::maxRunsReached;
  maxWidesReached = AutoSave::maxWidesReached;
}

// The partnership, the next batsman in and the over's marks.
void GameMode::RestoreOverState() {
  TeamInfo& batting = BattingTeam();
  if (PlayerInfo* striker = Batsman(GC::StrikerIndex)) {
    striker->BatsmanList.currPatnerShipRuns = GC::strikerPartnershipRuns;
    striker->BatsmanList.currPatnerShipBalls = GC::strikerPartnershipBall;
  }
  if (PlayerInfo* partner = Batsman(GC::NonStrikerIndex)) {
    partner->BatsmanList.currPatnerShipRuns = GC::NonstrikerPartnershipRuns;
    partner->BatsmanList.currPatnerShipBalls = GC::NonstrikerPartnershipBall;
  }
  NewBatsmanIndex = batting.currentMatchWickets + 1;
  if (NewBatsmanIndex >= PlayerCount()) NewBatsmanIndex = GC::totalWickets;
  for (size_t i = 0; i < batting.ballUpdate.size(); ++i)
    batting.ballUpdate[i] = i < AutoSave::ballUpdate.size() ? std::string(1, AutoSave::ballUpdate[i]) : "";
}

// The interrupted over's ball list, entry by entry as it was shown.
void GameMode::RestoreBallList() {
  if (!screens) return;
  const std::string& saved = AutoSave::ballListInfo;
  size_t start = 0;
  for (size_t bar = saved.find('|'); bar != std::string::npos; bar = saved.find('|', start)) {
    std::string piece = saved.substr(start, bar - start);
    if (piece == " ") break;
    screens->BallListAddBall(piece, " ");
    start = bar + 1;
  }
}

void GameMode::RestoreScreens() {
  if (screens) {
    screens->BattingScorecardRestartGame();
    screens->BowlingScorecardResetBowlingScorecard();
    screens->PreviewScreenSetFieldPreview();
    screens->BowlingScorecardRestartGame();
    screens->ScoreBoardUpdateScoreCard();
  }
  if (MatchController* mc = MatchController::instance()) {
    mc->NewInnings();
    if (mc->fielding) mc->fielding->ResetFielders();
    mc->RestartBowlerSide(GC::BowlerSide);
  }
}

}  // namespace vc
