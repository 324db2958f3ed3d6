// Scoring one delivery of each kind, the wickets' new ends, the hat-trick chain, the free hit and the
// partnership, with the user's team batting first.

#include "rules_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

// One delivery bowled into a fresh innings and the figures it must leave. A no-ball four, for
// example, costs the side 5 runs, 1 of them an extra, and adds 4 runs and a ball faced to the
// striker but no legal ball to the over.
struct Kind {
  const char* name;
  BallReport (*make)();
  // Passed to Bowl beside the report, except keeperMissed, which sets the keeper's status before
  // the ball is bowled; the byes row relies on it.
  bool overStep = false, wide = false, keeperMissed = false;
  const char* entry;  // the ball list's entry, "" for none
  // The team's runs include the extras, and the bowler is charged the same sum. The count of balls
  // is of legal ones, for the side and the bowler alike, while faced is the striker's own and can
  // be 1 where balls is 0, as when he hits a no-ball.
  int runs, extras, balls, strikerRuns, faced;
  // A change of strike by running. The wicket rows hold false although a new batsman takes over,
  // as the test masks the comparison once a wicket is down.
  bool swapped, freeHit;
};

// The number in a wide's or no-ball's entry leaves out the penalty run: "4wd" scores 4 + 1 = 5,
// and "1nb" scores 1 + 1 = 2.
const Kind kKinds[] = {
    {"dot", [] { return DotBall(); }, false, false, false, "0", 0, 0, 1, 0, 1, false, false},
    {"single", [] { return Runs(1); }, false, false, false, "1", 1, 0, 1, 1, 1, true, false},
    {"two", [] { return Runs(2); }, false, false, false, "2", 2, 0, 1, 2, 1, false, false},
    {"three", [] { return Runs(3); }, false, false, false, "3", 3, 0, 1, 3, 1, true, false},
    {"five run", [] { return Runs(5); }, false, false, false, "5", 5, 0, 1, 5, 1, false, false},
    {"four", [] { return Boundary(4); }, false, false, false, "4", 4, 0, 1, 4, 1, false, false},
    {"six", [] { return Boundary(6); }, false, false, false, "6", 6, 0, 1, 6, 1, false, false},
    {"four byes", [] { return FourByes(); }, false, false, true, "4b", 4, 4, 1, 0, 1, false, false},
    {"wide", [] { return Wide(); }, false, true, false, "0wd", 1, 1, 0, 0, 0, false, false},
    {"wide to the rope", [] { return WideToRope(); }, false, true, false, "4wd", 5, 5, 0, 0, 0, false, false},
    {"no-ball four", [] { return NoBall(4, true); }, true, false, false, "4nb", 5, 1, 0, 4, 1, false, true},
    {"no-ball single", [] { return NoBall(1, false); }, true, false, false, "1nb", 2, 1, 0, 1, 1, true, true},
    {"no-ball extras to the rope", [] { return NoBallExtrasToRope(); }, true, false, false, "0nb", 5, 5, 0, 0, 0, false,
     true},
    {"bowled", [] { return Dismissal(WicketType::Bowled); }, false, false, false, "W", 0, 0, 1, 0, 1, false, false},
    {"stumped off a wide", [] { return Dismissal(WicketType::Stumped, 0, true); }, false, true, false, "Wwd", 1, 1, 0,
     0, 0, false, false},
};

TEST_F(RulesTest, EachKindOfDeliveryIsScoredIntoTheTotalsTheOverAndTheStrike) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    // Each row needs its own match, since the expected totals are absolute and would otherwise
    // carry over from the row before.
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    // Kept from before the ball, because a single or a wicket changes StrikerIndex and the figures
    // below belong to the batsman who faced.
    int facing = GC::StrikerIndex;
    mc->wicketKeeperStatus = k.keeperMissed ? "catchMissed" : "";
    Bowl(k.make(), k.overStep, k.wide);
    TeamInfo& team = batting();
    const PlayerInfo& faced = team.PlayerList[facing];
    const BowlerInfo& bowler = GameMode::BowlingTeam().PlayerList[GC::CurrentBowlerIndex].BowlerList;
    EXPECT_EQ(screens.ballList, k.entry[0] ? std::vector<std::string>{k.entry} : std::vector<std::string>{});
    EXPECT_EQ(team.currentMatchScores, k.runs);
    EXPECT_EQ(team.currentMatchExtras, k.extras);
    EXPECT_EQ(team.currentMatchBalls, k.balls);
    EXPECT_EQ(bowler.BallsBowled, k.balls);
    EXPECT_EQ(bowler.RunsGiven, k.runs);
    EXPECT_EQ(faced.BatsmanList.RunsScored, k.strikerRuns);
    EXPECT_EQ(faced.BatsmanList.BallsPlayed, k.faced);
    // A wicket also changes StrikerIndex, so without the second condition the bowled row would
    // count as a swap.
    EXPECT_EQ(GC::StrikerIndex != facing && !team.currentMatchWickets, k.swapped);
    EXPECT_EQ(GC::isFreeHitBall, k.freeHit);
    // The index of the over's last legal ball, counted from 0: a dot gives 0, while a wide or a
    // no-ball leaves it at -1.
    EXPECT_EQ(gm->currentBall, k.balls - 1);
    EXPECT_EQ(gm->ScoreStr, std::to_string(k.runs) + "-" + std::to_string(team.currentMatchWickets));
  }
}

// Two changes of strike cancel out: the single takes the batsman to the other end, and the change
// of ends at the over brings him back to face.
TEST_F(RulesTest, ASingleOffTheOversLastBallKeepsTheStrikeForTheNextOver) {
  StartMatch();
  for (int i = 0; i < 5; ++i) Play(DotBall);
  ASSERT_TRUE(ToNextBall());
  // Read once the sixth ball is ready and before it is bowled, so it names the batsman who takes
  // the single.
  int taker = GC::StrikerIndex;
  Bowl(Runs(1));
  ASSERT_TRUE(ToNextBall());
  EXPECT_EQ(GC::StrikerIndex, taker);
  EXPECT_EQ(gm->currentBall, -1);
  EXPECT_TRUE(screens.ballList.empty()) << "a new over starts its own list";
}

// One way of getting out, with who stands where afterwards. The new batsman takes the end where
// the wicket fell: if the non-striker is run out at the keeper's end, 2 faces and 0 stays at the
// other end.
struct Fall {
  const char* name;
  BallReport (*make)();
  bool crossed;
  int striker, nonStriker;  // after the wicket, with 0 facing, 1 at the other end and 2 coming in
  const char* status;       // of the dismissed batsman
  // 0 for the run outs, which are not credited to the bowler.
  int bowlerWickets;
};

// The rows with Caught(3) and Caught(10) differ in the catcher, and that alone turns the status
// from "ct off b" into "c & b".
const Fall kFalls[] = {
    {"bowled", [] { return Dismissal(WicketType::Bowled); }, false, 2, 1, "b P B 7", 1},
    {"lbw", [] { return Dismissal(WicketType::Lbw); }, false, 2, 1, "lbw P B 7", 1},
    {"caught", [] { return Caught(3); }, false, 2, 1, "ct off b P B 7", 1},
    {"caught, crossed", [] { return Caught(3); }, true, 1, 2, "ct off b P B 7", 1},
    {"caught and bowled", [] { return Caught(10); }, false, 2, 1, "c & b P B 7", 1},
    {"caught behind", [] { return Dismissal(WicketType::CaughtBehind); }, false, 2, 1, "ct behind b P B 7", 1},
    {"stumped", [] { return Dismissal(WicketType::Stumped); }, false, 2, 1, "st, b P B 7", 1},
    {"striker run out at his end", [] { return RunOut(RunOutEnd::striker, 0, 0, false); }, false, 2, 1, "run out", 0},
    {"non-striker run out at the keeper's end", [] { return RunOut(RunOutEnd::striker, 0, 1, false); }, false, 2, 0,
     "run out", 0},
    {"striker run out at the bowler's end", [] { return RunOut(RunOutEnd::bowler, 1, 0, false); }, false, 1, 2,
     "run out", 0},
    {"non-striker run out at the bowler's end", [] { return RunOut(RunOutEnd::bowler, 0, 1, false); }, false, 0, 2,
     "run out", 0},
};

TEST_F(RulesTest, AWicketBringsTheNewBatsmanInAtTheRightEnd) {
  for (const Fall& f : kFalls) {
    SCOPED_TRACE(f.name);
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    // The table's ends assume that 0 faces, so a different start would make the expected indices
    // meaningless.
    ASSERT_EQ(GC::StrikerIndex, 0);
    // The striker's place on the pitch is what tells the rules whether the batsmen crossed. The
    // two rows with Caught(3) differ in this z alone, yet end with 2 facing at z 2 and 1 facing at
    // z -3.
    striker_->transform().SetPosition({0, 0, f.crossed ? -3.f : 2.f});
    // Held in a variable because batsmanOut is needed after the ball, when the striker and
    // non-striker indices no longer lead to the dismissed player.
    BallReport report = f.make();
    Bowl(report);
    const TeamInfo& team = batting();
    EXPECT_EQ(GC::StrikerIndex, f.striker);
    EXPECT_EQ(GC::NonStrikerIndex, f.nonStriker);
    EXPECT_EQ(team.PlayerList[report.batsmanOut].BatsmanList.Status, f.status);
    EXPECT_EQ(team.PlayerList[2].BatsmanList.Status, "not out");
    EXPECT_EQ(team.currentMatchWickets, 1);
    EXPECT_EQ(GameMode::BowlingTeam().PlayerList[GC::CurrentBowlerIndex].BowlerList.Wicket, f.bowlerWickets);
    EXPECT_EQ(team.PlayerList[report.batsmanOut].BatsmanList.FOW, team.currentMatchScores);
    ASSERT_TRUE(ToNextBall()) << "the walk-off and walk-in lead to the next ball";
    // Exactly one of each: a second walk would mean that the wicket was handled twice on the way
    // to the next ball.
    EXPECT_EQ(presentation.Count("walk off"), 1);
    EXPECT_EQ(presentation.Count("walk in"), 1);
  }
}

TEST_F(RulesTest, ThreeWicketsInABowlersConsecutiveDeliveriesShowTheHatTrickBanner) {
  StartMatch();
  for (int i = 0; i < 3; ++i) Play([] { return Dismissal(WicketType::Bowled); });
  ASSERT_TRUE(ToNextBall());
  // The first two wickets each show banner 2; the third shows banner 3 in its place, not in
  // addition.
  EXPECT_EQ(screens.Count("banner 2"), 2);
  EXPECT_EQ(screens.Count("banner 3"), 1);

  // A wide in between breaks the chain, and so does a run out.
  for (auto breaker :
       {+[] { return Wide(); }, +[] { return RunOut(RunOutEnd::striker, 0, GC::StrikerIndex, false); }}) {
    // The zero count below relies on a restart that also empties the recorded calls, as the first
    // half has already shown banner 3 once.
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch();
    // One wicket before the breaker and two after it: if the chain ran on across the breaker, the
    // last ball would complete three and show banner 3.
    Play([] { return Dismissal(WicketType::Bowled); });
    Play(breaker, false, true);
    Play([] { return Dismissal(WicketType::Bowled); });
    Play([] { return Dismissal(WicketType::Bowled); });
    ASSERT_TRUE(ToNextBall());
    EXPECT_EQ(screens.Count("banner 3"), 0);
  }
}

TEST_F(RulesTest, AFreeHitFollowsANoBallAndOutlastsAWide) {
  StartMatch();
  // A no-ball without runs keeps the batsmen at their ends, so the id of the one who faced it can
  // be compared with StrikerIndex afterwards.
  Play([] { return NoBall(0, false); }, true);
  EXPECT_TRUE(GC::isFreeHitBall);
  EXPECT_EQ(GC::noBallFacedBatsmanId, GC::StrikerIndex);
  Play(Wide, false, true);
  EXPECT_TRUE(GC::isFreeHitBall) << "the free hit is still to come";
  // A legal ball uses the free hit up, even when nothing is scored off it.
  Play(DotBall);
  EXPECT_FALSE(GC::isFreeHitBall);
}

TEST_F(RulesTest, APartnershipCountsRunsAndBallsUntilAWicket) {
  StartMatch();
  Play([] { return Runs(2); });
  Play(Wide, false, true);
  Play([] { return NoBall(1, false); }, true);
  const BatsmenInfo& opener = batting().PlayerList[0].BatsmanList;
  // The opener's own share is 2 + 1 = 3, without the penalty runs of the wide and the no-ball. The
  // pair's total further down takes those in: 2 + 1 + 2 = 5.
  EXPECT_EQ(opener.currPatnerShipRuns, 3);
  EXPECT_EQ(opener.currPatnerShipBalls, 2) << "a wide is not faced";
  EXPECT_EQ(gm->currentPartnership, 5);
  Play([] { return Dismissal(WicketType::Bowled); });
  EXPECT_EQ(gm->currentPartnership, 0);
  // The wicket clears the share of both batsmen, the survivor's too, since he starts a new
  // partnership.
  EXPECT_EQ(batting().PlayerList[0].BatsmanList.currPatnerShipRuns, 0);
  EXPECT_EQ(batting().PlayerList[1].BatsmanList.currPatnerShipRuns, 0);
}

}  // namespace
}  // namespace vc::test
