#pragma once
// The user's notable events of a match, counted for the coins and experience paid after it. Each counter
// lives in memory and in the protected store under the play mode's number followed by its name
// ("0CounterFour", "2CounterSix"), written at every raise, so that a resumed match goes on counting.

#include <array>
#include <string>
#include <string_view>

#include "state/game_controller.h"

namespace vc {

enum class EventCounter {
  CounterFour,
  CounterSix,
  CounterOppSix,
  CounterDot,
  CounterMaiden,
  CounterWicketBowled,
  CounterWicketCatch,
  CounterWicketOthers,
  CounterFifty,
  CounterCentury,
  CounterPerOversPlayed,
  count,
};
inline constexpr int kEventCounters = static_cast<int>(EventCounter::count);

std::string_view CounterName(EventCounter counter);
// The store key: the mode's number, then the word, without separator.
std::string ModeKey(PlayMode mode, std::string_view word);

// The counter a wicket of that WicketType raises while the user's team bowls; count for none (type 0).
EventCounter WicketCounter(int wicketType);

class MatchEventCounters {
 public:
  int operator[](EventCounter c) const { return values_[static_cast<int>(c)]; }
  // Each counter whose key exists in the mode takes the stored value.
  void Load(PlayMode mode);
  // Raises by one and stores at once.
  void Raise(PlayMode mode, EventCounter c);
  // Deletes the mode's counter keys and its six unused per-match keys, and zeroes every counter.
  void DeleteKeys(PlayMode mode);

 private:
  std::array<int, kEventCounters> values_{};
};

}  // namespace vc
