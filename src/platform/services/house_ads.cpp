/*
 * Plays both ad networks from local settings: the fill result set for a unit decides how a load
 * ends, and the presenter draws the cards and banners. Callbacks go through Core::Answer to one
 * thread after a set latency, while the presenter is called directly on the caller's thread. The
 * network, its ads and its banners share one Core through shared pointers, so its state lasts as
 * long as any of them. Shutdown stops the thread, and answers still waiting are dropped.
 */
#include "platform/services/house_ads.h"

#include <mutex>
#include <set>

#include "platform/services/callback_thread.h"

namespace vc {

AdFill HouseAdSettings::FillOf(const std::string& unit) const {
  auto it = units.find(unit);
  return it == units.end() ? otherUnits : it->second;
}

struct HouseAdNetwork::Core {
  explicit Core(HouseAdSettings s) : settings(std::move(s)) {}
  // The latency is the same for each answer, so answers queued from one thread run in the order
  // they were queued. Show and Ended rely on this. After the thread has stopped, the call is
  // discarded.
  void Answer(std::function<void()> call) { thread.After(settings.latencySeconds, std::move(call)); }

  // Const, so both the main and the answering thread can read it without the lock.
  const HouseAdSettings settings;
  AdPresenter* presenter = nullptr;  // main thread only
  std::mutex mutex;                  // guards the fallback state below
  bool fallbackStarted = false;
  std::vector<std::pair<std::string, LoadListener>> loadListeners;  // loads not yet answered
  // A filled load adds the name and a show removes it. Being a set, two loads of one placement
  // before a show still allow just one show.
  std::set<std::string> loadedPlacements;
  BannerAnchor fallbackBannerAt = BannerAnchor::bottom;
  int fallbackBanner = -1;
  CallbackThread thread;  // last: it stops before the state it reads goes
};

namespace {

// These outlive each call, so Load can hand their addresses to `done`.
const AdError kNoFill{3, "No fill."};
const AdError kFailed{0, "Internal error."};
const AdError kNoPresenter{1, "No presenter."};

bool IsRewarded(AdKind kind) { return kind == AdKind::rewarded || kind == AdKind::rewardedInterstitial; }

// An ad that can be shown once. Each queued answer holds a shared pointer to it, so it lives until
// those answers have run or been dropped, even if the game lets go of it. That needs the ad to be
// owned by a shared_ptr, which Load sees to with make_shared.
class HouseAd : public FullScreenAd, public std::enable_shared_from_this<HouseAd> {
 public:
  HouseAd(std::shared_ptr<HouseAdNetwork::Core> core, AdKind kind) : core_(std::move(core)), kind_(kind) {}

  bool CanShowAd() const override {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
  }
  void SetEvents(FullScreenAdEvents events) override {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
  }
  void Destroy() override {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    // Also releases whatever the handlers captured.
    events_ = {};
  }

  void Show() override {
    // CanShowAd takes the same mutex, which is not recursive, so it is called before the lock
    // below.
    bool usable = CanShowAd();
    if (usable) {
      std::lock_guard lock(mutex_);
      shown_ = true;
    }
    // Without a presenter the ad is already marked as shown, so a first Show reports code 1 and a
    // second one code 2. A destroyed ad comes here too, but Answer then drops the report.
    if (!usable || !core_->presenter) return Fail(usable ? kNoPresenter : AdError{2, "Ad already shown."});
    // Queued before the card is drawn, so even a presenter that answers at once has its click and
    // close reported after the opening.
    Emit(&FullScreenAdEvents::opened);
    Emit(&FullScreenAdEvents::impression);
    core_->presenter->ShowCard(kind_, [self = shared_from_this()](CardEnd end) { self->Ended(end); });
  }

 private:
  void Ended(CardEnd end) {
    if (end.clicked) Emit(&FullScreenAdEvents::clicked);
    // A rewarded ad seen out gives clicked (if clicked), earned with 10 coins, then closed. Left
    // early it skips earned, as does an interstitial in either case.
    if (IsRewarded(kind_) && end.seenOut) {
      Answer([](const FullScreenAdEvents& e) {
        if (e.earned) e.earned(AdReward{10, "coins"});
      });
    }
    Emit(&FullScreenAdEvents::closed);
  }
  void Fail(const AdError& error) {
    Answer([error](const FullScreenAdEvents& e) {
      if (e.showFailed) e.showFailed(error);
    });
  }
  // The pointer to member picks one of the handlers that take no arguments; an empty one is
  // skipped when the answer runs.
  void Emit(std::function<void()> FullScreenAdEvents::*which) {
    Answer([which](const FullScreenAdEvents& e) {
      if (e.*which) (e.*which)();
    });
  }
  // Calls `use` with the handlers on the answering thread, unless the ad was destroyed by then.
  void Answer(std::function<void(const FullScreenAdEvents&)> use) {
    core_->Answer([self = shared_from_this(), use = std::move(use)] {
      FullScreenAdEvents events;
      {
        std::lock_guard lock(self->mutex_);
        if (self->destroyed_) return;
        // Read when the answer runs, so handlers set after Show but within the latency still hear
        // of it. The copy lets them run without the lock, and a handler can call back into this
        // ad.
        events = self->events_;
      }
      use(events);
    });
  }

  std::shared_ptr<HouseAdNetwork::Core> core_;
  const AdKind kind_;
  mutable std::mutex mutex_;
  FullScreenAdEvents events_;
  bool shown_ = false, destroyed_ = false;
};

// Keeps its handlers in a shared State, which queued answers hold instead of the banner, so an
// answer can run after the banner is gone. The presenter's view is made at the first Show or Hide.
class HouseBanner : public BannerView {
 public:
  HouseBanner(std::shared_ptr<HouseAdNetwork::Core> core, std::string unit, BannerSize size, BannerAnchor at)
      : core_(std::move(core)), unit_(std::move(unit)), size_(size), at_(at) {}
  ~HouseBanner() override { Destroy(); }

  void SetHandlers(std::function<void()> loaded, std::function<void(const AdError&)> failed) override {
    std::lock_guard lock(state_->mutex);
    state_->loaded = std::move(loaded);
    state_->failed = std::move(failed);
  }
  void Load() override {
    AdFill fill = core_->settings.FillOf(unit_);
    // Set at once, not with the answer. The presenter gets this value only when the view is made,
    // so Load must come before the first Show or Hide to count.
    filled_ = fill == AdFill::fill;
    core_->Answer([state = state_, fill] {
      // Held while a handler runs, so a Destroy on another thread returns only after it has
      // finished, and none starts later.
      std::lock_guard lock(state->mutex);
      if (fill == AdFill::fill && state->loaded) state->loaded();
      if (fill != AdFill::fill && state->failed) state->failed(fill == AdFill::noFill ? kNoFill : kFailed);
    });
  }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void Destroy() override {
    {
      std::lock_guard lock(state_->mutex);
      state_->loaded = nullptr;
      state_->failed = nullptr;
    }
    if (view_ >= 0 && core_->presenter) core_->presenter->RemoveBanner(view_);
    // Marks that there is no view, so the Destroy from the destructor does not remove it a second
    // time.
    view_ = -1;
  }

 private:
  struct State {
    std::mutex mutex;
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed;
  };
  void SetVisible(bool visible) {
    if (!core_->presenter) return;
    if (view_ < 0) view_ = core_->presenter->AddBanner(size_, at_, filled_);
    core_->presenter->SetBannerVisible(view_, visible);
  }

  std::shared_ptr<HouseAdNetwork::Core> core_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::string unit_;
  BannerSize size_;
  BannerAnchor at_;
  bool filled_ = false;
  int view_ = -1;
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings) : core_(std::make_shared<Core>(std::move(settings))) {}

HouseAdNetwork::~HouseAdNetwork() { Shutdown(); }

void HouseAdNetwork::SetPresenter(AdPresenter* presenter) { core_->presenter = presenter; }

void HouseAdNetwork::Shutdown() { core_->thread.Stop(); }

void HouseAdNetwork::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  core_->Answer([done = std::move(done)] { done({{"HouseCards", "Ready", "Velmoran house cards", 0}}); });
}

void HouseAdNetwork::Load(AdKind kind, const std::string& unitId, LoadDone done) {
  AdFill fill = core_->settings.FillOf(unitId);
  // The result is fixed when the load is asked for, but the ad itself is made on the answering
  // thread. It takes the Core along, since showing it needs the presenter and the thread.
  core_->Answer([core = core_, kind, fill, done = std::move(done)] {
    if (fill == AdFill::fill) return done(std::make_shared<HouseAd>(core, kind), nullptr);
    done(nullptr, fill == AdFill::noFill ? &kNoFill : &kFailed);
  });
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor at) {
  return std::make_unique<HouseBanner>(core_, unitId, size, at);
}

bool HouseAdNetwork::IsInitialized() const {
  std::lock_guard lock(core_->mutex);
  return core_->fallbackStarted;
}

void HouseAdNetwork::Initialize(const std::string&, bool, InitListener listener) {
  core_->Answer([core = core_, listener = std::move(listener)] {
    if (core->settings.fallbackStart != AdFill::fill) {
      if (listener.failed) listener.failed(kFailed.code, kFailed.message);
      return;
    }
    {
      std::lock_guard lock(core->mutex);
      // Set before the listener is told, and the lock is released in between, so `complete` can
      // call IsInitialized and get true.
      core->fallbackStarted = true;
    }
    if (listener.complete) listener.complete();
  });
}

void HouseAdNetwork::Load(const std::string& placement, LoadListener listener) {
  {
    std::lock_guard lock(core_->mutex);
    // Registered at once, so an answer to an earlier load of another placement reaches this
    // listener too.
    core_->loadListeners.emplace_back(placement, std::move(listener));
  }
  AdFill fill = core_->settings.FillOf(placement);
  core_->Answer([core = core_, placement, fill] {
    // Every listener waiting hears of it, as on a real network; those of this placement are answered.
    std::vector<std::pair<std::string, LoadListener>> listeners;
    {
      std::lock_guard lock(core->mutex);
      if (fill == AdFill::fill) core->loadedPlacements.insert(placement);
      // Copied before the erase, so the answered listeners are still called, and called without
      // the lock so they may load or show again. With A and B waiting, A's answer tells both and
      // removes A; B hears again at its own answer. Two waiting loads of A are both settled by the
      // first answer.
      listeners = core->loadListeners;
      std::erase_if(core->loadListeners, [&](const auto& entry) { return entry.first == placement; });
    }
    const AdError& error = fill == AdFill::noFill ? kNoFill : kFailed;
    for (const auto& entry : listeners) {
      const LoadListener& l = entry.second;
      if (fill == AdFill::fill && l.loaded) l.loaded(placement);
      if (fill != AdFill::fill && l.failed) l.failed(placement, error.code, error.message);
    }
  });
}

void HouseAdNetwork::Show(const std::string& placement, ShowListener listener) {
  bool loaded;
  {
    std::lock_guard lock(core_->mutex);
    // The show uses up the load, even when there is no presenter to draw it.
    loaded = core_->loadedPlacements.erase(placement) > 0;
  }
  if (!loaded || !core_->presenter) {
    // The reference keeps a temporary alive to the end of the block, and the lambda captures a
    // copy of the error.
    const AdError& error = loaded ? kNoPresenter : AdError{4, "Placement not loaded."};
    core_->Answer([placement, listener, error] {
      if (listener.failed) listener.failed(placement, error.code, error.message);
    });
    return;
  }
  // Queued before ShowCard, so `started` comes ahead of `complete` even if the card ends
  // immediately.
  core_->Answer([placement, listener] {
    if (listener.started) listener.started(placement);
  });
  AdKind kind = core_->settings.rewardedPlacements.count(placement) ? AdKind::rewarded : AdKind::interstitial;
  core_->presenter->ShowCard(kind, [core = core_, placement, listener](CardEnd end) {
    // Moves the end of the card from the presenter's thread to the answering one. A click is
    // reported before the completion, and a card not seen out ends as skipped.
    core->Answer([placement, listener, end] {
      if (end.clicked && listener.clicked) listener.clicked(placement);
      auto state = end.seenOut ? FallbackCompletion::completed : FallbackCompletion::skipped;
      if (listener.complete) listener.complete(placement, state);
    });
  });
}

void HouseAdNetwork::SetBannerPosition(BannerAnchor at) {
  std::lock_guard lock(core_->mutex);
  core_->fallbackBannerAt = at;
}

void HouseAdNetwork::LoadBanner(const std::string& placement, std::function<void()> loaded,
                                std::function<void(const std::string&)> failed) {
  AdFill fill = core_->settings.FillOf(placement);
  core_->Answer([fill, loaded = std::move(loaded), failed = std::move(failed)] {
    if (fill == AdFill::fill && loaded) loaded();
    if (fill != AdFill::fill && failed) failed(fill == AdFill::noFill ? kNoFill.message : kFailed.message);
  });
}

void HouseAdNetwork::ShowBanner(const std::string&) {
  if (!core_->presenter) return;
  BannerAnchor at;
  {
    std::lock_guard lock(core_->mutex);
    at = core_->fallbackBannerAt;
  }
  // The anchor is used only when the view is first made; later calls show the same view where it
  // stands.
  if (core_->fallbackBanner < 0) core_->fallbackBanner = core_->presenter->AddBanner(BannerSize::banner, at, true);
  core_->presenter->SetBannerVisible(core_->fallbackBanner, true);
}

void HouseAdNetwork::HideBanner() {
  // The view is kept, so the next ShowBanner reuses it.
  if (core_->presenter && core_->fallbackBanner >= 0) core_->presenter->SetBannerVisible(core_->fallbackBanner, false);
}

}  // namespace vc
