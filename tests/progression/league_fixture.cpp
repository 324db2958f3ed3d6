/*
 * Sets up a premier league season in a clean store and plays it without a real match. NewSeason
 * picks the team and loads the schedule, then PlayOwn writes both sides' totals and hands the
 * result to PremierLeague. PlayLeague repeats that for the player's whole league stage. The state
 * lives in GameController's statics and the protected store, so the constructor resets what the
 * tests depend on.
 */
#include "league_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"

namespace vc::test {
namespace {

using GC = GameController;

std::string ReadSource(const std::string& relative) {
  // Three steps up from this source file lead from tests/progression to the project root, so the
  // source tree must be present when the tests run. A file that cannot be opened gives an empty
  // text.
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(root / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

LeagueTest::LeagueTest() : engine(EngineOptions{7, {}}) {
  ProtectedPrefs::DeleteAll();
  Log::ClearRecent();
  GC::PlayModeSelected = PlayMode::PremierLeague;
  GC::InitializeOvers();
  GC::oversSelectedIndex = 3;  // 20 overs
  TournamentFailedPopUp::showMe = false;
  GC::CurrentMenu.clear();
  EXPECT_FALSE(XMLReader::ParsePremierLeagueTeams(ReadSource("assets/PremierLeagueMatches/PremierLeagueMatches.xml")));
}

void LeagueTest::NewSeason(int myTeam) {
  PremierLeague::GetPremierLeagueTournamentList();
  // Set after the list call, because that call restores the stored team when progress exists.
  GC::myTeamIndex = myTeam;
  GC::PremierLeagueTournamentStage = 0;
  GC::PremierLeaguePointsTable = PremierLeague::SetPointsTable(static_cast<int>(GC::TeamList.size()));
  PremierLeague::LoadSchedule();
}

void LeagueTest::PlayOwn(int myRuns, int theirRuns, int myBalls, int theirBalls, int myWickets, int theirWickets) {
  // The caller must have set opponentTeamIndex to the fixture's team, or the result goes to the
  // wrong side.
  TeamInfo &mine = GC::TeamList[GC::myTeamIndex], &theirs = GC::TeamList[GC::opponentTeamIndex];
  mine.currentMatchScores = myRuns, mine.currentMatchBalls = myBalls, mine.currentMatchWickets = myWickets;
  theirs.currentMatchScores = theirRuns, theirs.currentMatchBalls = theirBalls;
  theirs.currentMatchWickets = theirWickets;
  // A level score counts as the player's win: 150 against 150 records "You WON".
  int winner = myRuns >= theirRuns ? GC::myTeamIndex : GC::opponentTeamIndex;
  std::string result = myRuns >= theirRuns ? "You WON" : "You LOST";
  PremierLeague::UpdateMorvidIndiaTournamentData(result, winner);
}

void LeagueTest::PlayLeague(bool win) {
  for (int i = 0; i < PremierLeague::kOwnMatches; ++i) {
    PremierLeague::checkForLeagueMatchCompletion();
    GC::opponentTeamIndex = GC::TeamList[GC::myTeamIndex].MatchList[i].teamID;
    // A side that is all out is charged its full 20 overs, so a win rates 240/20 - 90/20 = +7.5
    // and a loss -7.5.
    if (win)
      PlayOwn(240, 90, 120, 80, 4, 10);
    else
      PlayOwn(90, 240, 80, 120, 10, 4);
  }
}

void LeagueTest::ExpectTableAddsUp(const std::vector<std::string>& table) {
  int points = 0, played = 0, scored = 0, conceded = 0;
  double faced = 0, bowled = 0;
  for (const std::string& text : table) {
    auto row = PointsTableRow::Parse(text);
    ASSERT_TRUE(row) << text;
    points += row->points, played += row->played, scored += row->runsScored, conceded += row->runsConceded;
    faced += row->oversFaced, bowled += row->oversBowled;
    EXPECT_EQ(row->played, row->won + row->lost + row->tied) << text;
    EXPECT_EQ(row->points, 2 * row->won + row->tied) << text;
    // A team yet to play has no overs to divide by. The tolerance covers a rate stored to three
    // decimals, which can be off by 0.0005.
    if (row->played > 0) {
      double rate = row->runsScored / double(row->oversFaced) - row->runsConceded / double(row->oversBowled);
      EXPECT_NEAR(row->netRunRate, rate, 0.0006) << text;
    }
  }
  EXPECT_EQ(points, played);  // two a match, shared or not
  EXPECT_EQ(scored, conceded);
  EXPECT_NEAR(faced, bowled, 0.01);
}

std::vector<std::string> LeagueTest::StoredLeagueKeys() {
  std::vector<std::string> keys;
  for (const char* key :
       {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable", "PremierLeagueMatchIndex"})
    if (ProtectedPrefs::HasKey(key)) keys.push_back(key);
  return keys;
}

std::vector<std::string> LeagueTest::StagedTable(const std::vector<int>& points) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < points.size(); ++i) {
    PointsTableRow row;
    // Keep the points even: 8 gives 4 won and 6 lost, but 5 would give 2 won and lose the odd
    // point. The rates do not follow from runs and overs, so these rows suit sorting and not
    // ExpectTableAddsUp.
    row.played = 10, row.points = points[i], row.won = points[i] / 2, row.lost = 10 - row.won;
    // Among equal points the later team has the better rate and ranks higher.
    row.netRunRate = 0.1f * static_cast<float>(i);
    rows.push_back(row.Text());
  }
  return rows;
}

}  // namespace vc::test
