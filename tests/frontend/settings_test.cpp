/*
 * Drives the settings page and checks what reaches the sound manager, the global values and the
 * stored record. The fixture opens the page from the landing page, and Sound stands in for the
 * manager by writing down each call. Switches are stored together when the page closes, whereas a
 * volume is stored the moment its slider moves.
 */
#include <gtest/gtest.h>

#include "frontend/settings_panel.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

namespace vc::test {
namespace {

using GC = GameController;

// The value is added at the time of the call, so the record also proves that the global changed
// before the manager was told.
struct Sound : SoundToggles {
  std::string calls;
  void bgMusicToggle() override { calls += "music" + std::to_string(GC::bgMusicVal) + ";"; }
  void ambientToggle() override { calls += "crowd" + std::to_string(GC::ambientVal) + ";"; }
  void PlayButtonSnd() override {}
  void updateBGMVolume() override { calls += "musicVolume;"; }
  void updateSFXVolume() override { calls += "effectsVolume;"; }
};

class Settings : public FrontendTest {
 protected:
  void SetUp() override {
    ToLanding();
    Press("settingsBtn");
    panel = SettingsPanel::instance();
    ASSERT_NE(panel, nullptr);
  }
  SettingsPanel* panel = nullptr;
};

TEST_F(Settings, TwoTogglesOfTheMusicLeaveItOnAndTheRecordUnchanged) {
  Sound sound;
  // The game keeps a bare pointer to this local object, so each test that sets it clears it before
  // returning.
  GC::sndController = &sound;
  Press("musicSwitch");
  Press("musicSwitch");
  // One press reports both toggles: the music goes to 0 and back to 1, while the untouched crowd
  // repeats 1.
  EXPECT_EQ(sound.calls, "music0;crowd1;music1;crowd1;");
  Press("settingsBack");
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|1|1|1|");
  EXPECT_EQ(GC::pageName, "landingPage");
  GC::sndController = nullptr;
}

TEST_F(Settings, WithoutASoundManagerTheSwitchStillTakesAndIsStoredOnClose) {
  Press("crowdSwitch");
  EXPECT_EQ(GC::ambientVal, 0);
  EXPECT_EQ(GC::pageName, "settings");
  Back();
  // The second field is the crowd's; the music's comes before it.
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|0|1|1|");
  EXPECT_EQ(GC::pageName, "landingPage");
  EXPECT_TRUE(Shown("quickPlayBtn"));
}

TEST_F(Settings, AVolumeIsStoredAsItMoves) {
  Sound sound;
  GC::sndController = &sound;
  ui::WidgetObject(panel->gameObject().scene().Find("settings"), "BGMSlider")
      ->GetComponent<ui::Slider>()
      ->SetValue(0.25f);
  // Nothing has closed the page yet. 0.25 is exact in binary, so plain equality holds.
  EXPECT_EQ(PlainPrefs::GetFloat("BGMVolume"), 0.25f);
  EXPECT_EQ(GC::menuBgVolume, 0.25f);
  EXPECT_EQ(sound.calls, "musicVolume;");
  GC::sndController = nullptr;
}

}  // namespace
}  // namespace vc::test
