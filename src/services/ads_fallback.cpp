// The fallback network: its start, its two full-screen formats and its banner.
#include "platform/core/log.h"
#include "services/ads_manager.h"

namespace vc {

// An ID under five characters counts as not set: "1234" leaves the fallback off, "12345" goes on.
// With it off, `started` stays false, and the load and show methods below return early on that
// flag.
void AdsManager::InitializeBriscaAds() {
  if (settings_.briscaGameId.size() < 5) {
    Log::Warn("[BriscaAds] Game ID not set — fallback disabled.");
    return;
  }
  // With the network already up there is no completion to wait for, so the manager marks itself
  // started and asks for both formats at once.
  if (fallback_.IsInitialized()) {
    brisca_.started = true;
    LoadBriscaInterstitial();
    LoadBriscaRewarded();
    return;
  }
  FallbackAdNetwork::InitListener listener;
  listener.complete = [shared = shared_, this] {
    // `started` changes only when the queue is drained in Update, so the rest of the manager sees
    // the flag and the first loads arrive together.
    shared->pending.Post([this] {
      brisca_.started = true;
      Log::Info("[BriscaAds] Initialized successfully.");
      LoadBriscaInterstitial();
      LoadBriscaRewarded();
    });
  };
  listener.failed = [shared = shared_](int code, const std::string& message) {
    shared->pending.Post([code, message] { Log::Error("[BriscaAds] Init failed: {} — {}", code, message); });
  };
  fallback_.Initialize(settings_.briscaGameId, settings_.USE_TEST_ADS, std::move(listener));
}

// The listeners keep a reference to `format`, so it must outlive the load. The members of brisca_
// do for as long as the manager lives; a local BriscaFormat would not.
void AdsManager::LoadBrisca(BriscaFormat& format) {
  if (!brisca_.started) return;
  FallbackAdNetwork::LoadListener listener;
  // The network tells every listener of every placement: each passes on only its own.
  listener.loaded = [shared = shared_, &format, own = format.placement](const std::string& placement) {
    // Compares with a copy of the placement, so that another placement's news is dropped without
    // touching `format` or the queue.
    if (placement != own) return;
    shared->pending.Post([&format] {
      format.loaded = true;
      Log::Info("[BriscaAds] {} loaded.", format.word);
    });
  };
  listener.failed = [shared = shared_, &format, own = format.placement](const std::string& placement, int code,
                                                                        const std::string& message) {
    if (placement != own) return;
    shared->pending.Post([&format, code, message] {
      format.loaded = false;
      Log::Warn("[BriscaAds] {} load failed: {} {}", format.word, code, message);
    });
  };
  fallback_.Load(format.placement, std::move(listener));
}

void AdsManager::PreloadBriscaAds() {
  LoadBriscaInterstitial();
  LoadBriscaRewarded();
}

// True if either format is loaded, so a caller that needs a particular one can still be refused by
// its show method.
bool AdsManager::IsBriscaAdsReady() const {
  return brisca_.started && (brisca_.interstitial.loaded || brisca_.rewarded.loaded);
}

void AdsManager::ShowBriscaInterstitial() {
  if (!brisca_.started || !brisca_.interstitial.loaded) {
    Log::Warn("[BriscaAds] Interstitial not ready.");
    return;
  }
  ShowBrisca(brisca_.interstitial);
}

void AdsManager::ShowBriscaRewarded(std::function<void()> onRewarded) {
  if (!brisca_.started || !brisca_.rewarded.loaded) {
    Log::Warn("[BriscaAds] Rewarded not ready.");
    return;
  }
  // Stored only after the readiness check, so a refused call leaves an earlier pending reward
  // alone, and before the show, because the completion handler takes it from here.
  brisca_.pendingReward = std::move(onRewarded);
  ShowBrisca(brisca_.rewarded);
}

// One show of either fallback format; the rewarded one pays its pending callback on a completed view.
void AdsManager::ShowBrisca(BriscaFormat& format) {
  // The format is told apart by address, so this must be the member of brisca_ itself; a copy of
  // the rewarded one would be handled as an interstitial and never pay.
  bool rewarded = &format == &brisca_.rewarded;
  format.showing = true;
  Raise(OnBriscaAdsFallbackUsed);
  FallbackAdNetwork::ShowListener listener;
  listener.started = [shared = shared_, &format](const std::string&) {
    shared->pending.Post([&format] { Log::Info("[BriscaAds] {} started.", format.word); });
  };
  listener.clicked = [shared = shared_](const std::string& placement) {
    shared->pending.Post([placement] { Log::Info("[BriscaAds] Ad clicked: {}", placement); });
  };
  listener.complete = [shared = shared_, this, &format, rewarded](const std::string&, FallbackCompletion state) {
    shared->pending.Post([this, &format, rewarded, state] {
      // Cleared before the events and the callback below, so that a show requested from inside
      // them is refused until LoadBrisca has brought a new ad.
      format.loaded = false;
      format.showing = false;
      if (!rewarded) {
        Raise(OnInterstitialClosed);
      } else if (state == FallbackCompletion::completed) {
        Log::Info("[BriscaAds] Rewarded completed — giving reward.");
        Raise(OnRewardEarned);
        // The exchange empties the member before the call, so one view cannot pay twice.
        if (auto pay = std::exchange(brisca_.pendingReward, nullptr)) pay();
      } else {
        Log::Info("[BriscaAds] Rewarded skipped — no reward.");
      }
      // A skipped view leaves its callback behind; dropping it here keeps a later view from paying
      // it.
      if (rewarded) brisca_.pendingReward = nullptr;
      LoadBrisca(format);
    });
  };
  listener.failed = [shared = shared_, this, &format, rewarded](const std::string&, int code,
                                                                const std::string& message) {
    shared->pending.Post([this, &format, rewarded, code, message] {
      // A failed show pays nothing: its callback is dropped, and a fresh ad is requested below.
      if (rewarded) brisca_.pendingReward = nullptr;
      format.loaded = false;
      format.showing = false;
      Log::Error("[BriscaAds] {} show failed: {} {}", format.word, code, message);
      LoadBrisca(format);
    });
  };
  fallback_.Show(format.placement, std::move(listener));
}

// The banner appears in two steps: the load is requested here, and the queued success action shows
// it. Only then are bannerShowing set and the fallback event raised, so a failed load changes no
// state and is just logged.
void AdsManager::ShowBriscaBanner() {
  if (!brisca_.started) return;
  fallback_.SetBannerPosition(BannerAnchor::bottom);
  std::string placement = settings_.briscaBanner;
  fallback_.LoadBanner(
      placement,
      [shared = shared_, this, placement] {
        shared->pending.Post([this, placement] {
          fallback_.ShowBanner(placement);
          brisca_.bannerShowing = true;
          Log::Info("[BriscaAds] Banner shown.");
          Raise(OnBriscaAdsFallbackUsed);
        });
      },
      [shared = shared_](const std::string& message) {
        shared->pending.Post([message] { Log::Error("[BriscaAds] Banner load error: {}", message); });
      });
}

void AdsManager::HideBriscaBanner() {
  fallback_.HideBanner();
  brisca_.bannerShowing = false;
}

}  // namespace vc
