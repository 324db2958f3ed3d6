// The pure rules under the match: names, overs and rates, the ball list's entries, the milestone test and
// the loft meter's growth.

#include <gtest/gtest.h>

#include "engine/fielding/ball_report.h"
#include "rules/scoring_rules.h"
#include "state/team_info.h"

namespace vc {
namespace {

// The full name is cut by characters, spaces included, while the scoreboard name takes its last
// word from the uncut text: "ARLO BENN TIVE" loses "VE" in the first and keeps "Tive" in the
// second. A run of spaces counts as one, and a trailing space leaves an empty last word, hence "A
// B ". A single word gets no initial.
TEST(ScoringRulesTest, NamesAreCapitalisedCutToTwelveAndShortenedToInitials) {
  struct Case {
    const char* given;
    const char* playerName;  // after the trailing spaces are trimmed
    const char* scoreboardName;
  } cases[] = {
      {"ARLO BENN TIVE", "Arlo Benn Ti", "A B Tive"},
      {"ARLO   BENN", "Arlo Benn", "A Benn"},
      {"ARLO BENN ", "Arlo Benn", "A B "},
      {"ABCDE FGHIJ KL", "Abcde Fghij", "A F Kl"},
      {"sam", "Sam", "Sam"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    FormattedName name = FormatName(c.given);
    EXPECT_EQ(TrimLastSpaces(name.playerName), c.playerName) << c.given;
    EXPECT_EQ(name.scoreboardName, c.scoreboardName) << c.given;
  }
  EXPECT_EQ(FormatName("ARLO BENN ").playerName, "Arlo Benn ") << "the trailing space goes only when trimmed";
}

TEST(ScoringRulesTest, OversRatesAndTheirPhases) {
  // 75 balls are 12 full overs, 72 balls, and 3 more.
  EXPECT_EQ(OverText(75), "12.3");
  EXPECT_EQ(OverText(0), "0.0");
  EXPECT_EQ(RunsPerOver(45, 30), 9);
  // The cut comes at the end: 60 / 7 gives 8, whereas cutting 10 / 7 to 1 first would give 6.
  EXPECT_EQ(RunsPerOver(10, 7), 8) << "8.57 is cut to a whole number";
  EXPECT_EQ(RunsPerOver(10, 0), 0) << "no balls, no rate";
  // The power play fits three tenths of the overs rounded down, 5 giving 1; the slog value fits
  // four fifths rounded up, 3 giving 3.
  struct Phase {
    int overs, powerPlay, slog;
  } phases[] = {{3, 0, 3}, {5, 1, 4}, {10, 3, 8}, {20, 6, 16}, {30, 9, 24}, {50, 15, 40}};
  for (const Phase& p : phases) {
    EXPECT_EQ(PowerPlayOver(p.overs), p.powerPlay) << p.overs;
    EXPECT_EQ(SlogOverValue(p.overs), p.slog) << p.overs;
  }
}

TEST(ScoringRulesTest, AnIllegalDeliverysEntryNamesItsKind) {
  BallReport noBall = NoBall(3, false), wide = WideToRope();
  BallReport outOffNoBall = RunOut(RunOutEnd::bowler, 1, 0, true);
  // Ball and suffix are joined for comparison, and a missing entry reads "none".
  auto text = [](const std::optional<BallListEntry>& e) { return e ? e->ball + e->suffix : std::string("none"); };
  EXPECT_EQ(text(BallEntry(noBall, true, false, false)), "3nb");
  EXPECT_EQ(text(BallEntry(wide, false, true, false)), "4wd");
  EXPECT_EQ(text(BallEntry(wide, true, true, false)), "4nb") << "an over-step wide is a no-ball";
  // The wicket takes the place of the run completed before it.
  EXPECT_EQ(text(BallEntry(outOffNoBall, true, false, false)), "Wnb");
  EXPECT_EQ(text(BallEntry(noBall, false, false, false)), "none") << "neither flag: no entry";
  // The suffix here is a single space, not an empty string.
  EXPECT_EQ(text(BallEntry(FourByes(), false, false, false)), "4 ") << "byes the keeper did not miss";
}

// The window is 50 to 55, 100 to 105 and so on by fifties, wide enough for a six from 49, which
// lands on 55. Inside it the milestone's own flag decides: 150 is due until scoredHundredPlus is
// set, and 100 is due even when the fifty was never marked.
TEST(ScoringRulesTest, ACelebrationIsDueInTheFirstSixRunsPastEachMilestone) {
  struct Case {
    int runs;
    bool half, century, hundredPlus, due;
  } cases[] = {
      {49, false, false, false, false}, {50, false, false, false, true}, {55, false, false, false, true},
      {56, false, false, false, false}, {99, true, false, false, false}, {105, true, false, false, true},
      {106, true, false, false, false}, {150, true, true, false, true},  {150, true, true, true, false},
      {149, true, true, false, false},  {203, true, true, false, true},  {100, false, false, false, true},
  };
  for (const Case& c : cases) {
    PlayerInfo p;
    p.BatsmanList.RunsScored = c.runs;
    p.reachedHalfCentury = c.half;
    p.reachedCentury = c.century;
    p.scoredHundredPlus = c.hundredPlus;
    EXPECT_EQ(checkForCelebration(p), c.due) << c.runs << " " << c.half << c.century << c.hundredPlus;
  }
}

TEST(ScoringRulesTest, TheLoftMeterGrowsByRunsOverTheMatchLengthsAndDifficultysDivisor) {
  EXPECT_EQ(setConfidence(1, false, DifficultyMode::medium, 2), 4);
  EXPECT_EQ(setConfidence(2, false, DifficultyMode::easy, 0), 15);
  EXPECT_EQ(setConfidence(3, false, DifficultyMode::hard, 5), 6);
  // A six adds nothing to the meter, unlike the smaller scores above.
  EXPECT_EQ(setConfidence(6, false, DifficultyMode::easy, 0), 0);
  // With no runs the second argument decides: true takes one off, false leaves the meter
  // unchanged.
  EXPECT_EQ(setConfidence(0, true, DifficultyMode::easy, 0), -1);
  EXPECT_EQ(setConfidence(0, false, DifficultyMode::easy, 0), 0);
}

}  // namespace
}  // namespace vc
