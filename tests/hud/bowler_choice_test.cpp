// The choice of the over's bowler: opening spell, quota, no bowler twice running, the forced pick, and
// the fielders it leaves.

#include <algorithm>
#include <set>

#include "hud_fixture.h"
#include "platform/core/random.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/match_hud.h"

namespace vc::test {
namespace {

using GC = GameController;

// Rows on the card and players in the team are numbered differently: BowlersIndexArray turns a row
// into a player index. Bowler looks in team 1, the bowling side in all these tests, and returns a
// reference, so a test can set the balls bowled directly.
class BowlerChoiceTest : public HudTest {
 protected:
  BowlingScorecard& card() { return *BowlingScorecard::instance(); }
  MatchHud& hud() { return *MatchHud::instance(); }
  // Hands the bowling to the player; without it the computer's side bowls and chooses for itself.
  void UserBowls() { GC::myTeamIndex = 1, GC::opponentTeamIndex = 0; }
  BowlerInfo& Bowler(int row) { return GC::TeamList[1].PlayerList[card().BowlersIndexArray[row]].BowlerList; }
  // The chosen bowler bowls the over: six legal balls to him and to the batting side.
  int BowlOver() {
    // The order matters: the choice reads the balls bowled before this over, and the last bowler
    // is recorded only once the over is complete, ready for the next choice.
    hud().BowlingScorecardOverCompleted();
    int row = card().currentBowler;
    Bowler(row).BallsBowled += 6;
    GC::TeamList[0].currentMatchBalls += 6;
    hud().BowlingScorecardRecordLastBowler();
    return row;
  }
  void Innings(int oversIndex) {
    // The index picks the length: 0 is 3 overs, then 5, 10 and 20. It must be set before the
    // reset, which works out the spell from it.
    GC::oversSelectedIndex = oversIndex;
    hud().BowlingScorecardResetBowlingScorecard();
  }
};

TEST_F(BowlerChoiceTest, TheOpeningPairAlternateThenNobodyBowlsTwiceRunning) {
  // A fixed seed makes the random choices after the opening spell the same on each run.
  Random::Play().Seed(7);
  Innings(3);  // 20 overs: an opening spell of four
  // No row is -1, so the first over passes the check against the one before.
  int previous = -1;
  for (int over = 1; over <= 20; ++over) {
    int row = BowlOver();
    if (over <= 4) {
      // Overs 1 to 4 give rows 0, 1, 0, 1.
      EXPECT_EQ(row, (over + 1) % 2) << "over " << over;
    }
    EXPECT_NE(row, previous) << "over " << over;
    // 24 balls are four overs, the most one bowler may have in an innings of twenty.
    EXPECT_LE(Bowler(row).BallsBowled, 24) << "over " << over;
    EXPECT_EQ(GC::CurrentBowlerIndex, card().BowlersIndexArray[row]);
    previous = row;
  }
}

TEST_F(BowlerChoiceTest, ABowlerAtHisQuotaCannotBeChosen) {
  UserBowls();
  Innings(3);
  Bowler(2).BallsBowled = 24;
  GC::TeamList[0].currentMatchBalls = 60;  // past the opening spell
  // The choice is partly random, so one lucky draw would prove little. No balls are added between
  // the draws, which keeps the situation the same for all thirty.
  for (int i = 0; i < 30; ++i) {
    hud().BowlingScorecardOverCompleted();
    EXPECT_NE(card().currentBowler, 2);
  }
  EXPECT_FALSE(card().rowState(2).enabled);
  EXPECT_EQ(card().rowState(2).highlight, 2);
  // True means that he has no overs left, the opposite of what the name suggests. Highlight 2
  // marks such a row and 1 the chosen one.
  EXPECT_TRUE(card().CheckRemainingOvers(2));
}

TEST_F(BowlerChoiceTest, AThreeOverInningsHasNoSpellAndOneOverEach) {
  Innings(0);
  EXPECT_EQ(card().firstSpellOver, 0);
  int first = BowlOver();
  // One over of six balls already uses up his quota in an innings of three.
  EXPECT_TRUE(card().CheckRemainingOvers(first));
  EXPECT_NE(BowlOver(), first);
}

TEST_F(BowlerChoiceTest, TheFirstOverOfALongInningsGoesToTheFirstBowler) {
  for (int index : {1, 2, 3}) {  // 5, 10 and 20 overs
    Innings(index);
    hud().BowlingScorecardOverCompleted();
    EXPECT_EQ(card().currentBowler, 0) << index;
  }
}

TEST_F(BowlerChoiceTest, OneBowlerWithMoreOversThanTheRestIsForced) {
  UserBowls();
  GC::TeamList[1].PlayerList[10].BowlerList.Style.clear();  // five bowlers
  Innings(3);
  // The balls add up to 90, so 15 of the 20 overs are gone and five remain. Row 2 has to bowl
  // three of them, and without two running that works only as overs 16, 18 and 20. He must
  // therefore start now.
  const int balls[] = {24, 24, 6, 18, 18};  // overs left 0, 0, 3, 1, 1
  for (int i = 0; i < 5; ++i) Bowler(i).BallsBowled = balls[i];
  GC::TeamList[0].currentMatchBalls = 90;
  // Row 3 bowled last and is barred anyway. Row 4 still has an over, so only the forced pick
  // explains why that row is closed.
  card().lastBowlerIndex = card().currentBowler = 3;
  hud().BowlingScorecardOverCompleted();
  EXPECT_EQ(card().currentBowler, 2);
  for (int i = 0; i < 5; ++i) {
    if (i == 2) continue;
    EXPECT_FALSE(card().rowState(i).enabled) << i;
    EXPECT_EQ(card().rowState(i).highlight, 2) << i;
  }
  EXPECT_EQ(card().rowState(2).highlight, 1);
}

TEST_F(BowlerChoiceTest, TheFieldersLeaveOutTheBowlerAndTheSidesOwnKeeper) {
  UserBowls();
  GC::wicketKeeperIndex = 9;  // a stale keeper of another side
  Innings(3);
  hud().BowlingScorecardOverCompleted();
  // The player's own pick replaces the automatic one, and the fielders have to follow it.
  card().BowlerSelected(3);
  const int bowler = card().BowlersIndexArray[3];
  const int keeper = GC::TeamList[1].KeeperIndex;
  std::vector<int> expected;
  for (int i = 0; i <= 10; ++i)
    if (i != bowler && i != keeper) expected.push_back(i);
  // Eleven players less the bowler and the keeper leave nine, in rising order.
  EXPECT_EQ(std::vector<int>(GC::FielderArray.begin(), GC::FielderArray.end()), expected);
  EXPECT_EQ(card().rowState(3).highlight, 1);
  EXPECT_TRUE(card().rowState(3).bold);
}

TEST_F(BowlerChoiceTest, TheComputerSidesRowsCannotBePicked) {
  Innings(3);
  hud().BowlingScorecardOverCompleted();
  const int chosen = card().currentBowler;
  // The next row, wrapped within the six, always differs from the chosen one, so a pick that went
  // through would show.
  card().BowlerSelected((chosen + 1) % 6);
  EXPECT_EQ(card().currentBowler, chosen);
  for (int i = 0; i < card().rowCount(); ++i) EXPECT_FALSE(card().rowState(i).enabled) << i;
}

TEST_F(BowlerChoiceTest, AResumedInningsKnowsItsBowlerAndTheSpentQuotas) {
  UserBowls();
  Innings(3);
  Bowler(1).BallsBowled = 24;
  // This is a player index, not a row. The restart has to search the card for the row that holds
  // it, here 4.
  GC::CurrentBowlerIndex = card().BowlersIndexArray[4];
  hud().BowlingScorecardRestartGame();
  EXPECT_EQ(card().currentBowler, 4);
  EXPECT_EQ(card().lastBowlerIndex, 4);
  EXPECT_EQ(card().rowState(1).highlight, 2);
  // A resumed innings opens no choice, even though the player's side is bowling.
  for (int i = 0; i < card().rowCount(); ++i) EXPECT_FALSE(card().rowState(i).enabled) << i;
}

}  // namespace
}  // namespace vc::test
