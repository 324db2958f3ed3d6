/*
 * Builds the result of a delivery and posts it to the match rules. The makers stack on one
 * another: Base fills in the striker and bowler, Out adds the wicket, and the public makers change
 * just the fields in which their kind differs. PostBallReport then raises the batting side's
 * extras counter and passes the report on.
 */
#include "engine/fielding/ball_report.h"

#include <array>

#include "engine/delivery/match_links.h"
#include "state/game_controller.h"

namespace vc {

namespace {

BallReport Base() {
  BallReport report;
  report.batsmanID = GameController::StrikerIndex;
  report.bowlerID = GameController::CurrentBowlerIndex;
  return report;
}

BallReport Out(WicketType type, int batsman) {
  BallReport report = Base();
  report.isWicket = 1;
  report.wicketType = static_cast<int>(type);
  report.batsmanOut = batsman;
  return report;
}

}  // namespace

BallReport DotBall() { return Base(); }

BallReport Runs(int runs) {
  BallReport report = Base();
  report.runsScored = runs;
  return report;
}

BallReport Boundary(int runs) {
  BallReport report = Runs(runs);
  report.isBoundary = true;
  return report;
}

BallReport FourByes() {
  BallReport report = Base();
  report.extraRun = 4;
  return report;
}

BallReport Wide() {
  BallReport report = Base();
  report.validBall = 0;
  report.canCountBall = 0;
  report.extraRun = 1;
  return report;
}

// The one wide and the four for the rope together make 5 extras, still off the over and not faced
// by the striker.
BallReport WideToRope() {
  BallReport report = Wide();
  report.extraRun = 5;
  return report;
}

// canCountBall stays 1, unlike a wide: the striker faced the ball though it is not in the over.
// NoBall(4, true) carries 4 runs and 1 extra.
BallReport NoBall(int runs, bool boundary) {
  BallReport report = Runs(runs);
  report.validBall = 0;
  report.extraRun = 1;
  report.isBoundary = boundary;
  return report;
}

BallReport NoBallExtrasToRope() { return WideToRope(); }

BallReport Dismissal(WicketType type, int runs, bool offWide) {
  BallReport report = Out(type, GameController::StrikerIndex);
  // Runs passed for any other kind are dropped; only a catch behind keeps them.
  report.runsScored = type == WicketType::CaughtBehind ? runs : 0;
  if (offWide && type == WicketType::Stumped) {
    report.validBall = 0;
    report.canCountBall = 0;
    report.extraRun = 1;
  }
  return report;
}

BallReport Caught(int catcher) {
  BallReport report = Out(WicketType::Caught, GameController::StrikerIndex);
  report.catcherID = catcher;
  return report;
}

// The wicket and the runs stand on a no-ball too; `noBall` only takes the ball out of the over and
// adds the one extra.
BallReport RunOut(RunOutEnd end, int runs, int out, bool noBall) {
  BallReport report = Out(WicketType::RunOut, out);
  report.runsScored = runs;
  report.catcherID = static_cast<int>(end);
  if (noBall) {
    report.validBall = 0;
    report.extraRun = 1;
  }
  return report;
}

// The flag decides the counter because the report cannot: 5 extras to the rope look the same for a
// wide and a no-ball.
void RaiseExtrasCounter(const BallReport& report, bool noBall, TeamInfo& batting) {
  if (report.extraRun <= 0) return;
  if (noBall) {
    batting.currentMatchNoball += report.extraRun;
  } else {
    batting.currentMatchWideBall += report.extraRun;
  }
}

void PostBallReport(MatchRules* rules, const BallReport& report, bool noBall) {
  if (!rules) return;
  const int batting = GameController::BattingTeamIndex;
  // An index outside TeamList skips only the counter; the rules still get the report.
  if (batting >= 0 && batting < static_cast<int>(GameController::TeamList.size())) {
    RaiseExtrasCounter(report, noBall, GameController::TeamList[batting]);
  }
  rules->UpdateCurrentBall(report);
}

std::string_view ClipName(UmpireSignal signal) {
  // Indexed by the signal's number, so the order must follow UmpireSignal: ThirdUmpire_New is
  // number 4 and gives "3rd Umpire_New". A signal added to the enum needs its clip at the same
  // place here.
  static constexpr std::array<std::string_view, 12> kNames = {"Out",
                                                              "Out2_New",
                                                              "NotOut",
                                                              "Crouch_toNotOut_New",
                                                              "3rd Umpire_New",
                                                              "WideBall_New",
                                                              "ByesFour_New",
                                                              "NoBallFreeHit_New",
                                                              "OutNoBallFreeHit_New",
                                                              "UmpireRun_New",
                                                              "IdleGetReady",
                                                              "Idle"};
  return kNames[static_cast<size_t>(signal)];
}

}  // namespace vc
