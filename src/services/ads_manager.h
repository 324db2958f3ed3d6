#pragma once
// The one ad manager, kept across scenes: it drives the primary network's six full-screen formats and five
// banners, and the fallback network's interstitial, rewarded ad and banner. The game calls ShowInterstitial,
// ShowStaticInterstitial, ShowSmallBanner and ShowRewarded and never waits: a call shows an ad or quietly
// prepares the next one. Networks answer on threads of their own; every answer is queued and run by Update
// on the main thread, in arrival order, so only the main thread touches the manager and the game.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/services/ads.h"
#include "platform/services/pending_actions.h"
#include "platform/ui/event.h"

namespace vc {

enum class FullScreenFormat { interstitial, staticInterstitial, rewarded, rewardedInterstitial, appOpen, appOpenInter };
inline constexpr int kFullScreenFormats = 6;
enum class BannerFormat { small, large, medRect, leader, adaptive };
inline constexpr int kBannerFormats = 5;

struct AdsSettings {
  bool USE_TEST_ADS = true;
  bool USE_BRISCA_ADS = false;
  std::array<std::string, kBannerFormats> bannerIds;          // small, large, medium rectangle, leader, adaptive
  std::array<std::string, kFullScreenFormats> fullScreenIds;  // in FullScreenFormat order
  std::string briscaGameId = "0000000";
  std::string briscaInterstitial = "Interstitial_Android", briscaRewarded = "Rewarded_Android",
              briscaBanner = "Banner_Android";
};

class AdsManager : public Component {
 public:
  static constexpr int AppOpenAdExpireHours = 4;
  // The live manager: set by the first one made, cleared when it is destroyed.
  static inline AdsManager* Instance = nullptr;

  AdsManager(AdsSettings settings, AdNetwork& primary, FallbackAdNetwork& fallback);
  ~AdsManager() override;

  // What the game calls.
  void ShowInterstitial();
  void ShowStaticInterstitial();
  void ShowSmallBanner() { ShowBanner(BannerFormat::small); }
  void ShowRewarded(std::function<void()> onRewarded = nullptr, const std::function<void()>& onFailed = nullptr);

  // The rest of the full-screen interface.
  void Load(FullScreenFormat format);
  void ShowRewardedInterstitial(std::function<void()> onRewarded = nullptr,
                                const std::function<void()>& onFailed = nullptr);
  void ShowAppOpen() { ShowAppOpenFormat(FullScreenFormat::appOpen); }
  void ShowAppOpenInter() { ShowAppOpenFormat(FullScreenFormat::appOpenInter); }
  bool IsReady(FullScreenFormat format) const;
  bool IsAppOpenExpired(FullScreenFormat format = FullScreenFormat::appOpen) const;
  bool IsShowing(FullScreenFormat format) const { return slot(format).showing; }
  bool IsAnyAdShowing() const;

  // The fallback network.
  void InitializeBriscaAds();
  void LoadBriscaInterstitial() { LoadBrisca(brisca_.interstitial); }
  void LoadBriscaRewarded() { LoadBrisca(brisca_.rewarded); }
  void PreloadBriscaAds();
  void ShowBriscaInterstitial();
  void ShowBriscaRewarded(std::function<void()> onRewarded);
  bool IsBriscaAdsReady() const;
  bool IsBriscaInterstitialShowing() const { return brisca_.interstitial.showing; }
  bool IsBriscaRewardedShowing() const { return brisca_.rewarded.showing; }
  void ShowBriscaBanner();
  void HideBriscaBanner();
  bool IsBriscaBannerShowing() const { return brisca_.bannerShowing; }

  // Banners. `position` is a BannerAnchor number; one outside 0 to 6 is the bottom.
  void CreateBanner(BannerFormat format, int position);
  void ShowBanner(BannerFormat format, int position = -1);
  void HideBanner(BannerFormat format);
  void DestroyBanner(BannerFormat format);
  void HideAllBanners();
  void DestroyAllBanners();
  bool IsBannerShowing(BannerFormat format) const { return banners_[static_cast<int>(format)].showing; }
  bool IsAnyBannerShowing() const;
  static int ResolveAdPosition(int position);

  bool isInitialized() const { return shared_->initialized; }
  // The unit id that a format loads: the sample under USE_TEST_ADS, else the configured one.
  std::string UnitId(FullScreenFormat format) const;
  std::string BannerUnitId(BannerFormat format) const;

  ui::UiEvent<> OnRewardEarned, OnRewardedInterEarned, OnInterstitialClosed, OnStaticInterstitialClosed,
      OnAppOpenClosed, OnAppOpenInterClosed, OnSDKInitialized, OnBriscaAdsFallbackUsed;
  ui::UiEvent<AdReward> OnRewardEarnedWithInfo, OnRewardedInterEarnedWithInfo;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Slot {
    std::shared_ptr<FullScreenAd> ad;
    bool showing = false;
    DateTime expires;  // app-open formats only
  };
  struct BriscaFormat {
    std::string placement;
    const char* word;  // "Interstitial" or "Rewarded"
    bool loaded = false, showing = false;
  };
  struct Banner {
    std::unique_ptr<BannerView> view;
    bool showing = false;
  };

  // Raises an event only when someone listens.
  template <class... A>
  static void Raise(const ui::UiEvent<A...>& event, const A&... args) {
    if (event.listenerCount() > 0) event.Invoke(args...);
  }
  Slot& slot(FullScreenFormat f) { return slots_[static_cast<int>(f)]; }
  const Slot& slot(FullScreenFormat f) const { return slots_[static_cast<int>(f)]; }
  // Runs `action` on the main thread at the next Update; safe from any thread, also after destruction.
  void Post(std::function<void()> action);
  void OnPrimaryStarted();
  void Loaded(FullScreenFormat format, std::shared_ptr<FullScreenAd> ad);
  FullScreenAdEvents EventsOf(FullScreenFormat format);
  void Closed(FullScreenFormat format);
  void Earned(FullScreenFormat format, const AdReward& reward);
  bool ShowIfReady(FullScreenFormat format);
  // Shows a rewarded format that is loaded, keeping `onRewarded` (moved from) to pay when it is seen out;
  // false, with a log line, when there is none to show.
  bool ShowPaying(FullScreenFormat format, std::function<void()>& onRewarded);
  void ShowAppOpenFormat(FullScreenFormat format);
  void LoadBrisca(BriscaFormat& format);
  void ShowBrisca(BriscaFormat& format);

  AdsSettings settings_;
  AdNetwork& primary_;
  FallbackAdNetwork& fallback_;
  bool duplicate_ = false;
  // What network threads may reach, kept by their callbacks after the manager is gone: the primary start-up
  // sets `initialized` where it arrives; all else is queued and runs only in this manager's Update.
  struct Shared {
    std::atomic<bool> initialized{false};
    PendingActions pending;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::array<Slot, kFullScreenFormats> slots_;
  std::array<Banner, kBannerFormats> banners_;
  struct {
    bool started = false;
    BriscaFormat interstitial{"", "Interstitial"}, rewarded{"", "Rewarded"};
    bool bannerShowing = false;
    std::function<void()> pendingReward;
  } brisca_;
  std::function<void()> rewardedCallback_;  // the primary rewarded ad's onRewarded, while it shows
  std::function<void()> rewardedInterCallback_;
};

}  // namespace vc
