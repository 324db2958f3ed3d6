#pragma once
// Resumable routines: C++20 coroutines that wait for the next tick or for seconds of game or real time.
//
//   Routine SideChange() {
//     co_await WaitForSeconds(0.2f);
//     ...
//   }
//   StartRoutine(SideChange());                 // runs at once up to its first wait
//   StartRoutine("setSwingAngle", SetSwing());  // a routine that can be stopped by its name
//
// A routine belongs to the component that started it: it ends when that component is destroyed or its
// object is deactivated. A wait of 0 s still lasts until the next tick. g++ 12 may free an awaited temporary
// twice when it has a destructor: the wait helpers return trivial values; await a WaitUntil or a nested
// Routine only as a named local.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace vc {

enum class WaitKind : uint8_t { none, nextFrame, gameSeconds, realSeconds, until, routine };

struct WaitForNextFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitSecondsRealtime {
  float seconds;
};
inline WaitForNextFrame NextFrame() { return {}; }
inline WaitSeconds WaitForSeconds(float s) { return {s}; }
inline WaitSecondsRealtime WaitForSecondsRealtime(float s) { return {s}; }

// Waits until the predicate holds, tested once per tick. Await it as a named local.
struct WaitUntil {
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::none;
    double until = 0;
    int64_t setOnTick = 0;
    std::function<bool()> predicate;
    Handle child;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForNextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitSecondsRealtime w);
    std::suspend_always await_transform(const WaitUntil& w);
    // Runs a nested routine to its end before going on.
    std::suspend_always await_transform(Routine& nested);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  // Resumes the routine when its wait is over; true while it still runs. The scheduler calls it.
  bool Step();
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Runs every started routine once per tick, after the components' Update.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, std::string name, Routine routine);
  void Stop(RoutineHandle handle);
  void Stop(const Component& owner, const std::string& name);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t count() const { return entries_.size(); }
  void Tick();
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    std::weak_ptr<Lifetime> token;
    std::string name;
    Routine routine;
    bool stopped = false;
  };
  bool Run(Entry& e);
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace vc
