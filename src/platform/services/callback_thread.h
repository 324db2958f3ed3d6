#pragma once
// A thread of its own that runs calls after a delay, the way a network answers: in due order, each once.
// Stopping (or destroying) it waits for a call in progress and drops those not yet due.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace vc {

class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  // Runs `call` on the thread `seconds` from now; calls due at the same moment run in the order given.
  void After(double seconds, std::function<void()> call);
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> due_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vc
