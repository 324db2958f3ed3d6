/*
 * Runs full-screen ads through a cycle of load, show, close and reload on a primary network, with
 * a second network to fall back on for interstitial and rewarded ads. Start initializes the
 * networks; their callbacks post actions to shared_->pending, and Update drains them, so slots and
 * reward callbacks change there and not inside a network's call. Each full-screen format has a
 * slot for its ad and a row in kFormats for its kind, texts and closing event. Nothing loads from
 * the primary network until `initialized` is set. A reward callback waits in the manager until its
 * ad pays or closes.
 */
#include "services/ads_manager.h"

#include "platform/core/log.h"

namespace vc {
namespace {

// The primary network's published sample units.
struct TestIds {
  static constexpr const char* bannerAndroid = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* bannerIos = "ca-app-pub-3940256099942544/2934735716";
  static constexpr const char* interstitialAndroid = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* interstitialIos = "ca-app-pub-3940256099942544/4411468910";
  static constexpr const char* rewardedAndroid = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* rewardedIos = "ca-app-pub-3940256099942544/1712485313";
  static constexpr const char* rewardedInterAndroid = "ca-app-pub-3940256099942544/5354046379";
  static constexpr const char* rewardedInterIos = "ca-app-pub-3940256099942544/6978759866";
  static constexpr const char* appOpenAndroid = "ca-app-pub-3940256099942544/9257395921";
  static constexpr const char* appOpenIos = "ca-app-pub-3940256099942544/5575463023";
};

// What each full-screen format logs and raises. A null text is not logged; a null closed event raises nothing.
struct FormatTexts {
  AdKind kind;
  // Replaces the unit from the settings while USE_TEST_ADS is set.
  const char* sample;
  const char* loaded;
  const char* loadFailed;
  const char* opened;
  const char* closed;
  const char* showFailed;
  const char* impression;
  const char* clicked;
  const char* notReady;
  // A pointer to member lets the constant table name an event without a manager; Closed applies it
  // to its own instance.
  ui::UiEvent<> AdsManager::*closedEvent;
};

// Indexed by FullScreenFormat's numeric value, so the rows must keep that enum's order. A row left
// out at the end would not stop the build: it would be zero-filled, with null texts that the log
// calls then receive.
const FormatTexts kFormats[kFullScreenFormats] = {
    {AdKind::interstitial, TestIds::interstitialAndroid, "[AdsManager] Interstitial loaded.",
     "[AdsManager] Interstitial load failed: {}", "[AdsManager] Interstitial opened.",
     "[AdsManager] Interstitial closed. Reloading...", "[AdsManager] Interstitial show failed: {}",
     "[AdsManager] Interstitial impression.", "[AdsManager] Interstitial clicked.",
     "[AdsManager] Pelsar Interstitial not ready — trying Brisca Ads fallback.", &AdsManager::OnInterstitialClosed},
    {AdKind::interstitial, TestIds::interstitialAndroid, "[AdsManager] Static Interstitial loaded.",
     "[AdsManager] Static Interstitial load failed: {}", "[AdsManager] Static Interstitial opened.", nullptr,
     "[AdsManager] Static Interstitial show failed: {}", nullptr, nullptr,
     "[AdsManager] Static Interstitial not ready. Loading...", &AdsManager::OnStaticInterstitialClosed},
    {AdKind::rewarded, TestIds::rewardedAndroid, "[AdsManager] Rewarded ad loaded.",
     "[AdsManager] Rewarded load failed: {}", "[AdsManager] Rewarded opened.",
     "[AdsManager] Rewarded closed. Reloading...", "[AdsManager] Rewarded show failed: {}",
     "[AdsManager] Rewarded impression.", "[AdsManager] Rewarded clicked.",
     "[AdsManager] Pelsar Rewarded not ready — trying Brisca Ads fallback.", nullptr},
    {AdKind::rewardedInterstitial, TestIds::rewardedInterAndroid, "[AdsManager] Rewarded Interstitial loaded.",
     "[AdsManager] RewardedInterstitial load failed: {}", "[AdsManager] RewardedInter opened.", nullptr,
     "[AdsManager] RewardedInter show failed: {}", nullptr, nullptr,
     "[AdsManager] Rewarded Interstitial not ready. Loading...", nullptr},
    {AdKind::appOpen, TestIds::appOpenAndroid, "[AdsManager] AppOpen ad loaded.",
     "[AdsManager] AppOpen load failed: {}", "[AdsManager] AppOpen opened.", nullptr,
     "[AdsManager] AppOpen show failed: {}", "[AdsManager] AppOpen impression.", nullptr,
     "[AdsManager] AppOpen not ready or expired. Reloading...", &AdsManager::OnAppOpenClosed},
    {AdKind::appOpen, TestIds::appOpenAndroid, "[AdsManager] AppOpenInter loaded.",
     "[AdsManager] AppOpenInter load failed: {}", "[AdsManager] AppOpenInter opened.", nullptr,
     "[AdsManager] AppOpenInter show failed: {}", nullptr, nullptr,
     "[AdsManager] AppOpenInter not ready or expired. Reloading...", &AdsManager::OnAppOpenInterClosed},
};

const FormatTexts& TextsOf(FullScreenFormat f) { return kFormats[static_cast<int>(f)]; }

// The pattern with its "{}" replaced by `value`.
std::string Filled(std::string_view pattern, std::string_view value) {
  // Only the first "{}" is replaced: "load failed: {}" with "timeout" gives "load failed:
  // timeout". A pattern without one comes back unchanged. Callers log the result as an argument,
  // so braces inside an error message are not read as a format.
  std::string out(pattern);
  if (size_t at = out.find("{}"); at != std::string::npos) out.replace(at, 2, value);
  return out;
}

bool IsAppOpen(FullScreenFormat f) { return f == FullScreenFormat::appOpen || f == FullScreenFormat::appOpenInter; }

}  // namespace

AdsManager::AdsManager(AdsSettings settings, AdNetwork& primary, FallbackAdNetwork& fallback)
    : settings_(std::move(settings)), primary_(primary), fallback_(fallback) {
  // Read from settings_, since the parameter has already been moved from.
  brisca_.interstitial.placement = settings_.briscaInterstitial;
  brisca_.rewarded.placement = settings_.briscaRewarded;
}

// The instance is let go with its manager, so that a later engine in the same process starts its own.
AdsManager::~AdsManager() {
  // A duplicate that goes away must not clear the pointer to the manager in use.
  if (Instance == this) Instance = nullptr;
}

// The first manager becomes the instance and outlives scene changes. A later one disables itself
// and destroys its object; duplicate_ makes its Start and OnDestroy return early, so it never
// initializes a network.
void AdsManager::Awake() {
  if (Instance && Instance != this) {
    duplicate_ = true;
    SetEnabled(false);
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  gameObject().DontDestroyOnLoad();
}

void AdsManager::Start() {
  if (duplicate_) return;
  // The fallback starts on its own and does not wait for the primary network, so it can be ready
  // even if that one never starts.
  if (settings_.USE_BRISCA_ADS) InitializeBriscaAds();
  primary_.Initialize([shared = shared_, this](const std::vector<AdapterStatus>& adapters) {
    for (const AdapterStatus& a : adapters) {
      Log::Info("[AdsManager] Adapter: {} | State: {} | Latency: {} ms | Description: {}", a.name, a.state, a.latencyMs,
                a.description);
    }
    // Must be true before OnPrimaryStarted runs, because Load and CreateBanner return at once
    // without it.
    shared->initialized = true;
    Log::Info("[AdsManager] Ondrel SDK initialized.");
    shared->pending.Post([this] { OnPrimaryStarted(); });
  });
}

// Network results take effect here. If Update stops running, finished loads never reach their
// slots and rewards are not paid.
void AdsManager::Update() { shared_->pending.Drain(); }

void AdsManager::Post(std::function<void()> action) { shared_->pending.Post(std::move(action)); }

// Requests every full-screen format and the small banner, then raises the event. Listeners learn
// that the network is up, not that an ad has arrived.
void AdsManager::OnPrimaryStarted() {
  for (int f = 0; f < kFullScreenFormats; ++f) Load(static_cast<FullScreenFormat>(f));
  CreateBanner(BannerFormat::small, static_cast<int>(BannerAnchor::topLeft));
  Raise(OnSDKInitialized);
}

void AdsManager::OnApplicationPause(bool paused) {
  // Only a return to the app counts, not the pause itself, and only once the primary network is
  // up.
  if (!paused && shared_->initialized) ShowAppOpen();
}

void AdsManager::OnDestroy() {
  // A duplicate never started anything, so it has nothing to release, and the fallback's banner
  // belongs to the first manager.
  if (duplicate_) return;
  for (Banner& b : banners_) {
    if (b.view) b.view->Destroy();
    b.view.reset();
  }
  for (Slot& s : slots_) {
    if (s.ad) s.ad->Destroy();
    s.ad.reset();
  }
  if (brisca_.bannerShowing) HideBriscaBanner();
}

// ---- The primary full-screen formats ----

std::string AdsManager::UnitId(FullScreenFormat format) const {
  return settings_.USE_TEST_ADS ? TextsOf(format).sample : settings_.fullScreenIds[static_cast<int>(format)];
}

// The old ad is destroyed before the new one is requested, so the slot is empty, and the format
// cannot be shown, until the answer has been drained. A failed load is logged and leaves the slot
// empty.
void AdsManager::Load(FullScreenFormat format) {
  if (!shared_->initialized) return;
  Slot& s = slot(format);
  if (s.ad) s.ad->Destroy();
  s.ad.reset();
  auto post = [shared = shared_, this, format](const std::shared_ptr<FullScreenAd>& ad, const AdError* error) {
    // `error` may be null, and its text is copied because the action runs after this callback has
    // returned.
    std::string why = error ? error->message : "";
    // Holding the shared pointer in the action keeps the ad alive until the queue is drained.
    shared->pending.Post([this, format, ad, why] {
      if (ad) return Loaded(format, ad);
      Log::Error("{}", Filled(TextsOf(format).loadFailed, why));
    });
  };
  primary_.Load(TextsOf(format).kind, UnitId(format), post);
}

void AdsManager::Loaded(FullScreenFormat format, std::shared_ptr<FullScreenAd> ad) {
  Slot& s = slot(format);
  // App-open ads go stale, counted from when the result is handled here. With AppOpenAdExpireHours
  // at 4, for example, the limit would be 14400 seconds from now.
  if (IsAppOpen(format)) s.expires = WallClock().UtcNow().AddSeconds(AppOpenAdExpireHours * 3600.0);
  // Two loads of one format can overlap, as each show request without an ad may start another; the
  // later arrival replaces the earlier one.
  if (s.ad) s.ad->Destroy();
  s.ad = std::move(ad);
  // The handlers are attached in the same action that fills the slot, so no show request can come
  // between.
  s.ad->SetEvents(EventsOf(format));
  Log::Info("{}", TextsOf(format).loaded);
}

FullScreenAdEvents AdsManager::EventsOf(FullScreenFormat format) {
  const FormatTexts& t = TextsOf(format);
  // Wraps an action so that the network's call merely posts it. Each call posts a copy, so the
  // handler still works if the event fires again.
  auto queued = [shared = shared_](std::function<void()> action) {
    return [shared, action = std::move(action)] { shared->pending.Post(action); };
  };
  FullScreenAdEvents e;
  e.opened = queued([this, format] {
    slot(format).showing = true;
    Log::Info("{}", TextsOf(format).opened);
  });
  e.closed = queued([this, format] { Closed(format); });
  e.showFailed = [shared = shared_, this, format](const AdError& error) {
    shared->pending.Post([this, format, why = error.message] {
      // Without this reset the slot would count as showing, and ShowAppOpenFormat would go on
      // skipping its ads.
      slot(format).showing = false;
      Log::Error("{}", Filled(TextsOf(format).showFailed, why));
      Load(format);
    });
  };
  if (t.impression) e.impression = queued([this, format] { Log::Info("{}", TextsOf(format).impression); });
  if (t.clicked) e.clicked = queued([this, format] { Log::Info("{}", TextsOf(format).clicked); });
  // Other kinds get no `earned` handler, so Earned deals with just the two paying formats.
  if (t.kind == AdKind::rewarded || t.kind == AdKind::rewardedInterstitial) {
    e.earned = [shared = shared_, this, format](const AdReward& reward) {
      shared->pending.Post([this, format, reward] { Earned(format, reward); });
    };
  }
  return e;
}

void AdsManager::Closed(FullScreenFormat format) {
  const FormatTexts& t = TextsOf(format);
  // Cleared before the event is raised, so that a listener asking IsAnyAdShowing no longer counts
  // this ad.
  slot(format).showing = false;
  if (t.closed) Log::Info("{}", t.closed);
  if (t.closedEvent) Raise(this->*t.closedEvent);
  // An ad closed before it paid drops its callback, so that the next ad cannot pay it. A reward
  // must therefore be handled before the close to reach the callback.
  if (format == FullScreenFormat::rewarded) rewardedCallback_ = nullptr;
  if (format == FullScreenFormat::rewardedInterstitial) rewardedInterCallback_ = nullptr;
  Load(format);
}

void AdsManager::Earned(FullScreenFormat format, const AdReward& reward) {
  bool inter = format == FullScreenFormat::rewardedInterstitial;
  if (inter) {
    Log::Info("[AdsManager] RewardedInterstitial reward: {} {}", reward.amount, reward.type);
  } else {
    Log::Info("[AdsManager] Rewarded: {} {}", reward.amount, reward.type);
  }
  // Listeners hear of the reward first, without and then with its details; the caller's own
  // callback runs last.
  Raise(inter ? OnRewardedInterEarned : OnRewardEarned);
  Raise(inter ? OnRewardedInterEarnedWithInfo : OnRewardEarnedWithInfo, reward);
  // Paid once: the callback goes with its ad's first reward.
  std::function<void()> pay = std::exchange(inter ? rewardedInterCallback_ : rewardedCallback_, nullptr);
  if (pay) pay();
}

// Expiry matters for the two app-open formats only; the others are ready as long as the ad itself
// says it can show.
bool AdsManager::IsReady(FullScreenFormat format) const {
  const Slot& s = slot(format);
  return s.ad && s.ad->CanShowAd() && (!IsAppOpen(format) || !IsAppOpenExpired(format));
}

bool AdsManager::IsAppOpenExpired(FullScreenFormat format) const {
  // Positive once the limit has passed: one second after `expires` gives 1 and counts as expired,
  // one second before gives -1 and does not. The exact moment still counts as valid.
  return WallClock().UtcNow().SecondsSince(slot(format).expires) > 0;
}

// Looks at the primary network's full-screen slots only; banners and fallback ads are not counted.
bool AdsManager::IsAnyAdShowing() const {
  for (const Slot& s : slots_) {
    if (s.showing) return true;
  }
  return false;
}

// Does not look at expiry, which is why ShowAppOpenFormat asks IsReady first.
bool AdsManager::ShowIfReady(FullScreenFormat format) {
  Slot& s = slot(format);
  if (!s.ad || !s.ad->CanShowAd()) return false;
  // Set before the network reports the opening, which arrives through the queue, so that a second
  // app-open request in the meantime is already turned away.
  s.showing = true;
  s.ad->Show();
  return true;
}

void AdsManager::ShowInterstitial() {
  if (ShowIfReady(FullScreenFormat::interstitial)) return;
  Log::Warn("{}", TextsOf(FullScreenFormat::interstitial).notReady);
  // Goes to the fallback only if its ad is already loaded; otherwise a new primary ad is requested
  // for next time.
  if (settings_.USE_BRISCA_ADS && brisca_.started && brisca_.interstitial.loaded) return ShowBriscaInterstitial();
  Load(FullScreenFormat::interstitial);
}

void AdsManager::ShowStaticInterstitial() {
  if (ShowIfReady(FullScreenFormat::staticInterstitial)) return;
  Log::Warn("{}", TextsOf(FullScreenFormat::staticInterstitial).notReady);
  Load(FullScreenFormat::staticInterstitial);
}

// Moves from `onRewarded` only when the ad can show. On false the caller's callback is untouched,
// and ShowRewarded depends on that to hand it to the fallback.
bool AdsManager::ShowPaying(FullScreenFormat format, std::function<void()>& onRewarded) {
  Slot& s = slot(format);
  if (!s.ad || !s.ad->CanShowAd()) {
    Log::Warn("{}", TextsOf(format).notReady);
    return false;
  }
  (format == FullScreenFormat::rewarded ? rewardedCallback_ : rewardedInterCallback_) = std::move(onRewarded);
  // Comes after the callback is stored, so that it is in place whenever the reward arrives.
  ShowIfReady(format);
  return true;
}

void AdsManager::ShowRewarded(std::function<void()> onRewarded, const std::function<void()>& onFailed) {
  if (ShowPaying(FullScreenFormat::rewarded, onRewarded)) return;
  if (settings_.USE_BRISCA_ADS && brisca_.started && brisca_.rewarded.loaded) {
    return ShowBriscaRewarded(std::move(onRewarded));
  }
  // Reached when neither network has an ad to offer. An ad that fails after its show has begun is
  // handled by showFailed and does not call this.
  if (onFailed) onFailed();
  Load(FullScreenFormat::rewarded);
}

// This format has no fallback: without a primary ad the caller is told at once and a new load
// starts.
void AdsManager::ShowRewardedInterstitial(std::function<void()> onRewarded, const std::function<void()>& onFailed) {
  if (ShowPaying(FullScreenFormat::rewardedInterstitial, onRewarded)) return;
  if (onFailed) onFailed();
  Load(FullScreenFormat::rewardedInterstitial);
}

// Gives way to any primary full-screen ad on screen, and then requests nothing. An expired ad
// fails IsReady, so it is not shown, and Load destroys and replaces it.
void AdsManager::ShowAppOpenFormat(FullScreenFormat format) {
  if (IsAnyAdShowing()) {
    Log::Info("[AdsManager] Another ad is showing. Skipping {}.",
              format == FullScreenFormat::appOpen ? "AppOpen" : "AppOpenInter");
    return;
  }
  if (IsReady(format) && ShowIfReady(format)) return;
  Log::Warn("{}", TextsOf(format).notReady);
  Load(format);
}

}  // namespace vc
