#pragma once
// `playtest tour`: plays a new player's way through every screen and popup of the front end that can be
// opened, by taps on controls, keys and waits, with a picture of each.

#include <functional>
#include <string>
#include <vector>

namespace vc {
class Application;
}

namespace vc::playtest {

class Driver;

// The script of the tour on a screen of width x height pixels, saving DIR/<nn>-<screen>.png.
std::string TourScript(const std::string& dir, int width, int height);

// House advert settings that fill every unit, and the short tour of the formats that they bring out:
// DIR/a<n>-<format>.png.
extern const char* const kAllAdvertsFilled;
std::string AdvertTourScript(const std::string& dir);

// The screens that only a season under way reaches, each on a new save staged for it before the game starts:
// DIR/<letter><n>-<screen>.png. `then`, when set, plays on from where the script left the game.
struct StagedTour {
  std::string script;
  std::function<void()> stage;
  std::function<bool(Application&, Driver&)> then;
};
std::vector<StagedTour> StagedTours(const std::string& dir);

}  // namespace vc::playtest
