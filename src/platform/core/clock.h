#pragma once
// The wall clock, passed into the engine so that tests can set the date. Date-times are 64-bit counts of
// 100-nanosecond ticks since 0001-01-01 00:00.

#include <cstdint>
#include <memory>
#include <string>

namespace vc {

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;   // since 0001-01-01 00:00 in the date-time's own zone
  bool local = false;  // true for local time, false for UTC

  static DateTime FromUnixSeconds(double seconds, bool local = false);
  double ToUnixSeconds() const;
  DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond), local}; }
  // Seconds from `other` to this (positive when this is later), both taken in UTC.
  double SecondsSince(const DateTime& other) const;
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  // The stored form: UTC ticks, with the top bit set to mark a local time.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t binary);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  std::string ToIso() const;  // "2026-12-29 06:46:07"
};

// Source of the current time. The system clock by default; a fixed clock in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double UnixSecondsNow() const = 0;
  // Offset of local time from UTC, in seconds, at the given moment.
  virtual int LocalOffsetSeconds(double unixSeconds) const;

  DateTime UtcNow() const { return DateTime::FromUnixSeconds(UnixSecondsNow(), false); }
  DateTime Now() const;  // local time
};

class SystemClock : public Clock {
 public:
  double UnixSecondsNow() const override;
};

// A clock that reads what it is set to; for tests and replays.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double unixSeconds = 1'798'000'000, int localOffset = 0)
      : now_(unixSeconds), offset_(localOffset) {}
  double UnixSecondsNow() const override { return now_; }
  int LocalOffsetSeconds(double) const override { return offset_; }
  void Set(double unixSeconds) { now_ = unixSeconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
  int offset_;
};

// The engine's clock.
Clock& WallClock();

}  // namespace vc
