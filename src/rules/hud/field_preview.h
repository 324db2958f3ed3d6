#pragma once
// The small top-down map of the ground shown while a ball is played: icons for the ball, the two batsmen
// and the eleven fielders, placed from world positions every frame; and, when the player's side bowls,
// the field preset's name with buttons to step through the presets (1 to 10 closed fields, 11 to 25 open;
// only closed ones under the power play) and a button to switch the bowler's side of the wicket. Widgets
// come from ui/field_preview; a missing one throws at construction, naming the layout and the widget.

#include <array>
#include <map>
#include <string>

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

namespace ui {
class Label;
class RectTransform;
}  // namespace ui

class PreviewScreen : public GenericSingleton<PreviewScreen> {
 public:
  static constexpr int kFielders = 11;
  // Map units per metre on the ground picture.
  static constexpr float kScale = 2;

  explicit PreviewScreen(GameObject* root);

  void Hide(bool hide);
  // Keys "Ball", "Striker", "NonStriker" and "field_01" to "field_11"; others are ignored.
  void UpdatePreviewScreen(const std::map<std::string, Vec3>& positions);
  // Shows (true) or hides the bowler-side button with the field-restriction note.
  void hideBtns(bool show);
  // "left" or "right"; other texts are ignored.
  void UpdateBowlerSideChangeUI(const std::string& side);
  // 0 the previous preset, 1 the next.
  void NavigationClicked(int direction);
  void BowlerSideChangeClicked();
  void SetFieldPreview();
  bool canChangeFieldPlacement() const;
  // The notice that the computer has changed its field.
  void ShowAlertPopup();
  void HideAlertPopup();
  bool shown() const;
  Vec2 iconPosition(const std::string& key) const;
  bool iconShown(const std::string& key) const;

 protected:
  void Start() override;

 private:
  void Place(ui::RectTransform* icon, Vec3 world);
  ui::RectTransform* Icon(const std::string& key) const;

  Ref<GameObject> previewScreen_, alertPopup_, BowlerSideBtn_, FieldRestrictBG_, presetButtons_;
  ui::RectTransform *GroundBG_, *BallIcon_, *StrikerIcon_, *RunnerIcon_;
  std::array<ui::RectTransform*, kFielders> FielderIcon_{};
  ui::Label* FieldStatus_;
};

}  // namespace vc
