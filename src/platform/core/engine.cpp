#include "platform/core/engine.h"

#include <cassert>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace vc {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const EngineOptions& options) : clock_(options.clock) {
  if (!clock_) clock_ = std::make_shared<SystemClock>();
  play_.Seed(options.seed);
  decor_.Seed(options.seed ^ 0x9e3779b97f4a7c15ULL);
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  Shutdown();
  systems_.clear();
  ordered_.clear();
  g_current = previous_;
}

Engine& Engine::current() {
  assert(g_current && "no engine");
  return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::Register(std::type_index type, std::unique_ptr<EngineSystem> system) {
  auto it = systems_.find(type);
  if (it != systems_.end()) std::erase(ordered_, it->second.get());
  EngineSystem* raw = system.get();
  systems_[type] = std::move(system);
  ordered_.push_back(raw);
  std::stable_sort(ordered_.begin(), ordered_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::Activate(Component& c) {
  if (!c.alive()) return;
  ++activations_;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.alive() && c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy()) {
    c.enabledCalled_ = true;
    LiveSetChanged();
    startsPending_ = startsPending_ || !c.started_;
    c.OnEnable();
  }
}

void Engine::Deactivate(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    LiveSetChanged();
    c.OnDisable();
  }
  routines_.StopAll(c);
}

// The live components, walked for afresh only when the set has changed since the last walk.
const std::vector<Component*>& Engine::LiveComponents() {
  if (liveSeen_ == liveChanges_) return live_;
  live_.clear();
  for (Scene* s : loadedScenes()) {
    if (!s || !s->activated()) continue;
    for (auto& o : s->objects_)
      if (o->alive())
        for (auto& c : o->components())
          if (c->enabledCalled_) live_.push_back(c.get());
  }
  liveSeen_ = liveChanges_;
  return live_;
}

template <class F>
void Engine::ForEachLive(F&& f) {
  // A snapshot of the components that had their OnEnable: those added during the pass wait for the next
  // tick, and those disabled or destroyed during it are skipped. Plain pointers are safe here because no
  // object's memory is freed before the end of the tick (see SceneManager::FreeReplaced). The snapshot keeps
  // its storage from pass to pass, so that a steady tick allocates nothing; a pass started inside another
  // simply takes fresh storage.
  std::vector<Component*> list = std::move(snapshot_);
  const std::vector<Component*>& live = LiveComponents();
  list.assign(live.begin(), live.end());
  for (Component* c : list)
    if (c->alive() && c->enabledCalled_) f(*c);
  list.clear();
  snapshot_ = std::move(list);
}

// The systems there were when the pass began, in order, from storage kept between passes like the snapshot's.
template <class F>
void Engine::ForEachSystem(F&& f) {
  std::vector<EngineSystem*> pass = std::move(systemSnapshot_);
  pass.assign(ordered_.begin(), ordered_.end());
  for (EngineSystem* s : pass) f(*s);
  systemSnapshot_ = std::move(pass);
}

// A tick in which no component woke for the first time has no Start to call: the pass is skipped.
void Engine::RunStarts() {
  if (!startsPending_) return;
  startsPending_ = false;
  ForEachLive([](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.Start();
    }
  });
}

void Engine::Tick() {
  unscaledDeltaTime = static_cast<float>(kTickSeconds);
  deltaTime = static_cast<float>(kTickSeconds * timeScale);
  unscaledTime += kTickSeconds;
  time += kTickSeconds * timeScale;
  ++frameCount;

  ForEachSystem([](EngineSystem& s) { s.BeforeUpdate(); });
  scenes_.Tick();
  RunStarts();
  ForEachLive([](Component& c) {
    if (c.started_) c.Update();
  });
  timers_.Tick();
  routines_.Tick();
  ForEachSystem([](EngineSystem& s) { s.AfterUpdate(); });
  ForEachLive([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  ForEachSystem([](EngineSystem& s) { s.AfterLateUpdate(); });
  scenes_.FreeReplaced();
  for (Scene* s : loadedScenes())
    if (s) s->CollectGarbage();
  ForEachSystem([](EngineSystem& s) { s.EndOfTick(); });
}

void Engine::Broadcast(void (*call)(Component&)) {
  std::vector<Ref<Component>> list;
  for (Scene* s : scenes_.loaded())
    for (GameObject* o : s->objects())
      for (auto& c : o->components()) list.emplace_back(c.get());
  for (auto& r : list)
    if (Component* c = r.get(); c && c->awoken_) call(*c);
}

void Engine::SetPaused(bool paused) {
  if (paused) {
    Broadcast([](Component& c) { c.OnApplicationPause(true); });
  } else {
    Broadcast([](Component& c) { c.OnApplicationPause(false); });
  }
}

void Engine::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  if (focused) {
    Broadcast([](Component& c) { c.OnApplicationFocus(true); });
  } else {
    Broadcast([](Component& c) { c.OnApplicationFocus(false); });
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
  routines_.Clear();
  timers_.Clear();
  scenes_.UnloadAll();
  for (EngineSystem* s : std::vector(ordered_)) s->Shutdown();
}

GameObject* FindObject(std::string_view name) {
  for (Scene* s : Engine::current().scenes().loaded())
    if (GameObject* o = s->Find(name)) return o;
  return nullptr;
}

// ---- Time ----

float Time::deltaTime() { return Engine::current().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Engine::current().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::current().unscaledTime); }
double Time::timeAsDouble() { return Engine::current().time; }
double Time::unscaledTimeAsDouble() { return Engine::current().unscaledTime; }
float Time::timeScale() { return Engine::current().timeScale; }
void Time::SetTimeScale(float scale) { Engine::current().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Engine::current().frameCount; }

Clock& WallClock() { return Engine::current().clock(); }

}  // namespace vc
