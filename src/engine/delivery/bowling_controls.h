#pragma once
// The bowling panel: it obtains the delivery's speed and, for a pace bowler, its swing or, for a spinner,
// its turn. The user stops a sweeping speed meter and then a cycling swing selector or a swinging angle
// arrow, each with a tap; the computer draws its values at once. Both end in the rules' start of the
// delivery. The values go to GameController::BowlingSpeed, BowlingSwing and BowlingAngle.
//
// The panel's widgets come from a layout (Attach); without one the logic runs the same, unseen.

#include "platform/core/singleton.h"

namespace vc {

class GameObject;
class MatchRules;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// The user's speed from the meter's fill at the tap (0.05 to 0.85 gives 1 to 8).
int UserSpeedFor(float fill);
// The computer's speed from its fill: 2 to 9 for an ordinary ball, 9 or 10 for a no ball.
int ComputerSpeedFor(float fill);
// The far end of a spinner's angle arrow: -45 or +45; 0 for a pace bowler or an unknown arm.
int SpinArrowEnd(int bowlerType, const std::string& hand);
// The turn locked from the arrow's z rotation in degrees, 0 to 360: its deflection over 4.
float BowlingAngleFor(float arrowZ);

class BowlingControls : public GenericSingleton<BowlingControls> {
 public:
  MatchRules* rules = nullptr;  // set by the scene; skipped when unset

  float startValue = 0.05f, endValue = 0.85f;
  int currentSpeed = 0;
  int action = 0;  // 0 speed meter running, 1 speed locked, 2 all locked
  int endAngle = 45;
  int swingValue = 2;  // the selector's position 0 to 4; 2 is straight
  float fill = 0.4f;   // the speed meter's fill
  float arrowZ = 0;    // the angle arrow's z rotation, degrees
  bool meterRunning = false, arrowRunning = false;

  // Finds the widgets under `panel` by name; a missing one throws, naming the layout and the widget.
  void Attach(GameObject* panel);

  void ActivateBowlingControls();
  void LockSpeed();
  void LockAngle();
  void ChangeSwingParameter();
  void ChangeSwing();
  void Hide(bool hide);
  float getArrowPos() const { return fill; }
  void stopSwingAngle();

 protected:
  void Update() override;

 private:
  void ResetSpeedOMeter();
  void ShowPartsFor();
  void CalculateBowlingSpeed();
  void InitAngleOMeter();
  void SetSwingParameter();
  void StartSwingSelector();
  void ShowWidgets();
  bool UserBowls() const;

  GameObject* controls_ = nullptr;
  ui::Image* fillImage_ = nullptr;
  ui::RectTransform* speedArrow_ = nullptr;  // rides the meter's sweep while it runs
  float arrowTravel_ = 0;                    // half its travel: the bar less the arrow's width
  GameObject *speedGuide_ = nullptr, *spinGuide_ = nullptr, *swingGuide_ = nullptr;
  GameObject *spinHolder_ = nullptr, *spinArrow_ = nullptr, *swingLines_ = nullptr;
  GameObject* swingPictures_[5] = {};
  float meterDirection_ = 1, arrowDirection_ = 1;
};

}  // namespace vc
