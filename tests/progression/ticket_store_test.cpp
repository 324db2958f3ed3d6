/*
 * Buys ticket packs with coins, asks which pack covers a shortfall and checks the price texts.
 * Wallet writes the same balance to the preferences and to the controller's fields, so both agree
 * before a purchase; the outcome is read back from the preferences.
 */
#include "progression/ticket_store.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

class Store : public ::testing::Test {
 protected:
  Store() {
    // The engine member is already constructed when this body runs, so the stored values are
    // cleared with an engine alive.
    ProtectedPrefs::DeleteAll();
    GC::Coins = GC::tickets = GC::earnedCoins = GC::earnedTickets = GC::spendTickets = 0;
  }
  static void Wallet(int coins, int tickets) {
    ProtectedPrefs::SetInt("userCoins", coins), ProtectedPrefs::SetInt("userTickets", tickets);
    GC::Coins = coins, GC::tickets = tickets;
  }
  Engine engine;
};

TEST_F(Store, PacksCostTheirPriceOrNothing) {
  struct Case {
    int coins, pack;
    bool bought;
    int coinsAfter, ticketsAfter;
  };
  const Case cases[] = {{250, 0, true, 0, 10},
                        {249, 0, false, 249, 0},
                        {30000, 4, true, 5000, 1750},
                        {12499, 3, false, 12499, 0},
                        {1500, 1, true, 0, 70}};
  for (const Case& c : cases) {
    Wallet(c.coins, 0);
    EXPECT_EQ(TicketStore::BuyTicketsThruCoins(c.pack), c.bought) << c.coins;
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), c.coinsAfter) << c.coins;
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), c.ticketsAfter) << c.coins;
  }
  // Wallet leaves the earned total alone, so it grows over the whole table: only the three bought
  // packs add to it.
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedTickets"), 10 + 1750 + 70);
}

TEST_F(Store, ShortfallRecommendsTheSmallestPackThatCovers) {
  Wallet(0, 5);
  // With 5 tickets held, 15 lacks 10 and pack 0 covers it; 16 lacks 11 and needs pack 1. Beyond
  // the largest pack the answer stays 4.
  const std::pair<int, int> cases[] = {{5, 0}, {15, 0}, {16, 1}, {80, 1}, {275, 2}, {1005, 3}, {1006, 4}, {5000, 4}};
  for (const auto& [need, pack] : cases) EXPECT_EQ(TicketStore::CalculateIndexValue(need), pack) << need;
}

TEST_F(Store, DiscountAndPlaceholderTexts) {
  EXPECT_EQ(TicketStore::GetDiscountedPercentage(0), 0);
  EXPECT_EQ(TicketStore::GetDiscountedPercentage(400), 80);
  EXPECT_EQ(TicketStore::GetDiscountedPercentage(50), 34);  // 100 - 66
  EXPECT_EQ(TicketStore::ReplaceText("Get # tickets for #", "10"), "Get 10 tickets for 10");
  EXPECT_EQ(TicketStore::ReplaceText("no mark", "10"), "");
}

}  // namespace
}  // namespace vc
