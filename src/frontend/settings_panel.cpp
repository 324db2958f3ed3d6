/*
 * Keeps the panel's controls, the sound values in GameController, the sound manager and the stores
 * in step. A control's event changes the value first and then tells sndController, if one lives;
 * the switches and quality buttons are afterwards redrawn from the current values by
 * setSettingsPage. Start loads what was stored and hides the panel, showMe notes where it was
 * opened from, and hideMe stores the switches and leads back. One panel class serves the menu and
 * the match, with InMenu choosing the route.
 */
#include "frontend/settings_panel.h"

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "platform/app/services.h"
#include "platform/core/object.h"
#include "platform/render/quality.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;
const Vec4 kAccent{0.133f, 0.878f, 0.706f, 1};  // the theme's accent and navyLight
const Vec4 kIdle{0.118f, 0.220f, 0.408f, 1};

void ClickSound() {
  // The pointer is null while no sound manager lives, so the uses of it in this panel are guarded.
  if (GC::sndController) GC::sndController->PlayButtonSnd();
}

}  // namespace

SettingsPanel::SettingsPanel(GameObject* holder) : holder_(holder) {
  using ui::Widget;
  // The order fixes the indexes setSettingsPage relies on: each "on" image is followed by its
  // "off" image, music before crowd.
  const char* images[4] = {"musicOn", "musicOff", "crowdOn", "crowdOff"};
  for (int i = 0; i < 4; ++i) soundBtns_[i] = Widget<ui::Image>(holder, images[i]);
  Widget<ui::Button>(holder, "musicSwitch")->onClick.AddListener([this] { soundClicked(0); });
  Widget<ui::Button>(holder, "crowdSwitch")->onClick.AddListener([this] { soundClicked(1); });
  bgmSlider_ = Widget<ui::Slider>(holder, "BGMSlider");
  sfxSlider_ = Widget<ui::Slider>(holder, "SFXSlider");
  bgmSlider_->onValueChanged.AddListener([this](float v) { setBGMSound(v); });
  sfxSlider_->onValueChanged.AddListener([this](float v) { setSFXSound(v); });
  for (int i = 0; i < 3; ++i) {
    quality_[i] = Widget<ui::Button>(holder, "quality" + std::to_string(i));
    quality_[i]->onClick.AddListener([this, i] { ChangeQualitySettings(i); });
  }
  versionText_ = Widget<ui::Label>(holder, "versionText");
  Widget<ui::Button>(holder, "settingsBack")->onClick.AddListener([this] { backSelected(); });
  auto link = [&](const char* name, const char* url, void (SettingsPanel::*op)()) {
    auto* b = Widget<ui::Button>(holder, name);
    // A link without an address is hidden, so its handler cannot be reached by pressing the
    // button.
    b->gameObject().SetActive(!MenuLinkUrl(url).empty());
    // The listener outlives the constructor, so it copies `op` and `this` instead of referring to
    // the lambda's locals.
    b->onClick.AddListener([this, op] { (this->*op)(); });
  };
  link("rateUsLink", "rateUs", &SettingsPanel::HandleRateUs);
  link("privacyLink", "privacyPolicy", &SettingsPanel::HandlePrivacyPolicy);
}

void SettingsPanel::Start() {
  LoadPlayerPrefs::GetSettingsList();
  GC::menuBgVolume = PlainPrefs::GetFloat("BGMVolume", 1);
  GC::sfxVolume = PlainPrefs::GetFloat("SFXVolume", 1);
  // The volumes must be in GameController by now, because this call copies them to the sliders.
  setSettingsPage();
  versionText_->text = "VERSION " + std::string(App::version());
  holder_->SetActive(false);
}

// Asks for the scene the panel itself belongs to, whereas the popup's check of the same name asks
// for the active scene.
bool SettingsPanel::InMenu() const { return gameObject().scene().name() == "MainMenu"; }

void SettingsPanel::showMe() {
  // The device back key runs hideMe directly and not backSelected, so in a match that route does
  // not call againToPauseScreen.
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = [this] { hideMe(); };
  // Taken before CurrentMenu is overwritten; hideMe compares it with "pauseScreen" to decide
  // whether the pause menu must come back.
  previousPage = GC::CurrentMenu;
  GC::CurrentMenu = "settings";
  holder_->SetActive(true);
  if (InMenu()) {
    if (MainPage* page = MainPage::instance()) page->Hideme();
    GC::pageName = "settings";
  } else {
    GC::pageName = "settingsGround";
  }
  setSettingsPage();
}

void SettingsPanel::hideMe() {
  // Every way of closing the panel passes through here, which is why the switches are stored at
  // this point and not in soundClicked.
  SavePlayerPrefs::SetSettingsList();
  if (InMenu()) {
    if (MainPage* page = MainPage::instance()) page->ShowMe();
    // Set after ShowMe, so this id stands whatever the main page wrote while it opened.
    GC::pageName = "landingPage";
  } else if (previousPage == "pauseScreen") {
    MenuLinks::Call(MenuLinks::showPauseMenu);
  }
  holder_->SetActive(false);
}

void SettingsPanel::backSelected() {
  if (InMenu()) {
    GC::pageName = "landingPage";
    if (MainPage* page = MainPage::instance()) page->ShowMe();
    return hideMe();
  }
  hideMe();
  MenuLinks::Call(MenuLinks::againToPauseScreen);
  MenuLinks::Call(MenuLinks::showPauseMenu);
}

void SettingsPanel::soundClicked(int index) {
  // Any value other than 1 counts as off and turns to 1, so a press gives 1 to 0 and 0 to 1.
  if (index == 0) GC::bgMusicVal = GC::bgMusicVal == 1 ? 0 : 1;
  if (index == 1) GC::ambientVal = GC::ambientVal == 1 ? 0 : 1;
  if (GC::sndController) {
    // Both are called whichever switch was pressed; the new values are already in GameController
    // by then.
    GC::sndController->bgMusicToggle();
    GC::sndController->ambientToggle();
  }
  setSettingsPage();
}

void SettingsPanel::setBGMSound(float value) {
  setBGMVolume(value);
  PlainPrefs::SetFloat("BGMVolume", value);
}

void SettingsPanel::setSFXSound(float value) {
  setSFXVolume(value);
  PlainPrefs::SetFloat("SFXVolume", value);
}

void SettingsPanel::setBGMVolume(float value) {
  // updateBGMVolume takes no argument, so the new volume has to be in GameController before the
  // call.
  GC::menuBgVolume = value;
  if (GC::sndController) GC::sndController->updateBGMVolume();
}

void SettingsPanel::setSFXVolume(float value) {
  GC::sfxVolume = value;
  if (GC::sndController) GC::sndController->updateSFXVolume();
}

void SettingsPanel::ChangeQualitySettings(int level) {
  // Must come before the redraw, which reads Quality::level() to choose the button to light.
  Quality::SetLevel(level);
  setSettingsPage();
}

void SettingsPanel::HandleRateUs() {
  ClickSound();
  App::OpenUrl(MenuLinkUrl("rateUs"));
}

void SettingsPanel::HandlePrivacyPolicy() {
  ClickSound();
  App::OpenUrl(MenuLinkUrl("privacyPolicy"));
}

void SettingsPanel::setSettingsPage() {
  bool music = GC::bgMusicVal == 1, crowd = GC::ambientVal == 1;
  // Each pair of images shares one switch and is told apart by alpha: with bgMusicVal at 1,
  // "musicOn" gets 1 and "musicOff" gets 0.
  soundBtns_[0]->color.w = music ? 1 : 0;
  soundBtns_[1]->color.w = music ? 0 : 1;
  soundBtns_[2]->color.w = crowd ? 1 : 0;
  soundBtns_[3]->color.w = crowd ? 0 : 1;
  bgmSlider_->gameObject().SetActive(true);
  sfxSlider_->gameObject().SetActive(true);
  setSliderPos();
  // The level in use wears the accent.
  for (int i = 0; i < 3; ++i)
    quality_[i]->gameObject().GetComponent<ui::Image>()->color = i == Quality::level() ? kAccent : kIdle;
}

void SettingsPanel::setSliderPos() {
  // Without notification, because onValueChanged is bound to setBGMSound and a plain set would
  // apply and store the volume again on a mere redraw.
  bgmSlider_->SetValueWithoutNotify(GC::menuBgVolume);
  sfxSlider_->SetValueWithoutNotify(GC::sfxVolume);
}

}  // namespace vc
