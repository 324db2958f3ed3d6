/*
 * Turns two teams' totals into an outcome, a winner, a sentence and a sound, then moves the
 * tournament on. DisPlayResult is the main path: it notes the stage, lets DecideResult judge the
 * totals, and hands the winner to the knockout, league or world cup. OutcomeOf, ResultSentence and
 * DecideResult work from their arguments alone, while the other public functions read
 * GameController's static state. decideMatchTieResult is a separate path that settles a tie by
 * rates and also changes progress.
 */
#include "progression/match_result.h"

#include "platform/store/prefs.h"
#include "progression/knockout.h"
#include "progression/premier_league.h"
#include "progression/world_cup.h"

namespace vc {
namespace {

using GC = GameController;

std::string Margin(int value, const char* ending) { return " WON by " + std::to_string(value) + ending; }

}  // namespace

MatchOutcome OutcomeOf(const MatchTotals& t) {
  if (t.myRuns > t.theirRuns) return MatchOutcome::Win;
  return t.myRuns < t.theirRuns ? MatchOutcome::Loss : MatchOutcome::Tie;
}

std::string ResultSentence(const MatchTotals& t, const std::string& opponentAbbrevation) {
  switch (OutcomeOf(t)) {
    case MatchOutcome::Loss:
      // When the player batted first the opponent won chasing, so its margin is wickets in hand: 3
      // down gives "AU WON by 7 wickets." Otherwise the margin is the run difference.
      return opponentAbbrevation +
             (t.meFirstBatting ? Margin(10 - t.theirWickets, " wickets.") : Margin(t.theirRuns - t.myRuns, " runs."));
    case MatchOutcome::Tie: return "You WON by Net Run Rate";
    case MatchOutcome::Win: break;
  }
  int margin = t.meFirstBatting ? t.myRuns - t.theirRuns : 10 - t.myWickets;
  // Equal runs have already returned, so a zero can only come from a chase won with ten wickets
  // down.
  if (margin == 0) return "You WON by Net Run Rate";
  return "You" + Margin(margin, t.meFirstBatting ? " runs." : " wickets.");
}

MatchResult DecideResult(PlayMode mode, const MatchTotals& totals, int myTeam, int opponent,
                         const std::string& opponentAbbrevation) {
  MatchResult r;
  r.outcome = OutcomeOf(totals);
  bool notLost = r.outcome != MatchOutcome::Loss;
  // A tie names the player's team in every mode, even in quick play, where matchWon stays false.
  r.teamWon = notLost ? myTeam : opponent;
  if (mode == PlayMode::QuickPlay) {
    r.matchWon = r.outcome == MatchOutcome::Win;
    r.sound = r.outcome == MatchOutcome::Win   ? GameSound::Won
              : r.outcome == MatchOutcome::Tie ? GameSound::Lost
                                               : GameSound::none;
  } else if (mode == PlayMode::T20Tournament) {
    r.matchWon = notLost;
    r.sound = notLost ? GameSound::Won : GameSound::Lost;
  } else if (mode == PlayMode::PremierLeague || mode == PlayMode::WorldCup) {
    // Only these two modes build a sentence, which DisPlayResult passes on to their updates; the
    // sound stays none.
    r.matchWon = notLost;
    r.result = ResultSentence(totals, opponentAbbrevation);
  } else {
    r.matchWon = r.outcome == MatchOutcome::Win;
  }
  return r;
}

ResultStage SetStage(PlayMode mode) {
  // Modes not named below keep zeros in all three fields.
  ResultStage s;
  if (mode == PlayMode::T20Tournament) s.stage = GC::TournamentStage;
  if (mode == PlayMode::PremierLeague) {
    s.stage = GC::PremierLeagueTournamentStage;
    s.premierLeaguePlayoffs = GC::PremierLeagueMatchIndex;
    s.LeagueStage = GC::PremierLeagueMyCurrentMatchIndex;
  }
  return s;
}

MatchTotals CurrentTotals() {
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  return {mine.currentMatchScores, theirs.currentMatchScores, mine.currentMatchWickets, theirs.currentMatchWickets,
          GC::meFirstBatting != 0};
}

MatchResult DisPlayResult(ResultStage& stage) {
  PlayMode mode = GC::PlayModeSelected;
  // Taken before the updates below move progress on, so the caller gets the stage of the match
  // just finished.
  stage = SetStage(mode);
  MatchResult r = DecideResult(mode, CurrentTotals(), GC::myTeamIndex, GC::opponentTeamIndex,
                               GC::TeamList.at(GC::opponentTeamIndex).abbrevation);
  if (mode == PlayMode::QuickPlay) GC::screenToDisplay = "landingPage";
  // Outside stages 0 to 3 the result is still returned, but the knockout is left as it is.
  if (mode == PlayMode::T20Tournament && GC::TournamentStage >= 0 && GC::TournamentStage <= 3) {
    if (!r.matchWon) ProtectedPrefs::SetInt("T20Paid", 0);
    KnockoutTournament::tournamentUpdate(r.teamWon);
  }
  if (mode == PlayMode::PremierLeague) PremierLeague::UpdateMorvidIndiaTournamentData(r.result, r.teamWon);
  if (mode == PlayMode::WorldCup) WorldCup::UpdateWorldCupTournamentData(r.result, r.teamWon);
  return r;
}

MatchResult decideMatchTieResult() {
  MatchResult r;
  r.outcome = MatchOutcome::Tie;
  // The rates give a TeamList index, so the player has won only if it equals myTeamIndex.
  r.teamWon = KnockoutTournament::calculateNRR();
  r.matchWon = r.teamWon == GC::myTeamIndex;
  if (r.matchWon && GC::PlayModeSelected != PlayMode::QuickPlay) KnockoutTournament::tournamentUpdate(r.teamWon);
  if (r.matchWon) return r;
  // Reached only when the player's team lost on rates; this step, unlike the update above, has no
  // quick play exception.
  KnockoutTournament::knockOutTournamentCompleted();
  r.sound = GameSound::Lost;
  return r;
}

bool CheckRebowlAvailability() {
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  // With 20 overs the player must have faced 120 balls. Chasing 161, a score of 150 is 11 behind
  // and qualifies, while 149 is 12 behind and does not; level scores qualify too.
  return GC::meFirstBatting == 0 && mine.currentMatchBalls >= GC::totalOvers * 6 &&
         mine.currentMatchScores <= theirs.currentMatchScores &&
         theirs.currentMatchScores - mine.currentMatchScores < 12;
}

}  // namespace vc
