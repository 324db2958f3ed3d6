/*
 * Checks that numbers are written and read the same way in every locale, and that text which is
 * not wholly a number is refused.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "platform/core/numbers.h"

namespace vc {
namespace {

TEST(NumbersTest, FormatsOneWayWhateverTheLocale) {
  // A locale with a decimal comma (packages.txt installs them all).
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later call to setlocale may overwrite the string it returned.
  std::string saved = old ? old : "C";
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 7.5);
  EXPECT_STREQ(printed, "7,5");  // the locale is really in force
  EXPECT_EQ(FixedText(7.5, 2), "7.50");
  // The nearest double to 2.675 lies just below it, so plain rounding to two places would give
  // 2.67.
  EXPECT_EQ(FixedText(2.675, 2), "2.68");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FixedText(-0.004, 2), "0.00");
  EXPECT_EQ(FixedText(12.0, 0), "12");
  EXPECT_EQ(FloatText(7.5f), "7.5");
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(120.0f), "120");
  EXPECT_EQ(IntText(-42), "-42");
  EXPECT_EQ(ParseFloat("7.5"), 7.5f);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumbersTest, ParsingTakesTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } ints[] = {{"12", 12},
              {" -3\r\n", -3},
              {"", std::nullopt},
              {"1.5", std::nullopt},
              {"12a", std::nullopt},
              {"+4", std::nullopt},
              {"2147483648", std::nullopt},
              {"-", std::nullopt}};
  // White space around the number is allowed, but not a plus sign or trailing letters; 2147483648
  // is one more than an int can hold.
  for (const Case& c : ints) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
  EXPECT_EQ(ParseDouble("1e3"), 1000.0);
  EXPECT_FALSE(ParseDouble("1,5"));
  EXPECT_FALSE(ParseFloat("inf"));
  // The largest float is about 3.4e38, so this is refused and not turned into infinity.
  EXPECT_FALSE(ParseFloat("1e39"));
  EXPECT_EQ(ParseBool(" True "), true);
  EXPECT_FALSE(ParseBool("true"));
  // The text must keep enough digits to give back exactly the same float.
  for (float f : {0.1f, 3.14159f, 1e-7f, 12345.678f, -0.5f}) EXPECT_EQ(ParseFloat(FloatText(f)), f);
}

}  // namespace
}  // namespace vc
