/*
 * Shows the result banners and times the return to the match rules. AnimationScreen starts two
 * independent chains: the banner with its overlay, and a timer that ends in AnimationCompleted.
 * The banner takes 0.35 + 2.25 = 2.6 s, the overlay comes 0.5 s later at 3.1 s and lasts until 4.6
 * s, so the rules go on at 3.5 s while the overlay is up. A change to one duration must keep that
 * overlap.
 */
#include "rules/hud/result_banners.h"

#include "engine/delivery/match_controller.h"
#include "platform/core/numbers.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_widgets.h"

namespace vc {
namespace {

constexpr int kBannerTypes = 4;
// The banner's own animation: it springs in, holds, and its end hands over to the overlay.
constexpr float kPopIn = 0.35f, kHold = 2.25f;

}  // namespace

BoundaryAnimation::BoundaryAnimation(GameObject* root) : Holder_(ui::WidgetObject(root, "bannerHolder")) {
  for (int i = 0; i < kBannerTypes; ++i) resultSprites_.push_back(ui::WidgetObject(root, "banner" + IntText(i)));
  // Added to the holder itself, so the relay's gameObject() is the banner it has to hide.
  Holder_->AddComponent<BoundaryAnimationEvent>();
  Holder_->SetActive(false);
}

bool BoundaryAnimation::shown() const { return Holder_->activeSelf(); }

void BoundaryAnimation::ShowMe(int type) {
  // Returns before anything changes, so a banner already up stays.
  if (type < 0 || type >= kBannerTypes) return;
  for (int i = 0; i < kBannerTypes; ++i) resultSprites_[i]->SetActive(i == type);
  Holder_->SetActive(true);
  Transform& t = Holder_->transform();
  t.SetLocalScale(Vec3(0.6f));
  // Drops an earlier sequence, whose closing callback would hide the new banner too soon.
  Tweens::Kill(*Holder_);
  auto* relay = Holder_->GetComponent<BoundaryAnimationEvent>();
  animation_ = Tweens::NewSequence(*Holder_)
                   .Append(Tweens::Scale(t, 1.0f, kPopIn).SetEase(Ease::outBack))
                   .AppendInterval(kHold)
                   .AppendCallback([relay] { relay->HideMe(); });
}

void BoundaryAnimation::HideMe() {
  // The closing callback dies with the sequence, so no overlay follows.
  Tweens::Kill(*Holder_);
  Holder_->SetActive(false);
}

void BoundaryAnimationEvent::HideMe() {
  gameObject().SetActive(false);
  // The banner's object goes inactive, so the timed call belongs to the overlay, which stays live.
  if (InGameLoadingScreen* overlay = InGameLoadingScreen::instance())
    overlay->Invoke([overlay] { overlay->Show(true); }, overlayDelay);
}

InGameLoadingScreen::InGameLoadingScreen(GameObject* root) : Holder_(ui::WidgetObject(root, "overlayHolder")) {
  Holder_->SetActive(false);
}

bool InGameLoadingScreen::shown() const { return Holder_->activeSelf(); }

void InGameLoadingScreen::Show(bool show) {
  Holder_->SetActive(show);
  // Cancels both a delayed showing and an earlier hide timer, so showing again gives the full
  // time.
  CancelInvoke();
  if (show) Invoke([this] { Show(false); }, BoundaryAnimationEvent::overlayTime);
}

void AnimationScreen::StartAnimation(int type) {
  animType = type;
  if (BoundaryAnimation* banner = BoundaryAnimation::instance()) banner->ShowMe(type);
  // Keeps a single end pending when a banner replaces another.
  CancelInvoke();
  Invoke([this] { StartSA(); }, bannerTime);
}

void AnimationScreen::StartSA() {
  MatchController* engine = MatchController::instance();
  // A boundary off an over-step no-ball is posted by the fielding after its own wait, not ended here.
  if (engine && engine->overStepBall && animType < 2) return;
  if (ScreenRules* rules = HudRules()) rules->AnimationCompleted();
}

SixMeters::SixMeters(GameObject* root) : stripBg_(ui::WidgetObject(root, "stripBg")) {
  stripText_ = ui::Widget<ui::Label>(root, "stripText");
  show(false);
}

bool SixMeters::shown() const { return stripBg_->activeSelf(); }

void SixMeters::show(bool show) {
  stripBg_->SetActive(show);
  stripText_->gameObject().SetActive(show);
}

void SixMeters::SetText(std::string_view text) { stripText_->text = std::string(text); }

}  // namespace vc
