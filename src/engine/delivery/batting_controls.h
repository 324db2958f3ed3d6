#pragma once
// The batting panel: the loft and grounded toggle, the run and cancel buttons, the swipe hint and the
// timing meter with its perfect band. Its widgets come from a layout (Attach); a missing one throws,
// naming the layout and the widget. Without a layout the toggle and the run logic work unseen.

#include <string_view>

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

class GameObject;
class MatchRules;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

class BattingControls : public GenericSingleton<BattingControls> {
 public:
  MatchRules* rules = nullptr;  // set by the scene; skipped when unset
  bool lofted = false;
  bool canToggle = false;
  bool swipeDetected = false;
  float handGuideDelay = 0.5f, swipeThreshold = 50;
  Vec2 swipeStartPos{0, 0};

  void Attach(GameObject* panel);
  void Hide(bool hide);
  void EnableShot(bool enable);
  void EnableRun(bool enable);
  void EnableCancelRun(bool enable);
  void RunClicked();
  void CancelClicked();
  void loftButtonClicked();
  void GroundedButtonClicked();
  void RunCompleted();
  void hideCancelBtn();
  // The half-width of the perfect band in needle units, until the first ball sets it.
  static constexpr int kDefaultPerfectValue = 10;
  int btmPerfectValue = kDefaultPerfectValue;
  // The perfect band for the coming ball, from the striker's ability and the difficulty.
  void updateBatsmanTiming(float ability);
  // The perfect band's width (a scale of its region).
  void ShowPerfectBand(float width);
  // The needle at `needle` (-100 to 100) with its band's label.
  void ShowNeedle(float needle, std::string_view label);
  void ShowMeter(bool show);
  // The Test match's loft meter for a batsman of the batting side: lofting needs it full.
  void LoftMeterFill(int batsmanID);

 protected:
  void Update() override;

 private:
  void PassToRun();
  void ShowToggle();
  void HideHandGuides();
  void StopHandGuides();  // hides the hints and cancels the one still waiting

  GameObject *allBtns_ = nullptr, *meter_ = nullptr, *pointer_ = nullptr, *perfectRegion_ = nullptr;
  ui::Button *runBtn_ = nullptr, *cancelBtn_ = nullptr, *loftBtn_ = nullptr, *groundedBtn_ = nullptr;
  GameObject *loftSelected_ = nullptr, *groundSelected_ = nullptr;
  ui::Label* needleText_ = nullptr;
  GameObject* handGuides_[2] = {};
  GameObject* loftMeter_ = nullptr;
  ui::Image* loftFill_ = nullptr;
  ui::Label* loftProgress_ = nullptr;
  bool tracking_ = false;
};

}  // namespace vc
