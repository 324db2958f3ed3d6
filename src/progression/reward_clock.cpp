/*
 * Keeps three due times in memory and in ProtectedPrefs, and compares them with the device time to
 * decide which login reward may open. The surviving clock loads its stamps in Awake; pause, focus
 * loss, disable and quit store them, and resuming or regaining focus loads them again.
 * StartDayRewards makes the full check on request, while Update only marks a waiting calendar day
 * as due. A missing day stamp is reported through the shared firstTime flag, which the day checks
 * clear as they start a new timer.
 */
#include "progression/reward_clock.h"

#include <charconv>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "progression/login_rewards.h"

namespace vc {
namespace {

constexpr const char* kSevenDayKey = "SevenDayRewards";
constexpr const char* kDailyKey = "DailyRewards";
constexpr const char* kDoubleKey = "ubDoubleRewards";

bool InMainMenu() {
  Scene* active = Engine::current().scenes().active();
  return active && active->name() == "MainMenu";
}

}  // namespace

// The whole text must be consumed, so "12a", " 12" and an empty text are rejected, as is a number
// beyond 64 bits; a leading minus is accepted.
std::optional<DateTime> ParseStamp(std::string_view key, std::string_view text) {
  int64_t binary = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Warn("reward clock: stamp {} is not a number: '{}'", key, text);
    return std::nullopt;
  }
  if (binary == 0) return std::nullopt;
  return DateTime::FromBinary(binary);
}

DateTime UnbiasedTime::Now() const { return WallClock().Now(); }

void UnbiasedTime::WriteTimestamp(std::string_view key, const DateTime& time) {
  ProtectedPrefs::SetString(key, std::to_string(time.ToBinary()));
}

DateTime UnbiasedTime::ReadTimestamp(std::string_view key, const DateTime& defaultValue) {
  if (std::optional<DateTime> stamp = ParseStamp(key, ProtectedPrefs::GetString(key, "0"))) return *stamp;
  // A missing stamp under another key lowers the flag, and a stamp that is found leaves it
  // untouched.
  firstTime = key == kSevenDayKey || key == kDailyKey;
  return defaultValue;
}

void UnbiasedTime::Awake() {
  if (Instance && Instance != this) {
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  ReadStamps();
  StartDoubleRewards();
  gameObject().DontDestroyOnLoad();
}

void UnbiasedTime::OnDestroy() {
  // A duplicate discarded by Awake is destroyed too, and must not unhook the surviving clock.
  if (Instance == this) Instance = nullptr;
}

void UnbiasedTime::StartDoubleRewards() {
  if (!InMainMenu() || !ProtectedPrefs::HasKey("doubleRewards")) return;
  // An existing stamp is kept, so coming back to the menu does not extend a window that has
  // already started.
  if (ProtectedPrefs::HasKey(kDoubleKey)) {
    doubleRewardsUB = ReadTimestamp(kDoubleKey, Now());
    return;
  }
  doubleRewardsUB = Now().AddSeconds(kDoubleRewardsSeconds);
  WriteTimestamp(kDoubleKey, doubleRewardsUB);
}

void UnbiasedTime::StartDayRewards() {
  SevenDaysRewards* calendar = SevenDaysRewards::instance();
  if (!calendar) return;  // not a menu: nothing could open
  if (calendar->GetRemaingingDays() > 0) return CheckCalendar();
  CheckDaily();
}

void UnbiasedTime::CheckCalendar() {
  SevenDaysRewards* calendar = SevenDaysRewards::instance();
  if (calendar->remainingDays == SevenDaysRewards::kDays) {
    calendar->showMe = true;
    return calendar->ShowMe();
  }
  sevendayRewardsUB = ReadTimestamp(kSevenDayKey, Now());
  // With days already used but no readable stamp, a fresh 86400-second wait begins instead of a
  // day opening at once.
  if (firstTime) {
    firstTime = false;
    return SetSevenDayTimer();
  }
  if (sevendayRewardsUB.SecondsSince(Now()) >= 0) {
    calendar->claimed = true;
    return;
  }
  calendar->showMe = true;
  calendar->claimed = false;
  calendar->ShowMe();
}

void UnbiasedTime::CheckDaily() {
  dailyRewardUB = ReadTimestamp(kDailyKey, Now());
  if (firstTime) {
    firstTime = false;
    SetDailyRewardsTimer();
  }
  // After a fresh timer the stamp lies about 86400 seconds ahead, so the first check ends here. A
  // stamp of 10:00 checked at 11:00 gives -3600, and the popup opens.
  if (dailyRewardUB.SecondsSince(Now()) >= 0) return;
  if (DailyRewards* daily = DailyRewards::instance()) daily->ShowMe();
}

void UnbiasedTime::SetSevenDayTimer() {
  sevendayRewardsUB = Now().AddSeconds(kDaySeconds);
  WriteTimestamp(kSevenDayKey, sevendayRewardsUB);
  if (SevenDaysRewards* calendar = SevenDaysRewards::instance()) calendar->claimed = true;
}

void UnbiasedTime::SetDailyRewardsTimer() {
  dailyRewardUB = Now().AddSeconds(kDaySeconds);
  WriteTimestamp(kDailyKey, dailyRewardUB);
}

DateTime UnbiasedTime::GetDailyRewardUB() { return ReadTimestamp(kDailyKey, Now()); }

void UnbiasedTime::Update() {
  if (InMainMenu()) MarkCalendarDue();
}

// Runs on each main menu frame, but claimed drops to false once the day is due, so later frames
// stop at the first test until a new timer raises it. It sets flags and leaves opening the
// calendar to others.
void UnbiasedTime::MarkCalendarDue() {
  SevenDaysRewards* calendar = SevenDaysRewards::instance();
  if (!calendar || !calendar->claimed || !calendar->IsAvailable()) return;
  if (sevendayRewardsUB.SecondsSince(Now()) > 0) return;
  calendar->showMe = true;
  calendar->claimed = false;
}

void UnbiasedTime::OnApplicationPause(bool paused) {
  if (paused)
    WriteStamps();
  else
    ReadStamps();
}

void UnbiasedTime::OnApplicationFocus(bool focused) {
  if (focused)
    ReadStamps();
  else
    WriteStamps();
}

void UnbiasedTime::WriteStamps() {
  if (Instance != this) return;  // a second clock on its way out has nothing to keep
  // The key checks keep a stamp that was never started from being stored as if it were real.
  if (ProtectedPrefs::HasKey(kSevenDayKey)) WriteTimestamp(kSevenDayKey, sevendayRewardsUB);
  if (ProtectedPrefs::HasKey(kDailyKey)) WriteTimestamp(kDailyKey, dailyRewardUB);
  if (ProtectedPrefs::HasKey(kDoubleKey)) WriteTimestamp(kDoubleKey, doubleRewardsUB);
}

void UnbiasedTime::ReadStamps() {
  // ReadTimestamp changes firstTime when a stored text is "0" or does not parse; putting the old
  // value back keeps a plain reload from disturbing the day checks.
  bool wasFirstTime = firstTime;
  if (ProtectedPrefs::HasKey(kSevenDayKey)) sevendayRewardsUB = ReadTimestamp(kSevenDayKey, Now());
  if (ProtectedPrefs::HasKey(kDailyKey)) dailyRewardUB = ReadTimestamp(kDailyKey, Now());
  if (ProtectedPrefs::HasKey(kDoubleKey)) doubleRewardsUB = ReadTimestamp(kDoubleKey, Now());
  firstTime = wasFirstTime;
}

}  // namespace vc
