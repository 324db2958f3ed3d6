#pragma once
#include <string>

namespace vc::playtest {

// Renders every figure clip into DIR/<role>/<clip>.png (eight frames, seen from the front and from the
// side) and a close-up of each role into DIR/closeup/<role>.png. Returns a process exit code.
int RenderClipSheets(const std::string& dir);

}  // namespace vc::playtest
