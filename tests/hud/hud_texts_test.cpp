// The figures the screens print: overs, rates, quotas, bowler types and the text templates.

#include <gtest/gtest.h>

#include "rules/hud/hud_texts.h"

namespace vc {
namespace {

TEST(HudTexts, OversAreWholeOversDotBalls) {
  // 75 balls are 12 full overs and 3 balls, so the digit after the dot runs from 0 to 5 and is no
  // decimal fraction.
  const std::pair<int, const char*> cases[] = {{0, "0.0"}, {6, "1.0"}, {13, "2.1"}, {14, "2.2"}, {75, "12.3"}};
  for (auto [balls, text] : cases) EXPECT_EQ(OversText(balls), text) << balls;
}

TEST(HudTexts, EconomyIsRoundedToHundredthsWithoutTrailingZeros) {
  struct Case {
    int runs, balls;
    const char* text;
  };
  // Runs times 6 over balls: 25 from 18 is 8.333 and 26 from 18 is 8.667, which rounds up. No
  // balls bowled reads "0" whatever the runs.
  const Case cases[] = {{25, 18, "8.33"}, {30, 24, "7.5"}, {24, 24, "6"}, {26, 18, "8.67"}, {5, 0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(EconomyText(c.runs, c.balls), c.text) << c.runs << "/" << c.balls;
}

TEST(HudTexts, StrikeRatesCutOnTheCardAndRoundedOnTheWalkOff) {
  // 37 from 24 is 154.1666: the whole form drops the fraction, the text form rounds it to 154.17.
  // Both give zero when no ball was faced.
  EXPECT_EQ(StrikeRateWhole(37, 24), 154);
  EXPECT_EQ(StrikeRateWhole(0, 0), 0);
  EXPECT_EQ(StrikeRateText(37, 24), "154.17");
  EXPECT_EQ(StrikeRateText(10, 8), "125");
  EXPECT_EQ(StrikeRateText(0, 1), "0");
  EXPECT_EQ(StrikeRateText(3, 0), "0");
}

TEST(HudTexts, RatesHaveTwoDecimalsAndAZeroDivisorReadsZero) {
  EXPECT_EQ(RateText(54, 7), "7.71");
  // Unlike the economy, a whole rate keeps its zeros.
  EXPECT_EQ(RateText(90, 10), "9.00");
  EXPECT_EQ(RateText(12, 0), "0.00");  // no over completed yet
  EXPECT_EQ(RateText(0, 0), "0.00");
}

TEST(HudTexts, QuotaAndOpeningSpellByInningsLength) {
  struct Case {
    int overs, quota, spell;
  };
  // The quota is in balls, a fifth of the innings cut to a whole number: 3 overs are 18 balls,
  // giving 3. The spell is the full overs in that quota, so 3 balls give 0 and 24 give 4.
  const Case cases[] = {{3, 3, 0}, {5, 6, 1}, {10, 12, 2}, {15, 18, 3}, {20, 24, 4}, {30, 36, 6}, {50, 60, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(BowlerQuota(c.overs), c.quota) << c.overs;
    EXPECT_EQ(OpeningSpellOvers(c.overs), c.spell) << c.overs;
  }
}

TEST(HudTexts, BowlerTypesByRankAndHand) {
  // The rank picks the type and the hand picks the side; an empty hand reads as right. The ranks
  // outside 0 to 3, the empty one and "12" give a dash.
  EXPECT_EQ(BowlerTypeText("2", "L"), "LEFT LEG SPIN");
  EXPECT_EQ(BowlerTypeText("0", "R"), "RIGHT ARM FAST");
  EXPECT_EQ(BowlerTypeText("3", ""), "RIGHT ARM MEDIUM");
  EXPECT_EQ(BowlerTypeText("4", "R"), "-");
  EXPECT_EQ(BowlerTypeText("", "L"), "-");
  EXPECT_EQ(BowlerTypeText("12", "L"), "-");
}

TEST(HudTexts, TemplatesAndLabels) {
  EXPECT_EQ(FillMarks("AFTER # OVERS", "7"), "AFTER 7 OVERS");
  EXPECT_EQ(FillMarks(" NEED # FROM $ BALLS", "30", "22"), " NEED 30 FROM 22 BALLS");
  EXPECT_EQ(FillMarks(" # IN $ OVERS", "", "12.3(20)"), "  IN 12.3(20) OVERS");
  // The first value fills # and the second fills $; this template has no # and comes back empty,
  // although it has a $.
  EXPECT_EQ(FillMarks("NO MARK $", "1", "2"), "");
  EXPECT_EQ(PresetLabel(3), "CLOSED FIELD3");
  // Presets up to 10 are closed fields; from 11 the open ones count from 1 again, so 25 is 15.
  EXPECT_EQ(PresetLabel(11), "OPEN FIELD1");
  EXPECT_EQ(PresetLabel(25), "OPEN FIELD15");
  EXPECT_EQ(StripName("Abcdefghijklmno"), "Abcdefghij");
}

}  // namespace
}  // namespace vc
