/*
 * Builds the fluent tweens and runs sequences. Start wraps a track in a tween tied to its target's
 * lifetime and hands it to the core. A sequence is itself such a tween, with a timeline as its
 * track: Insert moves a tween out of the core into the timeline, and SequenceTrack::Apply drives
 * it from then on. The timeline's length and the sequence's duration must change together, because
 * the core divides time by the one and the track multiplies progress by the other.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <vector>

namespace vc {
namespace {

TweenCore& Core() { return Engine::current().Get<TweenCore>(); }

TweenHandle Start(const Object& target, TweenKind kind, std::unique_ptr<TweenTrack> track, float seconds,
                  Ease ease = Ease::outQuad) {
  auto t = std::make_unique<TweenState>();
  t->target = &target;
  // The core checks this token before it moves the tween, as the track's accessors may refer to an
  // object that is gone.
  t->life = target.token();
  t->family = TweenFamily::fluent;
  t->kind = kind;
  t->track = std::move(track);
  t->duration = std::max(seconds, 0.0f);
  t->ease = ease;
  return TweenHandle(Core().Add(std::move(t)));
}

TweenHandle MoveWith(Transform& t, Vec3 to, float seconds, AxisMask mask, bool local) {
  auto get = [&t, local] { return local ? t.localPosition() : t.position(); };
  auto set = [&t, local](Vec3 p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); };
  return Start(t.gameObject(), TweenKind::move, std::make_unique<VectorTrack>(get, set, to, mask), seconds);
}

TweenHandle RotateWith(Transform& t, Vec3 to, float seconds, RotateMode mode, bool local) {
  auto get = [&t, local] { return local ? t.localRotation() : t.rotation(); };
  auto set = [&t, local](Quat q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); };
  return Start(t.gameObject(), TweenKind::rotate, std::make_unique<RotationTrack>(get, set, to, mode), seconds);
}

}  // namespace

namespace {
// True when `at` lies in (from, to] going forwards or in [to, from) going backwards.
bool Crosses(double at, double from, double to) { return (from < at && at <= to) || (to <= at && at < from); }
}  // namespace

// The timeline behind a Sequence. Each tween keeps the local time it last showed, so that a tween that has
// finished (or not started) leaves alone a property that a later tween now moves.
class SequenceTrack : public TweenTrack {
 public:
  struct Item {
    double at = 0;
    std::unique_ptr<TweenState> tween;  // null for a callback
    std::function<void()> callback;
    double shown = -1;  // local time last applied, -1 before the start
    bool done = false;
  };

  void Apply(float progress) override;
  void Rewind() override;

  double length = 0;
  // Start of the tween placed last, where Join puts the next one; callbacks and intervals leave it
  // alone.
  double lastStart = 0;
  std::vector<Item> items;

 private:
  void ApplyTween(Item& item, double time);
  // Time of the last step; -1 lets the first step cross a callback placed at 0.
  double previous_ = -1;
};

void SequenceTrack::Apply(float progress) {
  double time = std::clamp(static_cast<double>(progress) * length, 0.0, length);
  // Items run in the order they were added, not by time, so when two tweens write one property in
  // the same step, the one added later wins.
  for (Item& item : items) {
    // For callbacks both bounds are moved by the slack, so that one which rounding leaves just
    // ahead runs now and not again on the next step.
    if (item.tween) {
      ApplyTween(item, time);
    } else if (Crosses(item.at, previous_ + kTweenSlack, time + kTweenSlack)) {
      auto fn = item.callback;  // the callback may change the sequence
      fn();
    }
  }
  previous_ = time;
}

void SequenceTrack::ApplyTween(Item& item, double time) {
  TweenState& t = *item.tween;
  if (!t.alive() || (item.shown < 0 && time < item.at)) return;
  // The start is read when the tween's turn comes, so that it carries on from where earlier tweens
  // left the property.
  if (!t.begun) {
    t.begun = true;
    t.track->Begin(t);
  }
  double end = t.totalDuration();  // finite: a placed tween has a count of loops
  // A tween of 1 second placed at 2 shows 0.25 at time 2.25, and 1 from time 3 on.
  double local = std::clamp(time - item.at, 0.0, end);
  if (local >= end - kTweenSlack) local = end;
  if (local <= kTweenSlack) local = 0;
  if (local != item.shown) t.track->Apply(t.ProgressAt(local));
  bool forward = local > item.shown;
  item.shown = local;
  if (local >= end && forward && !item.done) {
    item.done = true;
    if (t.onComplete) t.onComplete();
  }
}

void SequenceTrack::Rewind() {
  // Last to first, so that the earliest start value is written last: after moves from 0 to 5 and
  // from 5 to 8, this puts back 5 and then 0.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->tween || it->shown < 0 || !it->tween->alive()) continue;
    it->tween->track->Rewind();
    it->tween->track->Apply(it->tween->ProgressAt(0));
    // Not -1, as the start has already been read and is now showing.
    it->shown = 0;
    it->done = false;
  }
  previous_ = -1;
}

// ---- Sequence ----

namespace {

// The cast holds only for a tween made by NewSequence; null, for a sequence that is gone, is
// passed on.
SequenceTrack* TrackOf(TweenState* s) { return s ? static_cast<SequenceTrack*>(s->track.get()) : nullptr; }

// The length of a tween placed in a sequence: one pass of its loops (endless loops count once).
double PlacedLength(const TweenState& t) { return static_cast<double>(t.duration) * std::max(t.loops, 1); }

}  // namespace

Sequence& Sequence::Insert(float at, TweenHandle tween) {
  TweenState* s = state();
  SequenceTrack* track = TrackOf(s);
  auto owned = track ? Core().Detach(tween.id()) : nullptr;
  if (!owned) return *this;
  owned->loops = std::max(owned->loops, 1);
  // With at 2, a delay of 0.5 and two loops of 1 second, the tween starts at 2.5 and the length
  // becomes at least 4.5.
  double start = at + owned->delay;
  owned->delay = owned->delayLeft = 0;
  track->length = std::max(track->length, start + PlacedLength(*owned));
  track->lastStart = start;
  track->items.push_back({start, std::move(owned), {}});
  s->duration = static_cast<float>(track->length);
  return *this;
}

Sequence& Sequence::Append(TweenHandle tween) {
  SequenceTrack* track = TrackOf(state());
  return track ? Insert(static_cast<float>(track->length), tween) : *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
  SequenceTrack* track = TrackOf(state());
  return track ? Insert(static_cast<float>(track->lastStart), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenState* s = state();
  if (SequenceTrack* track = TrackOf(s)) {
    track->length += std::max(seconds, 0.0f);
    s->duration = static_cast<float>(track->length);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  SequenceTrack* track = TrackOf(state());
  return track ? InsertCallback(static_cast<float>(track->length), std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  TweenState* s = state();
  if (SequenceTrack* track = TrackOf(s)) {
    track->items.push_back({at, nullptr, std::move(fn)});
    // A callback past the end lengthens the timeline, otherwise its time would not be reached.
    track->length = std::max(track->length, static_cast<double>(at));
    s->duration = static_cast<float>(track->length);
  }
  return *this;
}

// This and the next three setters repeat the handle's own to return a Sequence, so that Append and
// the like can follow in a chain.
Sequence& Sequence::SetDelay(float seconds) {
  TweenHandle::SetDelay(seconds);
  return *this;
}
Sequence& Sequence::SetLoops(int count, LoopType type) {
  TweenHandle::SetLoops(count, type);
  return *this;
}
Sequence& Sequence::SetUpdate(bool unscaled) {
  TweenHandle::SetUpdate(unscaled);
  return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> fn) {
  TweenHandle::OnComplete(std::move(fn));
  return *this;
}

float Sequence::duration() const {
  SequenceTrack* track = TrackOf(state());
  return track ? static_cast<float>(track->length) : 0;
}

// ---- Tweens ----

TweenHandle Tweens::Move(Transform& t, Vec3 to, float seconds) { return MoveWith(t, to, seconds, kAllAxes, false); }

TweenHandle Tweens::MoveLocal(Transform& t, Vec3 to, float seconds) { return MoveWith(t, to, seconds, kAllAxes, true); }

TweenHandle Tweens::MoveLocalX(Transform& t, float x, float seconds) {
  // The zeros for y and z are not used: the mask leaves those axes alone.
  return MoveWith(t, Vec3(x, 0, 0), seconds, AxisMask(true, false, false), true);
}

TweenHandle Tweens::Rotate(Transform& t, Vec3 to, float seconds, RotateMode mode) {
  return RotateWith(t, to, seconds, mode, false);
}

TweenHandle Tweens::RotateLocal(Transform& t, Vec3 to, float seconds, RotateMode mode) {
  return RotateWith(t, to, seconds, mode, true);
}

TweenHandle Tweens::Scale(Transform& t, Vec3 to, float seconds) {
  auto get = [&t] { return t.localScale(); };
  auto set = [&t](Vec3 s) { t.SetLocalScale(s); };
  return Start(t.gameObject(), TweenKind::scale, std::make_unique<VectorTrack>(get, set, to), seconds);
}

TweenHandle Tweens::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
  auto track = std::make_unique<ValueTrack<float>>(from, to, std::move(onUpdate));
  return Start(owner, TweenKind::value, std::move(track), seconds, Ease::linear);
}

TweenHandle Tweens::Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                          float seconds) {
  auto track = std::make_unique<FloatTrack>(std::move(get), std::move(set), to);
  return Start(target, TweenKind::other, std::move(track), seconds);
}

Sequence Tweens::NewSequence(Object& owner) {
  // The duration is 0 until something is added, so the sequence must be filled before the core's
  // next pass, which would otherwise complete and kill it.
  TweenHandle h = Start(owner, TweenKind::other, std::make_unique<SequenceTrack>(), 0, Ease::linear);
  return Sequence(h.id());
}

int Tweens::Kill(const Object& target, bool complete) {
  // A tween placed in a sequence has left the core and is not matched here; it is stopped through
  // the owner of its sequence.
  return Core().Kill(target, TweenFamily::fluent, std::nullopt, complete);
}

bool Tweens::IsTweening(const Object& target) { return Core().IsTweening(target, TweenFamily::fluent); }

}  // namespace vc
