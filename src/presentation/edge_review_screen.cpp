#include "presentation/edge_review_screen.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "presentation/edge_review.h"
#include "presentation/edge_review_views.h"
#include "presentation/lbw_review_screen.h"

namespace vc {

namespace {

constexpr float kVerdictFadeSeconds = 0.75f;
// The views' pictures in pixels: about their size on a 1280 x 720 window, so they stay sharp there.
constexpr int kTraceWidth = 1024, kTraceHeight = 128, kHeatWidth = 300, kHeatHeight = 400;
// Without its buttons the prompt is this much shorter, and what stood between its title and its buttons
// moves down by this much to sit in the middle of what is left.
constexpr float kButtonRowHeight = 140, kMiddleDrop = 50;

// A picture drawn by the game, shown by a widget of the layout.
TexturePtr ShowPicture(GameObject* root, std::string_view name, Image image) {
  auto texture = std::make_shared<Texture>(std::move(image), TextureFilter::linear);
  ui::Widget<ui::Image>(root, name)->sprite = ui::TextureSprite(texture);
  return texture;
}

}  // namespace

void EdgeReviewScreen::Awake() {
  GameObject* root = ui::UiLayout::Load("ui/edge_review", gameObject().scene());
  prompt_ = ui::WidgetObject(root, "userReview");
  verdict_ = ui::WidgetObject(root, "snickoStatus");
  verdictFade_ = verdict_->GetComponent<ui::CanvasGroup>();
  verdictText_ = ui::Widget<ui::Label>(root, "verdictText");
  trace_ = ui::WidgetObject(root, "snickoMeter");
  heat_ = ui::WidgetObject(root, "hotspotView");
  traceImage_ = Image(kTraceWidth, kTraceHeight);
  traceTexture_ = ShowPicture(root, "waveImg", traceImage_);
  heatTexture_ = ShowPicture(root, "hotspotImage", DrawHotSpot(kHeatWidth, kHeatHeight, 0, 0.5f));
  flag_ = ui::Widget<ui::Image>(root, "AiFlag");
  timeFill_ = ui::Widget<ui::Image>(root, "timeFill");
  country_ = ui::Widget<ui::Label>(root, "countryName");
  text_ = ui::Widget<ui::Label>(root, "AiReviewText");
  reviewsLeft_ = ui::Widget<ui::Label>(root, "reviewsLeftText");
  timerText_ = ui::Widget<ui::Label>(root, "timerText");
  promptRect_ = prompt_->GetComponent<ui::RectTransform>();
  promptSize_ = promptRect_->sizeDelta;
  for (const char* name :
       {"AiFlag", "countryName", "AiReviewText", "reviewsLeftText", "timerRing", "timeFill", "timerText"}) {
    auto* rect = ui::WidgetObject(root, name)->GetComponent<ui::RectTransform>();
    promptMiddle_.emplace_back(rect, rect->anchoredPosition());
  }
  yes_ = ui::Widget<ui::Button>(root, "yesBtn");
  no_ = ui::Widget<ui::Button>(root, "noBtn");
  yes_->onClick.AddListener([] {
    if (EdgeReview* review = EdgeReview::instance()) review->YesBtnClicked();
  });
  no_->onClick.AddListener([] {
    if (EdgeReview* review = EdgeReview::instance()) review->NoBtnClicked();
  });
}

void EdgeReviewScreen::LateUpdate() {
  const EdgeReview* review = EdgeReview::instance();
  // The pause screen takes the prompt's place: its buttons are not there to be pressed under it.
  const bool promptUp = review && review->prompt.shown && !review->PausedUnder();
  prompt_->SetActive(promptUp);
  if (promptUp) ShowPrompt();
  ShowVerdict(review ? review->snickoStatus : "");
  const bool cutScene = review && review->CutSceneShowing();
  trace_->SetActive(cutScene);
  heat_->SetActive(cutScene);
  if (cutScene) ShowCutSceneViews();
}

// The trace scrolls with the ball's clock; the heat view is drawn again only when its spot changes.
void EdgeReviewScreen::ShowCutSceneViews() {
  const EdgeReview& review = *EdgeReview::instance();
  const float now = review.CutSceneClock();
  DrawEdgeTrace(traceImage_, now, review.isEdged, review.CutSceneSeed());
  traceTexture_->SetImage(traceImage_);
  const float spot = review.isEdged && now >= 0.5f ? 1.0f : 0.0f;
  if (spot == heatSpotShown_) return;
  heatSpotShown_ = spot;
  heatTexture_->SetImage(DrawHotSpot(kHeatWidth, kHeatHeight, spot, review.ContactHeightOnBlade()));
}

void EdgeReviewScreen::ShowPrompt() {
  const EdgeReview::Prompt& p = EdgeReview::instance()->prompt;
  yes_->gameObject().SetActive(p.yesShown);
  no_->gameObject().SetActive(p.noShown);
  FitPromptToButtons(p.yesShown || p.noShown);
  if (ui::Label* label = yes_->label()) label->text = p.yesBtnText;
  country_->text = p.countryName;
  text_->text = p.AiReviewText;
  reviewsLeft_->text = p.reviewsLeftText;
  timerText_->text = p.timerText;
  timeFill_->fillAmount = p.timeFill;
  // The computer's flag fades in while it thinks; the user's stands at once.
  flag_->color.w = p.noShown ? 1 : p.flagAlpha;
  if (p.flag == flagShown_) return;
  flagShown_ = p.flag;
  flag_->sprite = TeamFlag(p.flag);
}

// The computer's own review has no buttons: an empty row under its answer would look unfinished.
void EdgeReviewScreen::FitPromptToButtons(bool buttons) {
  if (buttons == promptButtons_) return;
  promptButtons_ = buttons;
  promptRect_->sizeDelta = buttons ? promptSize_ : promptSize_ - Vec2(0, kButtonRowHeight);
  for (auto& [rect, place] : promptMiddle_) rect->SetAnchoredPosition(buttons ? place : place - Vec2(0, kMiddleDrop));
}

void EdgeReviewScreen::ShowVerdict(const std::string& status) {
  verdict_->SetActive(!status.empty());
  if (status.empty()) {
    if (verdictFade_) verdictFade_->alpha = 0;
    return;
  }
  verdictText_->text = status == "snickoEdged" ? "EDGE" : "NO EDGE";
  if (verdictFade_)
    verdictFade_->alpha = std::min(verdictFade_->alpha + Time::unscaledDeltaTime() / kVerdictFadeSeconds, 1.0f);
}

}  // namespace vc
