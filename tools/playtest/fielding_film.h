#pragma once
// `playtest fielding DIR`: the fielding side frame by frame in the real stadium, drawn offscreen. The
// computer bowls to the computer until a catch, a dive, a throw, a run-out and a stumping have each been
// seen; each is kept as one sheet of close frames, taken every few ticks from the moment its clip starts,
// of the player who has the ball, so that the ball can be followed into his hands and out of them.
//
// A stumping needs a spinner's ball that the striker misses down the pitch; when none has come in the
// first six spin balls, the next ones are left alone by the striker, who is then stood down the pitch.
// Fails (non-zero) when the stadium cannot be opened or a sheet written; a moment never seen is named on
// the error stream and leaves its sheet out.

#include <iosfwd>
#include <string>

namespace vc::playtest {

int FilmFielding(const std::string& dir, int width, int height, std::ostream& err);

}  // namespace vc::playtest
