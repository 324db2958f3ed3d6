#pragma once
// The tween core that both tween facilities (tweens.h, table_tween.h) build on.
//
// A tween drives one track (what it changes) along an eased position from 0 to 1 over its duration, after
// an optional delay, in game time or in real (unscaled) time, once, a number of times or for ever. Each
// tween belongs to a target object: it dies with it, silently, and can be stopped through it. The start
// values are read when the delay has run out. The last update of a tween that ends puts exactly its end
// value; a tween of zero duration ends on the next tick, at its end value. Tweens advance once per tick,
// after the routines (AfterUpdate); a tween made during that pass, by a callback, first moves on the next
// tick. Completion callbacks run after the last update; a tween killed without completion runs none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/ease.h"

namespace vc {

// Ticks are float seconds: times within this of a mark count as reaching it, so that a tween of n ticks
// ends on the n-th whatever the rounding.
inline constexpr double kTweenSlack = 1e-6;

enum class LoopType : uint8_t {
  restart,  // each loop starts again from the start value
  yoyo,     // every second loop plays backwards
};

// Which facility made a tween, and what it changes: kills and replacements are chosen by them.
enum class TweenFamily : uint8_t { fluent, table };
enum class TweenKind : uint8_t { move, rotate, scale, value, other };

// What a tween changes. Begin reads the start values (and may set the duration, when it was given as a
// speed); Apply sets the state at an eased progress (0 the start, 1 the end, beyond for overshooting
// curves); Rewind is called when a restarting loop begins again; ChangeEnd gives a vector track a new
// end and is false on other tracks.
struct TweenState;
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin(TweenState& /*tween*/) {}
  virtual void Apply(float progress) = 0;
  virtual void Rewind() {}
  virtual bool ChangeEnd(Vec3 /*end*/, bool /*fromCurrent*/) { return false; }
};

struct TweenState {
  uint64_t id = 0;
  const Object* target = nullptr;
  std::weak_ptr<Lifetime> life;
  TweenFamily family = TweenFamily::fluent;
  TweenKind kind = TweenKind::other;
  std::unique_ptr<TweenTrack> track;

  float duration = 0;  // seconds of one loop
  float delay = 0;     // seconds before the start
  Ease ease = Ease::linear;
  int loops = 1;  // -1 for ever
  LoopType loopType = LoopType::restart;
  bool unscaled = false;  // real time instead of game time
  bool autoKill = true;   // false keeps a finished tween so that it can be restarted
  std::function<void()> onComplete;

  // Progress.
  double elapsed = 0;  // seconds since the start, delay excluded
  float delayLeft = 0;
  bool begun = false, paused = false, backwards = false, completed = false, killed = false;

  bool alive() const { return !killed && !life.expired(); }
  // Seconds of all loops; infinite for endless loops.
  double totalDuration() const;
  // The eased progress at `elapsed` seconds after the start.
  float ProgressAt(double elapsed) const;
};

class TweenCore : public EngineSystem {
 public:
  int order() const override { return 100; }
  void AfterUpdate() override;

  // Takes a tween made by a facility; its target must be set. Returns its id.
  uint64_t Add(std::unique_ptr<TweenState> tween);
  // The running or finished (kept) tween of that id; null once it is killed or its target is gone.
  TweenState* Find(uint64_t id);
  // Takes a tween out of the core, for a sequence to own; null when absent.
  std::unique_ptr<TweenState> Detach(uint64_t id);

  // Ends a tween. With `complete` it first jumps to its end value and runs its completion.
  void Kill(TweenState& tween, bool complete);
  // Ends every live tween of the target of that family (and that kind, unless `kind` is empty); the count.
  int Kill(const Object& target, TweenFamily family, std::optional<TweenKind> kind = std::nullopt,
           bool complete = false);
  // Ends every live tween of that family.
  int KillAll(TweenFamily family);
  // True while the target has a live, unfinished tween of that family.
  bool IsTweening(const Object& target, TweenFamily family) const;

  // Moves a tween by `dt` seconds (backwards when it plays backwards).
  void Advance(TweenState& tween, float dt);
  // Jumps to the end and runs the completion; the tween is then killed unless auto-kill is off.
  void Complete(TweenState& tween);
  // Starts a tween again from the start values it read, with its delay.
  static void Restart(TweenState& tween);

 private:
  std::vector<std::unique_ptr<TweenState>> tweens_;
  uint64_t nextId_ = 1;
};

// A handle to a tween. It stays valid while the tween lives; on a killed tween every call does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `count` loops (-1 for ever) of the given type.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::restart);
  // Real (unscaled) time when true: it runs while the game is paused.
  TweenHandle& SetUpdate(bool unscaled);
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& OnComplete(std::function<void()> fn);

  // Ends the tween; with `complete` it first jumps to the end and runs its completion.
  void Kill(bool complete = false);
  // Jumps to the end and runs the completion (the tween is then killed unless auto-kill is off).
  void Complete();
  void Pause();
  // Resumes a paused tween in its direction.
  void Play();
  // Plays from where it is back to its start, where it stops (its completion does not run).
  void PlayBackwards();
  void PlayForward();
  // Starts again from the start values, with the delay.
  void Restart();
  // A move or scale tween gets a new end; with `fromCurrent` it also starts again from the current value.
  TweenHandle& ChangeEndValue(Vec3 end, bool fromCurrent = false);

  // True while the tween lives (a finished tween kept by SetAutoKill(false) still lives).
  bool IsActive() const;
  // True while it lives, has not finished and is not paused.
  bool IsPlaying() const;

 protected:
  TweenState* state() const;
  uint64_t id_ = 0;
};

}  // namespace vc
