/*
 * Owns the game objects of each scene and swaps one scene for the next. A load, immediate or
 * pending, goes through Build, which runs the registered builder on an empty scene, and then
 * Activate, which retires the old scene and wakes the new one. A retired scene has its objects
 * destroyed at once but keeps their memory in replaced_ until FreeReplaced. Tick carries a pending
 * load through the same two steps in separate ticks.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace vc {

// ---- Scene ----

// Objects still alive get their OnDisable and OnDestroy before the memory goes.
Scene::~Scene() {
  DestroyObjects();
  objects_.clear();
}

void Scene::DestroyObjects() {
  // Only roots are passed to Destroy; children go with their parent. Indexing, with the size read
  // each round, keeps the loop valid when a callback adds objects and objects_ reallocates.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* o = objects_[i].get(); o->alive() && !o->transform().parent()) Destroy(o);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = Adopt(std::move(o));
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  Engine::LiveSetChanged();
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

// Hands ownership to the caller, or returns null when this scene does not hold the object. The
// moved-from slot is erased at once because the other loops dereference every entry without a null
// test.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  Engine::LiveSetChanged();
  return owned;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o->alive()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->alive() && !o->transform().parent()) out.push_back(o.get());
  return out;
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->alive() && o->name() == name) return o.get();
  return nullptr;
}

void Scene::CollectGarbage() {
  if (std::erase_if(objects_, [](auto& o) { return !o->alive(); })) Engine::LiveSetChanged();
}

// ---- SceneManager ----

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  // Set by hand, since this scene never passes through Activate.
  persistent_->activated_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::UnloadAll() {
  // The persistent scene goes last, so kept objects are still there during the active scene's
  // callbacks. An empty one replaces it, which keeps persistent() and loaded() usable.
  pending_.reset();
  active_.reset();
  replaced_.clear();
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistent_->activated_ = true;
  Engine::LiveSetChanged();
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_.push_back({std::move(name), std::move(builder)});
}

std::string SceneManager::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(builders_.size())) return {};
  return builders_[buildIndex].name;
}

// With duplicate names the first registered wins; a later one is reachable only by its position.
int SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < builders_.size(); ++i)
    if (builders_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<Scene> SceneManager::Build(int buildIndex) {
  auto scene = std::make_unique<Scene>(builders_[buildIndex].name, buildIndex);
  builders_[buildIndex].builder(*scene);
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  // The old scene goes first: its objects get OnDisable and OnDestroy before the new ones wake. Its memory
  // goes at the end of the tick, with the persistent scene's destroyed objects.
  if (active_) {
    active_->DestroyObjects();
    replaced_.push_back(std::move(active_));
  }
  active_ = std::move(scene);
  active_->activated_ = true;
  Engine::LiveSetChanged();
  Engine& e = Engine::current();
  // objects() returns a copy, so objects created by a callback are not visited here. Components go
  // by index, as a callback may add some.
  for (GameObject* o : active_->objects())
    if (o->activeInHierarchy())
      for (size_t i = 0; i < o->components().size(); ++i) {
        Component& c = *o->components()[i];
        if (c.alive()) e.Activate(c);
      }
  Log::Info("scene \"{}\" loaded", active_->name());
  // Iterates over a copy, so a listener may register another; that one is first called at the next
  // load.
  for (auto& listener : std::vector(listeners_)) listener(*active_);
}

bool SceneManager::Load(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) {
    Log::Error("no scene named \"{}\"", name);
    return false;
  }
  return Load(i);
}

bool SceneManager::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(builders_.size())) {
    Log::Error("no scene at build position {}", buildIndex);
    return false;
  }
  // An immediate load drops a pending one, whose handle then never reports isDone. A rejected
  // index returns earlier and leaves the pending load alone.
  pending_.reset();
  Activate(Build(buildIndex));
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) {
    Log::Error("no scene named \"{}\"", name);
    return nullptr;
  }
  return LoadAsync(i);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(builders_.size())) {
    Log::Error("no scene at build position {}", buildIndex);
    return nullptr;
  }
  auto op = std::make_shared<AsyncLoad>();
  pending_ = std::make_unique<Pending>(Pending{buildIndex, op, nullptr});
  return op;
}

std::vector<Scene*> SceneManager::loaded() const {
  std::vector<Scene*> out{persistent_.get()};
  if (active_) out.push_back(active_.get());
  return out;
}

void SceneManager::Tick() {
  if (!pending_) return;
  if (!pending_->staged) {
    // Building the scene is the loading: its objects exist but sleep until activation.
    pending_->staged = Build(pending_->buildIndex);
    pending_->op->progress = 0.9f;
    return;
  }
  if (!pending_->op->allowSceneActivation) return;
  // Moved out first: a callback inside Activate may start another load, which would otherwise free
  // the Pending still in use here.
  auto pending = std::move(pending_);
  Activate(std::move(pending->staged));
  pending->op->progress = 1.0f;
  pending->op->isDone = true;
}

}  // namespace vc
