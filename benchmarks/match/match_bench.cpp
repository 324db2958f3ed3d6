// The match simulation without drawing, in the real stadium: ticks per second of whole deliveries (the
// computer bowling to the computer, ball after ball), and the heap allocations of one tick of ball flight,
// counted by the operator new below. A steady frame of flight should allocate nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "scenes/game.h"
#include "state/game_controller.h"

namespace {

std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kTicksPerSecond = 60;

// A headless game in the stadium on a scratch save, removed at the end.
class Stage {
 public:
  Stage() : app_(vc::MakeHeadlessBackend(1280, 720), {.seed = 11, .clock = nullptr}) {
    char dir[] = "/tmp/velmoran-bench-XXXXXX";
    options_.dataDir = mkdtemp(dir) ? dir : "";
    vc::StartGame(app_, options_, false, "Stadium");
    app_.StepTicks(1);
    mc_ = vc::MatchController::instance();
  }
  ~Stage() {
    vc::StopGame();
    std::error_code ec;
    if (!options_.dataDir.empty()) std::filesystem::remove_all(options_.dataDir, ec);
  }
  vc::MatchController* mc() const { return mc_; }
  void Tick() { app_.StepTicks(1); }

  // A new ball with the computer on both sides, bowler types in turn.
  void Bowl() {
    vc::GameController::BowlerType = balls_++ % 4;
    vc::GameController::myTeamIndex = 2;
    mc_->BowlNextBall("computer", "computer");
    if (auto* bowling = vc::BowlingControls::instance()) {
      bowling->ActivateBowlingControls();
      bowling->Hide(true);
    }
    mc_->StartBowling();
  }
  // Decided at the striker's end, or past him.
  bool Decided() const {
    const std::string& s = mc_->ballStatus;
    return s == "shotSuccess" || s == "onPads" || s == "bowled" || mc_->ball.transform->position().z > 12;
  }
  // Released, and neither met nor past the striker yet.
  bool InFlight() const { return mc_->ballReleased && mc_->ballStatus == "bowling" && !Decided(); }

 private:
  vc::Options options_;
  vc::Application app_;
  vc::MatchController* mc_ = nullptr;
  int balls_ = 0;
};

// Whole deliveries: run-up, flight, the shot and a second after it, then the next ball.
void BM_MatchTicks(benchmark::State& state) {
  Stage stage;
  if (!stage.mc()) return state.SkipWithError("the stadium has no match engine");
  stage.Bowl();
  int settle = 0;
  for (auto _ : state) {
    stage.Tick();
    if (stage.Decided() && ++settle > kTicksPerSecond) stage.Bowl(), settle = 0;
  }
  state.counters["ticksPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["gameSecondsPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / kTicksPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchTicks)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// One tick while the ball flies from the bowler's hand to the striker. Counted over the ticks that begin and
// end in flight: the allocations a tick, the share of ticks that allocate at all, and how many ticks of each
// ball allocate. The steady frames of flight allocate nothing; two or three ticks a ball do, the ball's
// once-only moments in flight: the view taking over from the bowler's end (hiding the fielders by the
// umpire), the bowling meter's reset with its saved counter, a clip's event, the scorecard put away.
void BM_BallFlightTick(benchmark::State& state) {
  Stage stage;
  if (!stage.mc()) return state.SkipWithError("the stadium has no match engine");
  long allocations = 0, ticks = 0, allocating = 0, balls = 0;
  for (auto _ : state) {
    if (!stage.InFlight()) {
      state.PauseTiming();
      stage.Bowl();
      for (int i = 0; i < 60 * 20 && !stage.InFlight(); ++i) stage.Tick();
      ++balls;
      state.ResumeTiming();
    }
    const long before = g_allocations.load(std::memory_order_relaxed);
    stage.Tick();
    // The tick that meets the bat (or pads or stumps) starts the next part of the ball: not a steady one.
    if (!stage.InFlight()) continue;
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    allocations += made;
    allocating += made > 0;
    ++ticks;
  }
  const auto per = [](long n, long of) { return of ? static_cast<double>(n) / static_cast<double>(of) : 0; };
  state.counters["allocationsPerTick"] = per(allocations, ticks);
  state.counters["ticksAllocating"] = per(allocating, ticks);
  state.counters["allocatingTicksPerBall"] = per(allocating, balls);
}
BENCHMARK(BM_BallFlightTick)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
