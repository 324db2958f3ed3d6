#pragma once
// `playtest reviews DIR`: the replays and both reviews on the real ground with the whole cast, pictured
// at each stage into DIR/<stage>.png: the leg-before offer, the tracked ball with its trails and rows,
// the three stump views and the umpire's signal; the edge prompt for the user and for the computer, each
// cut-scene frame by frame with its sound trace and heat view, its verdict and the signal; the replay's
// opening, the third umpire's stumping and run-out replays with his decision on the big screen; and the
// over's ball-track view, switched on for the pictures.

#include <iosfwd>
#include <string>

namespace vc::playtest {

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunReviews(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
