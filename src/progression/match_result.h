#pragma once
// The finished match: who won, the result sentence of the tournament modes, the sound to play and the
// tournament stage it belonged to; then the hand-over to the play mode's progression. The decisions are
// pure functions of the two teams' totals; ApplyResult is the one step that changes progress.

#include <string>

#include "progression/reward_tables.h"
#include "state/game_controller.h"

namespace vc {

enum class GameSound { none, Won, Lost };

// The totals the result is decided from.
struct MatchTotals {
  int myRuns = 0, theirRuns = 0;
  int myWickets = 0, theirWickets = 0;
  bool meFirstBatting = true;
};

struct MatchResult {
  MatchOutcome outcome = MatchOutcome::Win;
  bool matchWon = false;  // a tie counts as won in the league and the world cup
  int teamWon = -1;       // TeamList index of the winner
  std::string result;     // "You WON by 12 runs.", "AU WON by 9 wickets.", "You WON by Net Run Rate"
  GameSound sound = GameSound::none;
};

// The tournament stage of the finished match, as the result screen keys its texts and earnings.
struct ResultStage {
  int stage = 0;                  // 0 league or group (always 0 in quick play), 1..3 play-offs (3 the final)
  int premierLeaguePlayoffs = 0;  // the league's fixture index: in stage 1, 0 qualifier 1 and 1 the eliminator
  int LeagueStage = 0;            // the player's league matches recorded
};

MatchOutcome OutcomeOf(const MatchTotals& totals);
// The sentence for the league and the world cup. Equal runs read "You WON by Net Run Rate" whoever batted
// first; the margins have no singular ("1 runs.").
std::string ResultSentence(const MatchTotals& totals, const std::string& opponentAbbrevation);
// What the result screen shows and plays; the progressions are not touched.
MatchResult DecideResult(PlayMode mode, const MatchTotals& totals, int myTeam, int opponent,
                         const std::string& opponentAbbrevation);
ResultStage SetStage(PlayMode mode);

// The totals of GameController's two teams.
MatchTotals CurrentTotals();
// Decides the finished match of the current play mode and moves its progression on: the knockout, the
// league or the world cup. Call once per match.
MatchResult DisPlayResult(ResultStage& stage);

// A tied knockout match decided by rates: the player's team wins, or the tournament ends.
MatchResult decideMatchTieResult();
// The player bowled first, batted all its overs and fell short by fewer than 12 runs.
bool CheckRebowlAvailability();

}  // namespace vc
