#pragma once
// `playtest fielding DIR`: the fielding side frame by frame in the real stadium, drawn offscreen, until a
// catch, a dive, a throw, a run-out and a stumping have each been seen; each is kept as one sheet of close
// frames, taken every few ticks from the moment its clip starts, of the player who has the ball, so that the
// ball can be followed into his hands and out of them.
//
// First in play: short matches of the soak's novice, who steps out to the spinners and swipes by touch, and
// of the computer batting against him. A moment that play has not brought is then staged: the computer
// bowls to the computer, and for a stumping the striker leaves a spinner's ball and is stood down the pitch.
// Fails (non-zero) when the stadium cannot be opened, the play goes wrong or a sheet cannot be written; a
// moment never seen is named on the error stream and leaves its sheet out.

#include <iosfwd>
#include <string>

namespace vc::playtest {

int FilmFielding(const std::string& dir, int width, int height, std::ostream& err);

}  // namespace vc::playtest
