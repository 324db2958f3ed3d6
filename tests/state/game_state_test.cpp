/*
 * Pins the text forms of game state: names, difficulty, integers, floats and booleans, plus the
 * table of overs. The number tests pair up, the writers fixing one spelling for a value and the
 * parsers refusing text that strays from it. The last test repeats some of them under a
 * comma-decimal locale, which is process-wide and so is put back at the end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "state/game_controller.h"
#include "state/number_text.h"

namespace vc {
namespace {

// Leading blanks vanish and an inner run shrinks to one space, but a trailing run after a word
// leaves one space: "x  y   " gives "X Y ".
TEST(GameController, FirstLetterCapsTitleCasesEachWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"  kESTREL   cOVE kings", "Kestrel Cove Kings"},
      {"  kESTREL   cOVE kings ", "Kestrel Cove Kings "},
      {"a", "A"},
      {"x  y   ", "X Y "},
      {"   ", ""},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(GameController::FirstLetterCaps(text), expected) << '"' << text << '"';
}

TEST(GameController, InitializeOversFillsTheTable) {
  GameController::Overs = {};
  GameController::InitializeOvers();
  EXPECT_EQ(GameController::Overs, (std::array<int, 10>{3, 5, 10, 20, 30, 50, 15, 30, 60, 90}));
}

TEST(GameController, DifficultyTexts) {
  for (DifficultyMode mode : {DifficultyMode::easy, DifficultyMode::medium, DifficultyMode::hard})
    EXPECT_EQ(ParseDifficulty(DifficultyName(mode)), mode);
  EXPECT_EQ(DifficultyName(DifficultyMode::hard), "hard");
  EXPECT_EQ(ParseDifficulty("Hard"), std::nullopt);
}

TEST(NumberText, WritesOneFixedForm) {
  EXPECT_EQ(IntText(-42), "-42");
  EXPECT_EQ(IntText(2147483647), "2147483647");
  EXPECT_EQ(FloatText(0.7f), "0.7");
  EXPECT_EQ(FloatText(1.0f), "1");
  EXPECT_EQ(FloatText(0.5f), "0.5");
  EXPECT_EQ(FloatText(-12.25f), "-12.25");
  std::string text;
  AppendBool(text, true);
  AppendBool(text, false);
  EXPECT_EQ(text, "TrueFalse");
}

TEST(NumberText, ReadsOnlyWholeValues) {
  EXPECT_EQ(ParseInt(" 12\n"), 12);
  EXPECT_EQ(ParseInt("-7"), -7);
  // 2147483648 is one past the largest 32-bit int, so overflow gives no value instead of a wrapped
  // one.
  for (const char* bad : {"", " ", "1.5", "12a", "+3", "2147483648", "0x10", "1 2"})
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseFloat("0.25"), 0.25f);
  EXPECT_EQ(ParseFloat("3"), 3.0f);
  for (const char* bad : {"", "0,5", "nan", "inf", "1e99", "0.5f"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseBool("True"), true);
  EXPECT_EQ(ParseBool("False"), false);
  for (const char* bad : {"true", "1", "", "Truee"}) EXPECT_EQ(ParseBool(bad), std::nullopt) << bad;
}

TEST(NumberText, FloatsRoundTripExactly) {
  for (float value : {0.1f, 1.0f / 3, 4.2f, 123456.78f, 1e-7f, -0.15f}) {
    std::optional<float> back = ParseFloat(FloatText(value));
    ASSERT_TRUE(back);
    // Compared without a tolerance: the text of 1.0f / 3 needs enough digits to pick out that same
    // float again.
    EXPECT_EQ(*back, value) << FloatText(value);
  }
}

// A locale that writes "0,7": what a device set to many languages uses.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, TheLocaleChangesNothing) {
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // A locale built around a custom facet has no name, so std::locale::global leaves the C locale
  // alone; this call covers the C functions and returns null where the locale is not installed.
  const char* named = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when the machine has it
  EXPECT_EQ(FloatText(0.7f), "0.7");
  EXPECT_EQ(IntText(1234567), "1234567");
  EXPECT_EQ(ParseFloat("0.7"), 0.7f);
  EXPECT_EQ(ParseFloat("0,7"), std::nullopt);
  if (named) std::setlocale(LC_NUMERIC, "C");
  std::locale::global(previous);
}

}  // namespace
}  // namespace vc
