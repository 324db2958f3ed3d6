#pragma once
// `playtest reviews DIR`: the replays and both reviews on the real ground with the whole cast, pictured
// at each stage into DIR/<stage>.png: the leg-before offer, the tracked ball with its trails and rows,
// the three stump views and the umpire's signal; the edge prompt for the user and for the computer, the
// cut-scene, its verdict and the signal; the replay's opening and the third umpire's stumping replay;
// and the over's ball-track view, switched on for the pictures.

#include <iosfwd>
#include <string>

namespace vc::playtest {

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunReviews(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
