#pragma once
// The premier league's six shipped teams in a clean store, and a hand to play the player's matches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vc::test {

class LeagueTest : public ::testing::Test {
 protected:
  LeagueTest();

  // Starts a season for `myTeam`: fresh table, the schedule, nothing stored.
  void NewSeason(int myTeam);
  // The player's next match as the result screen records it: both sides' runs, balls and wickets.
  void PlayOwn(int myRuns, int theirRuns, int myBalls = 120, int theirBalls = 120, int myWickets = 5,
               int theirWickets = 5);
  // The eight league matches, each won or lost by a wide margin; the league page's catch-up before each.
  void PlayLeague(bool win);
  // The whole table's sums: every match adds 2 points, 2 played, as many runs scored as conceded and as
  // many overs faced as bowled; each row's rate follows its totals.
  void ExpectTableAddsUp(const std::vector<std::string>& table);
  // The league's keys that remain in the store.
  static std::vector<std::string> StoredLeagueKeys();
  // Rows with these points (and tiny rate steps so that the order is exact), in team order.
  static std::vector<std::string> StagedTable(const std::vector<int>& points);

  Engine engine;
};

}  // namespace vc::test
