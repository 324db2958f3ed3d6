#include "platform/app/application.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace vc {
namespace {

// Milliseconds since the process started, as the kernel counts it (to its clock tick); -1 where it cannot say.
long MsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
  std::string line;
  double upSeconds = 0;
  if (!std::getline(stat, line) || !(uptime >> upSeconds)) return -1;
  // The start time is the 22nd field; the second (the command's name, in brackets) may hold spaces.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field;) ++i;
  double ticks = 0;
  if (!(rest >> ticks)) return -1;
  return std::lround((upSeconds - ticks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000);
}

}  // namespace

int FixedStep::Advance(double seconds) {
  owed_ += seconds > 0 ? seconds : 0;
  // A hair of slack, so that exactly one tick's time is one tick despite rounding.
  int ticks = static_cast<int>(owed_ / kTickSeconds + 1e-6);
  owed_ = std::max(0.0, owed_ - ticks * kTickSeconds);
  if (ticks > kMaxTicks) {
    ticks = kMaxTicks;
    owed_ = 0;
  }
  return ticks;
}

Application::Application(std::unique_ptr<Backend> backend, const EngineOptions& options)
    : backend_(std::move(backend)), engine_(options) {}

// The engine goes first (its scenes free their GPU copies while the backend's context still lives).
Application::~Application() { engine_.Shutdown(); }

bool Application::stopping() {
  if (shouldStop && shouldStop()) engine_.RequestQuit();
  return engine_.quitRequested();
}

void Application::Draw() {
  backend_->renderer().Render();
  backend_->Present();
}

void Application::Run() {
  auto last = std::chrono::steady_clock::now();
  bool pictured = false;
  while (true) {
    backend_->PumpEvents(engine_);
    if (stopping()) break;
    auto now = std::chrono::steady_clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (backend_->minimised()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    engine_.Tick(step_.Advance(elapsed));
    if (engine_.quitRequested()) break;
    Draw();
    if (!pictured) Log::Info("first picture {} ms after the start", MsSinceProcessStart());
    pictured = true;
  }
  engine_.Shutdown();
}

void Application::RunFrames(int frames) {
  for (int i = 0; i < frames && !stopping(); ++i) {
    backend_->PumpEvents(engine_);
    engine_.Tick();
    Draw();
  }
}

Image Application::Screenshot() {
  backend_->renderer().Render();
  Image shot = backend_->renderer().ReadPixels();
  backend_->Present();
  return shot;
}

}  // namespace vc
