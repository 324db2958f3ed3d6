/*
 * Draws the house adverts and the consent form over the game and reports how each one ended. The
 * stored callback of an overlay doubles as its open flag: ShowCard and AskConsent set it, and
 * EndCard and Answer empty it and then call it, whether a button or the back key led there. Keys
 * are held from the rest of the game while an overlay is opened and released when it closes.
 * Banners are separate: they are kept by id and take no part in this.
 */
#include "services/house_ad_screen.h"

#include "platform/app/resources.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace vc {
namespace {

Vec2 BannerPixels(BannerSize size) {
  switch (size) {
    case BannerSize::mediumRectangle: return {600, 500};
    case BannerSize::leaderboard: return {1456, 180};
    case BannerSize::adaptive: return {1920, 120};
    case BannerSize::banner: break;
  }
  // Also the size for a value that the switch does not list.
  return {640, 100};
}

// Anchor point and pivot of each banner anchor, in the holder's 0..1 space.
Vec2 AnchorPoint(BannerAnchor at) {
  switch (at) {
    case BannerAnchor::top: return {0.5f, 1};
    case BannerAnchor::bottom: return {0.5f, 0};
    case BannerAnchor::topLeft: return {0, 1};
    case BannerAnchor::topRight: return {1, 1};
    case BannerAnchor::bottomLeft: return {0, 0};
    case BannerAnchor::bottomRight: return {1, 0};
    case BannerAnchor::center: break;
  }
  return {0.5f, 0.5f};
}

}  // namespace

HouseAdScreen::HouseAdScreen(GameObject* root, std::vector<HouseCard> cards)
    : card_(ui::WidgetObject(root, "adCard")),
      consent_(ui::WidgetObject(root, "consentForm")),
      bannerHolder_(ui::WidgetObject(root, "bannerHolder")),
      title_(ui::Widget<ui::Label>(root, "adTitle")),
      text_(ui::Widget<ui::Label>(root, "adText")),
      countdown_(ui::Widget<ui::Label>(root, "adCountdown")),
      art_(ui::Widget<ui::Image>(root, "adArt")),
      close_(ui::Widget<ui::Button>(root, "adClose")),
      cards_(std::move(cards)) {
  // ShowCard and AddBanner take the card number modulo the list size, so the list must never be
  // empty.
  if (cards_.empty()) cards_.push_back({"VELMORAN CRICKET", "", ""});
  close_->onClick.AddListener([this] { EndCard(false); });
  ui::Widget<ui::Button>(root, "adAction")->onClick.AddListener([this] { EndCard(true); });
  ui::Widget<ui::Button>(root, "consentAccept")->onClick.AddListener([this] { Answer(true); });
  ui::Widget<ui::Button>(root, "consentDecline")->onClick.AddListener([this] { Answer(false); });
}

// Over every scene from the boot scene on.
void HouseAdScreen::Awake() { gameObject().DontDestroyOnLoad(); }

void HouseAdScreen::ShowCard(AdKind kind, std::function<void(CardEnd)> done) {
  if (done_) {
    // One card at a time: a second is turned away unseen.
    if (done) done(CardEnd{});
    return;
  }
  // Cards are dealt in turn from a counter shared with the banners: with three cards, a banner
  // followed by two adverts shows three different ones.
  const HouseCard& c = cards_[next_++ % cards_.size()];
  title_->text = c.title;
  text_->text = c.text;
  art_->sprite = c.art.empty() ? nullptr : ui::SvgSprite(Resources::Path(c.art).string());
  done_ = std::move(done);
  rewarded_ = kind == AdKind::rewarded || kind == AdKind::rewardedInterstitial;
  shownFor_ = 0;
  countdown_->text = rewarded_ ? Format("REWARD IN {}", static_cast<int>(kRewardSeconds)) : "";
  card_->SetActive(true);
  HoldInput(true);
}

void HouseAdScreen::Update() {
  InputSystem& input = Engine::current().Get<InputSystem>();
  if (done_) {
    // Unscaled time keeps the countdown running even when the game's time scale is zero.
    shownFor_ += Time::unscaledDeltaTime();
    if (rewarded_) {
      // Rounds up so that the label does not reach zero early: with 1.2 s left, 2.199 is cut to 2,
      // and at 0 s left 0.999 is cut to 0, which shows the reward as earned.
      int left = static_cast<int>(kRewardSeconds - shownFor_ + 0.999f);
      countdown_->text = left > 0 ? Format("REWARD IN {}", left) : "REWARD EARNED";
    }
    // The card comes before the consent form, so one press closes one overlay. On a rewarded card,
    // leaving early this way ends it without the reward.
    if (input.keyUp[static_cast<int>(Key::Escape)]) EndCard(false);
  } else if (consentAnswered_ && input.keyUp[static_cast<int>(Key::Escape)]) {
    Answer(false);
  } else {
    // With no overlay open the key is left untouched for the scene below.
    return;
  }
  // The back key that closed the overlay is spent: nothing under it sees it this tick.
  input.keyUp[static_cast<int>(Key::Escape)] = false;
}

void HouseAdScreen::EndCard(bool clicked) {
  if (!done_) return;
  // A card without a reward counts as seen out at once; a rewarded one only after the full
  // kRewardSeconds. Clicking the advert does not shorten that wait.
  CardEnd end{!rewarded_ || shownFor_ >= kRewardSeconds, clicked};
  if (clicked) Log::Info("house advert: {} opened", title_->text);
  card_->SetActive(false);
  HoldInput(false);
  // The callback is taken out before it runs, so it may open another card at once, and a second
  // call to EndCard finds nothing to end. Input is released earlier for the same reason: a card
  // opened in the callback keeps its own hold.
  std::exchange(done_, nullptr)(end);
}

void HouseAdScreen::HoldInput(bool hold) { Engine::current().Get<InputSystem>().keysHeld = hold; }

int HouseAdScreen::AddBanner(BannerSize size, BannerAnchor at, bool filled) {
  GameObject* banner = ui::UiLayout::Load("ui/house_banner", &bannerHolder_->transform());
  auto* rect = banner->GetComponent<ui::RectTransform>();
  Vec2 point = AnchorPoint(at);
  // With anchors and pivot on the same point, a zero offset sets the banner flush with its edge.
  // For bottomRight, {1, 0}, its lower right corner meets the holder's.
  rect->anchorMin = rect->anchorMax = rect->pivot = point;
  rect->sizeDelta = BannerPixels(size);
  rect->SetAnchoredPosition({0, 0});
  const HouseCard& c = cards_[next_++ % cards_.size()];
  ui::Widget<ui::Label>(banner, "bannerTitle")->text = c.title;
  ui::Widget<ui::Label>(banner, "bannerText")->text = c.text;
  // A new banner is hidden until SetBannerVisible shows it. An unfilled one is therefore marked by
  // its scale below, which a later SetActive(true) does not undo.
  banner->SetActive(false);
  // A view that got no advert stays empty: it takes its place on screen but shows nothing.
  if (!filled) banner->transform().SetLocalScale(Vec3(0));
  // Ids only count up and are not reused after a removal, so an old id finds nothing instead of
  // another banner.
  banners_[++lastBanner_] = banner;
  return lastBanner_;
}

void HouseAdScreen::SetBannerVisible(int id, bool visible) {
  if (auto it = banners_.find(id); it != banners_.end()) it->second->SetActive(visible);
}

void HouseAdScreen::RemoveBanner(int id) {
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  Destroy(it->second);
  banners_.erase(it);
}

void HouseAdScreen::AskConsent(std::function<void(bool)> answered) {
  consentAnswered_ = std::move(answered);
  consent_->SetActive(true);
  HoldInput(true);
}

void HouseAdScreen::Answer(bool personalised) {
  // The stored callback is emptied by the first answer, so a further click or key press is
  // ignored.
  if (!consentAnswered_) return;
  consent_->SetActive(false);
  HoldInput(false);
  std::exchange(consentAnswered_, nullptr)(personalised);
}

void HouseAdScreen::OnDestroy() {
  // A card still open is ended here so that its caller gets a result; a reward counts only if its
  // time had already run out.
  if (done_) EndCard(false);
  HoldInput(false);
}

}  // namespace vc
