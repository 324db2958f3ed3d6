/*
 * Checks what a finished match pays and where it leads. Event counts become coins,
 * MatchPayout::Open credits them together with base earnings and variant bonuses, and Coin2XReward
 * can add the same sum once more. The winner line is derived from the match totals, and the page
 * decision from the mode, outcome and tournament stage. Wallet, flags and tables are static, so
 * the fixture resets them and fills the coin tables before a payout is opened.
 */
#include "progression/result_payout.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// The engine member is built before the constructor body runs, so the preferences are cleared and
// the tables filled with an engine already in place.
class Payout : public ::testing::Test {
 protected:
  Payout() {
    ProtectedPrefs::DeleteAll();
    PlainPrefs::DeleteAll();
    GC::Coins = GC::earnedCoins = 0;
    GC::isMultiplayerMatch = GC::isSelectedMatch = false;
    TournamentFailedPopUp::showMe = false;
    CoinsTable::InitCoinValues();
    CoinSystem::GetBaseEarnings();
  }
  Engine engine;
};

TEST_F(Payout, EventsAndBaseEarningsArePaidOnceAndDoubledOnce) {
  MatchEventCounts counts;
  counts.four = 3, counts.six = 2, counts.wicketCatch = 1;
  // The two sixes at 60 coins bring 120 of this; the three fours and the catch make up the other
  // 160.
  EXPECT_EQ(EventCoins(counts), 280);
  MatchPayout payout;
  const MatchPayout::Paid& paid = payout.Open(counts, {PlayMode::PremierLeague, 0, 0, MatchOutcome::Win});
  EXPECT_EQ(paid.eventCoins, 280);
  EXPECT_EQ(paid.baseEarnings, 0);  // its factors are 0
  // The total after doubling, not the extra: 2 * (280 + 0).
  EXPECT_EQ(paid.doubleCoin, 560);
  EXPECT_EQ(GC::Coins, 280);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedCoins"), 280);
  payout.Open(counts, {PlayMode::PremierLeague, 0, 0, MatchOutcome::Win});  // the screen opened again
  // The same payout object remembers that it has paid, so neither the coins nor the match counters
  // move again.
  EXPECT_EQ(GC::Coins, 280);
  EXPECT_EQ(ProtectedPrefs::GetInt("totalMatchPlayed"), 1);
  EXPECT_EQ(PlainPrefs::GetInt("total_Match_Played"), 1);
  EXPECT_TRUE(payout.Coin2XReward());
  EXPECT_EQ(GC::Coins, 560);
  EXPECT_FALSE(payout.Coin2XReward());
  EXPECT_EQ(GC::Coins, 560);

  // The constructor argument multiplies the event coins before the doubling offer: 280 * 2 = 560,
  // offered as 1120.
  MatchPayout doubled(2), arcade;
  EXPECT_EQ(doubled.Open(counts, {PlayMode::QuickPlay, 0, 0, MatchOutcome::Tie}).doubleCoin, 2 * 560);
  EXPECT_EQ(arcade.Open({}, {PlayMode::SuperOver, 0, 0, MatchOutcome::Win}).baseEarnings, 0);  // no row
}

TEST_F(Payout, VariantBonusesAreSpentWithTheirFlags) {
  GC::isSelectedMatch = true;
  MatchPayout payout;
  int bonus = payout.Open({}, {PlayMode::QuickPlay, 0, 0, MatchOutcome::Win}).variantBonus;
  // The bonus varies within a range, so the bounds are checked instead of one value.
  EXPECT_GE(bonus, 400);
  EXPECT_LE(bonus, 849);
  // Paying the bonus clears the flag; left set, it would bring the bonus again after the next
  // match.
  EXPECT_FALSE(GC::isSelectedMatch);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedCoins"), 0);  // the bonus is not counted as earned
}

TEST_F(Payout, WonByLineNamesTheWinnerAndMargin) {
  struct Case {
    MatchTotals totals;
    const char* line;
  };
  const Case cases[] = {{{180, 168, 6, 10, true}, "ROYALS WON BY 12 RUNS"},
                        {{151, 150, 3, 10, false}, "ROYALS WON BY 7 WICKETS"},
                        {{150, 151, 10, 1, true}, "HAWKS WON BY 9 WICKETS"},
                        {{140, 160, 8, 4, false}, "HAWKS WON BY 20 RUNS"},
                        {{150, 150, 7, 10, true}, ""}};
  for (const Case& c : cases) EXPECT_EQ(MatchWonBy(c.totals, "ROYALS", "HAWKS"), c.line);
}

TEST_F(Payout, PageAfterTheMatch) {
  struct Case {
    PlayMode mode;
    MatchOutcome outcome;
    ResultStage stage;
    bool failed;
    const char* screen;
    bool hide;
  };
  // In stage 1 the second number is the fixture: losing fixture 0 leaves another chance, while
  // losing fixture 1 ends the tournament. A tie there still leads back to the fixtures.
  const Case cases[] = {
      {PlayMode::QuickPlay, MatchOutcome::Loss, {}, false, "landingPage", false},
      {PlayMode::PremierLeague, MatchOutcome::Loss, {0, 3, 2}, false, "PremierLeague", false},
      {PlayMode::PremierLeague, MatchOutcome::Loss, {0, 3, 8}, true, "landingPage", true},
      {PlayMode::PremierLeague, MatchOutcome::Loss, {1, 0, 0}, false, "PremierLeaguefixtures", false},
      {PlayMode::PremierLeague, MatchOutcome::Loss, {1, 1, 0}, false, "landingPage", true},
      {PlayMode::PremierLeague, MatchOutcome::Tie, {1, 1, 0}, false, "PremierLeaguefixtures", false},
      {PlayMode::PremierLeague, MatchOutcome::Win, {3, 0, 0}, false, "landingPage", true},
      {PlayMode::T20Tournament, MatchOutcome::Win, {1, 0, 0}, false, "fixtures", false},
      {PlayMode::WorldCup, MatchOutcome::Win, {2, 0, 0}, false, "WCfixtures", false},
  };
  for (const Case& c : cases) {
    GC::PlayModeSelected = c.mode;
    TournamentFailedPopUp::showMe = c.failed;
    // Set again for every case, so that a 0 afterwards can only come from this decision.
    ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
    NextPage page = DecidePageToShow(c.outcome, c.stage, c.outcome == MatchOutcome::Loss);
    EXPECT_EQ(page.screen, c.screen) << c.screen;
    EXPECT_EQ(page.hideNextMatch, c.hide) << c.screen;
    EXPECT_EQ(GC::screenToDisplay, c.screen);
    if (c.mode == PlayMode::PremierLeague) {
      // The default of -1 tells a stored 0 from a missing key.
      EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeaguePaid", -1), 0);
      EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeagueTeamsSelected"), c.hide ? 0 : 1) << c.screen;
    }
  }
  // The selected mode is static and would carry over into later tests.
  GC::PlayModeSelected = PlayMode::QuickPlay;
}

}  // namespace
}  // namespace vc
