/*
 * Checks that ParseScript turns a playtest script into commands, or into an error that names the
 * line at fault.
 */
#include <gtest/gtest.h>

#include "playtest/script.h"

namespace vc::playtest {
namespace {

TEST(ScriptTest, ParsesEveryCommandAndSkipsComments) {
  // Nine lines give seven commands, since the comment line and the blank line yield none.
  auto r = ParseScript(
      "# a tour\n"
      "wait 1.5\n"
      "tap 100 200   # the play button\n"
      "press Quick Play\n"
      "swipe 10 20 30 40\n"
      "key Escape\n"
      "\n"
      "shot out/menu.png\n"
      "ui\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.commands.size(), 7u);
  EXPECT_FLOAT_EQ(r.commands[0].numbers[0], 1.5f);
  EXPECT_EQ(r.commands[1].numbers, (std::vector<float>{100, 200}));
  // The name is the rest of the line, so it may contain spaces.
  EXPECT_EQ(r.commands[2].text, "Quick Play");
  EXPECT_EQ(r.commands[3].numbers.size(), 4u);
  EXPECT_EQ(r.commands[4].text, "Escape");
  EXPECT_EQ(r.commands[5].text, "out/menu.png");
  EXPECT_EQ(r.commands[6].kind, Command::Kind::ui);
  // Skipped lines still count, which keeps the number true to the script.
  EXPECT_EQ(r.commands[6].line, 9);
}

TEST(ScriptTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"wait\n", "line 1: wait takes 1 numbers"},         {"ui\njump 3\n", "line 2: unknown command \"jump\""},
      {"tap 1 two\n", "line 1: \"two\" is not a number"}, {"press\n", "line 1: press needs a name"},
      {"swipe 1 2 3\n", "line 1: swipe takes 4 numbers"}, {"wait -1\n", "line 1: wait cannot be negative"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseScript(c.text).error, c.error) << c.text;
}

}  // namespace
}  // namespace vc::playtest
