#pragma once
// `playtest soak`: whole matches in the real stadium, without drawing, played by a scripted player who acts
// only through taps, swipes and keys and decides only on what the screen shows. One JSON line per delivery
// and, once the match rules run the stadium, one per match.
//
// Fails (non-zero, with the seed, the ball and the machines' states on the error stream) when a delivery
// ends without a report or with two, when nothing moves on for 120 s of play, or when a position is not a
// number.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vc::playtest {

struct SoakOptions {
  int matches = 1;
  int overs = 3;                      // 3, 5, 10 or 20
  std::string difficulty = "medium";  // easy, medium or hard
  std::string player = "good";        // good, novice, idle or monkey
  uint64_t seed = 1;
  std::string dataDir;  // a scratch save
};

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
