#pragma once
// `playtest delivery DIR`: a few deliveries in the real stadium, drawn offscreen, pictured from behind
// the bowler, from the side and close to the striker at the run-up, the release, mid-pitch and at the striker.

#include <iosfwd>
#include <string>

namespace vc {
class Application;
class MatchController;
}  // namespace vc

namespace vc::playtest {

// Enables the camera of that name alone.
void Show(const std::string& camera);
// Starts a ball of that bowler type (0 fast, 2 spin) with the computer on both sides and the bowling panel
// hidden, so that nothing waits for the player.
void BowlComputerBall(MatchController& mc, int bowlerType);

// The stadium with its match rules, and with them their screens, stood aside, so that balls can be bowled
// one by one; null, with the reason on `err`, when it cannot be opened.
MatchController* OpenStadiumWithoutRules(Application& app, std::ostream& err);

int PictureDeliveries(const std::string& dir, int width, int height, std::ostream& err);

}  // namespace vc::playtest
