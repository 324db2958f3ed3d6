/*
 * Checks where the assets folder is looked for and how a resource path becomes a file or a text.
 * Each test builds its own small folder tree and either searches from a folder in it or makes it
 * the root. The root is shared by the whole process, so the tests that set it clear it at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/resources.h"
#include "platform/core/log.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

TEST(ResourcesTest, TheAssetsFolderIsFoundFromTheProgramNeverFromTheWorkingDirectory) {
  TempDir dir;
  fs::create_directories(dir / "build/tests");
  // A decoy: this assets folder lies in the working directory but on no path upwards from
  // build/tests.
  fs::create_directories(dir / "work/assets");
  fs::path cwd = fs::current_path();
  fs::current_path(dir / "work");
  EXPECT_EQ(Resources::SearchFrom(dir / "build/tests"), fs::path()) << "the working directory's assets are not used";
  // The folders are made from the farthest to the nearest, so each new one has to win over those
  // found before it.
  fs::create_directories(dir / "assets");
  EXPECT_EQ(Resources::SearchFrom(dir / "build/tests"), fs::path(dir / "assets"));
  fs::create_directories(dir / "build/assets");
  EXPECT_EQ(Resources::SearchFrom(dir / "build/tests"), fs::path(dir / "build/assets"));
  fs::create_directories(dir / "build/tests/assets");
  EXPECT_EQ(Resources::SearchFrom(dir / "build/tests"), fs::path(dir / "build/tests/assets"));
  // The working directory belongs to the process, so later tests would otherwise start inside this
  // test's folder.
  fs::current_path(cwd);
}

TEST(ResourcesTest, AnInstalledCopyFindsItsDataBesideItsBinFolder) {
  TempDir prefix;
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/velmoran-cricket/assets");
  EXPECT_EQ(Resources::SearchFrom(prefix / "bin"), fs::path(prefix / "share/velmoran-cricket/assets"));
}

TEST(ResourcesTest, TextIsFoundByPathWithOrWithoutItsExtension) {
  TempDir dir;
  fs::create_directories(dir / "PremierLeagueMatches");
  fs::create_directories(dir / "Teams");
  WriteBytes(dir / "PremierLeagueMatches/PremierLeagueMatches.xml", "<cricket/>");
  WriteBytes(dir / "Teams/PremierLeagueTeams.txt", "teams");
  WriteBytes(dir / "theme.json", "{}");
  WriteBytes(dir / "notes.md", "notes");
  WriteBytes(dir / "outside.txt", "outside");
  // With the root one level down, "../outside" names a file that really exists, so the refusal
  // comes from the path and not from a missing file.
  Resources::SetRoot(dir / "PremierLeagueMatches");
  EXPECT_FALSE(Resources::LoadText("../outside")) << "a path cannot climb out of the folder";
  Resources::SetRoot(dir.path());

  EXPECT_EQ(Resources::LoadText("PremierLeagueMatches/PremierLeagueMatches"), "<cricket/>");
  EXPECT_EQ(Resources::LoadText("Teams/PremierLeagueTeams"), "teams");
  EXPECT_EQ(Resources::LoadText("theme"), "{}");
  EXPECT_EQ(Resources::LoadText("notes.md"), "notes");
  EXPECT_EQ(Resources::LoadText("PremierLeagueMatches"), std::nullopt) << "a folder is not a text";
  EXPECT_EQ(Resources::LoadText(dir / "theme.json"), std::nullopt) << "nor is an absolute path";

  // Emptied first, so that the name found below can only come from this lookup.
  Log::ClearRecent();
  EXPECT_EQ(Resources::LoadText("Teams/Missing"), std::nullopt);
  EXPECT_NE(Log::Recent().find("\"Teams/Missing\""), std::string::npos);
  // Path only joins the name to the root: no such file was written here.
  EXPECT_EQ(Resources::Path("Sound/Bat.ogg"), fs::path(dir / "Sound/Bat.ogg"));
  Resources::SetRoot({});
}

TEST(ResourcesTest, BakedFilesAreFoundFirstAndSetRootDropsTheBakedFolder) {
  TempDir assets, baked;
  fs::create_directories(assets / "Sound");
  fs::create_directories(baked / "Sound");
  WriteBytes(assets / "Sound/Bat.wav", "wav");
  WriteBytes(assets / "Sound/Coin.wav", "wav");
  WriteBytes(baked / "Sound/Bat.ogg", "ogg");
  WriteBytes(baked / "outside.txt", "outside");
  Resources::SetRoot(assets.path());
  // This has to follow SetRoot, which drops the baked folder.
  Resources::SetBakedRoot(baked.path());
  // The assets hold a .wav and .wav is listed first, yet the baked .ogg wins: the folder counts
  // before the order of extensions.
  EXPECT_EQ(Resources::Find("Sound/Bat", {".wav", ".ogg"}), baked / "Sound/Bat.ogg") << "baked first";
  // Coin was not baked, so the search goes on to the assets, where .ogg is missing and .wav is
  // found.
  EXPECT_EQ(Resources::Find("Sound/Coin", {".ogg", ".wav"}), assets / "Sound/Coin.wav");
  EXPECT_EQ(Resources::Find("Sound/../../outside.txt", {""}), std::nullopt);
  Resources::SetRoot(assets.path());
  EXPECT_EQ(Resources::Find("Sound/Bat", {".ogg", ".wav"}), assets / "Sound/Bat.wav");
  Resources::SetRoot({});
}

}  // namespace
}  // namespace vc
