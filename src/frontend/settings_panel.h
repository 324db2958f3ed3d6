#pragma once
// The settings panel of the menu and of the match: music and crowd switches, music and effects volumes,
// picture quality, the rating and privacy links and the version. Switches reach the sound manager at once
// and the "Settings" record when the panel closes; the volumes are stored as they move ("BGMVolume",
// "SFXVolume" in the plain store, 1 by default).

#include <string>

#include "platform/core/singleton.h"

namespace vc {
namespace ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace ui

class SettingsPanel : public GenericSingleton<SettingsPanel> {
 public:
  std::string previousPage;  // the menu id shown when the panel opened

  // `holder` is the panel root built from ui/settings.
  explicit SettingsPanel(GameObject* holder);

  void showMe();
  void hideMe();
  void backSelected();
  // 0 the music switch, 1 the crowd switch; others change nothing.
  void soundClicked(int index);
  // The sliders: the volume applies at once and is stored.
  void setBGMSound(float value);
  void setSFXSound(float value);
  // A volume applied to the sound manager without storing it.
  void setBGMVolume(float value);
  void setSFXVolume(float value);
  void ChangeQualitySettings(int level);
  void HandleRateUs();
  void HandlePrivacyPolicy();
  void setSettingsPage();
  // The sliders show the volumes in GameController.
  void setSliderPos();

 protected:
  void Start() override;

 private:
  bool InMenu() const;

  Ref<GameObject> holder_;
  ui::Image* soundBtns_[4];  // music on, music off, crowd on, crowd off
  ui::Slider* bgmSlider_;
  ui::Slider* sfxSlider_;
  ui::Button* quality_[3];
  ui::Label* versionText_;
};

}  // namespace vc
