#include "progression/reward_clock.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/data_store.h"
#include "platform/store/prefs.h"
#include "progression/login_rewards.h"
#include "state/game_controller.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using GC = GameController;

// The menu scene with the clock and both popups; the clock reads a hand-set time (10:00 UTC, no offset).
class RewardClock : public ::testing::Test {
 protected:
  static constexpr double kTenOClock = 1'798'020'000;  // 2026-12-23 10:00:00 UTC

  RewardClock() : clock(std::make_shared<ManualClock>(kTenOClock)) { Start(); }
  ~RewardClock() override { engine->Shutdown(); }

  void Start() {
    engine.emplace(EngineOptions{1, clock});
    ASSERT_TRUE(engine->Get<DataStore>().Open(dir.path()).ok());
    engine->scenes().Register("MainMenu", [this](Scene& s) { Build(s); });
    engine->scenes().Load("MainMenu");
    engine->Tick();
    // The wallet in memory as the start-up reads it, not as an earlier test left it.
    GC::Coins = ProtectedPrefs::GetInt("userCoins");
    GC::earnedCoins = ProtectedPrefs::GetInt("userEarnedCoins");
  }

  void Build(Scene& s) {
    s.CreateObject("clock")->AddComponent<UnbiasedTime>();
    calendar = s.CreateObject("calendar")->AddComponent<SevenDaysRewards>();
    calendar->holder = s.CreateObject("calendarHolder", &calendar->gameObject().transform());
    calendar->holder->SetActive(false);
    daily = s.CreateObject("daily")->AddComponent<DailyRewards>();
    daily->holder = s.CreateObject("dailyHolder", &daily->gameObject().transform());
    daily->holder->SetActive(false);
  }

  // Quits the game and starts it again on the menu, as a restart does.
  void Restart() {
    engine->Shutdown();
    engine.reset();
    Start();
  }

  // The landing page opens: the day check, and which popup it showed.
  std::string Landing() {
    UnbiasedTime::Instance->StartDayRewards();
    engine->Tick();
    if (calendar->isOpen()) return "calendar";
    return daily->isOpen() ? "daily" : "";
  }

  std::string Stored(const char* key) { return ProtectedPrefs::GetString(key, "missing"); }

  test::TempDir dir;
  std::shared_ptr<ManualClock> clock;
  std::optional<Engine> engine;
  SevenDaysRewards* calendar = nullptr;
  DailyRewards* daily = nullptr;
};

TEST_F(RewardClock, CalendarRunsSevenDaysThenTheDailyRewardTakesOver) {
  ASSERT_EQ(Landing(), "calendar");  // a new player sees day 0 at once
  EXPECT_EQ(ProtectedPrefs::GetInt("remainingDays", -1), 7);
  calendar->CloseButtonClicked();  // closing claims the day
  EXPECT_EQ(GC::Coins, 1000);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedCoins"), 1000);

  int paid = 1000;
  for (int day = 1; day < 7; ++day) {
    clock->Advance(86400 - 60);
    EXPECT_EQ(Landing(), "") << "a minute early on day " << day;
    clock->Advance(61);
    ASSERT_EQ(Landing(), "calendar") << "day " << day;
    calendar->Claim7DayReward();
    paid += SevenDaysRewards::DayCoins(day);
    EXPECT_EQ(GC::Coins, paid);
  }
  EXPECT_EQ(paid, 1000 + 1500 + 2000 + 2500 + 3000 + 3500 + 4000);
  EXPECT_EQ(ProtectedPrefs::GetInt("remainingDays", -1), 0);
  // The last claim armed the daily reward a day ahead.
  EXPECT_NEAR(UnbiasedTime::Instance->GetDailyRewardUB().SecondsSince(UnbiasedTime::Instance->Now()), 86400, 1);
  EXPECT_EQ(Landing(), "");
  clock->Advance(86401);
  ASSERT_EQ(Landing(), "daily");
  daily->ClaimDailyReward();
  EXPECT_EQ(GC::Coins, paid + 250);
  EXPECT_EQ(Landing(), "");
}

TEST_F(RewardClock, StampsSurviveARestartAndAClockMovedForward) {
  Landing();
  calendar->Claim7DayReward();
  std::string stamp = Stored("SevenDayRewards");
  // Quitting before any day check of the new run keeps the stamps it found.
  Restart();
  EXPECT_EQ(Stored("SevenDayRewards"), stamp);
  Restart();
  EXPECT_EQ(Landing(), "");
  clock->Advance(86400 * 3);  // the device clock moved on
  EXPECT_EQ(Landing(), "calendar");
}

TEST_F(RewardClock, DoubleClaimPaysTwiceOnce) {
  ProtectedPrefs::SetInt("remainingDays", 5);  // day 2
  Restart();
  clock->Advance(86400);
  ASSERT_EQ(Landing(), "");  // no stamp yet: it is set a day ahead, nothing opens
  clock->Advance(86401);
  ASSERT_EQ(Landing(), "calendar");
  calendar->DoubleMyRewards();
  EXPECT_EQ(GC::Coins, 4000);
  clock->Advance(86401);
  ASSERT_EQ(Landing(), "calendar");
  calendar->Claim7DayReward();
  EXPECT_EQ(GC::Coins, 4000 + 2500);
}

TEST_F(RewardClock, UsedUpCalendarWithoutADailyStampOpensNothing) {
  ProtectedPrefs::SetInt("remainingDays", 0);
  Restart();
  engine->SetPaused(true);
  EXPECT_EQ(Stored("DailyRewards"), "missing");  // nothing to write back yet
  engine->SetPaused(false);
  EXPECT_EQ(Landing(), "");
  EXPECT_NE(Stored("DailyRewards"), "missing");
  clock->Advance(86401);
  EXPECT_EQ(Landing(), "daily");
}

TEST_F(RewardClock, BadOrZeroStampsCountAsMissing) {
  ProtectedPrefs::SetInt("remainingDays", 0);
  for (const char* text : {"0", "tomorrow", "12x", ""}) {
    ProtectedPrefs::SetString("DailyRewards", text);
    Log::ClearRecent();
    EXPECT_EQ(Landing(), "") << text;  // treated as a first visit: armed a day ahead
    EXPECT_EQ(ParseStamp("DailyRewards", Stored("DailyRewards"))->SecondsSince(UnbiasedTime::Instance->Now()), 86400)
        << text;
    bool logged = Log::Recent().find("stamp DailyRewards is not a number") != std::string::npos;
    EXPECT_EQ(logged, std::string(text) != "0") << text;
  }
}

TEST_F(RewardClock, StampsKeepTheStoredFormAndOneClockLives) {
  DateTime noon = DateTime::FromUnixSeconds(kTenOClock + 7200, true);
  UnbiasedTime::Instance->WriteTimestamp("DailyRewards", noon);
  EXPECT_EQ(Stored("DailyRewards"), std::to_string(noon.ToBinary()));
  EXPECT_LT(noon.ToBinary(), 0);  // the local bit is the sign bit
  EXPECT_EQ(UnbiasedTime::Instance->ReadTimestamp("DailyRewards", {}).SecondsSince(noon), 0);

  UnbiasedTime* first = UnbiasedTime::Instance;
  engine->scenes().Load("MainMenu");  // the clock is kept; the new scene's copy goes
  engine->Tick();
  EXPECT_EQ(UnbiasedTime::Instance, first);
  EXPECT_EQ(Stored("DailyRewards"), std::to_string(noon.ToBinary()));
  EXPECT_EQ(FindObjectsOfType<UnbiasedTime>().size(), 1u);
}

TEST_F(RewardClock, DoubleRewardsWindowOpensOnceMarked) {
  Restart();
  EXPECT_EQ(Stored("ubDoubleRewards"), "missing");  // nothing marks it yet
  ProtectedPrefs::SetInt("doubleRewards", 1);
  Restart();
  std::string end = Stored("ubDoubleRewards");
  EXPECT_EQ(ParseStamp("ubDoubleRewards", end)->SecondsSince(UnbiasedTime::Instance->Now()), 3600);
  clock->Advance(600);
  Restart();
  EXPECT_EQ(Stored("ubDoubleRewards"), end);  // the window keeps its end
}

TEST(FreeRewards, VideoPaysByKind) {
  Engine engine;
  ProtectedPrefs::DeleteAll();
  GC::Coins = GC::tickets = GC::earnedCoins = GC::earnedTickets = 0;
  PayFreeReward(FreeRewardKind::coins, 100);
  PayFreeReward(FreeRewardKind::twoTickets, 100);
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 100);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 2);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedCoins"), 0);
}

}  // namespace
}  // namespace vc
