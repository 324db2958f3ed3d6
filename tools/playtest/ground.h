#pragma once
// `playtest ground DIR`: the stadium alone, pictured from each of its cameras into DIR/<camera>.png, with
// the load time and, per quality level, the frame time and draw count of the view from behind the bowler.

#include <iosfwd>
#include <memory>
#include <string>

namespace vc {
class Backend;
}

namespace vc::playtest {

// The GL renderer drawing offscreen, without vsync; null, said on `err`, when there is no GPU.
std::unique_ptr<Backend> OpenOffscreen(int width, int height, std::ostream& err);

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunGround(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
