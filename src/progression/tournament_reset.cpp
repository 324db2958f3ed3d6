/*
 * Clears what a match leaves behind in any mode, then the flags, stored progress and memory of the
 * one tournament that PlayModeSelected names. The player's team goes back to index 0 only in the
 * three tournament modes; elsewhere just the free hit, the resume flag and the saved match go.
 */
#include "progression/tournament_reset.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/knockout.h"
#include "progression/premier_league.h"
#include "progression/world_cup.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

void ResetKnockout() {
  ProtectedPrefs::SetInt("T20Paid", 0);
  ProtectedPrefs::SetInt("T20TeamsSelected", 0);
  KnockoutTournament::knockOutTournamentCompleted();
}

void ResetLeague() {
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 0);
  ProtectedPrefs::SetInt("PremierLeaguePaid", 0);
  Log::Info("Deleting League Records");
  PremierLeaguePlayOff::ClearPremierLeagueTournamentInfo();
  GC::TournamentStage = GC::matchIndex = 0;
  // The new table is made for the number of teams in TeamList at this moment.
  GC::PremierLeaguePointsTable = PremierLeague::SetPointsTable(static_cast<int>(GC::TeamList.size()));
  GC::PremierLeagueTournamentStage = 0;
}

void ResetWorldCup() {
  ProtectedPrefs::SetInt("WCTeamsSelected", 0);
  ProtectedPrefs::SetInt("WCPaid", 0);
  WorldCup::ClearWCTournamentInfo();
  // ClearWCTournamentInfo deletes only the stored key of this pointer, so the value in memory is
  // set back here.
  GC::WCLeagueMatchIndex = 0;
  GC::WCPointsTable = PremierLeague::SetPointsTable(static_cast<int>(GC::TeamList.size()));
}

}  // namespace

void ResetTournament() {
  GC::isFreeHitBall = false;
  GC::GameStartsFromSave = false;
  AutoSave::DeleteFile();
  PlayMode mode = GC::PlayModeSelected;
  if (mode == PlayMode::T20Tournament) ResetKnockout();
  if (mode == PlayMode::PremierLeague) ResetLeague();
  if (mode == PlayMode::WorldCup) ResetWorldCup();
  if (mode == PlayMode::T20Tournament || mode == PlayMode::PremierLeague || mode == PlayMode::WorldCup)
    GC::myTeamIndex = 0;
}

}  // namespace vc
