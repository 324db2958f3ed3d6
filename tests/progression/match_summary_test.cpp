/*
 * Checks the match summary's static functions on hand-built teams, with no scene or engine
 * running. A small table of figures is turned into a TeamInfo, and its list positions then serve
 * as the player indices that the ranking functions return. From there the checks go from the
 * result sentence and its margin, through the top-three lists and score lines, to the points that
 * settle the man of the match. The result's gameWonBy and tie flag decide which side's players are
 * considered for that award.
 */
#include "progression/match_summary.h"

#include <gtest/gtest.h>

#include "state/team_info.h"

namespace vc {
namespace {

struct Figures {
  int runs = 0, balls = 0, wickets = 0, conceded = 0, bowled = 0;
  const char* status = "";
};

TeamInfo Team(const char* name, const std::vector<Figures>& players) {
  TeamInfo team;
  team.teamName = name;
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerInfo p;
    p.PlayerName = std::string(name) + " player " + std::to_string(i);
    p.BatsmanList.RunsScored = players[i].runs, p.BatsmanList.BallsPlayed = players[i].balls;
    p.BatsmanList.Status = players[i].status;
    p.BowlerList.Wicket = players[i].wickets, p.BowlerList.RunsGiven = players[i].conceded;
    p.BowlerList.BallsBowled = players[i].bowled;
    team.PlayerList.push_back(p);
  }
  return team;
}

TEST(MatchSummary, ResultSentencesWithTheirSingulars) {
  struct Case {
    // In order: the player's runs, the opponent's runs, the wickets each side lost, and whether
    // the player's side batted first. A chase is won by the wickets left, so 9 lost of 10 gives "1
    // wicket"; a defended total is won by the run difference.
    MatchTotals totals;
    const char* text;
    // 0 is the player's side and 1 the opponent. A tie also gives 1, so this value alone cannot
    // tell a tie from a loss.
    int gameWonBy;
  };
  const Case cases[] = {
      {{151, 150, 5, 10, true}, "You won the match by 1 run", 0},
      {{152, 150, 5, 10, true}, "You won the match by 2 runs", 0},
      {{151, 150, 9, 10, false}, "You won the match by 1 wicket", 0},
      {{151, 150, 3, 10, false}, "You won the match by 7 wickets", 0},
      {{150, 160, 10, 6, false}, "Hawks won the match by 10 runs", 1},
      {{150, 151, 10, 4, true}, "Hawks won the match by 6 wickets", 1},
      {{150, 150, 4, 10, true}, "Match Tied", 1},
  };
  for (const Case& c : cases) {
    SummaryResult r = MatchSummary::ResultText(c.totals, 10, "Hawks");
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.gameWonBy, c.gameWonBy) << c.text;
  }
}

TEST(MatchSummary, RankingsAndLines) {
  // Player 2 made 0 runs and is left out of the batting list, yet leads the bowling: 12 runs off
  // 12 balls is 6.00 an over, which ranks ahead of player 3's three wickets at 7.50. An unfilled
  // place holds -1.
  TeamInfo team = Team("Royals", {{40, 30}, {40, 25}, {0, 3, 0, 12, 12}, {40, 25, 3, 30, 24, "not out"}, {12, 4}});
  team.currentMatchScores = 150, team.currentMatchWickets = 4, team.currentMatchBalls = 116;
  EXPECT_EQ(MatchSummary::TopBatsmen(team), (TopThree{1, 3, 0}));   // fewer balls first; equal: earlier stays
  EXPECT_EQ(MatchSummary::TopBowlers(team), (TopThree{2, 3, -1}));  // 6.00 before 7.50
  EXPECT_EQ(MatchSummary::BatsmanLine(team, 3), "40*(25)");
  EXPECT_EQ(MatchSummary::BowlerLine(team, 3), "3-30");
  EXPECT_EQ(MatchSummary::GetScore(team), "150/4 in 19.2 Overs");
  EXPECT_EQ(MatchSummary::TopBatsmen(Team("Empty", {{0, 5}})), (TopThree{-1, -1, -1}));
}

TEST(MatchSummary, ManOfTheMatch) {
  TeamInfo mine = Team("Royals", {{53, 40, 1, 20, 24}, {20, 10}});
  // A wicket is worth 3 and a run a fifth of a point: 53 / 5 + 3 = 13.6, cut down to 13.
  EXPECT_EQ(MatchSummary::GetPoints(mine, 0), 13);  // 3 + 10.6
  SummaryResult won{"", 0, false}, lost{"", 1, false}, tie{"Match Tied", 1, true};
  TeamInfo theirs = Team("Hawks", {{0, 0, 4, 20, 24}, {10, 12}});  // 12 points
  EXPECT_EQ(MatchSummary::DecideManOfTheMatch(won, mine, theirs), "Man of the Match: Royals player 0 (Royals)");
  EXPECT_EQ(MatchSummary::DecideManOfTheMatch(lost, mine, theirs), "Man of the Match: Hawks player 0 (Hawks)");
  TeamInfo level = Team("Hawks", {{65, 40}});  // 13 points: equal keeps the player's side
  EXPECT_EQ(MatchSummary::DecideManOfTheMatch(tie, mine, level), "Man of the Match: Royals player 0 (Royals)");
  // The winners' best score of 4 runs is 0.8, cut to 0 points, and nobody is named without a
  // point.
  EXPECT_EQ(MatchSummary::DecideManOfTheMatch(lost, mine, Team("Hawks", {{4, 10}})), "");

  // Equal points: an all-rounder beats a batsman, a batsman a bowler, a quicker batsman a slower one.
  TeamInfo roles = Team("X", {{0, 0, 2, 20, 24}, {30, 30}, {30, 20}, {15, 10, 1, 30, 12}});
  // All four players stand on 6 points here, so the roles and the balls faced decide alone.
  EXPECT_EQ(MatchSummary::GetManOfTheMatch(roles), 3);
  EXPECT_EQ(MatchSummary::GetManOfTheMatch(Team("Y", {{0, 0, 2, 20, 24}, {30, 30}, {30, 20}})), 2);
}

}  // namespace
}  // namespace vc
