/*
 * Copies the lbw review's state into the widgets of a loaded layout, pulling it anew each frame so
 * that the review never calls the screen. Awake looks the widgets up once, and LateUpdate then
 * decides which panels are up and hands the filling to ShowPanel and ShowRow. The only path back
 * is the two buttons, which call the review directly. What the screen keeps for itself is small:
 * the flag code last drawn and how long each row has been open.
 */
#include "presentation/lbw_review_screen.h"

#include <algorithm>

#include "engine/delivery/match_controller.h"
#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/core/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "presentation/lbw_review.h"

namespace vc {

namespace {

constexpr float kRowOpenSeconds = 0.6f;
constexpr Vec4 kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

}  // namespace

// Without a FlagHolder the code itself serves as the flag's name; an empty name gives null, not a
// sprite.
ui::SpritePtr TeamFlag(const std::string& code) {
  const FlagHolder* flags = FlagHolder::instance();
  const std::string found = flags ? flags->SearchFlagByName(code) : code;
  return found.empty() ? nullptr : ui::SvgSprite(Resources::Path(FlagHolder::FlagFile(found)).string());
}

void LbwReviewScreen::Awake() {
  root_ = ui::UiLayout::Load("ui/lbw_review", gameObject().scene());
  holder_ = ui::WidgetObject(root_, "holder");
  results_ = ui::WidgetObject(root_, "DRSResultUIHolder");
  userPanel_ = ui::WidgetObject(root_, "userReviewPanel");
  aiPanel_ = ui::WidgetObject(root_, "aiReviewPanel");
  shotNote_ = ui::WidgetObject(root_, "row4");
  flag_ = ui::Widget<ui::Image>(root_, "teamFlag");
  timer_ = ui::Widget<ui::Image>(root_, "timerImage");
  team_ = ui::Widget<ui::Label>(root_, "teamText");
  reviews_ = ui::Widget<ui::Label>(root_, "noOfdrs");
  timerText_ = ui::Widget<ui::Label>(root_, "timerText");
  status_ = ui::Widget<ui::Label>(root_, "aiReviewstatus");
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    rows_[i] = {ui::WidgetObject(root_, "row" + n), ui::Widget<ui::Image>(root_, "box" + n),
                ui::Widget<ui::Label>(root_, "value" + n)};
  }
  ui::Widget<ui::Button>(root_, "yesButton")->onClick.AddListener([] {
    if (LbwReview* review = LbwReview::instance()) review->YesBtnClicked();
  });
  ui::Widget<ui::Button>(root_, "noButton")->onClick.AddListener([] {
    if (LbwReview* review = LbwReview::instance()) review->NoBtnClicked();
  });
}

void LbwReviewScreen::LateUpdate() {
  const LbwReview* review = LbwReview::instance();
  // The pause screen takes the offer's place: its buttons are not there to be pressed under it.
  const MatchController* mc = MatchController::instance();
  const bool offerUp = review && review->panel.shown && !(mc && mc->PauseHolds());
  holder_->SetActive(offerUp);
  results_->SetActive(review && review->resultsShown);
  // The two SetActive calls come before this return so that both panels are switched off when
  // there is no review. ShowPanel and ShowRow dereference the instance unchecked and rely on it.
  if (!review) return;
  if (offerUp) ShowPanel();
  if (!review->resultsShown) return;
  for (int i = 0; i < 4; ++i) ShowRow(i);
  shotNote_->SetActive(review->rows[4].shown);
}

void LbwReviewScreen::ShowPanel() {
  const LbwReview::Panel& p = LbwReview::instance()->panel;
  userPanel_->SetActive(p.userButtons);
  aiPanel_->SetActive(!p.userButtons);
  team_->text = p.teamText;
  reviews_->text = p.noOfdrs;
  timerText_->text = p.timerText;
  status_->text = p.aiReviewstatus;
  // The fill empties evenly over the six seconds, from full.
  timer_->fillAmount = std::clamp(1 - (Time::time() - p.countdownStart) / 6, 0.0f, 1.0f);
  // The sprite is made only when the code changes, not every frame. Keep this step last, since the
  // return skips whatever follows it.
  if (p.flag == flagShown_) return;
  flagShown_ = p.flag;
  flag_->sprite = TeamFlag(p.flag);
}

// A filled row opens downward from its middle over 0.6 s, in its verdict's colours.
void LbwReviewScreen::ShowRow(int index) {
  const LbwReview::Row& state = LbwReview::instance()->rows[index];
  Row& row = rows_[index];
  // Unscaled time keeps the row opening while the game's time scale is 0. After 0.3 s the height
  // is 0.3 / 0.6 = 0.5; an unfilled row goes back to 0 and so has no height.
  row.openedFor = state.shown ? row.openedFor + Time::unscaledDeltaTime() : 0;
  row.panel->transform().SetLocalScale({1, std::min(row.openedFor / kRowOpenSeconds, 1.0f), 1});
  row.value->text = state.text;
  row.box->color = RowBackground(state.colour);
  row.value->color = state.colour == DrsRowColour::Green ? kBlack : kWhite;
}

}  // namespace vc
