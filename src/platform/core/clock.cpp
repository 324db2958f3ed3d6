/*
 * Converts between Unix seconds, tick counts and calendar fields, in UTC or local time. A
 * DateTime's ticks are the reading in its own zone, with a flag that says which; differences and
 * the stored form go through UTC. Without an engine the local offset counts as 0.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace vc {
namespace {

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // Moves the start to 1 March of year 0, so that a leap day comes last in its counting year. Day
  // 0 traced: z 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1 January; months
  // 1 and 2 add a year at the end, so 1969 becomes 1970.
  z += 719468;
  // Negative days need rounding down: z = -1 belongs to era -1, not 0.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  auto doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// Rounds towards minus infinity. One tick before 1970 must give day -1, 31 December 1969, where
// plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86400;
constexpr uint64_t kLocalBit = 0x8000000000000000ULL;

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, bool local) {
  DateTime t{kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), false};
  return local ? t.ToLocal() : t;
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ToUtc().ticks - kUnixEpochTicks) / kTicksPerSecond;
}

DateTime DateTime::ToUtc() const {
  if (!local) return *this;
  double unixLocal = static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
  int offset = Engine::exists() ? WallClock().LocalOffsetSeconds(unixLocal) : 0;
  return {ticks - static_cast<int64_t>(offset) * kTicksPerSecond, false};
}

DateTime DateTime::ToLocal() const {
  if (local) return *this;
  double unix = static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
  int offset = Engine::exists() ? WallClock().LocalOffsetSeconds(unix) : 0;
  return {ticks + static_cast<int64_t>(offset) * kTicksPerSecond, true};
}

double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(ToUtc().ticks - other.ToUtc().ticks) / kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
  // The ticks are stored as UTC and the top bit records that the value was local, so the instant
  // survives a change of time zone; FromBinary applies the reader's own offset.
  uint64_t utc = static_cast<uint64_t>(ToUtc().ticks);
  return static_cast<int64_t>(local ? (utc | kLocalBit) : utc);
}

DateTime DateTime::FromBinary(int64_t binary) {
  auto bits = static_cast<uint64_t>(binary);
  bool isLocal = (bits & kLocalBit) != 0;
  DateTime utc{static_cast<int64_t>(bits & ~kLocalBit), false};
  return isLocal ? utc.ToLocal() : utc;
}

int DateTime::year() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks - kUnixEpochTicks, kTicksPerDay), y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks - kUnixEpochTicks, kTicksPerDay), y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks - kUnixEpochTicks, kTicksPerDay), y, m, d);
  return d;
}
int DateTime::hour() const {
  // Adding a day and taking the remainder again keeps the result from going negative when the
  // ticks are. Relies on tick 0 falling on midnight. 3723 seconds past midnight give hour 1, and
  // minute 2 and second 3 in the methods below.
  return static_cast<int>((ticks % kTicksPerDay + kTicksPerDay) % kTicksPerDay / (kTicksPerSecond * 3600));
}
int DateTime::minute() const {
  return static_cast<int>((ticks % (kTicksPerSecond * 3600) + kTicksPerSecond * 3600) % (kTicksPerSecond * 3600) /
                          (kTicksPerSecond * 60));
}
int DateTime::second() const {
  return static_cast<int>((ticks % (kTicksPerSecond * 60) + kTicksPerSecond * 60) % (kTicksPerSecond * 60) /
                          kTicksPerSecond);
}

std::string DateTime::ToIso() const {
  // The text carries no zone: a local value prints its local reading.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int Clock::LocalOffsetSeconds(double unixSeconds) const {
  auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, daylight saving included: 3600 at UTC+1.
  return static_cast<int>(local.tm_gmtoff);
}

DateTime Clock::Now() const { return UtcNow().ToLocal(); }

double SystemClock::UnixSecondsNow() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vc
