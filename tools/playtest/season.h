#pragma once
// `playtest season`: a whole premier-league season from an empty data folder, through the real menus and
// real matches. A scripted visitor answers what the menus show: he takes the login and video rewards,
// unlocks the league, buys tickets in the store, sets the league up and plays each match with the soak's
// player. The game is started afresh between some matches and in the middle of others, each time as a new
// process on the same data folder, so the season goes on from what the game stored.
//
// Prints the stored points table and the wallet as each start of the game finds them, and after each match,
// which the soak's lines come before:
//   {"type":"table","stage":S,"rows":["played&won&...", ...],"coins":C,"tickets":T,"ticketsSpent":P,"stored":B}
// and at the end {"type":"season","end":"champion"|"lost the final"|...,"matches":N,"runs":R}.
// A table's "stored" is false while the game holds changes it could not yet write (a full disk), or has no
// saved game open at all: what the line shows may then be lost by a kill, or by a stop before there is room.
//
// Fails (non-zero, with the seed and what was on screen on the error stream) when a match fails the soak's
// checks, the table's points or net run rates do not add up, nothing on the menus moves on for 120 s, the
// season does not end in 40 runs of the game, or the next season does not start clean.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vc::playtest {

struct SeasonOptions {
  uint64_t seed = 1;
  std::string dataDir;          // an empty folder, or a season under way
  int overs = 3;                // 3 or 5: the league's overs are shortened to this, so that a season is quick
  std::string player = "good";  // the soak's player kinds
  std::string picturesDir;      // when set, drawn offscreen: each menu screen answered and the soak's pictures
};

int RunSeason(const SeasonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
