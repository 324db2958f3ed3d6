#pragma once
// Listeners of a UI event (a click, a slider's new value). Listeners may add or remove listeners, or destroy
// the control, while the event runs: the ones present when it started are called.

#include <functional>
#include <utility>
#include <vector>

namespace vc::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke(const Args&... args) const {
    auto copy = listeners_;
    for (auto& entry : copy) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace vc::ui
