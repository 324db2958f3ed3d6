/*
 * Takes one ball's bowling inputs through a chain of steps. ActivateBowlingControls resets the
 * panel, then starts the meter for the user or draws the computer's values and locks them within
 * the same call. LockSpeed stores the speed and picks the next step from the bowler type;
 * LockAngle stores the turn or swing and hands over to the rules. Update moves the meter and the
 * arrow while their running flags are set, and the swing selector steps in a routine of its own.
 */
#include "engine/delivery/bowling_controls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kMultiplayer = 6, kSuperChase = 5;
constexpr float kSweepSeconds = 1, kArrowSeconds = 0.5f, kSwingStep = 0.2f;

int Mode() { return ModeNumber(GameController::PlayModeSelected); }
bool Pace(int type) { return type == 0 || type == 3; }
bool Spin(int type) { return type == 1 || type == 2; }

void Show(GameObject* o, bool show) {
  if (o) o->SetActive(show);
}

}  // namespace

// The fraction is dropped, so 0.05 would give 0 and is raised to 1, while 0.85 gives 8.
int UserSpeedFor(float fill) { return std::max(1, static_cast<int>(fill * 10)); }

// A fill of 0.2 gives 2 and 0.7 gives 9; 0.813 would give 11 and is cut to 10.
int ComputerSpeedFor(float fill) { return std::clamp(static_cast<int>(fill * 10 / 0.715f), 1, 10); }

// Type 1 with the right hand and type 2 with the left go to -45, the other two pairs to 45. The
// caller takes 0 as no arrow to run.
int SpinArrowEnd(int bowlerType, const std::string& hand) {
  if (!Spin(bowlerType) || (hand != "right" && hand != "left")) return 0;
  const bool offSpin = bowlerType == 1;
  return (offSpin == (hand == "right")) ? -45 : 45;
}

// From 300 up, the rotation counts as a deflection the other way: 315 becomes 45 and gives 11.25,
// the same as an arrow at 45.
float BowlingAngleFor(float arrowZ) {
  const float a = arrowZ < 300 ? arrowZ : 360 - arrowZ;
  return std::fabs(a * 100) / 40 / 10;
}

void BowlingControls::Attach(GameObject* panel) {
  // The meters come and go; the panel that holds this component stays, so that it can always be found.
  controls_ = ui::WidgetObject(panel, "controls");
  fillImage_ = ui::Widget<ui::Image>(panel, "YelloFillMeter");
  speedArrow_ = ui::Widget<ui::RectTransform>(panel, "SpeedArrow");
  arrowTravel_ = (ui::Widget<ui::RectTransform>(panel, "YelloFillMeter")->sizeDelta.x - 7) / 2;
  speedGuide_ = ui::WidgetObject(panel, "SpeedHandGuide");
  spinGuide_ = ui::WidgetObject(panel, "SpinHandGuide");
  swingGuide_ = ui::WidgetObject(panel, "SwingHandGuide");
  spinHolder_ = ui::WidgetObject(panel, "spinBallHolder");
  spinArrow_ = ui::WidgetObject(panel, "SpinBall");
  swingLines_ = ui::WidgetObject(panel, "SwingLines");
  for (int i = 0; i < 5; ++i) swingPictures_[i] = ui::WidgetObject(panel, "swing" + std::to_string(i));
  Hide(true);  // the meters come up with the first ball, not under the match intro
}

bool BowlingControls::UserBowls() const { return GameController::myTeamIndex == GameController::BowlingTeamIndex; }

// The reset must come first: it sets action to 0, without which LockSpeed would not read the
// user's speed from the meter.
void BowlingControls::ActivateBowlingControls() {
  if (rules) rules->SetCanPauseGame(true);
  ResetSpeedOMeter();
  if (MatchController* mc = MatchController::instance()) mc->ShowAllPlayers();
  if (!UserBowls()) {
    swingValue = 2;
    // The computer bowls straight unless the first draw passes 5, and even then the second draw
    // may land on 2 again. The value is used only for a pace bowler.
    if (Random::Range(0.0f, 10.0f) > 5) swingValue = Random::Range(0, 5);
    SetSwingParameter();
    return CalculateBowlingSpeed();
  }
  fill = startValue;
  meterDirection_ = 1;
  meterRunning = true;
  Show(speedGuide_, true);
}

void BowlingControls::ResetSpeedOMeter() {
  swingValue = 2;
  currentSpeed = 0;
  fill = 0.4f;
  arrowZ = 0;
  SetSwingParameter();
  action = 0;
  ShowPartsFor();
}

// The angle meter for spinners, the swing selector for pace; nothing in the multiplayer mode.
void BowlingControls::ShowPartsFor() {
  if (Mode() == kMultiplayer) {
    Show(controls_, false);
    return;
  }
  bool spin = Spin(GameController::BowlerType);
  // In this mode the type comes from the match controller's string; without a controller the
  // BowlerType result stands.
  if (Mode() == kSuperChase)
    if (MatchController* mc = MatchController::instance()) spin = mc->currentBowlerType == "spin";
  Show(controls_, true);
  Show(spinHolder_, spin);
  Show(swingLines_, !spin);
}

// The speed is worked out before LockSpeed, which leaves the computer's currentSpeed as it finds
// it. The rare second draw, from 0.7 up, also tells the match controller that a no ball may
// follow; the multiplayer mode skips it.
void BowlingControls::CalculateBowlingSpeed() {
  fill = Random::Range(0.2f, 0.7f);
  if (Mode() != kMultiplayer && Random::Range(0, 100) >= 98) {
    fill = Random::Range(0.7f, 0.813f);
    if (MatchController* mc = MatchController::instance()) mc->computerCanNowBowlNoBall();
  }
  currentSpeed = ComputerSpeedFor(fill);
  LockSpeed();
}

void BowlingControls::LockSpeed() {
  meterRunning = false;
  // Ends a selector still stepping from before, which would go on changing swingValue.
  stopSwingAngle();
  Show(speedGuide_, false);
  if (rules) rules->speedLocked();
  // Reads the meter only while action is 0, so a repeated call keeps the speed first locked.
  if (UserBowls() && action == 0) currentSpeed = UserSpeedFor(fill);
  GameController::BowlingSpeed = currentSpeed;
  const int type = GameController::BowlerType;
  // The computer's swing was drawn in ActivateBowlingControls, so its pace ball has nothing left
  // to lock and goes straight to the rules.
  if (Pace(type) && !UserBowls()) {
    GameController::BowlingSwing = static_cast<float>(swingValue);
    if (rules) rules->SendBowlingDatasToGame();
  } else if (Pace(type)) {
    swingValue = 0;
    StartSwingSelector();
  } else if (Spin(type)) {
    endAngle = SpinArrowEnd(type, GameController::BowlerHand);
    // The user gets a swinging arrow here, while the computer draws and locks its angle before
    // this call returns.
    if (endAngle != 0) InitAngleOMeter();
  }
  action = 1;
}

void BowlingControls::InitAngleOMeter() {
  if (UserBowls()) {
    arrowRunning = true;
    arrowDirection_ = 1;
    Show(spinGuide_, true);
    return;
  }
  // Draws on the side of zero where endAngle lies, then wraps: -30 is stored as 330, which
  // LockAngle turns back into a deflection of 30 and a turn of 7.5.
  arrowZ = WrapAngle(static_cast<float>(endAngle < 0 ? Random::Range(endAngle + 1, 1) : Random::Range(0, endAngle)));
  LockAngle();
}

// Serves both the spinner's arrow and the pace bowler's selector. Only the value that fits the
// bowler type is written; the other keeps what it held.
void BowlingControls::LockAngle() {
  action = 2;
  // Stopped before swingValue is read below, so that the stored swing and the picture on show
  // agree.
  stopSwingAngle();
  Show(spinGuide_, false);
  Show(swingGuide_, false);
  if (Spin(GameController::BowlerType)) {
    arrowRunning = false;
    GameController::BowlingAngle = BowlingAngleFor(WrapAngle(arrowZ));
  } else {
    GameController::BowlingSwing = static_cast<float>(swingValue);
  }
  if (rules) rules->SendBowlingDatasToGame();
}

void BowlingControls::ChangeSwingParameter() {
  if (!Pace(GameController::BowlerType)) return;
  // After position 4 the selector returns to 0.
  swingValue = (swingValue + 1) % 5;
  SetSwingParameter();
}

void BowlingControls::ChangeSwing() {
  if (UserBowls()) ChangeSwingParameter();
}

void BowlingControls::Hide(bool hide) { Show(controls_, !hide); }

void BowlingControls::SetSwingParameter() {
  for (int i = 0; i < 5; ++i) Show(swingPictures_[i], i == swingValue);
}

namespace {

// The swing selector steps one position every 0.2 s of game time until it is stopped by name.
Routine CycleSwing(BowlingControls* c, GameObject* hint) {
  for (;;) {
    c->ChangeSwingParameter();
    Show(hint, true);
    co_await WaitForSeconds(kSwingStep);
  }
}

}  // namespace

void BowlingControls::StartSwingSelector() {
  swingValue = 4;  // the first step shows position 0 at once
  StartRoutine("setSwingAngle", CycleSwing(this, swingGuide_));
}

void BowlingControls::stopSwingAngle() { StopRoutine("setSwingAngle"); }

// The meter sweeps 0.05 to 0.85 and back, one way a second; the arrow 0 to its end and back in 0.5 s.
void BowlingControls::Update() {
  const float dt = Time::deltaTime();
  if (meterRunning) {
    // The span of 0.8 takes one second, so a frame of 0.1 s moves the fill by 0.08. Clamping at
    // each end before turning keeps a long frame from leaving the range.
    fill += meterDirection_ * dt * (endValue - startValue) / kSweepSeconds;
    if (fill >= endValue) fill = endValue, meterDirection_ = -1;
    if (fill <= startValue) fill = startValue, meterDirection_ = 1;
  }
  if (arrowRunning) {
    // Back to a signed angle, 330 to -30, so that it can be compared with an endAngle of either
    // sign.
    float z = arrowZ > 180 ? arrowZ - 360 : arrowZ;
    z += arrowDirection_ * dt * endAngle / kArrowSeconds;
    if (std::fabs(z) >= std::fabs(static_cast<float>(endAngle))) z = static_cast<float>(endAngle), arrowDirection_ = -1;
    // The product is positive only while the arrow lies on endAngle's side, so one test finds the
    // return to rest for both -45 and 45.
    if (z * endAngle <= 0) z = 0, arrowDirection_ = 1;
    arrowZ = WrapAngle(z);
  }
  ShowWidgets();
}

void BowlingControls::ShowWidgets() {
  if (fillImage_) fillImage_->fillAmount = fill;
  // The arrow stays where the tap stopped it, since it moves only while the meter runs.
  if (speedArrow_ && meterRunning) {
    // From one end of the bar to the other as the fill sweeps.
    const float along = (fill - startValue) / (endValue - startValue);
    // Measured from the bar's centre: a fill of 0.45 is halfway and gives 0, the two ends give
    // minus and plus arrowTravel_.
    speedArrow_->SetAnchoredPosition({arrowTravel_ * (2 * along - 1), speedArrow_->anchoredPosition().y});
  }
  if (spinArrow_) spinArrow_->transform().SetLocalEulerAngles({0, 0, arrowZ});
}

}  // namespace vc
