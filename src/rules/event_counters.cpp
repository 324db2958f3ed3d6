/*
 * Keeps match tallies in an array and in the protected store, where an enum value picks both slot
 * and name, and the play mode's number completes the key, so loading, raising and deleting must be
 * given the same mode.
 */
#include "rules/event_counters.h"

#include "platform/store/prefs.h"

namespace vc {

namespace {

// Indexed by the EventCounter value, so the order must follow the enum; renaming an entry cuts off
// counts already stored under the old key.
constexpr std::array<std::string_view, kEventCounters> kNames = {
    "CounterFour",   "CounterSix",          "CounterOppSix",         "CounterDot",
    "CounterMaiden", "CounterWicketBowled", "CounterWicketCatch",    "CounterWicketOthers",
    "CounterFifty",  "CounterCentury",      "CounterPerOversPlayed",
};

// Per-match keys that nothing writes any longer; a new match still clears what an old install left.
constexpr std::array<std::string_view, 6> kStaleKeys = {"duckout",    "3wides",      "aifirstsix",
                                                        "lastwicket", "firstwicket", "lastball"};

}  // namespace

std::string_view CounterName(EventCounter counter) { return kNames[static_cast<int>(counter)]; }

std::string ModeKey(PlayMode mode, std::string_view word) {
  return std::to_string(ModeNumber(mode)) + std::string(word);
}

// The result count lies one past the last slot: rule it out before Raise or CounterName, which
// index unchecked.
EventCounter WicketCounter(int wicketType) {
  switch (wicketType) {
    case 1: return EventCounter::CounterWicketBowled;
    case 3:
    case 5: return EventCounter::CounterWicketCatch;
    case 2:
    case 4:
    case 6: return EventCounter::CounterWicketOthers;
    default: return EventCounter::count;
  }
}

void MatchEventCounters::Load(PlayMode mode) {
  for (int i = 0; i < kEventCounters; ++i) {
    std::string key = ModeKey(mode, kNames[i]);
    // A missing key leaves the value in memory as it was, not zero.
    if (ProtectedPrefs::HasKey(key)) values_[i] = ProtectedPrefs::GetInt(key);
  }
}

void MatchEventCounters::Raise(PlayMode mode, EventCounter c) {
  int& value = values_[static_cast<int>(c)];
  ++value;
  ProtectedPrefs::SetInt(ModeKey(mode, CounterName(c)), value);
}

void MatchEventCounters::DeleteKeys(PlayMode mode) {
  for (std::string_view word : kStaleKeys) ProtectedPrefs::DeleteKey(ModeKey(mode, word));
  for (std::string_view word : kNames) ProtectedPrefs::DeleteKey(ModeKey(mode, word));
  // Otherwise the next Raise would store the old tally plus one under a key just deleted.
  values_.fill(0);
}

}  // namespace vc
