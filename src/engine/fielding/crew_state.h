#pragma once
// What the keeper, the fielders, the bowler as fielder, the runners and the boundary watch share within
// one ball: who holds the ball, the running and run-out flags, the no-ball bookkeeping, the places they
// run to, and the small rules they all apply (the one report of the ball, the no-ball call and its free
// hit, the end of a free hit). Owned by the crew; it works on the match engine object, which outlives it.
//
// Places come from the scene's markers when it has them, else from their usual place in the pitch frame,
// so that a machine never waits on a marker that is not there.

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fielding/ball_report.h"
#include "platform/core/math.h"

namespace vc {

class MatchController;
class RendererComponent;
class Transform;

// An enum class whose values spell `names`: the text of a value and the value of a text.
template <class E, size_t N>
struct StateNames {
  std::array<std::string_view, N> names;
  std::string_view Text(E e) const { return names[static_cast<size_t>(e)]; }
  // Unknown texts read as the first value.
  E Of(std::string_view text) const {
    for (size_t i = 0; i < N; ++i)
      if (names[i] == text) return static_cast<E>(i);
    return static_cast<E>(0);
  }
};

// The direction from which a receiver comes to his stumps after a hit.
enum class StumpApproach { straight, offSide, legSide, straightDown };
StumpApproach ApproachOf(std::string_view text);

// The machine that has the ball in hand for this ball; no other plays it.
enum class BallHolder { none, fielder, keeper, bowler };

// What a front-foot no-ball's result waits for, and the report it posts.
enum class DeferredNoBallOutcome {
  none,
  beatenball,
  cleanbowled,
  bowlercollectsdotball,
  lbwappeal,
  keepercollectstheball,
  bowlercollectstheball,
  bowlerrunoutappealsandnotout,
  keeperrunoutappealsandnotout,
  wideboundary,
};

// A decision referred to the third umpire. The verdict and the report are fixed when it is referred; the
// replay that re-runs the ball, or its skip, then only shows them.
enum class Referral { none, stumping, runOut };
struct ThirdUmpireCall {
  Referral kind = Referral::none;
  bool out = false;
  BallReport report;
  bool handedBack = false;  // the decision board follows live: no replay, or the replay was skipped
  // What the big screen has shown of it: a skip goes on from there rather than showing it again.
  DecisionBoardImage board = DecisionBoardImage::standard;
};

// Where the crew runs to and takes the ball; the defaults are those of a right-hander's stadium.
struct CrewMarkers {
  Vec3 keeperStraight{0, 0, 10.6f}, keeperOffSide{-0.6f, 0, 10.5f}, keeperLegSide{0.6f, 0, 10.5f};
  Vec3 bowlerStraight{0, 0, -10.6f}, bowlerOffSide{-0.6f, 0, -10.5f}, bowlerLegSide{0.6f, 0, -10.5f};
  Vec3 stump2Crease{0, 0, -9}, stump1Spot{0, 0, 10}, stump2Spot{0, 0, -10};
  // The running lanes: targets beyond each end, the crease that completes the ground part of a run and
  // the line at which the run counts.
  Vec3 RHBStrikerRunningSpot{0.9f, 0, -11}, RHBNonStrikerRunningSpot{0.9f, 0, 11};
  Vec3 runnerStrikerRunningSpot{1.3f, 0, -11}, runnerNonStrikerRunningSpot{1.3f, 0, 11};
  float strikerNearCreaseZ = -6, nonStrikerNearCreaseZ = 6, strikerReachZ = -7.28f, nonStrikerReachZ = 7.28f;
  // The striker's bat tip and shoe tips, when the scene carries them on his figure.
  Transform *batEdgeGO = nullptr, *batsmanLeftLegEdge = nullptr, *batsmanRightLegEdge = nullptr;
  RendererComponent* keeperBall = nullptr;  // the ball in the keeper's gloves

  // Reads every marker that the scene has by name.
  void Find(MatchController& mc);
};

class CrewState {
 public:
  explicit CrewState(MatchController& engine) : mc(engine) {}
  MatchController& mc;
  CrewMarkers markers;
  float timeBetweenBalls = 0.5f;  // a scene setting added to the waits that end a ball
  float agilityFactor = 0;        // a scene setting: the user's batsmen run faster by it
  float creaseEdge = 8.73f;

  // Per ball.
  BallHolder holder = BallHolder::none;
  std::string ballResult;  // "wicket" once a catch is held
  bool stopTheFielders = false, ballPickedByFielder = false, ballOverTheFence = false;
  bool runOut = false, isRunOut = false, tightRunoutCall = false, veryTightRunoutCall = false;
  bool fielderAppealForRunOut = false, keeperReachedStumps = false;
  int batsmanOutIndex = 0, runsScoredInLineNoBall = 0;
  float noBallActionWaitTime = 0;
  float fielderSpeed = 6.7f, shortestBallPickupDistance = 1000;
  Vec3 focusPoint{0, 0, 0};  // where the fielders are expected to meet the ball; the receivers face it
  StumpApproach bowlerApproach = StumpApproach::straight;
  float strikerRunSign = 0;  // the direction the striker's figure runs in, while it runs; set by the runners
  bool batGrounded = false;  // he is stretching his bat to the crease
  // Kept through the replay of the ball; cleared when it is posted and before each live ball.
  ThirdUmpireCall thirdUmpire;
  // The referred decision is posted: a skipped replay leaves the field in play, and nothing else posts.
  bool referralPosted = false;

  void ResetForBall();
  // Where the keeper takes throws for the shot's approach, and the bowler at his stumps.
  Vec3 KeeperMarker() const;
  Vec3 BowlerMarker() const;
  float Now() const;
  float T() const { return timeBetweenBalls; }
  bool Since(float start, float seconds) const { return Now() > start + seconds; }
  bool Live() const;  // outside a replay
  bool UserFields() const;

  // The ball's one report to the rules; a front-foot no-ball's extras go to the no-ball counter. In the
  // replay of a referred ball the referral's own report is posted instead, and the replay ends.
  void Post(const BallReport& report);
  // Refers the decision: with `replay` its replay starts (the third umpire's screens, then the ball
  // bowled again); false when none can show, and the caller goes straight to the decision board.
  bool ReferToThirdUmpire(Referral kind, bool out, const BallReport& report, bool replay);
  // True once, on the first live frame after the referral's replay was skipped: the decision board
  // follows live.
  bool ReplaySkipped(Referral kind);
  // The referred decision's end: the replay, if one shows, ends, and the referral's report is posted.
  void PostReferral();
  // The report a front-foot no-ball's replay would post, posted now: no replay of it is shown.
  void PostDeferred(DeferredNoBallOutcome outcome);
  // A free hit has had its result: the next ball is an ordinary one, and may be caught.
  void CloseFreeHit();
  // The free-hit mark of the user's no-ball has been used by a result.
  void ClearFreeHitMark();
  // The no-ball signal for `runs` and `wickets` at stake: a free hit follows in a one-day match that the
  // ball does not finish; the wait is `longWait` then, else `shortWait` and the user's free-hit mark goes.
  // `wickets` is 0, or the batting side's wickets with the one this ball took.
  void NoBallCall(int runs, int wickets, float longWait, float shortWait, std::string_view clip = "NoBallFreeHit_New");
  // The ball's runs or the batting side's wickets would end the innings or the match.
  bool checkForMatchComplete(int runInThisBall, int currentMatchWickets) const;
  int BattingWickets() const;
  // The umpire's close-up for a signal; the batting controls are hidden until the next ball.
  void showMainUmpireForNoBallAction();
  // The big screen shows a third umpire's picture; a decision comes with the crowd's cheer or groan.
  void ShowDecisionBoard(DecisionBoardImage image);
  // The run and cancel buttons: both gone, or one of them offered to the user's batsmen.
  void disableRunCancelBtn();
  void showRunInterface(bool showRun);
  // A batsman is out of his ground: the striker's figure has neither shoe nor bat behind either crease.
  bool isBatsmanRunOut() const;
  // A bat tip between 7.5 and 9 from the middle is a call for the third umpire; 8.4 to 9 a very tight one.
  bool IsTightRunoutCall();
  // The batsman nearer the wicket broken at `end` ("w" the keeper's, "b" the bowler's).
  int runOutScenario(std::string_view end) const;
  // The striker's bat tip, stretched ahead of his figure as he grounds it at the end of a run.
  float BatTipZ() const;

  // The ball's place, and distances on the ground (x and z only).
  Vec3 BallAt() const;
  static float Flat(Vec3 a, Vec3 b);
  float FromCentre(Vec3 p) const;
  // The heading from `a` to `b`, in degrees: 0 along +x, 90 along +z.
  static float Heading(Vec3 a, Vec3 b);
  static Vec3 Along(float heading) { return {std::cos(heading * kDeg2Rad), 0, std::sin(heading * kDeg2Rad)}; }

 private:
  bool hidBattingControls_ = false;
};

}  // namespace vc
