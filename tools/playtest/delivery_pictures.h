#pragma once
// `playtest delivery DIR`: a few deliveries in the real stadium, drawn offscreen, pictured from behind
// the bowler, from the side and close to the striker at the run-up, the release, mid-pitch and at the striker.

#include <iosfwd>
#include <string>

namespace vc::playtest {

int PictureDeliveries(const std::string& dir, int width, int height, std::ostream& err);

}  // namespace vc::playtest
