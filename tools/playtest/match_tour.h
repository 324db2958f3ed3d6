#pragma once
// The match part of `playtest tour`: from the stadium that the set-up menus opened, a whole match played by
// touch as a player gives it (taps on the panels and the field, swipes for the shots, the run button), with
// a picture of every in-match screen the first time it shows: the intro, the score strip and field map, both
// scorecards, the bowler's choice, the over summary, the target, the pause menu with each of its pages and
// the quit question, the batsman cards, the banners, the pause that losing the window's focus brings, and
// the result. A screen that the match never brought out is named at the end.
//
// Fails when a picture cannot be written, when nothing on the screen changes for two minutes of play, when
// focus is lost where a pause is allowed and the pause screen is not up or the ball moves on, or when the
// match has no result within an hour of play.

#include <iosfwd>
#include <string>

namespace vc {
class Application;
}

namespace vc::playtest {

class Driver;

// The menus' way on a new save to the toss of a quick match of the shortest length, on a screen of width x
// height pixels, as script commands.
std::string QuickMatchScript(int width, int height);

// Plays the match on `app` from where the script left it, saving DIR/m<nn>-<screen>.png; warnings and faults
// go to `err`. True when it ran through to the result.
bool PlayMatchTour(Application& app, Driver& driver, const std::string& dir, std::ostream& err);

}  // namespace vc::playtest
