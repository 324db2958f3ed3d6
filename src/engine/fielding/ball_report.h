#pragma once
// The one result that every delivery ends in, the umpire's signals and the big screen's pictures. The
// makers below give each kind of report its exact values; the match rules score them in field order.

#include <string_view>

namespace vc {

class MatchRules;
struct TeamInfo;

// Stored in a report and, after scoring, as GameController::wicketType: the numbers are fixed.
enum class WicketType { None = 0, Bowled = 1, Lbw = 2, Caught = 3, RunOut = 4, CaughtBehind = 5, Stumped = 6 };

// The end at which a run-out's wicket was broken, carried in `catcherID`.
enum class RunOutEnd { striker = 0, bowler = 1 };

struct BallReport {
  int validBall = 1;     // 0 for a wide or a front-foot no-ball: not in the over
  int canCountBall = 1;  // 0 when the striker did not face it (a wide)
  int runsScored = 0;
  int extraRun = 0;
  int batsmanID = 0;  // always GameController::StrikerIndex
  int isWicket = 0;
  int wicketType = 0;  // a WicketType number
  int bowlerID = 0;    // always GameController::CurrentBowlerIndex
  int catcherID = 0;   // a caught's FielderSlot, a run-out's RunOutEnd, else 0
  int batsmanOut = 0;  // read only when isWicket is 1
  bool isBoundary = false;

  bool operator==(const BallReport&) const = default;
};

// Every report starts from the striker and bowler in force; `batsmanOut` of a dismissal is the striker.
BallReport DotBall();
BallReport Runs(int runs);
// `runs` is 4 or 6.
BallReport Boundary(int runs);
BallReport FourByes();
BallReport Wide();
BallReport WideToRope();
// A front-foot no-ball: with the runs run or hit, to the boundary or not.
BallReport NoBall(int runs, bool boundary);
BallReport NoBallExtrasToRope();
// Bowled, Lbw, CaughtBehind (with the runs run) or Stumped; `offWide` only for a stumping.
BallReport Dismissal(WicketType type, int runs = 0, bool offWide = false);
// `catcher` is the catcher's FielderSlot, 0..10.
BallReport Caught(int catcher);
// `out` is the batsman nearer the broken wicket; `noBall` when the delivery over-stepped.
BallReport RunOut(RunOutEnd end, int runs, int out, bool noBall);

// Adds the report's extras to the kind counter of the batting side that the rules keep no count of: the
// no-balls for a front-foot no-ball of any kind, the wides for a wide or four byes. `noBall` says that the
// delivery over-stepped (a no-ball's extras to the rope look like a wide's otherwise).
void RaiseExtrasCounter(const BallReport& report, bool noBall, TeamInfo& batting);

// The one post of a delivery: raises the batting side's counter (when the teams are loaded), then hands
// the report to the rules. Without rules nothing is posted or counted and the ball ends without a result.
void PostBallReport(MatchRules* rules, const BallReport& report, bool noBall);

// The clips that the umpires play; each spells its clip.
enum class UmpireSignal {
  Out,
  Out2_New,
  NotOut,
  Crouch_toNotOut_New,
  ThirdUmpire_New,
  WideBall_New,
  ByesFour_New,
  NoBallFreeHit_New,
  OutNoBallFreeHit_New,
  UmpireRun_New,
  IdleGetReady,
  Idle,
};
std::string_view ClipName(UmpireSignal signal);

// Index into the big screen's four pictures.
enum class DecisionBoardImage { standard = 0, pending = 1, notOut = 2, out = 3 };

}  // namespace vc
