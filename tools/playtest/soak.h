#pragma once
// `playtest soak`: whole matches in the real stadium, without drawing, played by a scripted player who acts
// only through taps, swipes and keys and decides only on what the screen shows: quick matches set up as the
// menus leave them, from the first scorecard through the result's pages back to the menu. One JSON line per
// delivery and one per match, the match's from the game's own records, with the process's resident memory
// once the match has led back to the menu; a ball line also says whether a fielder or the keeper dived at
// the ball. Each line is flushed as it is printed, so that a process killed at any moment has shown every
// ball it played up to then. To a spinner the player may step across his crease as the bowler runs in.
//
// Fails (non-zero, with the seed, the ball and the machines' states on the error stream) when a delivery
// ends without a report or with two, when nothing moves on for 120 s of play, or when a position is not a
// number, when the match is left without a result, or when its ball lines do not add up to the sides' totals
// and every player's figures.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace vc {
class Application;
}

namespace vc::playtest {

struct SoakOptions {
  int matches = 1;
  int overs = 3;                      // 3, 5, 10 or 20
  std::string difficulty = "medium";  // easy, medium or hard
  std::string player = "good";        // good, novice, idle or monkey
  std::string input = "keys";         // keys, touch or mouse: how he bats, bowls and runs
  std::string bat = "toss";           // the user's side bats first, second, or as the seed's toss falls
  uint64_t seed = 1;
  std::string dataDir;      // a scratch save
  std::string picturesDir;  // when set, drawn offscreen: the first balls of each innings and each screen
  // When set, drawn offscreen, and called in place of each tick with the deliveries started so far and
  // whether one is in play; it runs the tick itself. The soak ends there, as a success, once it says false.
  std::function<bool(Application&, int deliveries, bool live)> frame;
};

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err);

// The state that the set-up road leaves for a quick match of `overs` overs, the user's side batting first
// when `userBatsFirst`: the teams read from the game's fixtures, as the menu reads them. False, with
// `error`, when the teams cannot be read.
bool SetUpQuickMatch(int overs, bool userBatsFirst, std::string& error);

// The soak's way through the match of the stadium that is open: its player (options.player, seeded by
// options.seed), its checks and its lines. Other drivers that reach the stadium through the menus play it so.
class SoakMatch {
 public:
  SoakMatch(Application& app, const SoakOptions& options, std::ostream& out, std::ostream& err);
  ~SoakMatch();

  // Plays the open stadium's match as match number `match` until the scene is left; with `stopAfter`, stops
  // once that many of its deliveries are reported, the match saved as unfinished. A match resumed from its
  // save is checked from the ball it resumed at. False, with the fault on the error stream, when a check fails.
  bool Play(int match, std::optional<int> stopAfter = std::nullopt);
  // Reports a fault of the caller's own the soak's way (seed, match, ball, what is on screen); returns false.
  bool Fail(const std::string& what);
  // The player's side made at least the other side's runs in the last match played to its result.
  bool won() const;
  // The frame hook has seen what it wanted: play stops there.
  bool enough() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vc::playtest
