#pragma once
// Times drawn frames of the application and prints one level's figures as a JSON line.

#include <iosfwd>
#include <vector>

namespace vc {
class Application;
}

namespace vc::playtest {

class FrameTimer {
 public:
  // Runs one frame (input, a tick, drawing) and keeps its time and its draw calls.
  void Frame(Application& app);
  // `{"quality": L, "medianMs": M, "p99Ms": P, "drawCalls": D, "cpuMedianMs": C, "frames": N,
  // "loadAverage": A, "renderThreads": T}`: D the most of any timed frame; C the processor time of all the
  // process's threads, which a busy machine inflates less than the wall-clock times; A the machine's load
  // over the last minute; T the software renderer's drawing threads (LP_NUM_THREADS, else one a core).
  // Zeros when no frame was timed.
  void Print(int quality, std::ostream& out) const;

 private:
  std::vector<double> ms_, cpuMs_;
  int drawCalls_ = 0;
};

}  // namespace vc::playtest
