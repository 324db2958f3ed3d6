#pragma once
// `playtest cameras DIR`: the match cameras on the real ground with the whole cast, pictured at each stage
// of a ball (before it, the run-up, the hit and its follow, the boundary camera, the umpire, the neutral
// view, the milestone orbit), through the intro and the walks, and from the standby and replay cameras,
// into DIR/<stage>.png.

#include <iosfwd>
#include <string>

namespace vc::playtest {

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunCameras(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
