/*
 * Drives the achievement and kit tables through numbered events and reads the results back from
 * the protected store. An event raises a count and its coins, a trigger key marks an achievement
 * for payment, and Claim moves the coins to the player. The store and the coin totals are shared
 * state, so the fixture resets them before each test.
 */
#include "progression/achievements.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

class Achievements : public ::testing::Test {
 protected:
  Achievements() {
    ProtectedPrefs::DeleteAll();
    GC::PlayModeSelected = PlayMode::QuickPlay;
    GC::Coins = GC::earnedCoins = 0;
    AchievementTable::InitAchievementValues();
    KitTable::InitKitValues();
  }
  // The default of -1 tells a missing key from a stored 0.
  static int Stored(const std::string& key) { return ProtectedPrefs::GetInt(key, -1); }
  Engine engine;
};

TEST_F(Achievements, CoinsAccrueToTheLimitAndAClaimMovesALevelUp) {
  const std::string name = "Master Class";
  AchievementTable::SetAchievementValues(3);
  EXPECT_EQ(Stored(name), 1);
  EXPECT_EQ(Stored(name + " Limit"), 25);
  EXPECT_EQ(Stored(name + " Level"), 1);
  EXPECT_GE(Stored(name + " Coins"), 40);
  EXPECT_LE(Stored(name + " Coins"), 60);
  for (int i = 2; i <= 25; ++i) AchievementTable::SetAchievementValues(3);
  int coins = Stored(name + " Coins");
  // The bounds are 2000 and 3000: 40 to 60 coins for each of 25 events, and the same range once
  // more by the time the limit is reached.
  EXPECT_GE(coins, 25 * 40 + 25 * 40);
  EXPECT_LE(coins, 25 * 60 + 25 * 60);
  EXPECT_EQ(Stored(name + " ReachedMax"), 1);
  AchievementTable::SetAchievementValues(3);  // past the limit
  EXPECT_EQ(Stored(name), 25);
  EXPECT_EQ(Stored(name + " Coins"), coins);

  // The trigger is raised by hand, as TriggeredCoins and Claim count only marked achievements.
  ProtectedPrefs::SetInt(name + " Trigger0", 1);
  EXPECT_EQ(AchievementTable::TriggeredCoins(), coins);
  AchievementTable::Claim();
  EXPECT_EQ(GC::Coins, coins);
  EXPECT_EQ(Stored(name + " Limit"), 50);
  EXPECT_EQ(Stored(name + " Level"), 2);
  EXPECT_EQ(Stored(name + " ReachedMax"), -1);
  EXPECT_EQ(Stored(name + " Coins"), 0);
  AchievementTable::SetAchievementValues(3);
  EXPECT_EQ(Stored(name), 1);
}

TEST_F(Achievements, ClaimBelowTheLimitOnlyRemembersTheCount) {
  const std::string name = "Centurion";
  for (int i = 0; i < 3; ++i) AchievementTable::SetAchievementValues(13);
  ProtectedPrefs::SetInt(name + " Trigger0", 1);
  ProtectedPrefs::SetInt("Run Feast Trigger2", 1);  // raised in another mode: not paid here
  // Whatever this other event earns must stay out of the claim, which has to equal Centurion's
  // coins alone.
  AchievementTable::SetAchievementValues(2);
  int coins = Stored(name + " Coins");
  AchievementTable::Claim();
  EXPECT_EQ(GC::Coins, coins);
  EXPECT_EQ(Stored(name + " ClaimedAt"), 3);
  EXPECT_EQ(Stored(name + " Level"), 1);
  AchievementTable::SetAchievementValues(13);  // one since the claim
  EXPECT_LE(Stored(name + " Coins"), 60);
}

TEST_F(Achievements, WinsCountOnlyWhenTheLastCallWasForThem) {
  ProtectedPrefs::SetInt("Excelsior! Trigger0", 1);
  AchievementTable::SetAchievementValues(15);
  EXPECT_GT(AchievementTable::TriggeredCoins(), 0);
  // Reading the sum has a side effect for wins, so a caller must keep the first answer.
  EXPECT_EQ(AchievementTable::TriggeredCoins(), 0);  // the flag was spent: the trigger is cleared
}

TEST_F(Achievements, KitCountersSkipMultiplayer) {
  KitTable::SetKitValues(2);
  KitTable::SetKitValues(2);
  EXPECT_EQ(Stored("Sixes Hit"), 2);
  GC::PlayModeSelected = PlayMode::Multiplayer;
  KitTable::SetKitValues(2);
  EXPECT_EQ(Stored("Sixes Hit"), 2);
  // The mode is still Multiplayer here: a reset is not skipped as counting is, and it leaves a
  // stored 0, not a missing key.
  KitTable::ResetAmount(2);
  EXPECT_EQ(Stored("Sixes Hit"), 0);
}

}  // namespace
}  // namespace vc
