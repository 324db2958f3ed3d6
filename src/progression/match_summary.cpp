/*
 * Works out what a match summary says: the headline, the scores, the three best batsmen and
 * bowlers, and the man of the match. Nothing is stored; each result comes from the arguments.
 * ResultText comes before DecideManOfTheMatch, which uses its winner and tie flag to choose the
 * side. Players are passed about as PlayerList indexes, with -1 for an empty place, so test for it
 * before asking for a BatsmanLine or BowlerLine.
 */
#include "progression/match_summary.h"

#include <cmath>

#include "state/team_info.h"

namespace vc {
namespace {

enum class Role { none, Batsman, Bowler, AllRounder };

// The role comes from this match's figures alone: a bowler who scored a single run and took a
// wicket counts as an all-rounder.
Role RoleOf(const PlayerInfo& p) {
  bool runs = p.BatsmanList.RunsScored > 0, wickets = p.BowlerList.Wicket > 0;
  if (runs && wickets) return Role::AllRounder;
  return runs ? Role::Batsman : wickets ? Role::Bowler : Role::none;
}

// The singular follows the margin for runs but wicketsLeft for wickets; the two numbers agree when
// the side has ten wickets to lose.
std::string By(int margin, bool runs, int wicketsLeft) {
  if (runs) return std::to_string(margin) + (margin <= 1 ? " run" : " runs");
  return std::to_string(margin) + (wicketsLeft <= 1 ? " wicket" : " wickets");
}

// Puts `player` at `place`, the places below moving down and the last falling off.
void Insert(TopThree& top, size_t place, int player) {
  // Runs from the bottom up so that each entry is copied before it is overwritten: 9 put at place
  // 0 of {4, 7, 2} gives {9, 4, 7}.
  for (size_t j = top.size() - 1; j > place; --j) top[j] = top[j - 1];
  top[place] = player;
}

// Runs per over to two decimals, so 20 runs off 18 balls is 6.67 and nearly equal rates compare as
// equal. BallsBowled must not be zero; TopBowlers checks that first.
double Economy(const BowlerInfo& b) { return std::nearbyint(b.RunsGiven * 6.0 / b.BallsBowled * 100) / 100; }

}  // namespace

SummaryResult MatchSummary::ResultText(const MatchTotals& t, int totalWickets, const std::string& opponentName) {
  // A tie also carries 1 as the winner, so readers have to look at the tie flag first.
  if (t.myRuns == t.theirRuns) return {"Match Tied", 1, true};
  if (t.myRuns > t.theirRuns) {
    bool runs = t.meFirstBatting;
    int margin = runs ? t.myRuns - t.theirRuns : 10 - t.myWickets;
    return {"You won the match by " + By(margin, runs, totalWickets - t.myWickets), 0, false};
  }
  // The opponent wins by runs when it batted first: 162 against 150 reads "12 runs".
  bool runs = !t.meFirstBatting;
  int margin = runs ? t.theirRuns - t.myRuns : 10 - t.theirWickets;
  return {opponentName + " won the match by " + By(margin, runs, totalWickets - t.theirWickets), 1, false};
}

std::string MatchSummary::GetScore(const TeamInfo& team) {
  int balls = team.currentMatchBalls;
  // Balls past the last full over follow the point, so 118 balls read "19.4".
  return std::to_string(team.currentMatchScores) + "/" + std::to_string(team.currentMatchWickets) + " in " +
         std::to_string(balls / 6) + "." + std::to_string(balls % 6) + " Overs";
}

TopThree MatchSummary::TopBatsmen(const TeamInfo& team) {
  TopThree top = {-1, -1, -1};
  for (int i = 0; i < static_cast<int>(team.PlayerList.size()); ++i) {
    const BatsmenInfo& b = team.PlayerList[i].BatsmanList;
    // Scoreless batsmen are left out, so places can stay at -1.
    if (b.RunsScored <= 0) continue;
    for (size_t place = 0; place < top.size(); ++place) {
      const BatsmenInfo* held = top[place] < 0 ? nullptr : &team.PlayerList[top[place]].BatsmanList;
      // More runs rank first, then fewer balls: 40 off 25 goes above 40 off 30. On a full draw the
      // earlier player in the list stays ahead.
      if (!held || held->RunsScored < b.RunsScored ||
          (held->RunsScored == b.RunsScored && b.BallsPlayed < held->BallsPlayed)) {
        Insert(top, place, i);
        break;
      }
    }
  }
  return top;
}

TopThree MatchSummary::TopBowlers(const TeamInfo& team) {
  TopThree top = {-1, -1, -1};
  for (int i = 0; i < static_cast<int>(team.PlayerList.size()); ++i) {
    const BowlerInfo& b = team.PlayerList[i].BowlerList;
    // The ball count is tested first because Economy divides by it. Rates of 100 or more are
    // dropped because 100 stands for an empty place below.
    if (b.BallsBowled <= 0 || Economy(b) >= 100) continue;
    for (size_t place = 0; place < top.size(); ++place) {
      const BowlerInfo* held = top[place] < 0 ? nullptr : &team.PlayerList[top[place]].BowlerList;
      double heldEcon = held ? Economy(*held) : 100, econ = Economy(b);
      bool ahead = heldEcon > econ ||
                   (held && heldEcon == econ &&
                    (b.Wicket > held->Wicket || (b.Wicket <= held->Wicket && b.BallsBowled > held->BallsBowled)));
      if (ahead) {
        Insert(top, place, i);
        break;
      }
    }
  }
  return top;
}

std::string MatchSummary::BatsmanLine(const TeamInfo& team, int player) {
  const BatsmenInfo& b = team.PlayerList.at(player).BatsmanList;
  // An unbeaten 45 off 30 balls reads "45*(30)".
  return std::to_string(b.RunsScored) + (b.Status == "not out" ? "*" : "") + "(" + std::to_string(b.BallsPlayed) + ")";
}

std::string MatchSummary::BowlerLine(const TeamInfo& team, int player) {
  const BowlerInfo& b = team.PlayerList.at(player).BowlerList;
  return std::to_string(b.Wicket) + "-" + std::to_string(b.RunsGiven);
}

int MatchSummary::GetPoints(const TeamInfo& team, int player) {
  if (player < 0) return 0;
  const PlayerInfo& p = team.PlayerList.at(player);
  // The sum is cut to a whole number, not each part: 2 wickets and 34 runs make 6 + 6.8, so 12
  // points. The -1 of an empty choice scores 0 above, which lets two sides be compared without a
  // check.
  return static_cast<int>(3.0 * p.BowlerList.Wicket + 0.2 * p.BatsmanList.RunsScored);
}

int MatchSummary::GetManOfTheMatch(const TeamInfo& team) {
  int best = -1, bestPoints = 0;
  for (int i = 0; i < static_cast<int>(team.PlayerList.size()); ++i) {
    int p = GetPoints(team, i);
    // Equal points go to the tie-break only from 1 point up, when best is already a real index
    // that CompareBestPlayer can look up. If nobody reaches a point, best stays -1.
    bool replaces = p >= 1 && p == bestPoints ? CompareBestPlayer(team, i, best) : p > 0 && p > bestPoints;
    if (replaces) best = i, bestPoints = p;
  }
  return best;
}

// Says whether the candidate should replace a best player with equal points. An all-rounder beats
// the other roles and a batsman beats a bowler; within a role fewer balls faced decide, or fewer
// runs given between bowlers. A full draw keeps the earlier player.
bool MatchSummary::CompareBestPlayer(const TeamInfo& team, int candidate, int best) {
  const PlayerInfo &c = team.PlayerList.at(candidate), &b = team.PlayerList.at(best);
  Role rc = RoleOf(c), rb = RoleOf(b);
  if (rc == Role::AllRounder && rb != Role::AllRounder) return true;
  if (rc == Role::Batsman && rb == Role::Bowler) return true;
  if (rc == rb && (rc == Role::Batsman || rc == Role::AllRounder))
    return c.BatsmanList.BallsPlayed < b.BatsmanList.BallsPlayed;
  if (rc == Role::Bowler && rb == Role::Bowler) return c.BowlerList.RunsGiven < b.BowlerList.RunsGiven;
  return false;
}

std::string MatchSummary::DecideManOfTheMatch(const SummaryResult& result, const TeamInfo& mine,
                                              const TeamInfo& theirs) {
  const TeamInfo* side = result.gameWonBy == 0 ? &mine : &theirs;
  int best = GetManOfTheMatch(*side);
  if (result.tie) {
    int myBest = GetManOfTheMatch(mine);
    // Only strictly more points give a tied match to the opponent, so equal points favour the
    // player's team. The index belongs to one side's list, so best has to change along with side.
    side = GetPoints(theirs, best) > GetPoints(mine, myBest) ? &theirs : &mine;
    if (side == &mine) best = myBest;
  }
  // Keeps -1 from being used as an index when nobody on the chosen side earned a point.
  if (best < 0) return "";
  return "Man of the Match: " + side->PlayerList[best].PlayerName + " (" + side->teamName + ")";
}

}  // namespace vc
