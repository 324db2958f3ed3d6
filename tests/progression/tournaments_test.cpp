/*
 * Drives the knockout and world cup rules through a whole run of results, checking the
 * controller's global state and the progress text kept in the preferences. Each fixture class
 * first resets its own tournament, because that state is shared by all tests. Knockout tests
 * report winners one by one and reload the stored text; world cup tests alternate computer
 * fixtures with the player's own until the group stage is over, or stage a points table and ask
 * who qualifies.
 */
#include <gtest/gtest.h>

#include "league_fixture.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/knockout.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "progression/world_cup.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

TEST(FixtureLists, AppendFillsFixturesUpToTheCapacity) {
  struct Case {
    const char* before;
    int capacity;
    const char* after;
  };
  // The first team opens a fixture with a dash and the second closes it with a bar, except in the
  // last fixture the capacity allows: at capacity 4 the first one becomes "7-7|", the fourth ends
  // as a bare "7-7".
  const Case cases[] = {
      {"", 4, "7-"},
      {"7-", 4, "7-7|"},
      {"1-2|3-", 4, "1-2|3-7|"},
      {"1-2|3-4|", 2, "1-2|3-4|7-"},  // over the capacity: the team alone waits
      {"1-", 1, "1-7"},
      {"1-2", 1, "1-27"},
      {"1-2|3-4|5-6|7-", 4, "1-2|3-4|5-6|7-7"},
  };
  for (const Case& c : cases) {
    std::string list = c.before;
    AppendToList(list, 7, c.capacity);
    EXPECT_EQ(list, c.after) << c.before << " capacity " << c.capacity;
  }
}

class Knockout : public test::LeagueTest {
 protected:
  Knockout() {
    GC::PlayModeSelected = PlayMode::T20Tournament;
    KnockoutTournament::knockOutTournamentCompleted();
    GC::myTeamIndex = 2, GC::opponentTeamIndex = 4;
  }
};

TEST_F(Knockout, WinsMoveThroughTheStagesAndADefeatEndsIt) {
  // The argument is the winning team; the result is true while the player, team 2, stays in. The
  // win opens a quarter-final fixture, "2-", which is also the sixth field of the stored text.
  EXPECT_TRUE(KnockoutTournament::tournamentUpdate(2));
  EXPECT_EQ(GC::quaterFinalList, "2-");
  EXPECT_EQ(GC::tournamentStatus, "QUARTER FINAL");
  EXPECT_EQ(ProtectedPrefs::GetString("tour"), "0&2&3&1&&2-&&");
  EXPECT_EQ(ProtectedPrefs::GetString("tstatus"), "QUARTER FINAL");
  // One win is already in, so seven more complete the first eight; then four and two wins move on,
  // and the match index returns to 0 each time.
  const std::pair<int, int> stages[] = {{7, 1}, {4, 2}, {2, 3}};  // wins still needed, stage after them
  for (const auto& [wins, stage] : stages) {
    for (int i = 0; i < wins; ++i) KnockoutTournament::tournamentUpdate(2);
    EXPECT_EQ(GC::TournamentStage, stage);
    EXPECT_EQ(GC::matchIndex, 0);
  }
  EXPECT_EQ(GC::tournamentStatus, "FINAL");
  // A restart reads it all back.
  std::string stored = ProtectedPrefs::GetString("tour");
  // Memory is wiped first, so the values checked next can only come from Load. The two semi-final
  // wins left team 2 on both sides of the final.
  GC::TournamentStage = 0, GC::finalList.clear();
  KnockoutTournament::Load();
  EXPECT_EQ(GC::TournamentStage, 3);
  EXPECT_EQ(GC::finalList, "2-2|");
  EXPECT_EQ(ProtectedPrefs::GetString("tour"), stored);

  EXPECT_FALSE(KnockoutTournament::tournamentUpdate(4));
  EXPECT_FALSE(ProtectedPrefs::HasKey("tour"));
  EXPECT_FALSE(ProtectedPrefs::HasKey("tstatus"));
  EXPECT_EQ(GC::TournamentStage, 0);
  EXPECT_EQ(GC::tournamentStatus, "LEAGUE MATCH");
  EXPECT_EQ(GC::CurrentMenu, "MainMenu");
}

TEST_F(Knockout, ABadStoredTextStartsAfresh) {
  // Three fields instead of eight, a letter where a number belongs, and a leading 9 although the
  // last stage is 3. The log is cleared per text so an earlier message cannot satisfy the check.
  for (const char* text : {"1&2&3", "x&2&3&4&&&&", "9&2&3&4&&&&"}) {
    ProtectedPrefs::SetString("tour", text);
    Log::ClearRecent();
    KnockoutTournament::Load();
    EXPECT_EQ(GC::TournamentStage, 0) << text;
    EXPECT_NE(Log::Recent().find("knockout: stored progress does not parse"), std::string::npos) << text;
  }
}

TEST_F(Knockout, TieBreakByWholeRatesAndWickets) {
  struct Case {
    int myRuns, myBalls, myWickets, theirRuns, theirBalls, theirWickets;
    int winner;
  };
  // Rates are whole runs per ball: 240 from 100 counts as 2, 150 from 120 as 1. The last column is
  // a team index, 2 for the player and 4 for the opponent.
  const Case cases[] = {
      {150, 120, 3, 150, 120, 6, 2},  // equal rates, fewer wickets down: the player
      {150, 120, 6, 150, 120, 3, 4},  // more wickets down
      {150, 120, 4, 150, 120, 4, 2},  // all equal: the player
      {240, 100, 9, 150, 120, 3, 4},  // rate 2 against 1: 2 + 9 - 1 above 3 - 2 + 1
      {150, 60, 10, 150, 120, 0, 4},  // bowled out: all 120 balls count, rate 1
  };
  for (const Case& c : cases) {
    TeamInfo &mine = GC::TeamList[2], &theirs = GC::TeamList[4];
    mine.currentMatchScores = c.myRuns, mine.currentMatchBalls = c.myBalls, mine.currentMatchWickets = c.myWickets;
    theirs.currentMatchScores = c.theirRuns, theirs.currentMatchBalls = c.theirBalls;
    theirs.currentMatchWickets = c.theirWickets;
    EXPECT_EQ(KnockoutTournament::calculateNRR(), c.winner) << c.myRuns << "/" << c.myWickets;
  }
}

class WorldCupTest : public test::LeagueTest {
 protected:
  WorldCupTest() {
    GC::PlayModeSelected = PlayMode::WorldCup;
    GC::TeamList.assign(16, TeamInfo{});
    // The world cup needs sixteen teams, so the list is replaced before the schedule is loaded;
    // rank is text and one above the index.
    for (int i = 0; i < 16; ++i) GC::TeamList[i].teamId = i, GC::TeamList[i].rank = std::to_string(i + 1);
    WorldCup::ClearWCTournamentInfo();
    GC::WCLeagueMatchIndex = 0;
    GC::WCPointsTable.assign(16, PointsTableRow{}.Text());
    WorldCup::LoadSchedule();
  }
};

TEST_F(WorldCupTest, SeventhGroupMatchPlaysTheGroupsOutAndQualifiesByGroup) {
  GC::myTeamIndex = 0;
  int own = 0;
  while (GC::WCMyCurrentMatchIndex < WorldCup::kGroupMatches) {
    WorldCup::PlayComputerFixtures();  // the fixtures page: computer fixtures up to the player's
    // The computer fixtures can finish the group stage, and then no fixture of the player's is
    // left to read at the pointer.
    if (GC::WCMyCurrentMatchIndex >= WorldCup::kGroupMatches) break;
    Fixture f = Fixture::Parse(Split(GC::WCMatchDetails.at(GC::WCLeagueMatchIndex), '!').back());
    ASSERT_TRUE(f.Has(0));
    GC::opponentTeamIndex = f.a == 0 ? f.b : f.a;
    GC::TeamList[0].currentMatchScores = 250, GC::TeamList[0].currentMatchBalls = 120;
    GC::TeamList[GC::opponentTeamIndex].currentMatchScores = 80;
    GC::TeamList[GC::opponentTeamIndex].currentMatchBalls = 120;
    WorldCup::UpdateWorldCupTournamentData("You WON", 0);
    ++own;
  }
  EXPECT_EQ(own, 7);
  ExpectTableAddsUp(GC::WCPointsTable);
  // Seven wins at two points each.
  EXPECT_EQ(PointsTableRow::Parse(GC::WCPointsTable[0])->points, 14);
  int played = 0;
  for (const std::string& row : GC::WCPointsTable) played += PointsTableRow::Parse(row)->played;
  EXPECT_LE(played, 2 * 56);
  // One match adds a played game to two rows, hence the factor of two.
  EXPECT_EQ(played, 2 * GC::WCLeagueMatchIndex);  // every fixture up to the pointer is recorded once
  EXPECT_EQ(GC::WCMyCurrentMatchIndex, 8);
  EXPECT_EQ(ProtectedPrefs::GetString("worldcup").substr(0, 6), "0|0|8|");
  EXPECT_FALSE(TournamentFailedPopUp::showMe);
}

TEST_F(WorldCupTest, FifthInItsGroupStaysOutWhateverTheOtherGroup) {
  // Group A (0, 1, 2, 3, 8, 10, 11, 13) fills the top five places; group B trails.
  std::vector<int> points(16, 0);
  // Team 0 gets 12 points and team 8 gets 4, while group B has none, so eighth-indexed team 8 is
  // fifth overall yet fifth in its group too.
  for (int team : {0, 1, 2, 3, 8}) points[team] = 12 - team;
  GC::WCPointsTable = StagedTable(points);
  GC::myTeamIndex = 8;  // fifth of group A, above all of group B
  WorldCup::getQuarterFinalTeams();
  EXPECT_TRUE(TournamentFailedPopUp::showMe);
  EXPECT_EQ(GC::CurrentMenu, "MainMenu");
  EXPECT_EQ(GC::screenToDisplay, "landingPage");
  // Cleared by hand so that the second call is judged on its own.
  TournamentFailedPopUp::showMe = false;
  GC::myTeamIndex = 9;  // fourth of group B on the rate steps: 15, 14, 12, then 9
  WorldCup::getQuarterFinalTeams();
  EXPECT_FALSE(TournamentFailedPopUp::showMe);
}

}  // namespace
}  // namespace vc
