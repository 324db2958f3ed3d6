/*
 * Runs the league stage around the player's own matches: it keeps the points table, simulates the
 * fixtures between other teams and hands the top four to the play-offs.
 * GetPremierLeagueTournamentList restores a saved league and LoadSchedule supplies the fixtures;
 * both must come before checkForLeagueMatchCompletion, which simulates up to the player's next
 * fixture. A finished match enters through UpdateMorvidIndiaTournamentData, and the player's last
 * one makes the remaining fixtures run and the qualifiers be picked. The working state lives in
 * GameController, with text copies in ProtectedPrefs, and both simulated and real results reach
 * the table through SavePlayerDetails.
 */
#include "progression/premier_league.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// playoffs.cpp spells out these same keys, apart from the last, as its own literals, so a renamed
// key has to change in both places.
constexpr const char* kTableKey = "PremierLeaguePointsTable";
constexpr const char* kProgressKey = "PremierLeague";
constexpr const char* kPointerKey = "PremierLeagueMatchIndex";
constexpr const char* kPlayOffKey = "PremierLeaguePlayOff";
constexpr const char* kPaidKey = "PremierLeaguePaid";

bool InLeagueMode() { return GC::PlayModeSelected == PlayMode::PremierLeague; }

// Rows are indexed by team, so an index outside the table throws, while a row that does not parse
// is logged and counts as a fresh one.
PointsTableRow RowAt(const std::vector<std::string>& table, int team) {
  if (std::optional<PointsTableRow> row = PointsTableRow::Parse(table.at(team))) return *row;
  Log::Warn("league: row {} does not parse: '{}'", team, table.at(team));
  return {};
}

// Overs are decimal, so 19.5 means 19 overs and 3 balls. Totals of 120 runs in 20 overs scored and
// 100 in 20 conceded give 6 - 5 = 1.000. The rate is taken after StoredOvers so that it matches
// the overs the row holds, and a side with no overs contributes 0.
void AddInnings(PointsTableRow& row, int scored, float faced, int conceded, float bowled) {
  row.runsScored += scored;
  row.oversFaced = StoredOvers(row.oversFaced + faced);
  row.runsConceded += conceded;
  row.oversBowled = StoredOvers(row.oversBowled + bowled);
  double rate = (row.oversFaced > 0 ? row.runsScored / double(row.oversFaced) : 0) -
                (row.oversBowled > 0 ? row.runsConceded / double(row.oversBowled) : 0);
  row.netRunRate = ParseFloat(FixedText(rate, 3)).value_or(0);  // as the text stores it
}

// Sees the match from one side only; SavePlayerDetails calls it twice with the scores exchanged,
// so one side's win is the other's loss.
void AddResult(PointsTableRow& row, int scored, int conceded) {
  row.played += 1;
  if (scored > conceded) {
    row.won += 1, row.points += PremierLeague::kPointsWin;
  } else if (scored < conceded) {
    row.lost += 1;
  } else {
    row.tied += 1, row.points += PremierLeague::kPointsTie;
  }
}

// The bar after the last row matters: SetPointsTable rejects a stored table unless it splits into
// more pieces than there are teams.
std::string TableText(const std::vector<std::string>& table) {
  std::string text;
  for (const std::string& row : table) text += row + "|";
  return text;
}

LeagueProgress CurrentProgress() {
  return {GC::PremierLeagueTournamentStage, GC::myTeamIndex, GC::PremierLeagueMyCurrentMatchIndex,
          GC::PremierLeagueTeamWonIndexStr, GC::StoredPremierLeagueSeriesResult};
}

// Inclusive integer draw.
int Draw(int lo, int hi) { return Random::Range(lo, hi + 1); }
// The argument types pick the overload: Draw(3, 4) gives exactly 3 or 4, Draw(0.3f, 0.6f) a
// fraction. Mixing an int with a float would be ambiguous and not compile.
float Draw(float lo, float hi) { return Random::Range(lo, hi); }

// Runs per over for the side batting first. d is the batting teamId minus the bowling one, and the
// lower it is, the higher the rate. The tests rise in order, so each needs only its upper limit.
// For d = -7 the rate is 5 or 6 plus 0.5 to 1.0, which over 20 overs means about 110 to 140 runs.
float FirstInningsRate(int battingIndex, int d) {
  if (battingIndex >= 10) return d < 4 ? Draw(3, 4) + Draw(0.3f, 0.6f) : 3 + Draw(0.1f, 0.3f);
  if (d <= -10) return Draw(6, 7) + Draw(0.8f, 1.0f);
  if (d <= -6) return Draw(5, 6) + Draw(0.5f, 1.0f);
  if (d <= 0) return Draw(5, 6) + Draw(0.3f, 0.8f);
  if (d <= 2) return Draw(5, 6) - Draw(0.3f, 0.8f);
  if (d <= 4) return Draw(5, 7) - Draw(0.3f, 0.8f);
  if (d <= 8) return Draw(4, 6) - Draw(0.5f, 1.0f);
  return Draw(4, 5) - Draw(0.8f, 1.0f);
}

// The result is added to the rate the chase requires, so a positive value tends to win and a
// negative one to lose. With d below 5 the bowling side's id picks the range, otherwise the
// batting side's.
float ChaseDeviation(int d, int battingId, int bowlingId) {
  if (d < 5) {
    if (bowlingId < 3) return Draw(-0.3f, 0.8f);
    return bowlingId <= 6 ? Draw(-0.5f, 1.2f) : Draw(-1.0f, 0.3f);
  }
  if (battingId < 3) return Draw(-0.2f, 0.5f);
  return battingId <= 6 ? Draw(-0.3f, 0.25f) : Draw(-0.2f, 0.3f);
}

int RunsAt(float rate, int overs) { return static_cast<int>(std::nearbyint(rate * overs)); }

}  // namespace

// The stored table is taken whole or not at all: one unreadable row, or too few of them, gives
// every team a fresh row. Mixing old and fresh rows would leave matches counted for one side only.
std::vector<std::string> PremierLeague::SetPointsTable(int teamCount) {
  std::vector<std::string> fresh(teamCount, PointsTableRow{}.Text());
  if (!InLeagueMode() || !ProtectedPrefs::HasKey(kTableKey)) return fresh;
  std::string stored = ProtectedPrefs::GetString(kTableKey);
  std::vector<std::string> rows = Split(stored, '|');
  if (static_cast<int>(rows.size()) <= teamCount) {
    Log::Warn("league: stored table has too few rows: '{}'", stored);
    return fresh;
  }
  rows.resize(teamCount);
  for (const std::string& row : rows) {
    if (PointsTableRow::Parse(row)) continue;
    Log::Warn("league: stored table does not parse: '{}'", stored);
    return fresh;
  }
  return rows;
}

// The two rows must belong to different teams, because both are read before either is written
// back. Outside league mode only the table passed in changes.
void PremierLeague::SavePlayerDetails(int teamA, int scoreA, float oversA, int teamB, int scoreB, float oversB,
                                      std::vector<std::string>& pointsTable) {
  PointsTableRow a = RowAt(pointsTable, teamA), b = RowAt(pointsTable, teamB);
  AddInnings(a, scoreA, oversA, scoreB, oversB);
  AddInnings(b, scoreB, oversB, scoreA, oversA);
  AddResult(a, scoreA, scoreB);
  AddResult(b, scoreB, scoreA);
  pointsTable.at(teamA) = a.Text();
  pointsTable.at(teamB) = b.Text();
  if (!InLeagueMode()) return;
  ProtectedPrefs::SetString(kTableKey, TableText(pointsTable));
  StoreProgress();
  // This increment is what moves the simulation loops on to the next fixture; they have no step of
  // their own. The player's matches advance the pointer here as well.
  ProtectedPrefs::SetInt(kPointerKey, ++GC::PremierLeagueMatchIndex);
}

std::vector<int> PremierLeague::SortPointsTable(const std::vector<std::string>& pointsTable) {
  struct Key {
    int team, points;
    float rate;
  };
  std::vector<Key> keys;
  for (int i = 0; i < static_cast<int>(pointsTable.size()); ++i) {
    PointsTableRow row = RowAt(pointsTable, i);
    keys.push_back({i, row.points, row.netRunRate});
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    for (size_t j = i + 1; j < keys.size(); ++j) {
      // Points decide first, then net run rate. Teams level on both are not swapped with each
      // other, yet a swap with a third can reverse them: teams 0 and 1 on 2 points and team 2 on
      // 4, all at the same rate, come out as 2, 1, 0.
      bool ahead = keys[j].points > keys[i].points || (keys[j].points == keys[i].points && keys[j].rate > keys[i].rate);
      if (ahead) std::swap(keys[i], keys[j]);
    }
  }
  std::vector<int> order;
  for (const Key& k : keys) order.push_back(k.team);
  return order;
}

// False means the fixture is the player's and must be played, which stops the calling loop; true
// means it was simulated and recorded.
bool PremierLeague::GetPremierLeagueMatches(const std::vector<std::string>& matchDetail, int index) {
  Fixture f = Fixture::Parse(matchDetail.at(index));
  if (f.Has(GC::myTeamIndex)) return false;
  autoGenetrate(f.a, f.b, GC::PremierLeaguePointsTable);
  return true;
}

// The innings must run in this order: the first sets the chase target, and the second uses it and
// records the match. currentInnings is shared with GameController and is left at 1.
void PremierLeague::autoGenetrate(int team1, int team2, std::vector<std::string>& pointsTable) {
  teamARuns = teamARank = teamBRuns = teamBRank = 0;
  teamABallFaced = teamBBallFaced = 0;
  GC::currentInnings = 0;
  AutoplayOvers(team1, team2, kSimulatedOvers, pointsTable);
  GC::currentInnings = 1;
  AutoplayOvers(team2, team1, kSimulatedOvers, pointsTable);
}

void PremierLeague::AutoplayOvers(int battingTeam, int bowlingTeam, int overs, std::vector<std::string>& pointsTable) {
  const TeamInfo &batting = GC::TeamList.at(battingTeam), &bowling = GC::TeamList.at(bowlingTeam);
  int d = batting.teamId - bowling.teamId;
  if (GC::currentInnings == 0) {
    teamARank = battingTeam;
    teamARuns = chaseTarget = RunsAt(FirstInningsRate(battingTeam, d), overs);
    teamABallFaced = static_cast<float>(overs * 6);
  } else if (GC::currentInnings == 1) {
    // A target of 140 in 20 overs needs 7.0 an over; a deviation of -0.5 makes it 6.5, so the
    // chase ends on 130 and falls short.
    float rate = float(chaseTarget) / overs + ChaseDeviation(d, batting.teamId, bowling.teamId);
    teamBRank = battingTeam;
    teamBRuns = RunsAt(rate, overs);
    // A side that falls short is charged its full overs. One that draws level or wins gets 96 to
    // 120 balls, that is 16 to 20 overs, which feeds its net run rate.
    teamBBallFaced = static_cast<float>(teamBRuns < teamARuns ? overs * 6 : Draw(96, 120));
    SavePlayerDetails(teamARank, teamARuns, teamABallFaced / 6, teamBRank, teamBRuns, teamBBallFaced / 6, pointsTable);
  }
}

// The fixtures are the part after the first "&", separated by bars. A schedule without "&" makes
// at(1) throw.
void PremierLeague::LoadSchedule() {
  std::vector<std::string> halves = Split(GC::PremierLeagueSchedule, '&');
  GC::PremierLeagueMatchDetails = Split(halves.at(1), '|');
}

// Everything is reset first, so a failed load leaves a new league and not remains of the last one.
// Saved league progress takes precedence over a bracket. The match pointer is read before
// LoadBracket because the bracket's own index has to replace it.
void PremierLeague::GetPremierLeagueTournamentList() {
  GC::PremierLeagueData.clear();
  GC::PremierLeagueTeamWonIndexStr.clear();
  GC::StoredPremierLeagueSeriesResult.clear();
  GC::PremierLeagueTournamentStage = GC::PremierLeagueMyCurrentMatchIndex = GC::PremierLeagueMatchIndex = 0;
  bool haveProgress = LoadProgress();
  if (ProtectedPrefs::HasKey("PremierLeagueOvers"))
    GC::oversSelectedIndex = ProtectedPrefs::GetInt("PremierLeagueOvers");
  if (ProtectedPrefs::HasKey(kPointerKey)) GC::PremierLeagueMatchIndex = ProtectedPrefs::GetInt(kPointerKey);
  if (!haveProgress) LoadBracket();
}

bool PremierLeague::LoadProgress() {
  if (!ProtectedPrefs::HasKey(kProgressKey)) return false;
  std::string text = ProtectedPrefs::GetString(kProgressKey);
  std::optional<LeagueProgress> p = LeagueProgress::Parse(text);
  if (!p) {
    Log::Warn("league: stored progress does not parse: '{}'", text);
    return false;
  }
  GC::PremierLeagueTournamentStage = p->stage, GC::myTeamIndex = p->myTeam;
  GC::PremierLeagueMyCurrentMatchIndex = p->ownMatches;
  GC::PremierLeagueTeamWonIndexStr = p->winners, GC::StoredPremierLeagueSeriesResult = p->results;
  Log::Debug("Saved Premier League: {}", text);
  return true;
}

void PremierLeague::LoadBracket() {
  if (!ProtectedPrefs::HasKey(kPlayOffKey)) return;
  std::string text = ProtectedPrefs::GetString(kPlayOffKey);
  std::optional<PlayoffBracket> bracket = PlayoffBracket::Parse(text);
  if (!bracket) return Log::Warn("league: stored bracket does not parse: '{}'", text);
  GC::PremierLeagueData = text;
  GC::PremierLeagueTournamentStage = bracket->stage, GC::myTeamIndex = bracket->myTeam;
  GC::PremierLeagueMatchIndex = bracket->index;
}

// Stops at the player's next fixture or at the end of the list. Calling it again while that
// fixture is unplayed simulates nothing and only stores the progress.
void PremierLeague::checkForLeagueMatchCompletion() {
  int count = static_cast<int>(GC::PremierLeagueMatchDetails.size());
  while (GC::PremierLeagueMatchIndex < count &&
         GetPremierLeagueMatches(GC::PremierLeagueMatchDetails, GC::PremierLeagueMatchIndex)) {
  }
  StoreProgress();
}

// PremierLeagueData also carries the bracket text once setQualifierTeams has run, so this belongs
// to the league stage only; later it would overwrite the bracket in memory.
void PremierLeague::StoreProgress() {
  GC::PremierLeagueData = CurrentProgress().Text();
  Log::Debug("Saving Premmier League Data : {}", GC::PremierLeagueData);
  ProtectedPrefs::SetString(kProgressKey, GC::PremierLeagueData);
}

// A side that is all out is charged its full overs, as is usual for net run rate. Otherwise 57
// balls count as 9.5 overs, and an innings without a ball counts as one ball, so the result is
// never zero.
float PremierLeague::CountedOvers(const TeamInfo& team) {
  if (team.currentMatchWickets > 9) return static_cast<float>(GC::Overs[GC::oversSelectedIndex]);
  return team.currentMatchBalls > 0 ? team.currentMatchBalls / 6.0f : 1.0f / 6.0f;
}

void PremierLeague::UpdateMorvidIndiaTournamentData(const std::string& result, int teamWonIndex) {
  if (GC::PremierLeagueTournamentStage == 0) return RecordOwnMatch(result, teamWonIndex);
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  if (mine.currentMatchScores < theirs.currentMatchScores) ProtectedPrefs::SetInt(kPaidKey, 0);
  PremierLeaguePlayOff::AdvanceAfterOwnMatch(teamWonIndex);
}

// The count goes up before SavePlayerDetails because that call already stores progress; the second
// store adds the winner and result texts. Once the player's matches are used up, a further call
// records nothing and only settles qualification again.
void PremierLeague::RecordOwnMatch(const std::string& result, int teamWonIndex) {
  if (GC::PremierLeagueMyCurrentMatchIndex >= kOwnMatches) return getQualifierTeams();
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  GC::PremierLeagueMyCurrentMatchIndex += 1;
  SavePlayerDetails(GC::myTeamIndex, mine.currentMatchScores, CountedOvers(mine), GC::opponentTeamIndex,
                    theirs.currentMatchScores, CountedOvers(theirs), GC::PremierLeaguePointsTable);
  GC::PremierLeagueTeamWonIndexStr += std::to_string(teamWonIndex) + "$";
  GC::StoredPremierLeagueSeriesResult += result + "&";
  StoreProgress();
  if (GC::PremierLeagueMyCurrentMatchIndex >= kOwnMatches) completePremierLeague();
}

// Meant for when the player has no fixture left: the loop would stop at one, and the qualifiers
// would be taken from an incomplete table.
void PremierLeague::completePremierLeague() {
  int count = static_cast<int>(GC::PremierLeagueMatchDetails.size());
  while (GC::PremierLeagueMatchIndex < count &&
         GetPremierLeagueMatches(GC::PremierLeagueMatchDetails, GC::PremierLeagueMatchIndex)) {
  }
  getQualifierTeams();
}

void PremierLeague::getQualifierTeams() {
  GC::PremierLeagueSortedPointsTable = SortPointsTable(GC::PremierLeaguePointsTable);
  const std::vector<int>& order = GC::PremierLeagueSortedPointsTable;
  bool qualified = false;
  for (size_t i = 0; i < order.size() && i < 4; ++i) qualified |= order[i] == GC::myTeamIndex;
  if (qualified) {
    GC::PremierLeagueData = CurrentProgress().Text();
    // The play-off key holds league progress text until setQualifierTeams replaces it with a
    // bracket. The progress key still exists meanwhile, and loading tries that one first.
    ProtectedPrefs::SetString(kPlayOffKey, GC::PremierLeagueData);
    GC::CurrentMenu = "premierleague";
    return;
  }
  GC::CurrentMenu = "mainmenu";
  GC::screenToDisplay = "landingPage";
  TournamentFailedPopUp::showMe = true;
  PremierLeaguePlayOff::ClearPremierLeagueTournamentInfo();
}

// The order matters. PremierLeagueData is cleared before setQualifierTeams fills it with the new
// bracket, and the progress key goes last, so that the next load finds no league progress and
// turns to the bracket.
void PremierLeague::DeleteLeagueInfo() {
  GC::PremierLeagueData.clear();
  GC::PremierLeagueTeamWonIndexStr.clear();
  GC::StoredPremierLeagueSeriesResult.clear();
  GC::PremierLeagueMyCurrentMatchIndex = 0;
  PremierLeaguePlayOff::setQualifierTeams();
  DeletePlayerPrefs();
}

void PremierLeague::DeletePlayerPrefs() {
  ProtectedPrefs::DeleteKey(kProgressKey);
  ProtectedPrefs::DeleteKey(kPointerKey);
}

}  // namespace vc
