// The login calendar and the daily reward on the landing page, as a player meets them.
#include "frontend/main_page.h"
#include "frontend_fixture.h"
#include "platform/core/clock.h"
#include "platform/store/prefs.h"
#include "progression/login_rewards.h"
#include "progression/reward_clock.h"

namespace vc::test {
namespace {

using GC = GameController;

// Time moves only when a test advances it, so a whole day passes in one call. Coins reads the
// stored balance, not the label.
class RewardsTest : public FrontendTest {
 protected:
  RewardsTest() {
    // The manual clock goes in before ToLanding starts the game, so the calendar never sees the
    // real time.
    clock = std::make_shared<ManualClock>(1'800'000'000);
    engine.SetClock(clock);
    // A missing count stands for a player who has claimed nothing; the first claim leaves 6.
    ProtectedPrefs::DeleteKey("remainingDays");
  }
  int Coins() { return ProtectedPrefs::GetInt("userCoins"); }
  std::shared_ptr<ManualClock> clock;
};

TEST_F(RewardsTest, ANewPlayerIsOfferedDayOneAndTheBackKeyClaimsItToo) {
  ToLanding();
  ASSERT_TRUE(Shown("sevenDaysClaim"));
  EXPECT_EQ(TextOf("day0Amount"), "1000");
  EXPECT_EQ(TextOf("day6Amount"), "4000");
  int before = Coins();
  Back();
  EXPECT_FALSE(Shown("sevenDaysClaim"));
  EXPECT_EQ(Coins(), before + 1000);
  EXPECT_EQ(TextOf("userCoins"), std::to_string(before + 1000));
  EXPECT_EQ(ProtectedPrefs::GetInt("remainingDays"), 6);
}

TEST_F(RewardsTest, TheNextDayComesADayLaterAndPaysMore) {
  ToLanding();
  Press("sevenDaysClaim");
  // Back to the landing page a minute short of a day: nothing; a day on: day two, doubled on request.
  clock->Advance(86400 - 60);
  MainPage::instance()->ShowMe();
  EXPECT_FALSE(Shown("sevenDaysClaim"));
  // 86340 + 61 = 86401 seconds since the claim, one second past a full day.
  clock->Advance(61);
  MainPage::instance()->ShowMe();
  ASSERT_TRUE(Shown("sevenDaysDouble"));
  EXPECT_TRUE(Shown("day0ClaimedText"));
  // Read after the first day's claim, so the 3000 below is the second day's alone.
  int before = Coins();
  Press("sevenDaysDouble");
  EXPECT_EQ(Coins(), before + 3000);
}

TEST_F(RewardsTest, AfterTheWeekTheDailyRewardTakesOver) {
  ProtectedPrefs::SetInt("remainingDays", 1);
  // The stored moment is one second behind the clock, so the last calendar day is already due when
  // the landing page opens.
  ProtectedPrefs::SetString("SevenDayRewards", std::to_string(clock->UtcNow().AddSeconds(-1).ToBinary()));
  ToLanding();
  ASSERT_TRUE(Shown("sevenDaysClaim"));
  int before = Coins();
  Press("sevenDaysClaim");
  EXPECT_EQ(Coins(), before + 4000) << "the seventh day";
  clock->Advance(86400 + 1);
  MainPage::instance()->ShowMe();
  ASSERT_TRUE(Shown("dailyClaim"));
  Press("dailyClaim");
  // 4000 for the seventh day and 250 for the first daily reward.
  EXPECT_EQ(Coins(), before + 4250);
}

}  // namespace
}  // namespace vc::test
