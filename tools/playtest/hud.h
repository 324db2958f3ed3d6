#pragma once
// `playtest hud DIR`: every in-match screen over the stadium, with a match staged in the middle of a
// chase, pictured into DIR/<nn>-<screen>.png.

#include <iosfwd>
#include <string>

namespace vc::playtest {

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunHud(const std::string& dir, int width, int height, std::ostream& err);

}  // namespace vc::playtest
