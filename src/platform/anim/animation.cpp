/*
 * Plays and blends clips on a hierarchy of transforms. AnimationSystem calls Advance on the
 * enabled components after the update; that steps the weights and times of the running states,
 * blends their channels into one pose for each bone, halts what has ended, starts queued clips and
 * finally sends the clip events. Play, CrossFade and PlayQueued just set weights and targets,
 * which the next Advance acts on. A state with a target weight of 0 is fading out and no longer
 * counts as playing.
 */
#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/anim/clip_library.h"
#include "platform/core/log.h"

namespace vc {

// ---- Clips and bones ----

bool Animation::AddClip(const ClipPtr& clip) {
  if (!clip) return false;
  if (Find(clip->name())) {
    Log::Error("animation of \"{}\": clip \"{}\" added twice", name(), clip->name());
    return false;
  }
  auto state = std::make_unique<AnimationState>();
  state->clip_ = clip;
  bool ok = true;
  for (const ClipChannel& channel : clip->channels()) {
    int bone = BoneOf(channel.path);
    if (bone < 0) {
      Log::Error("animation of \"{}\": clip \"{}\" moves \"{}\", which is not there", name(), clip->name(),
                 channel.path);
      ok = false;
    }
    // Pushed even when it is -1, because bones_ runs parallel to the clip's channels; Sample skips
    // the negative entries. The clip is thus playable although AddClip returns false.
    state->bones_.push_back(bone);
  }
  states_.push_back(std::move(state));
  return ok;
}

bool Animation::AddClips(const ClipLibrary& library, const std::vector<std::string>& names,
                         std::string_view requiredBy) {
  bool ok = true;
  for (const std::string& clipName : names) {
    ClipPtr clip = library.Require(clipName, requiredBy);
    // `ok` comes last so that an earlier failure does not keep later clips from being added.
    ok = clip && AddClip(clip) && ok;
  }
  return ok;
}

// An empty path means the component's own transform. Clips that move the same transform share one
// entry, which lets Sample blend them together.
int Animation::BoneOf(const std::string& path) {
  Transform* t = path.empty() ? &transform() : transform().Find(path);
  if (!t) return -1;
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].transform == t) return static_cast<int>(i);
  bones_.push_back({t, t->gameObject().token()});
  return static_cast<int>(bones_.size()) - 1;
}

AnimationState* Animation::Find(std::string_view clipName) {
  for (auto& s : states_)
    if (s->name() == clipName) return s.get();
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view clipName) { return Find(clipName); }

AnimationState& Animation::operator[](std::string_view clipName) {
  if (AnimationState* s = Find(clipName)) return *s;
  Log::Error("animation of \"{}\": no clip \"{}\"", name(), clipName);
  // The scratch state is kept out of states_, so callers can write to the result of an unknown
  // name without affecting playback. Play, CrossFade and PlayQueued recognise it by its address
  // and return false.
  if (!scratch_) {
    scratch_ = std::make_unique<AnimationState>();
    scratch_->clip_ = std::make_shared<Clip>("", 1);
  }
  return *scratch_;
}

// ---- Playing ----

void Animation::Start(AnimationState& s) {
  // A running state keeps its time and weight, so playing it again does not rewind it, and fading
  // back to a clip continues from its present weight.
  if (s.enabled_) return;
  s.enabled_ = true;
  s.fresh_ = true;
  s.weight_ = 0;
}

void Animation::Halt(AnimationState& s) {
  s.enabled_ = s.fresh_ = false;
  s.weight_ = s.targetWeight_ = 0;
  s.time = 0;
}

bool Animation::Play(std::string_view clipName) {
  AnimationState* target = &(*this)[clipName];
  if (target == scratch_.get()) return false;
  queue_.clear();
  for (auto& s : states_)
    if (s.get() != target) Halt(*s);
  Start(*target);
  target->weight_ = target->targetWeight_ = 1;
  return true;
}

bool Animation::CrossFade(std::string_view clipName, float fade) {
  if (fade <= 0) return Play(clipName);
  AnimationState* target = &(*this)[clipName];
  if (target == scratch_.get()) return false;
  queue_.clear();
  for (auto& s : states_) {
    // The rate is weight per second: a fade of 0.25 s gives 4, so a frame of 0.05 s moves a weight
    // by 0.2.
    s->fadeRate_ = 1 / fade;
    if (s.get() != target) s->targetWeight_ = 0;
  }
  Start(*target);
  target->targetWeight_ = 1;
  return true;
}

bool Animation::PlayQueued(std::string_view clipName) {
  // Clips that are fading out do not hold up the queue.
  if (!isPlaying()) return Play(clipName);
  if (&(*this)[clipName] == scratch_.get()) return false;
  queue_.emplace_back(clipName);
  return true;
}

void Animation::StartQueued() {
  while (!isPlaying() && !queue_.empty()) {
    std::string next = std::move(queue_.front());
    queue_.pop_front();
    // Play clears the queue, so the remaining names are set aside and put back afterwards. The
    // loop moves on to the next name when one is unknown.
    std::deque<std::string> rest = std::move(queue_);
    Play(next);
    queue_ = std::move(rest);
  }
}

void Animation::Stop() {
  queue_.clear();
  for (auto& s : states_) Halt(*s);
}

void Animation::Stop(std::string_view clipName) {
  if (AnimationState* s = Find(clipName)) Halt(*s);
}

bool Animation::IsPlaying(std::string_view clipName) const {
  for (auto& s : states_)
    if (s->name() == clipName) return s->enabled_ && s->targetWeight_ > 0;
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled_ && s->targetWeight_ > 0; });
}

// ---- Stepping ----

void Animation::StepState(AnimationState& s, float dt, bool& ended) {
  if (s.weight_ != s.targetWeight_) {
    float step = s.fadeRate_ * dt;
    s.weight_ = s.targetWeight_ > s.weight_ ? std::min(s.targetWeight_, s.weight_ + step)
                                            : std::max(s.targetWeight_, s.weight_ - step);
    // A finished fade-out ends the state before its time moves.
    if (s.targetWeight_ == 0 && s.weight_ == 0) {
      ended = true;
      return;
    }
  }
  const Clip& clip = s.clip();
  double from = s.time, to = from + static_cast<double>(s.speed) * dt;
  if (clip.wrap() == WrapMode::once || clip.wrap() == WrapMode::clampForever) {
    bool pastEnd = s.speed > 0 && to >= clip.length() - kClipTimeSlack;
    bool pastStart = s.speed < 0 && to <= kClipTimeSlack;
    if (pastEnd || pastStart) {
      // The overshoot is cut: at time 0.98 in a clip of length 1, a step of 0.05 gives 1, not
      // 1.03. A once clip then ends, while a clampForever clip stays enabled and holds that pose.
      to = pastEnd ? clip.length() : 0;
      ended = clip.wrap() == WrapMode::once;
    }
  }
  // A clip that is fading out still moves but fires no events.
  if (s.targetWeight_ > 0) {
    clip.EventsCrossed(from, to, s.fresh_, crossed_);
    for (const Clip::Crossing& c : crossed_) firing_.push_back(&clip.events()[c.event].method);
  }
  s.time = static_cast<float>(to);
  s.fresh_ = false;
}

// The event names point into the clips, which the states share and keep for the animation's life.
void Animation::Advance(float dt) {
  firing_.clear();
  ended_.clear();
  for (auto& s : states_) {
    if (!s->enabled_) continue;
    bool end = false;
    StepState(*s, dt, end);
    if (end) ended_.push_back(s.get());
  }
  Sample();  // a clip that ends shows its last pose, which then holds
  for (AnimationState* s : ended_) Halt(*s);
  StartQueued();
  // Events go out last because a handler may play or stop clips, or destroy this object. The
  // stepping is finished by then, and the loop checks before each message that both are still
  // alive.
  for (size_t i = 0; i < firing_.size() && alive() && gameObject().alive(); ++i) gameObject().SendMessage(*firing_[i]);
}

void Animation::Blend::Add(const ClipChannel& ch, float at, float w) {
  // Dividing by the running sum gives a weighted mean. Positions 0 and 4 with weights 0.25 and
  // 0.75 use factors 1 and 0.75, and end at 3.
  if (!ch.position.empty()) position = glm::mix(position, vc::Sample(ch.position, at), w / (positionWeight += w));
  if (!ch.scale.empty()) scale = glm::mix(scale, vc::Sample(ch.scale, at), w / (scaleWeight += w));
  if (!ch.rotation.empty()) {
    Quat q = vc::Sample(ch.rotation, at);
    rotationWeight += w;
    // The first rotation is taken whole, as there is nothing yet to turn from.
    rotation = rotationWeight == w ? q : glm::slerp(rotation, q, w / rotationWeight);
  }
}

// Weights below 1 in all keep part of the pose the bone already has.
void Animation::Blend::ApplyTo(Transform& t) const {
  // A total weight of 0.5 moves the bone halfway to the blended pose; totals above 1 count as 1.
  if (positionWeight > 0) t.SetLocalPosition(glm::mix(t.localPosition(), position, std::min(positionWeight, 1.f)));
  if (scaleWeight > 0) t.SetLocalScale(glm::mix(t.localScale(), scale, std::min(scaleWeight, 1.f)));
  if (rotationWeight > 0)
    t.SetLocalRotation(rotationWeight >= 1 ? rotation : glm::slerp(t.localRotation(), rotation, rotationWeight));
}

void Animation::Sample() {
  blend_.assign(bones_.size(), Blend{});
  for (auto& s : states_) {
    if (!s->enabled_ || s->weight_ <= 0) continue;
    const Clip& clip = s->clip();
    float at = clip.LocalTime(s->time);
    for (size_t i = 0; i < clip.channels().size(); ++i)
      if (s->bones_[i] >= 0) blend_[s->bones_[i]].Add(clip.channels()[i], at, s->weight_);
  }
  // Bones whose object has gone are skipped, since their transform pointer can no longer be used.
  for (size_t i = 0; i < bones_.size(); ++i)
    if (!bones_[i].life.expired()) blend_[i].ApplyTo(*bones_[i].transform);
}

void Animation::OnEnable() { Engine::current().Get<AnimationSystem>().Add(*this); }
void Animation::OnDisable() { Engine::current().Get<AnimationSystem>().Remove(*this); }

// ---- AnimationSystem ----

// Plain pointers are safe: no component's memory is freed before the end of the tick.
void AnimationSystem::AfterUpdate() {
  // The pass runs over a copy, because event handlers may enable or disable animations and so
  // change live_. The check below skips those switched off during the pass.
  pass_.assign(live_.begin(), live_.end());
  float dt = Engine::current().deltaTime;
  for (Animation* a : pass_)
    if (a->isActiveAndEnabled()) a->Advance(dt);
}

}  // namespace vc
