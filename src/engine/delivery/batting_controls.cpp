/*
 * Turns the player's taps and swipes into loft, run and cancel requests, and draws the batting
 * aids. Attach binds the widgets and wires the buttons; after that EnableShot and EnableRun swap
 * the panel between choosing a stroke and running. canToggle guards the run button for a moment
 * after each change, and swipeDetected decides whether a waiting hint may still appear. Run
 * requests go to the match rules, while the loft choice is also stored in GameController.
 */
#include "engine/delivery/batting_controls.h"

#include <string>

#include "platform/core/format.h"

#include "engine/delivery/batting_timing.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// A null widget is skipped, which is what lets the rest of the class run before Attach or without
// a layout.
void Show(GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
void Show(Component* c, bool show) {
  if (c) c->gameObject().SetActive(show);
}

}  // namespace

void BattingControls::Attach(GameObject* panel) {
  allBtns_ = ui::WidgetObject(panel, "allBtns");
  meter_ = ui::WidgetObject(panel, "battingMeter");
  pointer_ = ui::WidgetObject(panel, "battingMeterPointer");
  perfectRegion_ = ui::WidgetObject(panel, "perfectRegion");
  needleText_ = ui::Widget<ui::Label>(panel, "battingTimingNeedleText");
  runBtn_ = ui::Widget<ui::Button>(panel, "RunBtn");
  cancelBtn_ = ui::Widget<ui::Button>(panel, "CancelBtn");
  loftBtn_ = ui::Widget<ui::Button>(panel, "LoftBtn");
  groundedBtn_ = ui::Widget<ui::Button>(panel, "GroundedBtn");
  loftSelected_ = ui::WidgetObject(panel, "loftSelected");
  groundSelected_ = ui::WidgetObject(panel, "groundSelected");
  loftMeter_ = ui::WidgetObject(panel, "LoftMeter");
  loftFill_ = ui::Widget<ui::Image>(panel, "LoftFill");
  loftProgress_ = ui::Widget<ui::Label>(panel, "loftProgress");
  for (int i = 0; i < 2; ++i) handGuides_[i] = ui::WidgetObject(panel, "HandGuide" + std::to_string(i));
  // The buttons are used without null checks because a lookup that fails has already thrown. The
  // listeners hold this object, so it must outlive the buttons' clicks.
  runBtn_->onClick.AddListener([this] { RunClicked(); });
  cancelBtn_->onClick.AddListener([this] { CancelClicked(); });
  loftBtn_->onClick.AddListener([this] { loftButtonClicked(); });
  groundedBtn_->onClick.AddListener([this] { GroundedButtonClicked(); });
  ShowMeter(false);
  Hide(true);
  HideHandGuides();
  // This goes through PassToRun, so if rules is already set it also receives InitRun here.
  loftButtonClicked();  // the toggle starts lofted
}

// The swipe hints go with the panel: a hint left up after the player's last ball would stay on while he bowls.
void BattingControls::Hide(bool hide) {
  Show(allBtns_, !hide);
  if (hide) StopHandGuides();
}

void BattingControls::ShowMeter(bool show) { Show(meter_, show); }

namespace {

// The swipe hint shows after a short wait in real time, unless the player has swiped already.
Routine HandGuideAfter(BattingControls* c, GameObject* guide) {
  co_await WaitForSecondsRealtime(c->handGuideDelay);
  if (!c->swipeDetected && guide) guide->SetActive(true);
}

}  // namespace

void BattingControls::EnableShot(bool enable) {
  Show(loftBtn_, enable);
  Show(groundedBtn_, enable);
  // The old hint and its timer are cleared before a new one starts, so two hints cannot be up
  // together. Disabling the shot stops here and leaves the run buttons as they are.
  StopHandGuides();
  if (!enable) return;
  Show(runBtn_, false);
  Show(cancelBtn_, false);
  // This must be reset before the routine starts, since a swipe left over from the last ball would
  // suppress the new hint.
  swipeDetected = false;
  StartRoutine("handGuide", HandGuideAfter(this, handGuides_[Random::Decor().Range(0, 2)]));
}

void BattingControls::HideHandGuides() {
  for (GameObject* g : handGuides_) Show(g, false);
}

void BattingControls::StopHandGuides() {
  HideHandGuides();
  StopRoutine("handGuide");
}

void BattingControls::EnableRun(bool enable) {
  if (!enable) return Show(runBtn_, false);
  // Clicks are ignored until the short delay has passed, so a tap made as the button appears does
  // not start a run. Disabling just hides the button and leaves canToggle alone.
  canToggle = false;
  Show(loftBtn_, false);
  Show(groundedBtn_, false);
  Show(runBtn_, true);
  Invoke([this] { canToggle = true; }, 0.001f);
}

void BattingControls::EnableCancelRun(bool enable) { Show(cancelBtn_, enable); }

void BattingControls::RunClicked() {
  if (canToggle) PassToRun();
}

// Asks for a run and blocks further run clicks for a delay of 1. The canToggle test sits in
// RunClicked, so the loft button, which calls this directly, is not held back by it.
void BattingControls::PassToRun() {
  canToggle = false;
  if (rules) rules->InitRun(true);
  Invoke([this] { canToggle = true; }, 1);
}

void BattingControls::CancelClicked() {
  Show(cancelBtn_, false);
  if (rules) rules->CancelRun();
}

void BattingControls::RunCompleted() {
  canToggle = false;
  Invoke([this] { canToggle = true; }, 0.001f);
}

void BattingControls::hideCancelBtn() {
  Show(cancelBtn_, false);
  Show(runBtn_, false);
}

// Choosing loft also asks for a run, while choosing grounded cancels one, so neither button is a
// plain display toggle.
void BattingControls::loftButtonClicked() {
  PassToRun();
  GameController::prevPowerShot = true;
  lofted = true;
  ShowToggle();
  PlainPrefs::SetInt("BattingControlsLofted", 0);
}

void BattingControls::GroundedButtonClicked() {
  Show(cancelBtn_, false);
  if (rules) rules->CancelRun();
  GameController::prevPowerShot = false;
  lofted = false;
  ShowToggle();
  PlainPrefs::SetInt("BattingControlsLofted", 0);
}

// The chosen side's button is disabled so that it cannot be pressed twice. LoftMeterFill writes
// the loft button's state too, and whichever runs last decides it.
void BattingControls::ShowToggle() {
  Show(loftSelected_, lofted);
  Show(groundSelected_, !lofted);
  if (loftBtn_) loftBtn_->interactable = !lofted;
  if (groundedBtn_) groundedBtn_->interactable = lofted;
}

void BattingControls::LoftMeterFill(int batsmanID) {
  const MatchController* mc = MatchController::instance();
  const bool freeHit = mc && mc->lineFreeHit;
  const bool testMatch = GameController::PlayModeSelected == PlayMode::TestMatch;
  // Outside a Test match, on a free hit or with no teams loaded, the meter is hidden and lofting
  // is open.
  if (!testMatch || freeHit || GameController::TeamList.empty()) {
    Show(loftMeter_, false);
    if (loftBtn_) loftBtn_->interactable = true;
    return;
  }
  const auto& players = GameController::TeamList[GameController::BattingTeamIndex].PlayerList;
  // A batsman index outside the list counts as an empty meter, which locks lofting.
  // BattingTeamIndex itself is not checked and must be valid.
  const float value =
      batsmanID >= 0 && batsmanID < static_cast<int>(players.size()) ? players[batsmanID].LoftMeterFillVal : 0;
  Show(loftMeter_, true);
  // The stored value runs to 100 and the image's fill to 1: a value of 45 fills 0.45 and keeps the
  // button locked, and 100 unlocks it.
  if (loftFill_) loftFill_->fillAmount = value / 100;
  if (loftBtn_) loftBtn_->interactable = value >= 100;
  if (loftProgress_) loftProgress_->text = Format("{}%", value);
}

void BattingControls::updateBatsmanTiming(float ability) {
  const PerfectBand band = PerfectBandFor(ability, GameController::difficultyMode);
  // Both numbers come from one band, so the region drawn and the half-width kept for judging the
  // needle stay in step.
  btmPerfectValue = band.halfWidth;
  ShowPerfectBand(band.width);
}

void BattingControls::ShowPerfectBand(float width) {
  if (perfectRegion_) perfectRegion_->transform().SetLocalScale({width, 1, 1});
}

void BattingControls::ShowNeedle(float needle, std::string_view label) {
  if (needleText_) needleText_->text = std::string(label);
  if (!pointer_) return;
  const Vec3 p = pointer_->transform().localPosition();
  // The needle moves along x and keeps its own height. The label above is written even when there
  // is no pointer.
  pointer_->transform().SetLocalPosition({needle, p.y, 0});
}

// The first touch (or the mouse) that travels past the threshold is a swipe: the hints go.
void BattingControls::Update() {
  if (Input::GetMouseButtonDown(0)) {
    swipeStartPos = Input::mousePosition();
    tracking_ = true;
  }
  // A release does not clear tracking_; the held-button test stops the measuring, and the next
  // press sets a new start. The distance is straight from that start, so small movements back and
  // forth do not add up to a swipe.
  if (!tracking_ || swipeDetected || !Input::GetMouseButton(0)) return;
  if (glm::distance(Input::mousePosition(), swipeStartPos) > swipeThreshold) {
    swipeDetected = true;
    StopHandGuides();
  }
}

}  // namespace vc
