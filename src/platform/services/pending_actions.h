#pragma once
// Work handed from other threads to the main thread. Any thread may Post at any time; the main thread's
// Drain runs every action posted before it, in the order they were posted, and none twice. Posting never
// waits on a lock and Drain never blocks a poster: both sides meet on one atomic list head.

#include <atomic>
#include <functional>
#include <utility>

namespace vc {

class PendingActions {
 public:
  PendingActions() = default;
  PendingActions(const PendingActions&) = delete;
  PendingActions& operator=(const PendingActions&) = delete;
  // Actions still waiting are dropped unrun.
  ~PendingActions();

  void Post(std::function<void()> action);
  // Runs what is waiting, oldest first; returns how many ran. Actions posted while it runs wait for the next
  // Drain. Main thread only.
  int Drain();
  bool empty() const { return head_.load(std::memory_order_acquire) == nullptr; }

 private:
  struct Node {
    std::function<void()> action;
    Node* next = nullptr;
  };
  std::atomic<Node*> head_{nullptr};  // newest first
};

}  // namespace vc
