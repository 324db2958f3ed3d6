/*
 * Owns the tweens and moves the running ones once per tick. AfterUpdate passes game or real time
 * to Advance, which runs down the delay, lets the track read its start and applies the value of
 * ProgressAt, until Complete ends the tween. A handle holds only an id and looks the tween up at
 * every call. Killing a tween only sets a flag; its slot is removed at the end of AfterUpdate, so
 * pointers held during the pass stay usable.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vc {
// ---- TweenState ----

double TweenState::totalDuration() const {
  // Tested before the loop count, so that an endless tween of zero duration ends too instead of
  // running for ever.
  if (duration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

float TweenState::ProgressAt(double at) const {
  if (duration <= 0) return 1;
  double total = totalDuration();
  if (at >= total) {
    // The end skips the curve, so its value is exact: two yoyo loops finish at 0, three at 1.
    bool endsBackwards = loopType == LoopType::yoyo && loops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
  }
  double loop = std::floor(at / duration);
  float p = static_cast<float>((at - loop * duration) / duration);
  // Mirrored before easing, so that the way back retraces the curve: with a duration of 2, at 2.5
  // p is 0.25 and becomes 0.75.
  if (loopType == LoopType::yoyo && static_cast<int64_t>(loop) % 2 == 1) p = 1 - p;
  return Evaluate(ease, p);
}

// ---- TweenCore ----

uint64_t TweenCore::Add(std::unique_ptr<TweenState> tween) {
  tween->id = nextId_++;
  tween->delayLeft = tween->delay;
  tweens_.push_back(std::move(tween));
  return tweens_.back()->id;
}

TweenState* TweenCore::Find(uint64_t id) {
  for (auto& t : tweens_)
    if (t && t->id == id) return t->alive() ? t.get() : nullptr;
  return nullptr;
}

std::unique_ptr<TweenState> TweenCore::Detach(uint64_t id) {
  for (auto& t : tweens_)
    if (t && t->id == id && t->alive()) return std::move(t);  // the empty slot is swept after the pass
  return nullptr;
}

void TweenCore::AfterUpdate() {
  Engine& e = Engine::current();
  size_t count = tweens_.size();  // tweens made by callbacks wait for the next tick
  for (size_t i = 0; i < count; ++i) {
    // The state stays where it is when a callback adds tweens and the vector grows; only the slots
    // move.
    TweenState* t = tweens_[i].get();
    if (!t || !t->alive() || t->paused || t->completed) continue;
    Advance(*t, t->unscaled ? e.unscaledDeltaTime : e.deltaTime);
  }
  std::erase_if(tweens_, [](auto& t) { return !t || !t->alive(); });
}

void TweenCore::Advance(TweenState& t, float dt) {
  if (t.delayLeft > 0) {
    t.delayLeft -= dt;
    if (t.delayLeft > kTweenSlack) return;
    // The part of the tick past the delay counts: with 0.01 left, a tick of 0.03 plays 0.02.
    dt = std::max(0.0f, -t.delayLeft);
    t.delayLeft = 0;
  }
  // Begin comes before the total duration is asked for, as it may set the duration from a speed.
  if (!t.begun) {
    t.begun = true;
    t.track->Begin(t);
  }
  if (t.backwards) {
    t.elapsed = std::max(0.0, t.elapsed - dt);
    t.track->Apply(t.ProgressAt(t.elapsed));
    if (t.elapsed == 0) t.paused = true;
    return;
  }
  double before = t.elapsed;
  t.elapsed += dt;
  if (t.elapsed >= t.totalDuration() - kTweenSlack) return Complete(t);
  // With a duration of 1, a tick from 0.95 to 1.05 applies 1, rewinds and then applies 0.05;
  // without the first step a sequence would miss the items at its end.
  if (t.loopType == LoopType::restart && t.duration > 0 &&
      std::floor(t.elapsed / t.duration) > std::floor(before / t.duration)) {
    t.track->Apply(1);  // the end of the loop that has just run out, then back to the start
    t.track->Rewind();
  }
  t.track->Apply(t.ProgressAt(t.elapsed));
}

void TweenCore::Complete(TweenState& t) {
  if (!t.alive() || t.completed) return;
  if (!t.begun) {
    t.begun = true;
    t.track->Begin(t);
  }
  double total = t.totalDuration();
  // An endless tween has no last moment, so it finishes at the end of one loop.
  bool endless = std::isinf(total);
  t.elapsed = endless ? t.duration : total;
  t.delayLeft = 0;
  t.track->Apply(endless ? 1.0f : t.ProgressAt(total));
  // The flags are set before the callback runs, so that a Complete called from within it returns
  // at once.
  t.completed = true;
  t.backwards = false;
  if (t.autoKill) t.killed = true;
  if (t.onComplete && !t.life.expired()) {
    auto fn = t.onComplete;  // the callback may kill or restart this tween
    fn();
  }
}

void TweenCore::Restart(TweenState& t) {
  // The begun flag stays set, so the start values first read are kept, and they show at once even
  // while the delay runs again.
  if (t.begun) t.track->Rewind();
  t.elapsed = 0;
  t.delayLeft = t.delay;
  t.completed = t.paused = t.backwards = false;
  if (t.begun) t.track->Apply(t.ProgressAt(0));
}

void TweenCore::Kill(TweenState& t, bool complete) {
  if (!t.alive()) return;
  if (complete) Complete(t);
  t.killed = true;
}

int TweenCore::Kill(const Object& target, TweenFamily family, std::optional<TweenKind> kind, bool complete) {
  int n = 0;
  size_t count = tweens_.size();  // tweens started by the completions run are not this call's to end
  for (size_t i = 0; i < count; ++i) {
    TweenState* t = tweens_[i].get();
    // The life test comes first, since the address of a target that is gone may belong to a new
    // object.
    if (!t || !t->alive() || t->target != &target || t->family != family) continue;
    if (kind && t->kind != *kind) continue;
    Kill(*t, complete);
    ++n;
  }
  return n;
}

int TweenCore::KillAll(TweenFamily family) {
  int n = 0;
  for (auto& t : tweens_)
    if (t && t->alive() && t->family == family) {
      t->killed = true;
      ++n;
    }
  return n;
}

bool TweenCore::IsTweening(const Object& target, TweenFamily family) const {
  for (auto& t : tweens_)
    if (t && t->alive() && !t->completed && t->target == &target && t->family == family) return true;
  return false;
}

// ---- TweenHandle ----

TweenState* TweenHandle::state() const {
  // Ids start at 1, so 0 marks an empty handle.
  if (id_ == 0 || !Engine::exists()) return nullptr;
  return Engine::current().Get<TweenCore>().Find(id_);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenState* t = state()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenState* t = state(); t && !t->begun) t->delay = t->delayLeft = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (TweenState* t = state()) {
    t->loops = count < 0 ? -1 : std::max(count, 1);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
  if (TweenState* t = state()) t->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (TweenState* t = state()) t->autoKill = autoKill;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (TweenState* t = state()) t->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::ChangeEndValue(Vec3 end, bool fromCurrent) {
  TweenState* t = state();
  // Before Begin has run, the current value is not read here; Begin will read it.
  if (!t || !t->track->ChangeEnd(end, fromCurrent && t->begun)) return *this;
  if (fromCurrent) {
    t->elapsed = 0;
    t->completed = t->paused = t->backwards = false;
  }
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (TweenState* t = state()) Engine::current().Get<TweenCore>().Kill(*t, complete);
}

void TweenHandle::Complete() {
  if (TweenState* t = state()) Engine::current().Get<TweenCore>().Complete(*t);
}

void TweenHandle::Pause() {
  if (TweenState* t = state()) t->paused = true;
}

void TweenHandle::Play() {
  // A tween that has run back to its start stays stopped here; PlayForward or Restart sets it
  // going again.
  if (TweenState* t = state(); t && !(t->backwards && t->elapsed == 0)) t->paused = false;
}

void TweenHandle::PlayBackwards() {
  if (TweenState* t = state(); t && t->begun) {
    t->backwards = true;
    t->completed = t->paused = false;
  }
}

void TweenHandle::PlayForward() {
  if (TweenState* t = state(); t && !t->completed) t->backwards = t->paused = false;
}

void TweenHandle::Restart() {
  if (TweenState* t = state()) TweenCore::Restart(*t);
}

bool TweenHandle::IsActive() const { return state() != nullptr; }

bool TweenHandle::IsPlaying() const {
  TweenState* t = state();
  return t && !t->completed && !t->paused;
}

}  // namespace vc
