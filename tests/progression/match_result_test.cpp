/*
 * Checks how a match's totals become a result and where that result is recorded. DecideResult is
 * tested first on plain totals, with no season behind it. DisPlayResult is then run on the teams
 * in GameController, where it also moves the league or the knockout forward. The last tests cover
 * the tie-break that can end a knockout and the offer to bowl again.
 */
#include "progression/match_result.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "platform/store/prefs.h"
#include "progression/knockout.h"
#include "progression/premier_league.h"

namespace vc {
namespace {

using GC = GameController;

TEST(MatchResultRules, SentencesAndWinnersByWhoBattedFirst) {
  struct Case {
    MatchTotals totals;
    const char* result;
    MatchOutcome outcome;
    int winner;
  };
  // The totals are the player's runs, the opponent's runs, both wickets in the same order, and
  // whether the player batted first. A side that wins batting first wins by runs, 180 - 168 = 12;
  // one that wins batting second wins by the wickets it has left, 10 - 3 = 7.
  const Case cases[] = {
      {{180, 168, 6, 10, true}, "You WON by 12 runs.", MatchOutcome::Win, 2},
      {{151, 150, 3, 10, false}, "You WON by 7 wickets.", MatchOutcome::Win, 2},
      {{150, 151, 10, 1, true}, "AU WON by 9 wickets.", MatchOutcome::Loss, 4},
      {{140, 141, 8, 10, false}, "AU WON by 1 runs.", MatchOutcome::Loss, 4},
      {{150, 150, 7, 10, true}, "You WON by Net Run Rate", MatchOutcome::Tie, 2},
      {{150, 150, 7, 10, false}, "You WON by Net Run Rate", MatchOutcome::Tie, 2},  // not "by 3 wickets."
  };
  for (const Case& c : cases) {
    // The player is team 2 and the opponent team 4, so a tie with winner 2 also counts as
    // matchWon.
    MatchResult r = DecideResult(PlayMode::PremierLeague, c.totals, 2, 4, "AU");
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.outcome, c.outcome) << c.result;
    EXPECT_EQ(r.teamWon, c.winner) << c.result;
    EXPECT_EQ(r.matchWon, c.winner == 2) << c.result;
    EXPECT_EQ(DecideResult(PlayMode::WorldCup, c.totals, 2, 4, "AU").result, c.result);
  }
}

TEST(MatchResultRules, SoundsByMode) {
  struct Case {
    PlayMode mode;
    MatchTotals totals;
    GameSound sound;
  };
  // The modes disagree on purpose: in quick play a tie sounds Lost and a defeat is silent, in the
  // knockout a defeat sounds Lost, and a test match win has no sound.
  const Case cases[] = {
      {PlayMode::QuickPlay, {100, 90}, GameSound::Won},
      {PlayMode::QuickPlay, {90, 90}, GameSound::Lost},
      {PlayMode::QuickPlay, {80, 90}, GameSound::none},
      {PlayMode::T20Tournament, {90, 90}, GameSound::Won},  // a tie is a knockout win
      {PlayMode::T20Tournament, {80, 90}, GameSound::Lost},
      {PlayMode::TestMatch, {100, 90}, GameSound::none},
  };
  for (const Case& c : cases) EXPECT_EQ(DecideResult(c.mode, c.totals, 0, 1, "X").sound, c.sound);
}

class MatchResultFlow : public test::LeagueTest {};

TEST_F(MatchResultFlow, TheLeagueRecordsEachResultOnce) {
  NewSeason(2);
  PremierLeague::checkForLeagueMatchCompletion();
  GC::opponentTeamIndex = GC::TeamList[2].MatchList[0].teamID;
  GC::meFirstBatting = 1;
  TeamInfo &mine = GC::TeamList[2], &theirs = GC::TeamList[GC::opponentTeamIndex];
  // Level on runs and balls, so neither side wins on the score and the league must still credit
  // the player's team.
  mine.currentMatchScores = 150, mine.currentMatchBalls = 120, mine.currentMatchWickets = 4;
  theirs.currentMatchScores = 150, theirs.currentMatchBalls = 120, theirs.currentMatchWickets = 8;
  ResultStage stage;
  MatchResult r = DisPlayResult(stage);
  EXPECT_EQ(stage.stage, 0);
  EXPECT_EQ(stage.LeagueStage, 0);  // taken before the match is recorded
  EXPECT_EQ(r.result, "You WON by Net Run Rate");
  // One entry in each list and a match count of 1 show that the result was recorded a single time.
  EXPECT_EQ(GC::PremierLeagueTeamWonIndexStr, "2$");
  EXPECT_EQ(GC::StoredPremierLeagueSeriesResult, "You WON by Net Run Rate&");
  EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 1);
  ExpectTableAddsUp(GC::PremierLeaguePointsTable);
}

TEST_F(MatchResultFlow, KnockoutTieCountsAsAWinAndTheRateTieBreakCanEndIt) {
  GC::PlayModeSelected = PlayMode::T20Tournament;
  KnockoutTournament::knockOutTournamentCompleted();
  GC::myTeamIndex = 1, GC::opponentTeamIndex = 3;
  // Equal scores with the player as team 1: the knockout moves on to match 1 and lists team 1 as a
  // quarter-final winner.
  GC::TeamList[1].currentMatchScores = GC::TeamList[3].currentMatchScores = 120;
  ResultStage stage;
  DisPlayResult(stage);
  EXPECT_EQ(GC::matchIndex, 1);
  EXPECT_EQ(GC::quaterFinalList, "1-");
  // A tie-break lost on rates ends the tournament.
  GC::TeamList[1].currentMatchWickets = 9, GC::TeamList[3].currentMatchWickets = 1;
  GC::TeamList[1].currentMatchBalls = GC::TeamList[3].currentMatchBalls = 120;
  MatchResult r = decideMatchTieResult();
  EXPECT_FALSE(r.matchWon);
  EXPECT_EQ(r.sound, GameSound::Lost);
  // Losing the tie-break removes the stored tournament, so it cannot be resumed.
  EXPECT_FALSE(ProtectedPrefs::HasKey("tour"));
}

TEST_F(MatchResultFlow, RebowlOnlyForANarrowChaseDefeatAfterAllOvers) {
  // Twenty overs make 120 balls, the count a chase must reach before the offer can be made.
  GC::myTeamIndex = 0, GC::opponentTeamIndex = 1, GC::totalOvers = 20;
  struct Case {
    int meFirst, myBalls, myRuns, theirRuns;
    bool rebowl;
  };
  // Ten runs short or level after 120 balls gets the offer, and twelve short does not. The last
  // three each break one condition: a ball left, batting first, or a chase that was won.
  const Case cases[] = {{0, 120, 140, 150, true},  {0, 120, 150, 150, true},  {0, 120, 138, 150, false},
                        {0, 119, 149, 150, false}, {1, 120, 149, 150, false}, {0, 120, 151, 150, false}};
  for (const Case& c : cases) {
    GC::meFirstBatting = c.meFirst;
    GC::TeamList[0].currentMatchBalls = c.myBalls, GC::TeamList[0].currentMatchScores = c.myRuns;
    GC::TeamList[1].currentMatchScores = c.theirRuns;
    EXPECT_EQ(CheckRebowlAvailability(), c.rebowl) << c.myRuns << " of " << c.theirRuns;
  }
}

}  // namespace
}  // namespace vc
