#pragma once
// The animation component of a figure, a camera or a prop: the clips it can play, by name, and their
// playing state.
//
// Rules: playing a clip that is already playing does not restart it. A clip that does not loop stops at
// its end: it is then not playing, its time reads 0, the object holds the last pose, and a queued clip
// starts. A negative speed plays backwards (a clip playing backwards stops at its start). A cross-fade
// without a duration takes 0.3 s and blends the poses by weight (slerp for rotations). An event fires once
// when the playing time crosses its mark, whatever the speed, also backwards and across a loop's wrap; the
// events of a clip that is fading out do not fire. Events call the named method on every component of the
// animated object, after the tick's pose is set. Clips advance in game time once per tick, after the
// routines and the tweens (AfterUpdate).

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/core/engine.h"

namespace vc {

class ClipLibrary;

// One clip on one object: its speed, its time and how much it shows.
class AnimationState {
 public:
  float speed = 1;
  // Seconds; on looping clips it keeps counting past the length (use normalizedTime to see the loop).
  float time = 0;

  const std::string& name() const { return clip_->name(); }
  const Clip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }
  float normalizedTime() const { return time / length(); }
  void SetNormalizedTime(float n) { time = n * length(); }
  // 0 to 1; it changes during cross-fades.
  float weight() const { return weight_; }
  // Playing, or still fading out.
  bool enabled() const { return enabled_; }

 private:
  friend class Animation;
  ClipPtr clip_;
  std::vector<int> bones_;  // per channel, the index of its transform in the animation; -1 when unbound
  float weight_ = 0, targetWeight_ = 0, fadeRate_ = 0;
  bool enabled_ = false;
  bool fresh_ = false;  // started since the last tick: an event on the starting time fires too
};

class Animation : public Component {
 public:
  // Adds a clip under its name and binds its channels to the transforms below this object as they are now.
  // False (logged, naming the clip and the path) when a path is not found; the other channels still play.
  bool AddClip(const ClipPtr& clip);
  // Adds the named clips of the library; false (logged, naming `requiredBy` and the clip) when one is
  // missing or does not bind.
  bool AddClips(const ClipLibrary& library, const std::vector<std::string>& names, std::string_view requiredBy);

  // The state of a clip; null when there is none of that name.
  AnimationState* GetState(std::string_view name);
  // The state of a clip; a logged error and a scratch state that plays nothing when there is none.
  AnimationState& operator[](std::string_view name);

  // Plays a clip at full weight and stops the others at once. False (logged) for an unknown name.
  bool Play(std::string_view name);
  // Fades a clip in and the others out over `fade` seconds.
  bool CrossFade(std::string_view name, float fade = 0.3f);
  // Plays a clip once nothing else plays (at once when nothing does). Play, CrossFade and Stop drop the queue.
  bool PlayQueued(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  // True while the clip plays and is not fading out.
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Sets the pose of the current times now, without moving time or firing events.
  void Sample();
  // One step of `dt` game seconds; the animation system calls it every tick.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bone {
    Transform* transform;
    std::weak_ptr<Lifetime> life;
  };
  // A bone's pose summed over the clips that show, by weight.
  struct Blend {
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    void Add(const ClipChannel& channel, float at, float weight);
    void ApplyTo(Transform& t) const;
  };
  AnimationState* Find(std::string_view name);
  int BoneOf(const std::string& path);
  void Start(AnimationState& s);
  static void Halt(AnimationState& s);
  void StepState(AnimationState& s, float dt, bool& ended);
  void StartQueued();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Bone> bones_;
  std::vector<Blend> blend_;
  std::deque<std::string> queue_;
  std::unique_ptr<AnimationState> scratch_;
  // Advance's storage, kept between ticks: the marks crossed, the methods they name, the clips that ended.
  std::vector<Clip::Crossing> crossed_;
  std::vector<const std::string*> firing_;
  std::vector<AnimationState*> ended_;
};

// Advances every active animation once per tick.
class AnimationSystem : public EngineSystem {
 public:
  int order() const override { return 200; }
  void AfterUpdate() override;
  void Add(Animation& a) { live_.push_back(&a); }
  void Remove(Animation& a) { std::erase(live_, &a); }

 private:
  std::vector<Animation*> live_;
  std::vector<Animation*> pass_;  // this tick's animations: events may add or remove some
};

}  // namespace vc
