// The hand-off of network answers to the main thread, and the ad manager over the house network with a
// presenter that the test answers for. Run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/callback_thread.h"
#include "platform/services/house_ads.h"
#include "platform/services/pending_actions.h"
#include "services/ads_manager.h"

namespace vc {
namespace {

// Stopped while it waits for a call not yet due: the call is dropped, and the waking thread touches
// nothing that went with it (the sanitizers' run catches a read of the freed deadline).
TEST(CallbackThread, StoppingWhileACallIsAwaitedDropsIt) {
  std::atomic<bool> ran{false};
  CallbackThread thread;
  thread.After(60, [&] { ran = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  thread.Stop();
  thread.After(0, [&] { ran = true; });
  EXPECT_FALSE(ran);
}

TEST(PendingActions, KeepsEachPostersOrderAndRunsEveryActionOnce) {
  PendingActions pending;
  constexpr int kPosters = 4, kEach = 5000;
  std::vector<std::vector<int>> seen(kPosters);
  std::atomic<int> started{0};
  std::vector<std::thread> posters;
  for (int p = 0; p < kPosters; ++p) {
    posters.emplace_back([&, p] {
      ++started;
      for (int i = 0; i < kEach; ++i) pending.Post([&seen, p, i] { seen[p].push_back(i); });
    });
  }
  // The main thread drains while the posters are still at work.
  int ran = 0;
  while (started < kPosters || ran < kPosters * kEach) ran += pending.Drain();
  for (std::thread& t : posters) t.join();
  ran += pending.Drain();
  EXPECT_EQ(ran, kPosters * kEach);
  for (const std::vector<int>& s : seen) {
    ASSERT_EQ(s.size(), size_t{kEach});
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(s[i], i);
  }
}

TEST(PendingActions, AnActionPostedWhileDrainingWaitsForTheNextDrain) {
  PendingActions pending;
  int second = 0;
  pending.Post([&] { pending.Post([&] { ++second; }); });
  EXPECT_EQ(pending.Drain(), 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(pending.Drain(), 1);
  EXPECT_EQ(second, 1);
}

// Shows cards and banners as the test says: a card stays up until the test ends it.
struct TestPresenter : AdPresenter {
  std::vector<AdKind> cards;
  std::function<void(CardEnd)> open;
  std::map<int, bool> banners;  // id -> visible
  int lastId = 0;
  void ShowCard(AdKind kind, std::function<void(CardEnd)> done) override {
    cards.push_back(kind);
    open = std::move(done);
  }
  void End(bool seenOut) { std::exchange(open, nullptr)(CardEnd{seenOut, false}); }
  int AddBanner(BannerSize, BannerAnchor, bool) override {
    banners[++lastId] = false;
    return lastId;
  }
  void SetBannerVisible(int id, bool visible) override { banners[id] = visible; }
  void RemoveBanner(int id) override { banners.erase(id); }
};

class AdsTest : public ::testing::Test {
 protected:
  void Make(HouseAdSettings house, AdsSettings settings = Shipped()) {
    house.latencySeconds = 0;
    network = std::make_unique<HouseAdNetwork>(house);
    network->SetPresenter(&presenter);
    engine.scenes().Register("s", [](Scene&) {});
    engine.scenes().Load(0);
    GameObject* o = engine.scenes().active()->CreateObject("ads");
    manager = o->AddComponent<AdsManager>(settings, *network, *network);
  }
  static AdsSettings Shipped() {
    AdsSettings s;
    s.USE_TEST_ADS = false;
    s.fullScreenIds = {"i", "si", "r", "ri", "ao", "aoi"};
    s.bannerIds = {"b1", "b2", "b3", "b4", "b5"};
    s.briscaInterstitial = "fi";
    s.briscaRewarded = "fr";
    return s;
  }
  static HouseAdSettings Filling(std::initializer_list<const char*> units) {
    HouseAdSettings h;
    for (const char* u : units) h.units[u] = AdFill::fill;
    h.rewardedPlacements = {"fr"};
    return h;
  }
  // Ticks until `done` holds; the network answers from its own thread, so this waits in real time too.
  bool TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400; ++i) {
      if (done()) return true;
      engine.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      engine.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void TearDown() override {
    engine.scenes().UnloadAll();
    if (network) network->Shutdown();
  }

  Engine engine;
  TestPresenter presenter;
  std::unique_ptr<HouseAdNetwork> network;
  AdsManager* manager = nullptr;
};

TEST_F(AdsTest, ARewardReportedWithItsCloseIsPaidOnceAndBeforeTheClose) {
  Make(Filling({"r"}));
  ASSERT_TRUE(TickUntil([&] { return manager->IsReady(FullScreenFormat::rewarded); }));
  std::vector<std::string> order;
  manager->OnRewardEarned.AddListener([&] { order.push_back("earned"); });
  int paid = 0;
  manager->ShowRewarded([&] { ++paid; }, [&] { ADD_FAILURE() << "failed"; });
  ASSERT_EQ(presenter.cards.size(), 1u);
  presenter.End(true);  // the house network reports the reward and the close back to back
  ASSERT_TRUE(TickUntil([&] { return !manager->IsShowing(FullScreenFormat::rewarded); }));
  Settle();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(order, std::vector<std::string>{"earned"});
  // The next rewarded ad is loaded for the next request, and a view cut short pays nothing.
  ASSERT_TRUE(TickUntil([&] { return manager->IsReady(FullScreenFormat::rewarded); }));
  manager->ShowRewarded([&] { ++paid; });
  presenter.End(false);
  Settle();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, WithNothingLoadedAndNoFallbackTheFailureCallbackRunsAtOnce) {
  AdsSettings settings = Shipped();
  settings.USE_BRISCA_ADS = false;
  Make(Filling({}), settings);
  Settle();
  bool failed = false;
  manager->ShowRewarded(nullptr, [&] { failed = true; });
  EXPECT_TRUE(failed);
  manager->ShowRewarded();  // no callbacks: only a log line and a reload
  EXPECT_TRUE(presenter.cards.empty());
}

TEST_F(AdsTest, TheFallbackServesARewardedAdAndASkippedViewPaysNothing) {
  AdsSettings settings = Shipped();
  settings.USE_BRISCA_ADS = true;
  Make(Filling({"fr", "fi"}), settings);
  ASSERT_TRUE(TickUntil([&] { return manager->IsBriscaAdsReady(); }));
  Settle();
  int paid = 0, failed = 0;
  manager->ShowRewarded([&] { ++paid; }, [&] { ++failed; });
  ASSERT_EQ(presenter.cards.size(), 1u);
  presenter.End(false);
  Settle();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(manager->IsBriscaRewardedShowing());
}

TEST_F(AdsTest, TheSmallBannerWaitsForTheStartThenShowsOnTheNextRequest) {
  Make(Filling({"b1"}));
  manager->ShowSmallBanner();  // before the network has started: nothing at all
  EXPECT_TRUE(presenter.banners.empty());
  ASSERT_TRUE(TickUntil([&] { return manager->isInitialized(); }));
  Settle();
  EXPECT_FALSE(manager->IsBannerShowing(BannerFormat::small));
  manager->ShowSmallBanner();
  EXPECT_TRUE(manager->IsBannerShowing(BannerFormat::small));
  ASSERT_EQ(presenter.banners.size(), 1u);
  EXPECT_TRUE(presenter.banners.begin()->second);
  manager->DestroyAllBanners();
  EXPECT_FALSE(manager->IsAnyBannerShowing());
  EXPECT_EQ(AdsManager::ResolveAdPosition(9), 1);
}

TEST_F(AdsTest, ASecondManagerStandsDownAndTheFirstKeepsItsAds) {
  Make(Filling({"i"}));
  ASSERT_TRUE(TickUntil([&] { return manager->IsReady(FullScreenFormat::interstitial); }));
  GameObject* other = engine.scenes().active()->CreateObject("ads2");
  other->AddComponent<AdsManager>(Shipped(), *network, *network);
  Settle();
  EXPECT_EQ(AdsManager::Instance, manager);
  EXPECT_TRUE(manager->IsReady(FullScreenFormat::interstitial));
}

TEST_F(AdsTest, ShuttingDownWithAnswersInFlightLosesThemQuietly) {
  HouseAdSettings house = Filling({"i", "si", "r", "ri", "ao", "aoi", "b1"});
  Make(house);
  ASSERT_TRUE(TickUntil([&] { return manager->isInitialized(); }));
  // The loads of the start-up are on their way; the scene and the manager go first, then the network.
  engine.scenes().UnloadAll();
  network->Shutdown();
  network.reset();
}

TEST_F(AdsTest, AnAppOpenAdOlderThanFourHoursIsReloadedInsteadOfShown) {
  auto clock = std::make_shared<ManualClock>(1'800'000'000);
  engine.SetClock(clock);
  Make(Filling({"ao"}));
  ASSERT_TRUE(TickUntil([&] { return manager->IsReady(FullScreenFormat::appOpen); }));
  clock->Advance(4 * 3600 + 1);
  EXPECT_FALSE(manager->IsReady(FullScreenFormat::appOpen));
  engine.SetPaused(true);
  engine.SetPaused(false);  // back to the foreground
  EXPECT_TRUE(presenter.cards.empty());
  ASSERT_TRUE(TickUntil([&] { return manager->IsReady(FullScreenFormat::appOpen); })) << "a fresh one is loaded";
  engine.SetPaused(true);
  engine.SetPaused(false);
  EXPECT_EQ(presenter.cards.size(), 1u);
}

TEST_F(AdsTest, AFallbackGameIdNeedsFiveCharacters) {
  Make(Filling({}));
  Destroy(&manager->gameObject());
  engine.Tick();
  for (const char* id : {"1234", "12345"}) {
    AdsSettings settings = Shipped();
    settings.USE_BRISCA_ADS = true;
    settings.briscaGameId = id;
    HouseAdNetwork fallback(Filling({"fi"}));
    GameObject* o = engine.scenes().active()->CreateObject("f");
    auto* m = o->AddComponent<AdsManager>(settings, *network, fallback);
    bool ready = TickUntil([&] { return m->IsBriscaAdsReady(); });
    EXPECT_EQ(ready, std::string(id).size() == 5) << id;
    Destroy(o);
    engine.Tick();
    fallback.Shutdown();
  }
}

}  // namespace
}  // namespace vc
