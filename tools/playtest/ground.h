#pragma once
// `playtest ground DIR`: the stadium alone, pictured from each of its cameras into DIR/<camera>.png, with
// the load time and, per quality level, the frame time and draw count of the view from behind the bowler.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/app/application.h"

namespace vc::playtest {

// An application drawing offscreen at that size, with text, its play drawn from `seed`; null (with a line on
// `err`) without a GPU.
std::unique_ptr<Application> OpenPictureApp(int width, int height, std::ostream& err, uint64_t seed = 1);

// 0 when every picture was written; 1 (with a line on `err`) otherwise.
int RunGround(const std::string& dir, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
