/*
 * Moves the player's team from the group stage to the final, one reported match at a time.
 * WCTournamentStage picks the road: at 0 a result enters the group table, and the seventh match
 * plays out computer fixtures and tests qualification; at 1 and 2 a win adds the team to the next
 * round; a defeat, or any result at stage 3, ends the tournament. WCLeagueData holds the progress
 * text during the groups and the bracket text in the play-offs, so AddToRound needs a bracket
 * there first.
 */
#include "progression/world_cup.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/knockout.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// A fixture's last two teams; one team keeps its "-".
std::string LastTwo(const std::string& fixture) {
  // "3-7-9" becomes "7-9", and "3-" stays "3-" because the empty piece after the dash is dropped
  // before counting.
  std::vector<std::string> teams = Split(fixture, '-');
  if (!teams.empty() && teams.back().empty()) teams.pop_back();
  if (teams.size() < 2) return teams.empty() ? "" : teams[0] + "-";
  return teams[teams.size() - 2] + "-" + teams.back();
}

}  // namespace

// The fixtures are the schedule's second '&' section; at(1) throws when there is none.
void WorldCup::LoadSchedule() { GC::WCMatchDetails = Split(Split(GC::WCSchedule, '&').at(1), '|'); }

void WorldCup::UpdateWorldCupTournamentData(const std::string& result, int teamWonIndex) {
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  // The paid flag goes by the scores of a play-off match, while the steps below go by
  // teamWonIndex.
  if (mine.currentMatchScores < theirs.currentMatchScores && GC::WCTournamentStage != 0)
    ProtectedPrefs::SetInt("WCPaid", 0);
  LoadSchedule();
  int stage = GC::WCTournamentStage;
  if (stage == 0) return RecordGroupMatch(result, teamWonIndex);
  // A teamWonIndex of -1 counts as won here, so the player's team goes through.
  bool won = teamWonIndex == GC::myTeamIndex || teamWonIndex == -1;
  bool lost = !won && teamWonIndex == GC::opponentTeamIndex;
  if (stage == 3 || lost) return ClearWCTournamentInfo();
  if (!won) return;
  GC::WCLeagueMatchIndex = 0;
  if (stage == 1) SetSemiFinalTeams(GC::myTeamIndex);
  if (stage == 2) SetFinalTeams(GC::myTeamIndex);
}

void WorldCup::RecordGroupMatch(std::string result, int teamWonIndex) {
  // With seven matches already counted nothing more is recorded, and only the qualification is
  // worked out again.
  if (GC::WCMyCurrentMatchIndex > kGroupMatches - 1) return getQuarterFinalTeams();
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  GC::WCMyCurrentMatchIndex += 1;
  PremierLeague::SavePlayerDetails(GC::myTeamIndex, mine.currentMatchScores, PremierLeague::CountedOvers(mine),
                                   GC::opponentTeamIndex, theirs.currentMatchScores,
                                   PremierLeague::CountedOvers(theirs), GC::WCPointsTable);
  // Steps over the player's own fixture, where PlayComputerFixtures stops; without this the
  // catch-up would stay stuck on it.
  GC::WCLeagueMatchIndex += 1;
  if (mine.currentMatchScores == theirs.currentMatchScores) result = "MATCH  TIED";
  // Each entry carries its own end mark: winners 4 and then 9 give "4$9$".
  GC::WCTeamWonIndexStr += std::to_string(teamWonIndex) + "$";
  GC::StoredWCTournamentResult += result + "&";
  StoreProgress();
  if (GC::WCMyCurrentMatchIndex >= kGroupMatches) completeWCTournament();
}

void WorldCup::StoreProgress() {
  GC::WCLeagueData = LeagueProgress{GC::WCTournamentStage, GC::myTeamIndex, GC::WCMyCurrentMatchIndex,
                                    GC::WCTeamWonIndexStr, GC::StoredWCTournamentResult}
                         .Text();
  ProtectedPrefs::SetString("worldcup", GC::WCLeagueData);
}

bool WorldCup::GetWCMatch() {
  // The index is not tested here; PlayComputerFixtures checks it before each call. The teams are
  // read from the part after the last '!'.
  std::vector<std::string> sides = Split(GC::WCMatchDetails.at(GC::WCLeagueMatchIndex), '!');
  Fixture f = Fixture::Parse(sides.back());
  if (f.Has(GC::myTeamIndex)) return false;
  PremierLeague::autoGenetrate(f.a, f.b, GC::WCPointsTable);
  GC::WCLeagueMatchIndex += 1;
  return true;
}

void WorldCup::PlayComputerFixtures() {
  while (GC::WCLeagueMatchIndex < static_cast<int>(GC::WCMatchDetails.size()) && GetWCMatch()) {
  }
}

void WorldCup::completeWCTournament() {
  PlayComputerFixtures();
  getQuarterFinalTeams();
}

void WorldCup::getQuarterFinalTeams() {
  GC::WCSortedPointsTable = PremierLeague::SortWCPointsTable(GC::WCPointsTable);
  CheckQualifiedForQuarterFinals();
}

void WorldCup::CheckQualifiedForQuarterFinals() {
  // The sorted table mixes both groups, so each team's place in its group comes from counting as
  // the list is walked. In the order A, B, B, A the last team is second in A.
  int inA = 0, inB = 0;
  bool qualified = false;
  for (int team : GC::WCSortedPointsTable) {
    int& count = GC::WCGroupDetails.at(team) == "A" ? inA : inB;
    if (++count <= kQualifiersPerGroup && team == GC::myTeamIndex) qualified = true;
  }
  if (qualified) {
    // Eight, one past the seven group matches, is stored as the mark of a team that has qualified.
    GC::WCMyCurrentMatchIndex = kGroupMatches + 1;
    return StoreProgress();
  }
  GC::screenToDisplay = "landingPage";
  TournamentFailedPopUp::showMe = true;
  ClearWCTournamentInfo();
}

void WorldCup::AddToRound(int round, int winnerTeam, int capacity, int winsToAdvance) {
  std::optional<PlayoffBracket> b = PlayoffBracket::Parse(GC::WCLeagueData);
  // A text that is not a bracket leaves the round, the stage and the stored progress as they were.
  if (!b) return Log::Warn("world cup: play-off rounds do not parse: '{}'", GC::WCLeagueData);
  // A reference into the bracket, so the rewritten list is what Text() later puts out.
  std::string& list = b->Round(round);
  AppendToList(list, winnerTeam, capacity);
  std::vector<std::string> fixtures = Split(list, '|');
  list.clear();
  for (size_t i = 0; i < fixtures.size(); ++i) list += (i ? "|" : "") + LastTwo(fixtures[i]);
  // The fourth quarter-final winner brings index to 4, which sets stage to 2 and index back to 0;
  // the first three only raise index.
  if (++b->index >= winsToAdvance) b->index = 0, b->stage = round;
  GC::WCTournamentStage = b->stage, GC::WCMyCurrentMatchIndex = b->index;
  GC::WCLeagueData = b->Text();
  ProtectedPrefs::SetString("wcplayoff", GC::WCLeagueData);
  GC::CurrentMenu = "WCPlayOffs";
}

void WorldCup::SetSemiFinalTeams(int winnerTeam) { AddToRound(2, winnerTeam, 2, 4); }

// Two semi-final wins complete the round, and their winners share the single fixture of the final.
void WorldCup::SetFinalTeams(int winnerTeam) { AddToRound(3, winnerTeam, 1, 2); }

void WorldCup::ClearWCTournamentInfo() {
  for (const char* key : {"worldcup", "wcplayoff", "WCPointsTable", "WCLeagueMatchIndex"})
    ProtectedPrefs::DeleteKey(key);
  GC::CurrentMenu = "MainMenu";
  GC::WCLeagueData.clear(), GC::StoredWCTournamentResult.clear(), GC::WCTeamWonIndexStr.clear();
  GC::WCMyCurrentMatchIndex = GC::WCTournamentStage = 0;
}

}  // namespace vc
