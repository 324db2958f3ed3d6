/*
 * Follows a start from the boot scene through the preloader to the menu, once on an empty save and
 * once on a used one. Preferences written before Boot decide which of the two the game sees. The
 * first start purges old matches, fills in the defaults and holds for a notice; a later one keeps
 * what is stored. The waits step just short of and just past each delay, so they add up from Boot
 * and cannot be changed singly.
 */
#include <gtest/gtest.h>

#include "frontend_fixture.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;
using StartUp = FrontendTest;

// A saved match under each mode's key, so the first-run purge can be seen.
void SaveEveryMode() {
  for (int mode = 0; mode <= 7; ++mode) {
    // The save's name is built from the selected mode, so the mode has to be switched before each
    // write.
    GC::PlayModeSelected = static_cast<PlayMode>(mode);
    AutoSave::WriteFile("saved " + std::to_string(mode));
  }
  // Put back so that the start under test does not begin in the last mode of the loop.
  GC::PlayModeSelected = PlayMode::QuickPlay;
}

// Borrows the selected mode to build the name and leaves QuickPlay behind, whatever was selected
// before.
bool HasSave(int mode) {
  GC::PlayModeSelected = static_cast<PlayMode>(mode);
  bool has = ProtectedPrefs::HasKey(AutoSave::GenerateFileName());
  GC::PlayModeSelected = PlayMode::QuickPlay;
  return has;
}

TEST_F(StartUp, FirstStartSetsTheDefaultsAndShowsTheNoticeOnce) {
  SaveEveryMode();
  Boot();
  Wait(1.9f);
  EXPECT_EQ(SceneName(), "AdsGame") << "the boot scene holds for 2 s";
  // 1.9 + 0.2 = 2.1 s, just past the boot scene's hold.
  Wait(0.2f);
  ASSERT_EQ(SceneName(), "Preloader");
  for (int mode = 0; mode <= 6; ++mode) EXPECT_FALSE(HasSave(mode)) << "mode " << mode;
  EXPECT_TRUE(HasSave(7)) << "the Test match is not purged";
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 10);
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 1000);
  EXPECT_TRUE(ProtectedPrefs::HasKey("userEarnedCoins"));
  EXPECT_EQ(GC::tickets, 10);
  EXPECT_EQ(GC::Coins, 1000);
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|1|1|1|");
  EXPECT_FALSE(Shown("installOk"));
  Wait(1.5f);
  EXPECT_TRUE(Shown("installOk")) << "the notice opens 1.5 s after the preloader starts";
  EXPECT_TRUE(PlainPrefs::HasKey("InstallationPopup")) << "it counts as shown once it opens";
  Wait(10);
  EXPECT_EQ(SceneName(), "Preloader") << "the menu waits for the notice";
  Press("installOk");
  // The menu follows between 1.4 s and 1.7 s after the notice is confirmed.
  Wait(1.4f);
  EXPECT_EQ(SceneName(), "Preloader");
  Wait(0.3f);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(StartUp, LaterStartsKeepTheStoreAndGoStraightToTheMenu) {
  // Marks the start as not the first one, so the saved matches and the balances have to survive.
  PlainPrefs::SetInt("LoftMeterAdded", 1);
  PlainPrefs::SetInt("InstallationPopup", 1);  // also what a start closed during the notice leaves
  ProtectedPrefs::SetInt("userTickets", 3);
  ProtectedPrefs::SetInt("userCoins", 42);
  ProtectedPrefs::SetInt("userEarnedCoins", 7);
  // The four values differ from the defaults, which shows that the two switches are taken from the
  // record and the two volumes are not.
  ProtectedPrefs::SetString("Settings", "0|0|0.2|0.3|");
  SaveEveryMode();
  Boot();
  Wait(2.05f);
  ASSERT_EQ(SceneName(), "Preloader");
  EXPECT_TRUE(HasSave(0));
  EXPECT_EQ(GC::tickets, 3);
  EXPECT_EQ(GC::Coins, 42);
  EXPECT_EQ(GC::earnedCoins, 7);
  EXPECT_EQ(GC::bgMusicVal, 0);
  EXPECT_EQ(GC::ambientVal, 0);
  EXPECT_EQ(GC::menuBgVolume, 1.0f) << "the stored volumes are not read here";
  EXPECT_EQ(GC::sfxVolume, 1.0f);
  Wait(2.9f);
  EXPECT_EQ(SceneName(), "Preloader");
  EXPECT_FALSE(Shown("installOk"));
  // 2.05 + 2.9 = 4.95 s is still short of 2 + 3 = 5 s after Boot; this step takes it to 5.15 s.
  Wait(0.2f);
  EXPECT_EQ(SceneName(), "MainMenu") << "the menu loads 3 s after the preloader starts";
}

}  // namespace
}  // namespace vc::test
