#pragma once
// Times drawn frames of the application and prints one level's figures as a JSON line.

#include <iosfwd>
#include <vector>

namespace vc {
class Application;
}

namespace vc::playtest {

// The calling thread's processor time in milliseconds. On the main thread: the ticks, the loading, and the
// software renderer's vertex work and binning, which no other thread shares.
double MainCpuMs();

class FrameTimer {
 public:
  // Runs one frame (input, a tick, drawing) and keeps its time and its draw calls.
  void Frame(Application& app);
  // `{"quality": L, "medianMs": M, "p99Ms": P, "drawCalls": D, "cpuMedianMs": C, "mainCpuMedianMs": S,
  // "frames": N, "loadAverage": A, "renderThreads": T}`: D the most of any timed frame; C the processor time
  // of all the process's threads and S the main thread's alone, which a busy machine inflates less than the
  // wall-clock times (an idle one draws a frame in about S + (C - S) / T); A the machine's load over the last
  // minute; T the software renderer's drawing threads (LP_NUM_THREADS, else one a core). Zeros when no frame
  // was timed.
  void Print(int quality, std::ostream& out) const;

 private:
  std::vector<double> ms_, cpuMs_, mainCpuMs_;
  int drawCalls_ = 0;
};

}  // namespace vc::playtest
