/*
 * Checks routines and timed calls, which the engine moves on as it ticks, and also the random
 * numbers and the clock. Host's routines write a number to its log after each wait, so the log
 * shows how far they have got. The fixture loads a scene holding one Host, and each test starts
 * routines or calls on it and then ticks by hand. At 60 ticks a second, a wait of 0.5 s is 30
 * ticks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace vc {
namespace {

class Host : public Component {
 public:
  std::vector<int> log;
  Routine Steps() {
    log.push_back(1);
    co_await WaitForSeconds(0.5f);
    log.push_back(2);
    co_await NextFrame();
    log.push_back(3);
  }
  Routine Inner() {
    co_await WaitForSeconds(0.1f);
    log.push_back(10);
  }
  Routine Outer() {
    // Kept in a local, so the inner routine lives in the outer one's frame for as long as it is
    // awaited.
    Routine inner = Inner();
    co_await inner;
    log.push_back(11);
  }
  Routine Real() {
    co_await WaitForSecondsRealtime(1.0f);
    log.push_back(20);
  }
};

struct RoutineTest : ::testing::Test {
  RoutineTest() {
    // The scene is built while Load runs, so host is set by the time the constructor ends.
    engine.scenes().Register("A", [this](Scene& s) { host = s.CreateObject("h")->AddComponent<Host>(); });
    engine.scenes().Load("A");
  }
  Engine engine;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsInGameTime) {
  // The routine runs up to its first wait inside this call, so 1 is logged before any tick.
  host->StartRoutine(host->Steps());
  EXPECT_EQ(host->log, std::vector<int>{1});
  engine.Tick(29);
  EXPECT_EQ(host->log.size(), 1u);
  engine.Tick();  // 30 ticks = 0.5 s
  EXPECT_EQ(host->log, (std::vector<int>{1, 2}));
  engine.Tick();
  EXPECT_EQ(host->log, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
  host->StartRoutine(host->Steps());
  host->StartRoutine(host->Real());
  Time::SetTimeScale(0);
  // Two seconds pass: enough for the real wait of one second, while the game wait does not advance
  // at all.
  engine.Tick(120);
  EXPECT_EQ(host->log, (std::vector<int>{1, 20}));
  Time::SetTimeScale(1);
  // 30 ticks finish the wait of 0.5 s, and one more passes NextFrame.
  engine.Tick(31);
  EXPECT_EQ(host->log.back(), 3);
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeItsParentGoesOn) {
  host->StartRoutine(host->Outer());
  engine.Tick(7);
  EXPECT_EQ(host->log, (std::vector<int>{10, 11}));
}

TEST_F(RoutineTest, StopByNameAndByDeactivation) {
  host->StartRoutine("steps", host->Steps());
  host->StopRoutine("steps");
  engine.Tick(60);
  EXPECT_EQ(host->log, std::vector<int>{1});
  host->StartRoutine(host->Steps());
  host->gameObject().SetActive(false);
  engine.Tick(60);
  // Switching the object off ends its routine; it is not kept for when the object is switched on
  // again.
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, TimedCallsByNameRepeatAndCancel) {
  int calls = 0;
  host->BindMethod("Ping", [&] { ++calls; });
  host->Invoke("Ping", 1.0f);
  engine.Tick(59);
  EXPECT_EQ(calls, 0);
  engine.Tick();
  EXPECT_EQ(calls, 1);
  // The first number is the delay and the second the interval, so the calls come after 30 and 60
  // ticks and bring the count from 1 to 3.
  host->InvokeRepeating("Ping", 0.5f, 0.5f);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  engine.Tick(60);
  EXPECT_EQ(calls, 3);
  host->CancelInvoke("Ping");
  engine.Tick(60);
  EXPECT_EQ(calls, 3);
  host->Invoke("Ping", 0.1f);
  // Destroying the object cancels a call that was still waiting.
  Destroy(&host->gameObject());
  engine.Tick(60);
  EXPECT_EQ(calls, 3);
}

TEST(RandomTest, RangesFollowTheirBounds) {
  Rng r(42);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 10000; ++i) {
    // For whole numbers the upper bound is left out, so 6 is the highest value here; for floats it
    // may be reached.
    int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 6;
    float f = r.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  Rng a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
}

TEST(ClockTest, BinaryStampsRoundTripAndMarkLocalTime) {
  // The clock is set by hand, with a local time 3600 seconds ahead of UTC, so the result does not
  // depend on the machine's time zone.
  Engine engine({.seed = 1, .clock = std::make_shared<ManualClock>(1'798'000'000.0, 3600)});
  DateTime utc = WallClock().UtcNow();
  DateTime local = WallClock().Now();
  EXPECT_EQ(local.ticks - utc.ticks, 3600 * DateTime::kTicksPerSecond);
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).ticks, utc.ticks);
  int64_t bin = local.ToBinary();
  EXPECT_LT(bin, 0);  // the top bit marks a local time
  DateTime back = DateTime::FromBinary(bin);
  EXPECT_TRUE(back.local);
  EXPECT_EQ(back.ticks, local.ticks);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso(), "1970-01-01 00:00:00");
  EXPECT_NEAR(local.AddSeconds(86400).SecondsSince(local), 86400, 1e-6);
}

}  // namespace
}  // namespace vc
