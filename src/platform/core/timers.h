#pragma once
// Timed calls: a callable or a named method of a component, called once after a delay or repeatedly, in game
// time. Each call belongs to its component and dies with it; a handle or the method's name cancels it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace vc {

struct TimerHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Timers {
 public:
  // Calls `fn` after `delay` game seconds; with `repeat` > 0, again every `repeat` seconds.
  TimerHandle Add(const Object& owner, std::string name, float delay, float repeat, std::function<void()> fn);
  void Cancel(TimerHandle handle);
  // Cancels the owner's calls of that name, or all of them when the name is empty.
  void Cancel(const Object& owner, const std::string& name);
  bool IsPending(const Object& owner, const std::string& name) const;
  bool IsPending(TimerHandle handle) const;
  void Tick();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    uint64_t id;
    const Object* owner;
    std::weak_ptr<Lifetime> token;
    std::string name;
    double due;
    float repeat;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace vc
