/*
 * Times frames one by one and prints a summary as one line of JSON. Each call to Frame runs one
 * frame and records its wall time, the processor time of the whole process and that of the calling
 * thread; Print sorts a copy, so more frames can be added afterwards.
 */
#include "playtest/frame_timer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <thread>

#include "platform/app/application.h"

namespace vc::playtest {
namespace {

// The processor time of every thread of the process, the software renderer's included.
double CpuMs(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Takes a copy because nth_element reorders it. With an even count the upper middle value is
// returned: 3 for 1, 2, 3, 4.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// The average over the last minute, or 0 when the system gives none.
double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : 0;
}

// The software renderer draws with this many threads besides the main one.
int RenderThreads() {
  const char* set = std::getenv("LP_NUM_THREADS");
  return set ? std::atoi(set) : static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

// Measures the thread that calls it, so it must be called from the main thread.
double MainCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }

void FrameTimer::Frame(Application& app) {
  auto t0 = std::chrono::steady_clock::now();
  // Process time adds up all threads, so it can exceed the frame's wall time.
  double cpu0 = CpuMs(), main0 = MainCpuMs();
  app.RunFrames(1);
  ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  cpuMs_.push_back(CpuMs() - cpu0);
  mainCpuMs_.push_back(MainCpuMs() - main0);
  const Renderer::Stats& drawn = app.renderer().lastFrame();
  // Keeps the highest count of any frame, not an average.
  drawCalls_ = std::max(drawCalls_, drawn.drawItems + drawn.shadowCasters);
}

void FrameTimer::Print(int quality, std::ostream& out) const {
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  // The rank is clamped to the last element, and no frames give 0. With 200 frames the p99 is the
  // value at index 198.
  auto at = [&](size_t rank) { return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, rank)]; };
  out << "{\"quality\": " << quality << ", \"medianMs\": " << at(sorted.size() / 2)
      << ", \"p99Ms\": " << at(sorted.size() * 99 / 100) << ", \"drawCalls\": " << drawCalls_
      << ", \"cpuMedianMs\": " << Median(cpuMs_) << ", \"mainCpuMedianMs\": " << Median(mainCpuMs_)
      << ", \"frames\": " << sorted.size() << ", \"loadAverage\": " << LoadAverage()
      << ", \"renderThreads\": " << RenderThreads() << "}\n";
}

}  // namespace vc::playtest
