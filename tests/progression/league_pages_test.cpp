/*
 * Checks what the league pages show and answer for a given season state. The tests set
 * GameController's statics or the stored keys, then compare the rows, the play choice or the
 * bracket names that LeaguePages derives from them. Some calls also write shared state, so the
 * order of the checks matters.
 */
#include "progression/league_page_rows.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "platform/store/prefs.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

class LeaguePageRows : public test::LeagueTest {};

TEST_F(LeaguePageRows, PlayedRowsThenTheNextMatchThenTheRest) {
  NewSeason(0);
  for (int i = 0; i < 2; ++i) {
    // The other teams' earlier fixtures are played first, as the league page does before each of
    // the player's matches.
    PremierLeague::checkForLeagueMatchCompletion();
    GC::opponentTeamIndex = GC::TeamList[0].MatchList[i].teamID;
    i == 0 ? PlayOwn(180, 168) : PlayOwn(150, 150);
  }
  // Written by hand because PlayOwn records 150 against 150 as a win. The entry 0 is the player's
  // own team, and -1 in the second place makes that row tied.
  GC::PremierLeagueTeamWonIndexStr = "0$-1$";  // the second went to the rates
  std::vector<FixtureRow> rows = LeaguePages::DisplaySeriesInfo();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].number, "MATCH 1");
  EXPECT_EQ(rows[0].state, FixtureState::played);
  EXPECT_EQ(rows[0].matchResult, "You WON");
  EXPECT_EQ(rows[1].state, FixtureState::tied);
  EXPECT_EQ(rows[2].state, FixtureState::next);
  // Building the rows also points opponentTeamIndex at the next fixture's team, ready for play.
  EXPECT_EQ(GC::opponentTeamIndex, GC::TeamList[0].MatchList[2].teamID);
  EXPECT_EQ(rows[2].opponentAbbrevation, GC::TeamList[GC::opponentTeamIndex].abbrevation);
  for (size_t i = 3; i < rows.size(); ++i) EXPECT_EQ(rows[i].state, FixtureState::yetToPlay);
}

TEST_F(LeaguePageRows, ScrollPointsAndPlayChoices) {
  // Each pair is the input and the expected row. Input 7 is held at row 6, while 0 and 8 give -1.
  const std::pair<int, int> snaps[] = {{0, -1}, {1, 1}, {2, 2}, {6, 6}, {7, 6}, {8, -1}};
  for (const auto& [own, row] : snaps) EXPECT_EQ(LeaguePages::SnapRow(own), row) << own;

  NewSeason(3);
  // Sorted by points the teams run 5, 1, 3, 0, 2, 4 with 10, 8, 6, 4, 2, 0 points, so the player's
  // team 3 stands at index 2.
  GC::PremierLeaguePointsTable = StagedTable({4, 8, 2, 6, 0, 10});
  std::vector<PointsRow> table = LeaguePages::PointsTableRows();
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[0].team, 5);
  EXPECT_EQ(table[2].team, 3);
  EXPECT_TRUE(table[2].mine);
  EXPECT_EQ(table[2].name, GC::TeamList[3].teamName);
}

// Play asks for the entry fee of the stored length (10 overs 20 tickets, 20 overs 40), and asks nothing
// more for a match whose fee is paid but which was quit before its result.
TEST_F(LeaguePageRows, PlayAsksForTheLengthsFeeOnceAMatch) {
  struct Case {
    int oversIndex;
    bool paid;
    int tickets, coins;
    PlayChoice choice;
  };
  // With one ticket missing, 249 coins still give insufficientTickets and 250 give
  // ticketShortfall. A paid match goes on to the team choice even with no tickets.
  const Case cases[] = {
      {2, false, 20, 0, PlayChoice::playingEleven},         {2, false, 10, 0, PlayChoice::insufficientTickets},
      {2, false, 19, 249, PlayChoice::insufficientTickets}, {2, false, 19, 250, PlayChoice::ticketShortfall},
      {3, false, 39, 250, PlayChoice::ticketShortfall},     {3, false, 40, 0, PlayChoice::playingEleven},
      {2, true, 0, 0, PlayChoice::playingEleven},           {3, true, 5, 0, PlayChoice::playingEleven},
  };
  for (const Case& c : cases) {
    ProtectedPrefs::SetInt("PremierLeagueOvers", c.oversIndex);
    ProtectedPrefs::SetInt("PremierLeaguePaid", c.paid ? 1 : 0);
    EXPECT_EQ(LeaguePages::MatchFee(), c.oversIndex == 2 ? 20 : 40);
    EXPECT_EQ(LeaguePages::PlayMatch(false, c.tickets, c.coins), c.choice)
        << c.oversIndex << " paid " << c.paid << " tickets " << c.tickets << " coins " << c.coins;
    // A saved match comes before the fee, so the same tickets and coins no longer matter.
    EXPECT_EQ(LeaguePages::PlayMatch(true, c.tickets, c.coins), PlayChoice::resumeSaved);
  }
}

TEST_F(LeaguePageRows, BracketSlotsWaitForTheirTeams) {
  // The pairs 4-1 and 2-0 fill the first four slots. After the first # comes "1-", which fills
  // slot 4 and leaves slot 5 open, and after the second "4-" does the same for slots 6 and 7.
  GC::PremierLeagueData = "2&1&0&4-1|2-0#1-#4-";
  auto names = LeaguePages::BracketNames();
  const std::string& ab = GC::TeamList[4].abbrevation;
  EXPECT_EQ(names[0], ab);
  EXPECT_EQ(names[4], GC::TeamList[1].abbrevation);
  EXPECT_EQ(names[5], "TBD");
  EXPECT_EQ(names[6], ab);
  EXPECT_EQ(names[7], "TBD");
  GC::PremierLeagueData = "2&1&0&4-1|2-0#1-2-1#4-";  // qualifier 2's third piece is ignored
  EXPECT_EQ(LeaguePages::BracketNames()[5], GC::TeamList[2].abbrevation);
}

}  // namespace
}  // namespace vc
