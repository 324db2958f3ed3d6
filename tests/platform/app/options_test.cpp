/*
 * Parses made-up command lines and checks that good ones give options, while help, version and bad
 * arguments give an exit code instead.
 */
#include <gtest/gtest.h>

#include "platform/app/options.h"

namespace vc {
namespace {

ParsedOptions Parse(std::vector<const char*> args) {
  // A real argv starts with the program's name, so it is put in front here and the tests list just
  // the arguments.
  args.insert(args.begin(), "cricket");
  return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ReadsEveryOption) {
  auto p = Parse({"--data-dir", "/tmp/d", "--seed", "42", "--size", "1920x1080", "--fullscreen"});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->dataDir, "/tmp/d");
  EXPECT_EQ(p.options->seed, 42u);
  EXPECT_TRUE(p.options->seedGiven);
  EXPECT_EQ(p.options->width, 1920);
  EXPECT_EQ(p.options->height, 1080);
  EXPECT_TRUE(p.options->fullscreen);
  // This flag tells a seed that was asked for from one that was not.
  EXPECT_FALSE(Parse({}).options->seedGiven);
}

TEST(OptionsTest, HelpVersionAndBadArgumentsExit) {
  auto help = Parse({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
  auto version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("Velmoran Cricket"), std::string::npos);
  // "100x100" is well formed, so it is refused for its values; the others are refused for their
  // form.
  for (auto* bad : {"12x", "x720", "100x100", "1280x720x3", "wide"}) {
    auto p = Parse({"--size", bad});
    EXPECT_FALSE(p.options) << bad;
    EXPECT_NE(p.exitCode, 0);
  }
  EXPECT_NE(Parse({"--frobnicate"}).exitCode, 0);
}

}  // namespace
}  // namespace vc
