#pragma once
// The engine: scenes, the fixed tick, routines, timed calls, random numbers, the wall clock and the
// subsystems that plug into the tick. One engine is current at a time; tests make their own.
//
// One tick, in this order:
//   systems' BeforeUpdate (input) -> pending scene load -> Start of new components -> Update -> timed calls -> routines
//   -> systems' AfterUpdate (tweens, clips) -> LateUpdate -> systems' AfterLateUpdate (trails, audio)
//   -> freeing destroyed objects -> systems' EndOfTick (the frame's store commit, input reset)

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/timers.h"

namespace vc {

// A subsystem that takes part in each tick. Lower `order` runs first within a phase.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  virtual void BeforeUpdate() {}
  virtual void AfterUpdate() {}
  virtual void AfterLateUpdate() {}
  virtual void EndOfTick() {}
  // The application is closing: flush what must not be lost.
  virtual void Shutdown() {}
};

struct EngineOptions {
  uint64_t seed = 1;
  std::shared_ptr<Clock> clock;  // the system clock when empty
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  Timers& timers() { return timers_; }
  Rng& playRandom() { return play_; }
  Rng& decorRandom() { return decor_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

  // The subsystem of type T, made on first use.
  template <class T>
  T& Get() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Register(typeid(T), std::move(owned));
    return ref;
  }
  template <class T>
  T* Find() {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Installs a subsystem made elsewhere (a backend), replacing any of the same type.
  template <class T>
  T& Install(std::unique_ptr<T> system) {
    T& ref = *system;
    Register(typeid(T), std::move(system));
    return ref;
  }

  // One fixed step of 1/60 s times the time scale.
  void Tick();
  // Catches up several ticks; none runs after one of them asked to quit.
  void Tick(int count) {
    for (int i = 0; i < count && !quitRequested(); ++i) Tick();
  }

  // Application events, broadcast to every live component.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool focused() const { return focused_; }
  // False on a backend that never draws: systems may then skip work whose only reader is the picture.
  bool drawn() const { return drawn_; }
  void SetDrawn(bool drawn) { drawn_ = drawn; }
  // Asks the main loop to stop; OnApplicationQuit is sent by Shutdown.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Sends OnApplicationQuit, lets the systems flush, and unloads every scene. Safe to call twice.
  void Shutdown();

  // Time, as the Time class reads it.
  double time = 0, unscaledTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  int64_t frameCount = 0;

  // Lifecycle plumbing used by GameObject and Scene.
  void Activate(Component& c);
  void Deactivate(Component& c);
  // Counts the components woken in any engine so far: a search that found nothing still finds nothing
  // while the count stands, since only a waking component can add one to the loaded scenes.
  static uint64_t activations() { return activations_; }
  // Called wherever a component gains or loses its OnEnable, or objects join, leave or change scenes: the
  // passes of the tick walk the scenes for their live components again only after such a change.
  static void LiveSetChanged() { ++liveChanges_; }

 private:
  void Register(std::type_index type, std::unique_ptr<EngineSystem> system);
  // The persistent scene, then the active one (null when none), without building a list.
  std::array<Scene*, 2> loadedScenes() { return {&scenes_.persistent(), scenes_.active()}; }
  const std::vector<Component*>& LiveComponents();
  template <class F>
  void ForEachLive(F&& f);
  template <class F>
  void ForEachSystem(F&& f);
  void RunStarts();
  void Broadcast(void (*call)(Component&));

  SceneManager scenes_;
  RoutineScheduler routines_;
  Timers timers_;
  Rng play_, decor_;
  std::shared_ptr<Clock> clock_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> ordered_;
  // ForEachLive's and ForEachSystem's storage, kept between passes.
  std::vector<Component*> snapshot_;
  // The live components in the order of the scenes, their objects and their components, as they stood at
  // the change numbered liveSeen_.
  std::vector<Component*> live_;
  uint64_t liveSeen_ = ~uint64_t{0};
  std::vector<EngineSystem*> systemSnapshot_;
  bool focused_ = true;
  bool drawn_ = true;
  bool startsPending_ = false;  // a component has had its OnEnable but not yet its Start
  bool quitRequested_ = false;
  bool shutDown_ = false;
  Engine* previous_ = nullptr;
  static inline uint64_t activations_ = 0;
  static inline uint64_t liveChanges_ = 0;
};

// Finds the first active object's component of type T in the loaded scenes; null when none.
template <class T>
T* FindObjectOfType() {
  SceneManager& scenes = Engine::current().scenes();
  T* found = nullptr;
  auto holds = [&found](const GameObject& o) { return o.activeInHierarchy() && (found = o.GetComponent<T>()); };
  if (scenes.persistent().FindIf(holds)) return found;
  if (Scene* active = scenes.active(); active && active->FindIf(holds)) return found;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (Scene* s : Engine::current().scenes().loaded())
    for (GameObject* o : s->objects())
      if (o->activeInHierarchy())
        for (T* t : o->GetComponents<T>()) out.push_back(t);
  return out;
}
// The first object of that name in the loaded scenes, active or not; null when none.
GameObject* FindObject(std::string_view name);

}  // namespace vc
