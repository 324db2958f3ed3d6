// The five banners of the primary network: one piece of code over a table.
#include "platform/core/log.h"
#include "services/ads_manager.h"

namespace vc {
namespace {

struct BannerTexts {
  BannerSize size;
  BannerAnchor createdAt;  // where a show request creates it; the adaptive one takes the caller's
  const char* word;
};

// Rows are looked up by BannerFormat's numeric value, so their order must follow that enum;
// swapping two rows would give each format the other's size, anchor and log word.
const BannerTexts kBanners[kBannerFormats] = {
    {BannerSize::banner, BannerAnchor::topLeft, "SmallBanner"},
    {BannerSize::banner, BannerAnchor::bottomRight, "LargeBanner"},
    {BannerSize::mediumRectangle, BannerAnchor::center, "MedRectBanner"},
    {BannerSize::leaderboard, BannerAnchor::top, "LeaderboardBanner"},
    {BannerSize::adaptive, BannerAnchor::bottom, "AdaptiveBanner"},
};

// Used for all five formats while USE_TEST_ADS is set, whatever bannerIds holds.
constexpr const char* kBannerSample = "ca-app-pub-3940256099942544/6300978111";

}  // namespace

// Values 0 to 6 pass through and anything else becomes 1, so 6 stays 6 while -1 and 7 both give 1.
// CreateBanner relies on this before casting to BannerAnchor.
int AdsManager::ResolveAdPosition(int position) { return position >= 0 && position <= 6 ? position : 1; }

std::string AdsManager::BannerUnitId(BannerFormat format) const {
  return settings_.USE_TEST_ADS ? kBannerSample : settings_.bannerIds[static_cast<int>(format)];
}

// Does nothing until the primary network has started. An existing view of the format is destroyed
// first, so each format holds at most one.
void AdsManager::CreateBanner(BannerFormat format, int position) {
  if (!shared_->initialized) return;
  Banner& b = banners_[static_cast<int>(format)];
  if (b.view) b.view->Destroy();
  const BannerTexts& t = kBanners[static_cast<int>(format)];
  auto at = static_cast<BannerAnchor>(ResolveAdPosition(position));
  b.view = primary_.CreateBanner(BannerUnitId(format), t.size, at);
  const char* word = t.word;
  b.view->SetHandlers(
      [shared = shared_, word] { shared->pending.Post([word] { Log::Info("[AdsManager] {} loaded.", word); }); },
      [shared = shared_, word](const AdError& error) {
        // The message is copied because the queued action runs after the error reference may be
        // gone; `word` can stay a bare pointer, as it points at a string literal.
        shared->pending.Post([word, why = error.message] { Log::Error("[AdsManager] {} failed: {}", word, why); });
      });
  b.view->Load();
  b.view->Hide();
}

void AdsManager::ShowBanner(BannerFormat format, int position) {
  Banner& b = banners_[static_cast<int>(format)];
  if (!b.view) {
    const BannerTexts& t = kBanners[static_cast<int>(format)];
    return CreateBanner(format, format == BannerFormat::adaptive ? position : static_cast<int>(t.createdAt));
  }
  b.view->Show();
  b.showing = true;
}

// The view is kept, so a later ShowBanner brings it back without a new load.
void AdsManager::HideBanner(BannerFormat format) {
  Banner& b = banners_[static_cast<int>(format)];
  if (b.view) b.view->Hide();
  b.showing = false;
}

void AdsManager::DestroyBanner(BannerFormat format) {
  Banner& b = banners_[static_cast<int>(format)];
  if (b.view) b.view->Destroy();
  b.view.reset();
  b.showing = false;
}

void AdsManager::HideAllBanners() {
  for (int f = 0; f < kBannerFormats; ++f) HideBanner(static_cast<BannerFormat>(f));
}

void AdsManager::DestroyAllBanners() {
  for (int f = 0; f < kBannerFormats; ++f) DestroyBanner(static_cast<BannerFormat>(f));
}

// Covers the primary network's banners only; the fallback's is tracked in brisca_.bannerShowing.
bool AdsManager::IsAnyBannerShowing() const {
  for (const Banner& b : banners_) {
    if (b.showing) return true;
  }
  return false;
}

}  // namespace vc
