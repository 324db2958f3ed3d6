/*
 * Checks the static reward tables: coins and experience by event or match key, base earnings by
 * mode and stage, and the stage texts of the result screen. Each table is empty or stale until its
 * fill function runs, so the tests call that first and then read rows by exact key. Row counts are
 * compared as well, which catches a row added or lost that no single lookup would notice. The
 * stage texts also depend on the fixture index at the moment they are filled.
 */
#include "progression/reward_tables.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using GC = GameController;

TEST(RewardTables, CoinAndXpRowsReadByExactKey) {
  CoinsTable::InitCoinValues();
  XPTable::InitXpValues();
  const std::pair<const char*, int> coins[] = {{"SixHitCoins", 60},
                                               {"MaidenOverCoins", 120},
                                               {"2OverMatchWonEasy", 500},
                                               {"30OverMatchWonHard", 1200},
                                               {"WCSFLost30OverMatchEasy", 2400},
                                               {"WCFWon20OverMatchEasy", 6000},
                                               {"T20QUWon20OverMatchEasy", 1000},
                                               {"PremierLeagueFLost20OverMatchEasy", 7500}};
  for (const auto& [key, value] : coins) EXPECT_EQ(CoinsTable::CoinsEarned.at(key), value) << key;
  // The four groups of rows add up to 61; a key written twice with the same text would make the
  // total fall short.
  EXPECT_EQ(CoinsTable::CoinsEarned.size(), 9u + 18u + 18u + 16u);
  EXPECT_EQ(CoinsTable::CoinsDetail.at("20OverMatchWonMedium"), "Win a 20 over match under medium difficulty");
  EXPECT_TRUE(CoinsTable::WorldCupFinalCoins.empty());

  // Event keys end in the lower-case level, while match keys such as "50OverMatchWonHard"
  // capitalise it. Lookups are exact, so the wrong case finds nothing.
  for (const char* level : {"easy", "medium", "hard"})
    EXPECT_EQ(XPTable::XPEarned.at(std::string("DotBall") + level), 20);
  EXPECT_EQ(XPTable::XPEarned.at("WicketOthershard"), 48);
  EXPECT_EQ(XPTable::XPDetail.at("WicketOthersmedium"), "RunOut");
  EXPECT_EQ(XPTable::XPEarned.at("50OverMatchWonHard"), 8000);
  EXPECT_EQ(XPTable::XPEarned.at("WCWinFinalMedium"), 1800);
  // An experience row need not have a description, so code reading XPDetail cannot rely on a key
  // found in XPEarned.
  EXPECT_FALSE(XPTable::XPDetail.count("50OverMatchWonHard"));
  EXPECT_FALSE(XPTable::XPEarned.count("FoursHitEasy"));  // the event keys take the lower-case level
}

TEST(RewardTables, RefillingReplacesRatherThanAdds) {
  CoinsTable::InitCoinValues();
  // A foreign row shows whether the fill starts from an empty table or merely writes over its own
  // keys.
  CoinsTable::CoinsEarned["stray"] = 1;
  CoinsTable::InitCoinValues();
  EXPECT_FALSE(CoinsTable::CoinsEarned.count("stray"));
}

TEST(RewardTables, BaseEarningsKeysAndRows) {
  CoinSystem::GetBaseEarnings();
  struct Case {
    BaseEarningsKey key;
    const char* text;
    // No value means the table has no row for the key, which differs from a row that pays 0, as
    // for the lost qualifier.
    std::optional<int> coins;
  };
  // The text starts with the mode's number and keeps just the parts that matter to that mode.
  // Quick play drops both stage and fixture, so {2, 1} still reads "0|Win". The premier league
  // names the fixture in stage 1, giving "2|1|1|Tie", but leaves it out in stage 3, giving
  // "2|3|Win".
  const Case cases[] = {
      {{PlayMode::QuickPlay, 2, 1, MatchOutcome::Win}, "0|Win", 50},
      {{PlayMode::PremierLeague, 1, 0, MatchOutcome::Loss}, "2|1|0|Loss", 0},
      {{PlayMode::PremierLeague, 1, 1, MatchOutcome::Tie}, "2|1|1|Tie", 975},
      {{PlayMode::PremierLeague, 3, 1, MatchOutcome::Win}, "2|3|Win", 2450},
      {{PlayMode::T20Tournament, 2, 0, MatchOutcome::Loss}, "1|2|Loss", 500},
      {{PlayMode::WorldCup, 0, 0, MatchOutcome::Tie}, "3|0|Tie", 2000},
      {{PlayMode::TestMatch, 0, 0, MatchOutcome::Tie}, "7|Tie", 625},
      {{PlayMode::SuperOver, 0, 0, MatchOutcome::Win}, "4|0|Win", std::nullopt},
      {{PlayMode::Multiplayer, 0, 0, MatchOutcome::Win}, "6|0|Win", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key.Text(), c.text);
    EXPECT_EQ(CoinSystem::BaseEarnings(c.key), c.coins) << c.text;
  }
  EXPECT_EQ(CoinSystem::BaseValues.size(), 45u);
}

TEST(RewardTables, StageTextsFollowTheFixtureAtFillTime) {
  // The index must be set before the fill: row "21" is worded for the fixture at that moment and
  // does not follow later changes.
  GC::PremierLeagueMatchIndex = 0;
  GameOverDetails::InitDescriptionValues();
  EXPECT_EQ(GameOverDetails::TourStatusDetails.at("21"), "QUALIFIER 1");
  EXPECT_EQ(GameOverDetails::GameLostDetails.at("21"), "You still have another chance in the Eliminator");
  GC::PremierLeagueMatchIndex = 1;
  // Filling again is what swaps the wording; the row keeps its key, so the count stays at 13.
  GameOverDetails::InitDescriptionValues();
  EXPECT_EQ(GameOverDetails::TourStatusDetails.at("21"), "THE ELIMINATOR");
  EXPECT_EQ(GameOverDetails::GameWonDetails.at("21"), "You have qualified for Qualifier 2 of Morvid tournament!");
  EXPECT_EQ(GameOverDetails::TourStatusDetails.size(), 13u);
  // The row exists with an empty text, so at() finds it instead of throwing.
  EXPECT_EQ(GameOverDetails::GameWonDetails.at("00"), "");
  EXPECT_EQ(GameOverDetails::TourStatusDetails.at(StageTextKey{3, 3}.Text()), "THE FINALS");
  EXPECT_EQ(GameOverDetails::SpinsWonDetails.at("335"), 13);
  // Puts the static index back, so later tests start from fixture 0.
  GC::PremierLeagueMatchIndex = 0;
}

}  // namespace
}  // namespace vc
