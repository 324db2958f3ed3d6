#pragma once
// The application: the engine and the backend it runs on, and the main loop.
//
// The loop runs the engine in fixed ticks of 1/60 s of real time however fast it draws: each frame it
// handles the window's events, runs the ticks that the elapsed time owes (at most FixedStep::kMaxTicks; a
// longer stall is dropped rather than caught up), draws once and presents. It stops when the engine is asked
// to quit or `shouldStop` says so, and then shuts the engine down.

#include <functional>
#include <memory>

#include "platform/app/backend.h"
#include "platform/core/engine.h"

namespace vc {

// Real time in, ticks out.
class FixedStep {
 public:
  static constexpr int kMaxTicks = 4;
  // Adds `seconds` of real time and returns the ticks now due.
  int Advance(double seconds);

 private:
  double owed_ = 0;
};

class Application {
 public:
  explicit Application(std::unique_ptr<Backend> backend, const EngineOptions& options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Engine& engine() { return engine_; }
  Backend& backend() { return *backend_; }
  Renderer& renderer() { return backend_->renderer(); }

  // Asked once per frame; true ends the loop as a quit would (a termination signal, say).
  std::function<bool()> shouldStop;

  // The real-time loop; returns when the game quits, after Engine::Shutdown.
  void Run();
  // For drivers, without real time: each frame handles events, runs one tick, draws and presents.
  void RunFrames(int frames);
  // Ticks without drawing.
  void StepTicks(int ticks) { engine_.Tick(ticks); }
  // Draws the present state and returns the picture (empty when headless). Runs no tick.
  Image Screenshot();
  bool stopping();

 private:
  void Draw();

  std::unique_ptr<Backend> backend_;
  Engine engine_;
  FixedStep step_;
};

}  // namespace vc
