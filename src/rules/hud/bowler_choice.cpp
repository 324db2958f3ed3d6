// The choice of the over's bowler, on the rows of the bowling scorecard.

#include <vector>

#include "platform/core/random.h"
#include "platform/ui/label.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/hud_widgets.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// Rows are opened for picking only when this holds; otherwise the computer's choice stands.
bool UserBowls() { return GC::myTeamIndex == GC::BowlingTeamIndex; }
TeamInfo& BowlingSide() { return GC::TeamList[GC::BowlingTeamIndex]; }

}  // namespace

// Counted in balls, not overs: it is compared with BallsBowled and divided by 6 where whole overs
// are needed.
int BowlingScorecard::Quota() const { return BowlerQuota(InningsOvers()); }

// A row is not a player index. BowlersIndexArray translates it, and the row must be valid, as
// nothing is checked here.
int BowlingScorecard::BallsBowled(int row) const {
  return BowlingSide().PlayerList[BowlersIndexArray[row]].BowlerList.BallsBowled;
}

// Collects the players with a bowling style in list order. If players 6 to 10 have one, the array
// is {6, 7, 8, 9, 10} and row 0 stands for player 6.
void BowlingScorecard::GetBowlersInTeam(int team) {
  BowlersIndexArray.clear();
  const std::vector<PlayerInfo>& players = GC::TeamList[team].PlayerList;
  // Row i of the panel shows bowler i, so no more bowlers take part than there are rows.
  for (int i = 0; i < static_cast<int>(players.size()) && rowCount() > static_cast<int>(BowlersIndexArray.size()); ++i)
    if (!players[i].BowlerList.Style.empty()) BowlersIndexArray.push_back(i);
  firstSpellOver = OpeningSpellOvers(InningsOvers());
}

// True means that the bowler has used up his quota, not that he has overs left. A Test match has
// no limit, and an invalid row also gives false.
bool BowlingScorecard::CheckRemainingOvers(int row) const {
  if (GC::PlayModeSelected == PlayMode::TestMatch || !ValidRow(row)) return false;
  return BallsBowled(row) >= Quota();
}

bool BowlingScorecard::CanBowlCurrentOver(int row) const {
  return ValidRow(row) && row != lastBowlerIndex && !CheckRemainingOvers(row);
}

// Counts completed overs: with firstSpellOver at 4, 23 balls give 3 and spell 1, while 24 give 4
// and spell 2.
int BowlingScorecard::GetCurrentSpell() const {
  return GC::TeamList[GC::BattingTeamIndex].currentMatchBalls / 6 < firstSpellOver ? 1 : 2;
}

int BowlingScorecard::GetCurrentOver() const { return GC::TeamList[GC::BattingTeamIndex].currentMatchBalls / 6 + 1; }

void BowlingScorecard::OverCompleted() {
  for (int i = 0; i < static_cast<int>(BowlersIndexArray.size()); ++i) {
    if (CheckRemainingOvers(i))
      Mark(i, false, false, 2);
    else if (UserBowls())
      Mark(i, true, false, 0);
  }
  // The man who bowled the over just ended is shut even with overs left, since nobody bowls two in
  // a row. It follows the loop, which may have opened his row.
  if (ValidRow(currentBowler)) Mark(currentBowler, false, false, 2);
  GetRandomBowler();
}

void BowlingScorecard::GetRandomBowler() {
  const int count = static_cast<int>(BowlersIndexArray.size());
  if (count == 0) return;
  int pick;
  if (GetCurrentSpell() == 1) {
    // The opening pair alternate: the first bowler takes the odd overs, the second the even ones.
    bool odd = GetCurrentOver() % 2 == 1;
    // The pair swap if the expected one bowled last: in over 3 row 0 is due, but row 1 is taken if
    // lastBowlerIndex is 0.
    pick = odd ? (lastBowlerIndex == 0 ? 1 : 0) : (lastBowlerIndex == 1 ? 0 : 1);
    if (!ValidRow(pick)) pick = 0;
  } else {
    pick = Random::Range(0, count);
    if (pick == lastBowlerIndex || CheckRemainingOvers(pick)) {
      // Returns -1 when nobody else is open, and then the first pick stands.
      int other = selectRandomBowler();
      if (other >= 0) pick = other;
    }
  }
  currentBowler = pick;
  // Comes after currentBowler is set, because it may replace that pick with a bowler who has too
  // many overs left. The fielders, the look and the stored index below must use the final choice.
  if (count < 6) checkBowlerSpell();
  EliminateBowlerKeeper();
  Look(currentBowler, true, 1);
  lastBowlerIndex = currentBowler;
  GC::CurrentBowlerIndex = BowlersIndexArray[currentBowler];
}

int BowlingScorecard::selectRandomBowler() const {
  std::vector<int> open;
  for (int i = 0; i < static_cast<int>(BowlersIndexArray.size()); ++i)
    if (Quota() - BallsBowled(i) > 0 && i != lastBowlerIndex) open.push_back(i);
  if (open.empty()) return -1;
  return open[Random::Range(0, static_cast<int>(open.size()))];
}

// Finds a bowler whose remaining whole overs outnumber those of all the others together, and makes
// him the current one. With {4, 1, 1, 1, 0} left, most is 4 and rest is 3, so row 0 is forced;
// with {2, 2, 1}, 2 is not above 3 and nothing changes. If all quotas are used up, 0 against 0
// also gives false.
bool BowlingScorecard::checkBowlerSpell() {
  const int count = static_cast<int>(BowlersIndexArray.size());
  if (count == 0) return false;
  std::vector<int> overs(count);
  int most = 0, holder = 0;
  for (int i = 0; i < count; ++i) {
    overs[i] = (Quota() - BallsBowled(i)) / 6;
    if (overs[i] > most) most = overs[i], holder = i;
  }
  int ties = 0, rest = 0;
  bool fresh = false;  // another bowler who has bowled little enough to share the overs
  for (int i = 0; i < count; ++i) {
    if (overs[i] == most) ++ties;
    if (i != holder) rest += overs[i];
    if (i != lastBowlerIndex && BallsBowled(i) <= 6 * GC::oversSelectedIndex - 6) fresh = true;
  }
  if (most <= rest || ties > 1 || !fresh) return false;
  currentBowler = holder;
  // Shuts and dims the other rows, so the user cannot choose against the forced pick.
  for (int i = 0; i < count; ++i)
    if (i != holder) Mark(i, false, rowState(i).bold, 2);
  Look(holder, false, rowState(holder).highlight);
  return true;
}

void BowlingScorecard::EliminateBowlerKeeper() {
  if (!ValidRow(currentBowler)) return;
  const int bowler = BowlersIndexArray[currentBowler];
  // The keeper stays behind the stumps: the bowling side's own keeper, whoever the set-up named.
  const int keeper = BowlingSide().KeeperIndex;
  size_t slot = 0;
  // The bound is inclusive: totalWickets of 10 covers players 0 to 10, and leaving out bowler and
  // keeper fills 9 places.
  for (int i = 0; i <= GC::totalWickets && slot < GC::FielderArray.size(); ++i)
    if (i != bowler && i != keeper) GC::FielderArray[slot++] = i;
}

// Taps are ignored while the panel shows the other side, whose rows stand for different players.
// GC::CurrentBowlerIndex keeps the earlier pick until Continue stores this one, so the user may
// still change his mind.
void BowlingScorecard::BowlerSelected(int row) {
  if (!ValidRow(row) || !UserBowls() || !PanelShowsBowlingSide()) return;
  if (ValidRow(currentBowler)) Look(currentBowler, false, 0);
  currentBowler = row;
  EliminateBowlerKeeper();
  Look(row, true, 1);
}

void BowlingScorecard::ContinueSelected() {
  DisableBowler();
  lastBowlerIndex = currentBowler;
}

// Turns the stored player index back into a row, or -1 if he is not among the bowlers.
// lastBowlerIndex is copied at the end because UpdateScorecard can move currentBowler through
// checkBowlerSpell.
void BowlingScorecard::RestartGame() {
  currentBowler = -1;
  for (int i = 0; i < static_cast<int>(BowlersIndexArray.size()); ++i)
    if (BowlersIndexArray[i] == GC::CurrentBowlerIndex) currentBowler = i;
  SetTeamInfo();
  UpdatePreviousBowlers();
  UpdateScorecard();
  DisableBowler();
  lastBowlerIndex = currentBowler;
}

void BowlingScorecard::UpdatePreviousBowlers() {
  if (GC::PlayModeSelected == PlayMode::TestMatch) return;
  FillBowlerRows(GC::BowlingTeamIndex);
  for (int i = 0; i < static_cast<int>(BowlersIndexArray.size()); ++i)
    if (CheckRemainingOvers(i)) Mark(i, false, false, 2);
  Look(currentBowler, false, rowState(currentBowler).highlight);
}

}  // namespace vc
