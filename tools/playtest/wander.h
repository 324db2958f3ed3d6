#pragma once
// `playtest wander`: random input across the whole game for hours of game time, from a first start on the
// data folder: taps on the controls on screen and anywhere, swipes and slow drags, the game's keys and the
// back key, the window losing its focus or being put away. The taps lean toward the controls shown, most to
// those not yet tried on the screen and least to those that lead back, so that play gets deep: matches to
// their results, league seasons, the store, the rewards. When the game quits (its own quit button), it is
// started again on the same data folder, in a process of its own, as a player would start it again.
//
// Fails (non-zero, naming the seed, the game time, the page and the controls on screen) on a position that
// is not a number, on a tick that does not return within two minutes, and on a screen with no way out: 120 s
// of game time in which the scene, the page, the match's states and the set of controls on screen stayed as
// they were, although every control shown was tapped, the back key pressed and the screen tapped elsewhere.
// A crash names the same on its way down. Prints a progress line each half hour of game time and one summary
// line at the end: the game hours, the pages seen, the matches started and finished by kind, the seasons ended.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vc::playtest {

struct WanderOptions {
  double hours = 1;  // of game time, across every start of the game
  uint64_t seed = 1;
  std::string dataDir;  // the save it starts from and plays on
};

int RunWander(const WanderOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
