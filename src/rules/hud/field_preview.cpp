/*
 * Keeps a top-down map in step with the match: world positions arrive by key, each key is matched
 * to an icon, and the icon is moved over the ground picture. The constructor finds the widgets and
 * wires the buttons, so the other methods can use the stored pointers without checks. The preset
 * buttons change GameController::fielderChangeIndex, which is shared state, then refresh the label
 * and may have the engine reset its fielders. The engine is looked up at each use and may be
 * absent.
 */
#include "rules/hud/field_preview.h"

#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "platform/core/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "rules/hud/hud_texts.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;

constexpr int kClosedFields = 10, kPresets = 25;

// Turns a zero-based index into a two-digit key: 8 gives "field_09" and 9 gives "field_10".
std::string FielderKey(int i) { return std::string(i < 9 ? "field_0" : "field_") + IntText(i + 1); }

}  // namespace

PreviewScreen::PreviewScreen(GameObject* root)
    : previewScreen_(ui::WidgetObject(root, "previewScreen")),
      alertPopup_(ui::WidgetObject(root, "alertPopup")),
      BowlerSideBtn_(ui::WidgetObject(root, "BowlerSideBtn")),
      FieldRestrictBG_(ui::WidgetObject(root, "FieldRestrictBG")),
      presetButtons_(ui::WidgetObject(root, "presetButtons")) {
  GroundBG_ = Widget<ui::RectTransform>(root, "GroundBG");
  BallIcon_ = Widget<ui::RectTransform>(root, "BallIcon");
  StrikerIcon_ = Widget<ui::RectTransform>(root, "StrikerIcon");
  RunnerIcon_ = Widget<ui::RectTransform>(root, "RunnerIcon");
  for (int i = 0; i < kFielders; ++i) FielderIcon_[i] = Widget<ui::RectTransform>(root, "FielderIcon" + IntText(i + 1));
  FieldStatus_ = Widget<ui::Label>(root, "FieldStatus");
  // The listeners capture this, so the buttons must not fire once the screen is destroyed.
  Widget<ui::Button>(root, "PrevBtn")->onClick.AddListener([this] { NavigationClicked(0); });
  Widget<ui::Button>(root, "NextBtn")->onClick.AddListener([this] { NavigationClicked(1); });
  Widget<ui::Button>(root, "BowlerSideBtn")->onClick.AddListener([this] { BowlerSideChangeClicked(); });
  previewScreen_->SetActive(false);
  alertPopup_->SetActive(false);
}

void PreviewScreen::Start() {
  FieldStatus_->text = "CLOSED FIELD" + IntText(GC::fielderChangeIndex);
  BowlerSideBtn_->SetActive(false);
  hideBtns(false);
  if (GC::myTeamIndex == GC::BowlingTeamIndex) SetFieldPreview();
}

bool PreviewScreen::shown() const { return previewScreen_->activeSelf(); }

// The preset buttons are set again on each call, even when hiding, so a change of bowling side
// shows up at the next call.
void PreviewScreen::Hide(bool hide) {
  previewScreen_->SetActive(!hide);
  // The preset controls belong to the side that sets the field.
  presetButtons_->SetActive(GC::myTeamIndex == GC::BowlingTeamIndex);
}

void PreviewScreen::ShowAlertPopup() { alertPopup_->SetActive(true); }
void PreviewScreen::HideAlertPopup() { alertPopup_->SetActive(false); }

// Null for an unknown key; the public queries turn that into a zero position or false.
ui::RectTransform* PreviewScreen::Icon(const std::string& key) const {
  if (key == "Ball") return BallIcon_;
  if (key == "Striker") return StrikerIcon_;
  if (key == "NonStriker") return RunnerIcon_;
  for (int i = 0; i < kFielders; ++i)
    if (key == FielderKey(i)) return FielderIcon_[i];
  return nullptr;
}

// World x and z become map x and y, and height is dropped. With the ground picture at (100, 50), a
// world point of x 10 and z -5 lands at (120, 40).
void PreviewScreen::Place(ui::RectTransform* icon, Vec3 world) {
  Vec2 ground = GroundBG_->anchoredPosition();
  icon->SetAnchoredPosition({kScale * world.x + ground.x, kScale * world.z + ground.y});
}

void PreviewScreen::UpdatePreviewScreen(const std::map<std::string, Vec3>& positions) {
  for (const char* key : {"Ball", "Striker", "NonStriker"}) {
    auto it = positions.find(key);
    ui::RectTransform* icon = Icon(key);
    // A ball or batsman missing from the map is hidden, whereas a missing fielder keeps the last
    // place and visibility.
    icon->gameObject().SetActive(it != positions.end());
    if (it != positions.end()) Place(icon, it->second);
  }
  for (int i = 0; i < kFielders; ++i)
    if (auto it = positions.find(FielderKey(i)); it != positions.end()) Place(FielderIcon_[i], it->second);
}

Vec2 PreviewScreen::iconPosition(const std::string& key) const {
  ui::RectTransform* icon = Icon(key);
  return icon ? icon->anchoredPosition() : Vec2(0);
}

bool PreviewScreen::iconShown(const std::string& key) const {
  ui::RectTransform* icon = Icon(key);
  return icon && icon->gameObject().activeSelf();
}

void PreviewScreen::hideBtns(bool show) {
  BowlerSideBtn_->SetActive(show);
  FieldRestrictBG_->SetActive(show);
}

void PreviewScreen::UpdateBowlerSideChangeUI(const std::string& side) {
  if (side != "left" && side != "right") return;
  auto* rect = BowlerSideBtn_->GetComponent<ui::RectTransform>();
  Vec2 p = rect->anchoredPosition();
  // Only x changes, so the button keeps the height given by the layout.
  p.x = side == "left" ? -15.0f : 15.0f;
  rect->SetAnchoredPosition(p);
}

// True when there is no engine. During a free hit the field is frozen only while the striker is
// the batsman recorded for the no-ball; with another striker it may change.
bool PreviewScreen::canChangeFieldPlacement() const {
  MatchController* engine = MatchController::instance();
  // The field stays as it is for the free hit of the batsman who faced the no-ball.
  return !(engine && engine->lineFreeHit && GC::StrikerIndex == GC::noBallFacedBatsmanId);
}

void PreviewScreen::NavigationClicked(int direction) {
  if (!canChangeFieldPlacement() || (direction != 0 && direction != 1)) return;
  // A reference, so the clamped step is written straight to the shared index. Previous at 1 stays
  // at 1; next at 10 stays at 10 under the power play and otherwise gives 11.
  int& preset = GC::fielderChangeIndex;
  if (direction == 0)
    preset = std::max(1, preset - 1);
  else
    preset = std::min(GC::PowerPlay ? kClosedFields : kPresets, preset + 1);
  SetFieldPreview();
  // A ball in play keeps the fielders who are after it; the engine places the new field for the next ball.
  MatchController* engine = MatchController::instance();
  if (engine && engine->fielding && !engine->ballReleased) engine->fielding->ResetFielders();
}

void PreviewScreen::BowlerSideChangeClicked() {
  if (MatchController* engine = MatchController::instance()) engine->ActivateBowlerSideChangeViaUI();
}

void PreviewScreen::SetFieldPreview() { FieldStatus_->text = PresetLabel(GC::fielderChangeIndex); }

}  // namespace vc
