#pragma once
// The reward clock: when the next calendar day, the next daily reward and the end of a double-rewards
// window fall due. One clock lives across scenes (`Instance`); a second one destroys itself. Its stamps are
// stored in the protected store as the decimal text of DateTime::ToBinary ("SevenDayRewards",
// "DailyRewards", "ubDoubleRewards"); a text that is not a 64-bit integer is logged and counts as missing,
// as does "0". The device time is trusted as it is.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/object.h"

namespace vc {

// The stored form of a stamp, parsed in one place: empty for "0" or a text that does not parse (logged).
std::optional<DateTime> ParseStamp(std::string_view key, std::string_view text);

class UnbiasedTime : public Component {
 public:
  static constexpr double kDaySeconds = 86400;
  static constexpr double kDoubleRewardsSeconds = 3600;

  static inline UnbiasedTime* Instance = nullptr;

  DateTime Now() const;
  void WriteTimestamp(std::string_view key, const DateTime& time);
  // The stored stamp, or defaultValue when missing; a missing calendar or daily stamp sets firstTime.
  DateTime ReadTimestamp(std::string_view key, const DateTime& defaultValue);

  // The landing page's day check: opens the calendar when a day is due (at once for a new player), or,
  // once the calendar is used up, the daily reward when it is due. Without a calendar in the loaded scenes
  // nothing happens; the daily popup may be absent.
  void StartDayRewards();
  void SetSevenDayTimer();
  void SetDailyRewardsTimer();
  DateTime GetDailyRewardUB();

  DateTime doubleRewardsUB;
  DateTime sevendayRewardsUB;
  DateTime dailyRewardUB;
  bool firstTime = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { WriteStamps(); }
  void OnDisable() override { WriteStamps(); }

 private:
  void StartDoubleRewards();
  void CheckCalendar();
  void CheckDaily();
  void MarkCalendarDue();
  // Each stamp whose key exists is written, or read back.
  void WriteStamps();
  void ReadStamps();
};

}  // namespace vc
