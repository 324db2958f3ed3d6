#include "platform/services/callback_thread.h"

namespace vc {

CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() { Stop(); }

void CallbackThread::After(double seconds, std::function<void()> call) {
  auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    due_.emplace(at, std::move(call));  // equal keys keep their insertion order
  }
  wake_.notify_one();
}

void CallbackThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    due_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void CallbackThread::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (due_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = due_.begin();
    // The wait reads its deadline again as it wakes, after Stop may have dropped the call it belongs to.
    if (const Clock::time_point due = first->first; Clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> call = std::move(first->second);
    due_.erase(first);
    lock.unlock();
    call();
    lock.lock();
  }
}

}  // namespace vc
