#pragma once
// The result stops of `playtest tour`: real matches played to their end by the soak's player, reached
// through the real menus, and the result screen's pages as the player leafs through them.
//
// Quick play: from the toss, matches are played again with the result's REPLAY until each ending has come
// (won and lost, by runs and by wickets, and a tie when one comes), the player choosing at the toss the
// side that brings the ending he still wants; the first ending's pages go on to the doubled-coins offer
// and the match summary with its man of the match. Pictures DIR/x<n>-<ending>-<page>.png.
//
// The league's play-offs: from a bracket staged on the save, the menus' way to the player's play-off
// match, the match, its result pages (the tournament's end banner after a final) and the page the result
// leads to (the bracket again, or the landing page with the tournament-failed popup); a match to be won is
// played again from its bracket when it is lost. Pictures DIR/<prefix><n>-<page>.png.
//
// Fail when a picture cannot be written, the menus do not lead to the stadium, or a match fails the soak's
// checks; an ending that no match brought out is named on the error stream and the tour goes on.

#include <functional>
#include <iosfwd>
#include <string>

namespace vc {
class Application;
}

namespace vc::playtest {

class Driver;

// From the toss of a quick match.
bool PictureQuickPlayResults(Application& app, Driver& driver, const std::string& dir, std::ostream& err);

// From the league's bracket page, on a bracket staged for it. With `restage`, a lost match is played
// again, a few times at most, from the bracket that it stages anew.
bool PicturePlayOffResult(Application& app, Driver& driver, const std::string& dir, const std::string& prefix,
                          const char* player, const std::function<void()>& restage, std::ostream& err);

}  // namespace vc::playtest
