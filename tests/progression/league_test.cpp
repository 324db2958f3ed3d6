/*
 * Tests the league's bookkeeping from a single table row to a whole season. Results go in through
 * SavePlayerDetails or PlayOwn, and the tests read them back as row texts, as stored keys and as
 * GameController's statics. The stored texts are compared character by character, so a change of
 * format breaks both these tests and the reload of saved seasons. Other tests cover the sort
 * order, texts that do not parse, and the two ways a league stage can end.
 */
#include <gtest/gtest.h>

#include "league_fixture.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using Strings = std::vector<std::string>;

class League : public test::LeagueTest {};

TEST_F(League, RowsRecordWinsTiesAndBowledOutSides) {
  NewSeason(0);
  EXPECT_EQ(GC::PremierLeaguePointsTable, Strings(6, "0&0&0&0&0&0&0&0&0&0&0"));
  // The next calls work on this copy, so the table in GameController stays at zero for the match
  // played at the end.
  Strings table = GC::PremierLeaguePointsTable;
  // One call writes both sides of the fixture. Team 1 gets 160/20 - 150/20 = +0.500 and two
  // points, and its opponent, team 4, gets the same figures mirrored.
  PremierLeague::SavePlayerDetails(1, 160, 20, 4, 150, 20, table);
  EXPECT_EQ(table[1], "1&1&0&0&0&2&+0.500&160&20&150&20");
  EXPECT_EQ(table[4], "1&0&1&0&0&0&-0.500&150&20&160&20");
  PremierLeague::SavePlayerDetails(2, 100, 20, 3, 100, 16, table);
  EXPECT_EQ(table[2], "1&0&0&1&0&1&-1.250&100&20&100&16");
  EXPECT_EQ(table[3], "1&0&0&1&0&1&+1.250&100&16&100&20");
  // The overs are 221 balls divided by 6, stored as 36.83333, and 200/36.83333 - 201/20 gives
  // -4.620.
  PremierLeague::SavePlayerDetails(0, 200, 221 / 6.0f, 5, 201, 20, table);
  EXPECT_EQ(table[0], "1&0&1&0&0&0&-4.620&200&36.83333&201&20");
  ExpectTableAddsUp(table);
  EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePointsTable"),
            table[0] + "|" + table[1] + "|" + table[2] + "|" + table[3] + "|" + table[4] + "|" + table[5] + "|");
  EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeagueMatchIndex"), 3);

  // A side bowled out counts the full quota; a side that faced no ball counts one.
  GC::myTeamIndex = 0, GC::opponentTeamIndex = 5;
  PlayOwn(90, 91, 86, 3, 10, 0);
  // Both figures come from this match alone: 86 balls with ten wickets down count as 20 overs, and
  // 3 balls as 0.5.
  auto mine = PointsTableRow::Parse(GC::PremierLeaguePointsTable[0]);
  EXPECT_FLOAT_EQ(mine->oversFaced, 20);
  EXPECT_NEAR(mine->oversBowled, 0.5f, 1e-6);
  // The parts are the stage, the player's team, the own matches played, the winners and the result
  // sentences.
  EXPECT_EQ(ProtectedPrefs::GetString("PremierLeague"), "0|0|1|5$|You LOST&");
}

TEST_F(League, SortByPointsThenRateWithTheExchangeOrderForFullTies) {
  // Only points and rate vary between the rows; the other columns are filler that the order must
  // not depend on.
  auto row = [](int points, const char* rate) {
    return "1&0&0&0&0&" + std::to_string(points) + "&" + rate + "&0&1&0&1";
  };
  struct Case {
    Strings table;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{row(2, "0"), row(4, "-0.100"), row(4, "+0.200"), row(0, "+3.000")}, {2, 1, 0, 3}},
      {{row(2, "0"), row(2, "0"), row(2, "0"), row(2, "0")}, {0, 1, 2, 3}},
      // The exchange puts team 0 behind team 1, its equal: the order is not a stable one.
      {{row(2, "0"), row(2, "0"), row(4, "0")}, {2, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PremierLeague::SortPointsTable(c.table), c.order);
}

TEST_F(League, StoredTextsThatDoNotParseCountAsAbsent) {
  // The last text has six rows and one bad points field, which is enough to discard the whole
  // table.
  const char* tables[] = {"garbage", "0&0&0&0&0&0&0&0&0&0&0|",
                          "0&0&0&0&0&x&0&0&0&0&0|0&0&0&0&0&0&0&0&0&0&0|"
                          "0&0&0&0&0&0&0&0&0&0&0|0&0&0&0&0&0&0&0&0&0&0|"
                          "0&0&0&0&0&0&0&0&0&0&0|0&0&0&0&0&0&0&0&0&0&0|"};
  for (const char* text : tables) {
    ProtectedPrefs::SetString("PremierLeaguePointsTable", text);
    EXPECT_EQ(PremierLeague::SetPointsTable(6), Strings(6, "0&0&0&0&0&0&0&0&0&0&0")) << text;
  }
  // This row has ten fields where eleven are needed. The texts below fail on a team that is no
  // number, on missing parts, on a missing second # and on an empty field.
  EXPECT_FALSE(PointsTableRow::Parse("1&1&0&0&0&2&+0.500&160&20&150"));
  EXPECT_FALSE(LeagueProgress::Parse("0|x|1|3$|won&"));
  EXPECT_FALSE(LeagueProgress::Parse("0|3|1"));
  EXPECT_FALSE(PlayoffBracket::Parse("1&3&0&2-3|0-5#"));
  EXPECT_FALSE(PlayoffBracket::Parse("1&3&&2-3|0-5##"));

  ProtectedPrefs::SetString("PremierLeague", "0|3|not a count||");
  ProtectedPrefs::SetString("PremierLeaguePlayOff", "1&3&0&2-3|0-5##");
  // Cleared so that the message found below comes from this load.
  Log::ClearRecent();
  PremierLeague::GetPremierLeagueTournamentList();
  EXPECT_NE(Log::Recent().find("stored progress does not parse"), std::string::npos);
  EXPECT_EQ(GC::PremierLeagueTournamentStage, 1);  // the bracket is read as if no league text were there
  EXPECT_EQ(GC::PremierLeagueData, "1&3&0&2-3|0-5##");
}

TEST_F(League, ProgressSurvivesAReload) {
  NewSeason(2);
  PremierLeague::checkForLeagueMatchCompletion();
  GC::opponentTeamIndex = GC::TeamList[2].MatchList[0].teamID;
  PlayOwn(180, 150);
  Strings table = GC::PremierLeaguePointsTable;
  int pointer = GC::PremierLeagueMatchIndex;
  // The statics are spoilt on purpose, so the right values below can only come from the store.
  GC::myTeamIndex = 5, GC::PremierLeagueMyCurrentMatchIndex = 0, GC::PremierLeaguePointsTable.clear();
  PremierLeague::GetPremierLeagueTournamentList();
  EXPECT_EQ(GC::myTeamIndex, 2);
  EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 1);
  EXPECT_EQ(GC::PremierLeagueMatchIndex, pointer);
  EXPECT_EQ(GC::PremierLeagueTeamWonIndexStr, "2$");
  EXPECT_EQ(GC::StoredPremierLeagueSeriesResult, "You WON&");
  EXPECT_EQ(PremierLeague::SetPointsTable(6), table);
}

TEST_F(League, CatchUpStopsAtThePlayersFixture) {
  // Schedule: 0-2|4-3|5-1|2-4|... Team 2's first fixture is the first, team 1's the third.
  NewSeason(2);
  PremierLeague::checkForLeagueMatchCompletion();
  EXPECT_EQ(GC::PremierLeagueMatchIndex, 0);
  NewSeason(1);
  PremierLeague::checkForLeagueMatchCompletion();
  // Fixtures 0-2 and 4-3 are played and the pointer waits at 5-1. Two matches count once for each
  // side, which makes the 4 below.
  EXPECT_EQ(GC::PremierLeagueMatchIndex, 2);
  int played = 0;
  for (const std::string& text : GC::PremierLeaguePointsTable) played += PointsTableRow::Parse(text)->played;
  EXPECT_EQ(played, 4);
  ExpectTableAddsUp(GC::PremierLeaguePointsTable);
  // Catching up stores progress too, with no own match and empty lists for winners and results.
  EXPECT_EQ(ProtectedPrefs::GetString("PremierLeague"), "0|1|0||");
}

TEST_F(League, AFullSeasonAddsUpAndANinthMatchChangesNothing) {
  NewSeason(1);
  PlayLeague(true);
  EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 8);
  ExpectTableAddsUp(GC::PremierLeaguePointsTable);
  // Eight wins at two points each.
  EXPECT_EQ(PointsTableRow::Parse(GC::PremierLeaguePointsTable[1])->points, 16);
  EXPECT_EQ(GC::CurrentMenu, "premierleague");
  EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePlayOff"), GC::PremierLeagueData);
  Strings table = GC::PremierLeaguePointsTable;
  // All eight own matches are done, so this result must leave the table as it was.
  PlayOwn(300, 10);
  EXPECT_EQ(GC::PremierLeaguePointsTable, table);
}

TEST_F(League, OutsideTheTopFourTheLeagueEnds) {
  NewSeason(3);
  PlayLeague(false);
  EXPECT_TRUE(TournamentFailedPopUp::showMe);
  EXPECT_EQ(GC::CurrentMenu, "mainmenu");
  EXPECT_EQ(GC::screenToDisplay, "landingPage");
  // The keys have to go, or the next NewSeason would load the finished league again and its match
  // count would not be 0.
  EXPECT_TRUE(StoredLeagueKeys().empty());
  // A new season starts clean.
  NewSeason(3);
  EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 0);
  EXPECT_EQ(GC::PremierLeaguePointsTable, Strings(6, "0&0&0&0&0&0&0&0&0&0&0"));
}

}  // namespace
}  // namespace vc
