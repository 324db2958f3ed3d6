/*
 * Runs coroutines and timed calls by polling once per tick. Awaiting something records a wait in
 * the coroutine's promise and suspends it; Step later compares that wait with the engine's clocks
 * and resumes the body when it is over. The scheduler and the timers both tie an entry to its
 * owner's liveness token. Stopping or cancelling only marks an entry, and marked entries are
 * erased when no pass is using the list, so a coroutine frame is not destroyed while it is
 * executing.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace vc {

// Logs the exception and swallows it. The coroutine then goes to its final suspend point, so it
// counts as done and is dropped like one that ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("routine failed: {}", e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
  wait = WaitKind::nextFrame;
  // Step wants a later frame than this one: a wait set on frame 10 ends on frame 11 at the
  // earliest, even for 0 seconds.
  setOnTick = Engine::current().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = WaitKind::gameSeconds;
  // Stored as a point in time, not a countdown: 0.2 s awaited at time 5.0 is due at 5.2.
  until = Engine::current().time + w.seconds;
  setOnTick = Engine::current().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
  wait = WaitKind::realSeconds;
  // Measured on the unscaled clock, so changes of game speed do not stretch it.
  until = Engine::current().unscaledTime + w.seconds;
  setOnTick = Engine::current().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& w) {
  wait = WaitKind::until;
  // Copied into the promise, where Step can test it while the coroutine is suspended.
  predicate = w.predicate;
  setOnTick = Engine::current().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& nested) {
  wait = WaitKind::routine;
  // Ownership moves to this promise, and the caller's named local is left empty.
  child = nested.release();
  setOnTick = Engine::current().frameCount;
  // The nested routine starts at once, as a started routine would.
  if (child && !child.done()) {
    // The temporary Routine only lends its Step. Releasing the handle afterwards keeps its
    // destructor from destroying the frame.
    Routine runner(child);
    runner.Step();
    child = runner.release();
  }
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) {
    if (handle_.promise().child) handle_.promise().child.destroy();
    handle_.destroy();
  }
}

// Does at most one resume per call. A fresh routine has no wait set, so its first Step runs the
// body straight away.
bool Routine::Step() {
  if (done()) return false;
  auto& p = handle_.promise();
  Engine& e = Engine::current();
  bool ready = false;
  switch (p.wait) {
    case WaitKind::none: ready = true; break;
    case WaitKind::nextFrame: ready = e.frameCount > p.setOnTick; break;
    // The small tolerance keeps rounding in the summed time from costing an extra tick.
    case WaitKind::gameSeconds: ready = e.frameCount > p.setOnTick && e.time + 1e-9 >= p.until; break;
    case WaitKind::realSeconds: ready = e.frameCount > p.setOnTick && e.unscaledTime + 1e-9 >= p.until; break;
    // The frame test comes first, so the predicate is not called on the tick that set the wait. An
    // empty predicate counts as fulfilled.
    case WaitKind::until: ready = e.frameCount > p.setOnTick && (!p.predicate || p.predicate()); break;
    case WaitKind::routine: {
      // The nested routine is advanced from here, as the scheduler has no entry for it. When it
      // ends in this step, the parent resumes in the same tick.
      if (e.frameCount > p.setOnTick && p.child && !p.child.done()) {
        Routine runner(p.child);
        runner.Step();
        p.child = runner.release();
      }
      ready = !p.child || p.child.done();
      break;
    }
  }
  if (!ready) return true;
  if (p.child) {
    p.child.destroy();
    p.child = {};
  }
  // Reset before resuming, because the body writes its next wait into the same promise.
  p.wait = WaitKind::none;
  p.predicate = nullptr;
  handle_.resume();
  return !handle_.done();
}

// ---- RoutineScheduler ----

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
  // A refused start yields a handle with id 0, which tests as false, and the routine is destroyed
  // unrun.
  if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
    Log::Warn("routine {} not started: {} is inactive", name, owner.name());
    return {};
  }
  // Entries live on the heap so that references to them hold when a running routine starts another
  // and the vector grows.
  auto entry = std::make_unique<Entry>(Entry{nextId_++, &owner, owner.token(), std::move(name), std::move(routine)});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  uint64_t id = e.id;
  // It runs at once up to its first wait.
  if (!Run(e)) return {};
  return RoutineHandle{id};
}

bool RoutineScheduler::Run(Entry& e) {
  ++depth_;
  bool running = e.routine.Step();
  --depth_;
  if (!running) e.stopped = true;
  // Erases only at the outermost level. A routine started from inside another runs at depth 2, and
  // its removal waits until the outer one has returned.
  if (depth_ == 0) std::erase_if(entries_, [](auto& x) { return x->stopped; });
  return running && !e.stopped;
}

// Ids begin at 1, so an empty handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) e->stopped = true;
  if (depth_ == 0) std::erase_if(entries_, [](auto& x) { return x->stopped; });
}

void RoutineScheduler::Stop(const Component& owner, const std::string& name) {
  for (auto& e : entries_)
    if (e->owner == &owner && e->name == name) e->stopped = true;
  if (depth_ == 0) std::erase_if(entries_, [](auto& x) { return x->stopped; });
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->stopped = true;
  if (depth_ == 0) std::erase_if(entries_, [](auto& x) { return x->stopped; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& e : entries_)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

void RoutineScheduler::Tick() {
  ++depth_;
  // Routines started during this pass wait for the next tick.
  size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    // The token is tested before the owner pointer is followed, since the owner may be gone.
    // Deactivation ends a routine for good; activating the object again does not resume it.
    if (e.token.expired() || !e.owner->gameObject().activeInHierarchy()) {
      e.stopped = true;
      continue;
    }
    if (!e.routine.Step()) e.stopped = true;
  }
  --depth_;
  if (depth_ == 0) std::erase_if(entries_, [](auto& x) { return x->stopped; });
}

void RoutineScheduler::Clear() {
  // Destroying a routine frame may not start another; take them out first.
  auto old = std::move(entries_);
  entries_.clear();
  old.clear();
}

// ---- Timers ----

TimerHandle Timers::Add(const Object& owner, std::string name, float delay, float repeat, std::function<void()> fn) {
  Engine& e = Engine::current();
  // The due time is absolute game time, and the token lets Tick notice a destroyed owner without
  // touching the pointer.
  entries_.push_back(Entry{nextId_, &owner, owner.token(), std::move(name), e.time + delay, repeat, std::move(fn)});
  return TimerHandle{nextId_++};
}

void Timers::Cancel(TimerHandle handle) {
  // Marked rather than erased, because a callback may cancel timers while Tick is walking the list
  // by index.
  for (auto& e : entries_)
    if (e.id == handle.id) e.cancelled = true;
}

void Timers::Cancel(const Object& owner, const std::string& name) {
  // An empty name matches all timers of this owner.
  for (auto& e : entries_)
    if (e.owner == &owner && (name.empty() || e.name == name)) e.cancelled = true;
}

bool Timers::IsPending(const Object& owner, const std::string& name) const {
  for (auto& e : entries_)
    if (!e.cancelled && e.owner == &owner && e.name == name && !e.token.expired()) return true;
  return false;
}

bool Timers::IsPending(TimerHandle handle) const {
  for (auto& e : entries_)
    if (e.id == handle.id) return !e.cancelled && !e.token.expired();
  return false;
}

void Timers::Tick() {
  Engine& eng = Engine::current();
  // Calls made during the pass (new timers) are appended and looked at next tick.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].cancelled) continue;
    if (entries_[i].token.expired()) {
      entries_[i].cancelled = true;
      continue;
    }
    if (eng.time + 1e-9 < entries_[i].due) continue;
    // Copied out, because the call may grow the vector and move the entry it came from.
    std::function<void()> fn = entries_[i].fn;
    if (entries_[i].repeat > 0) {
      // Counts on from the due time, not from now, so lateness does not add up: due at 1.0 with
      // repeat 0.5 and fired at 1.02, it is next due at 1.5. A late timer catches up one call per
      // tick.
      entries_[i].due += entries_[i].repeat;
    } else {
      // Marked before the call, so the callback already sees its own single-shot timer as no
      // longer pending.
      entries_[i].cancelled = true;
    }
    fn();  // may add timers and so move the vector
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace vc
