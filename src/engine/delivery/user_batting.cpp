// The user's batsman: sideways steps during the run-up (recorded so that a replay repeats them), the
// swipe or the keys that choose the shot's direction, the loft, and the run and cancel keys.

#include <cmath>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_direction.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace vc {

namespace {

// Pairs the i-th press with the i-th release, both ends included. The double bound keeps a press
// with no release yet from reading past the end of ups.
bool Between(float t, const std::vector<float>& downs, const std::vector<float>& ups) {
  for (size_t i = 0; i < downs.size() && i < ups.size(); ++i)
    if (t >= downs[i] && t <= ups[i]) return true;
  return false;
}

}  // namespace

// Keys are read before RecordSteps so that it sees this frame's flags. In a replay the keyboard is
// left out and ReplaySteps supplies them.
void MatchController::GetUserBattingInput() {
  if (!replayMode) GetUserBattingKeyboardInput();
  if (batsmanCanMoveLeftRight) {
    if (!replayMode)
      RecordSteps();
    else
      ReplaySteps();
    StepStriker();
  } else if (batsmanOnLeftRightMovement) {
    // Runs once after stepping is disallowed, because SettleStriker clears the flag tested here.
    SettleStriker();
  }
}

// Times count from the start of the run-up, so a replay at another clock time lines up. The flags
// are recorded rather than the keys, which also covers MoveLeftSide and MoveRightSide.
void MatchController::RecordSteps() {
  const float t = Now() - bowlerRunupStartTime;
  auto record = [t](bool held, bool& open, std::vector<float>& downs, std::vector<float>& ups) {
    // The open marker turns a held flag into one pair: held from 0.50 and let go at 0.82, it
    // stores 0.50 and 0.82 and nothing between.
    if (held && !open) downs.push_back(t), open = true;
    if (!held && open) ups.push_back(t), open = false;
  };
  record(leftArrowKeyDown, savedLeftArrowDownTime, savedLeftArrowKeyDownArray, savedLeftArrowKeyUpArray);
  record(rightArrowKeyDown, savedRightArrowDownTime, savedRightArrowKeyDownArray, savedRightArrowKeyUpArray);
}

void MatchController::ReplaySteps() {
  const float t = Now() - bowlerRunupStartTime;
  leftArrowKeyDown = Between(t, savedLeftArrowKeyDownArray, savedLeftArrowKeyUpArray);
  rightArrowKeyDown = Between(t, savedRightArrowKeyDownArray, savedRightArrowKeyUpArray);
}

// The left flag steps toward his off side and wins over the right one; each stays inside its limit.
void MatchController::StepStriker() {
  if (!batsman) return;
  const bool right = currentBatsmanHand == "right", left = currentBatsmanHand == "left";
  Transform& t = *batsman.transform;
  // Scaled by frame time, so speed does not depend on frame rate: a batsmanStep of 0.3 over a 0.02
  // frame moves 0.006.
  const float x = t.position().x, step = batsmanStep * Time::deltaTime();
  float dx = 0;
  std::string clip;
  if (leftArrowKeyDown) {
    // Off side is toward lower x for a right-hander and higher x for a left-hander. At the limit,
    // or without a limit object, dx stays 0 though the clip still plays.
    if (right && RHBatsmanForwardLimit && RHBatsmanForwardLimit->position().x < x) dx = -step;
    if (left && LHBatsmanForwardLimit && LHBatsmanForwardLimit->position().x > x) dx = step;
    clip = "bt6Forward";
  } else if (rightArrowKeyDown) {
    if (right && RHBatsmanBackwardLimit && RHBatsmanBackwardLimit->position().x > x) dx = step;
    if (left && LHBatsmanBackwardLimit && LHBatsmanBackwardLimit->position().x < x) dx = -step;
    clip = "bt6Backward";
  } else {
    if (batsmanOnLeftRightMovement) SettleStriker();
    return;
  }
  t.Translate({dx, 0, 0});
  // The fade starts once per movement; if it fails the flag stays false and the next frame tries
  // again.
  if (!batsmanOnLeftRightMovement && batsman.CrossFade(clip)) {
    batsman.animation->GetState(clip)->speed = batsmanStep == 1 ? 1 : 0.5f;
    batsmanOnLeftRightMovement = true;
  }
}

void MatchController::SettleStriker() {
  batsmanOnLeftRightMovement = false;
  batsman.CrossFade("HalvernLite_BatsmanTapLoop");
}

// Flags are relative to the striker, so for a left-hander the left side sets the right flag, as
// the keyboard reading does.
void MatchController::MoveLeftSide(bool on) {
  (currentBatsmanHand == "left" ? rightArrowKeyDown : leftArrowKeyDown) = on;
}

void MatchController::MoveRightSide(bool on) {
  (currentBatsmanHand == "left" ? leftArrowKeyDown : rightArrowKeyDown) = on;
}

void MatchController::GetUserBattingKeyboardInput() {
  const bool lefty = currentBatsmanHand == "left";
  // References bind each key to one flag, so its press and release reach the same one for either
  // hand.
  bool& leftKeyFlag = lefty ? rightArrowKeyDown : leftArrowKeyDown;
  bool& rightKeyFlag = lefty ? leftArrowKeyDown : rightArrowKeyDown;
  if (Input::GetKeyDown(Key::Up)) upArrowKeyDown = true;
  if (Input::GetKeyDown(Key::Down)) downArrowKeyDown = true;
  if (Input::GetKeyDown(Key::Left)) leftKeyFlag = true;
  if (Input::GetKeyDown(Key::Right)) rightKeyFlag = true;
  if (!KeyboardRunKeys()) return;
  if (Input::GetKeyUp(Key::Up)) upArrowKeyDown = false;
  if (Input::GetKeyUp(Key::Down)) downArrowKeyDown = false;
  if (Input::GetKeyUp(Key::Left)) leftKeyFlag = false;
  if (Input::GetKeyUp(Key::Right)) rightKeyFlag = false;
  if (Input::GetKeyUp(Key::A)) powerKeyDown = false;
  if (Input::GetKeyUp(Key::D)) takeRun = false;
  // Holding the button makes StepStriker move at full pace; letting go drops it to 0.3.
  if (Input::GetMouseButton(0)) batsmanStep = 1;
  if (Input::GetMouseButtonUp(0)) batsmanStep = 0.3f;
}

// C, A and D; false when a key ends this frame's reading.
bool MatchController::KeyboardRunKeys() {
  if (Input::GetKeyDown(Key::C) && nonStrikerStatus == "run") {
    const float z = batsman ? batsman.transform->position().z : 0;
    const bool odd = currentBallNoOfRuns % 2 == 1;
    // The parity of the runs picks the half of the pitch where a cancel counts: with 1 run z must
    // lie in -8.8 to 0, with 2 in 0 to 8.8.
    if (odd ? (z < -8.8f || z > 0) : (z < 0 || z > 8.8f)) return false;
    // The flag keeps a second press from calling the fielding side again.
    if (!CancelRun && !ballOnboundaryLine) {
      CancelRun = true;
      if (fielding) fielding->cancelRunningBetweenWicket();
    }
  }
  if (Input::GetKeyDown(Key::A)) powerKeyDown = true;
  if (Input::GetKeyDown(Key::D)) {
    // Once a throw is within 1.5 of its target, no further run can be asked for.
    if (throwToGO && isFielderthrown && glm::distance(ball.transform->position(), throwToGO->position()) < 1.5f) {
      if (fielding) fielding->disableRunCancelBtn();
      return false;
    }
    if (!CancelRun && !edgeCatch && ballHitTheBall) takeRun = true;
  }
  return true;
}

// SelectedAngle is a ShotDirection code, not degrees: 6 sets up and right, or up and left for a
// left-hander. GetBattingInput takes touchDeviceShotInput as the commitment to play.
void MatchController::ShotSelected(bool isPower, int SelectedAngle) {
  touchDeviceShotInput = true;
  powerKeyDown = isPower;
  if (UserTeamBats()) {
    // Freezes the needle at the swipe, since UpdateBattingTimingMeter returns at once while this
    // is false.
    updateBattingTimingMeterNeedle = false;
    if (BattingControls* panel = BattingControls::instance()) panel->ShowMeter(true);
  }
  ShotFlags f = FlagsFor(static_cast<ShotDirection>(SelectedAngle));
  if (currentBatsmanHand == "left") {
    // The else keeps the second test from undoing the swap just made.
    if (f.left)
      f.left = false, f.right = true;
    else if (f.right)
      f.right = false, f.left = true;
  }
  // All four are overwritten, so a direction left from stepping cannot mix with the swipe.
  upArrowKeyDown = f.up;
  downArrowKeyDown = f.down;
  leftArrowKeyDown = f.left;
  rightArrowKeyDown = f.right;
}

}  // namespace vc
