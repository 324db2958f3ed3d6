#pragma once
// Scenes and their loading.
//
// A scene is built by a registered builder function that creates its objects. Loading a scene replaces every
// loaded scene except the objects kept across loads. LoadAsync builds the scene during the next tick but holds
// back its activation (no Awake, no OnEnable) until allowSceneActivation is set; progress then reads 0.9, and
// 1.0 once active.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace vc {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // True once the scene's objects have received their activation.
  bool activated() const { return activated_; }

  // Creates an object at the root (or under `parent`, keeping a zero local pose).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Objects in creation order, destroyed ones excluded.
  std::vector<GameObject*> objects() const;
  std::vector<GameObject*> rootObjects() const;
  // The first object of that name anywhere in the scene, active or not; null when absent.
  GameObject* Find(std::string_view name) const;
  // The first live object, in creation order, for which `pred` holds; null when none. Builds no list.
  template <class F>
  GameObject* FindIf(F&& pred) const {
    for (auto& o : objects_)
      if (o->alive() && pred(*o)) return o.get();
    return nullptr;
  }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  GameObject* Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void CollectGarbage();
  // OnDisable and OnDestroy for every live object; the memory stays until the scene is freed.
  void DestroyObjects();

  std::string name_;
  int buildIndex_;
  bool activated_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

using SceneBuilder = std::function<void(Scene&)>;

// The state of an asynchronous load.
struct AsyncLoad {
  float progress = 0;                // 0 while waiting, 0.9 when built and held back, 1 when done
  bool allowSceneActivation = true;  // set false at once to hold the activation back
  bool isDone = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  // Registers a scene; build positions follow the order of registration.
  void Register(std::string name, SceneBuilder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(builders_.size()); }
  std::string SceneNameAt(int buildIndex) const;

  // Loads a scene by name at once; false (and logged) when no scene has that name.
  bool Load(const std::string& name);
  bool Load(int buildIndex);
  // Starts a load that completes over the next ticks; null when no scene has that name.
  std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadAsync(int buildIndex);

  Scene* active() const { return active_.get(); }
  // The scene that holds objects kept across loads.
  Scene& persistent() { return *persistent_; }
  // Called after each load with the new active scene.
  void OnSceneLoaded(std::function<void(Scene&)> listener) { listeners_.push_back(std::move(listener)); }

  // Loaded scenes: the persistent one first, then the active one.
  std::vector<Scene*> loaded() const;
  // Advances a pending asynchronous load; the engine calls it once per tick.
  void Tick();
  // Destroys every scene; the engine calls it at shutdown.
  void UnloadAll();
  // Frees the scenes replaced since the last call. The engine calls it at the end of each tick, so that a
  // load from inside an update never frees an object that the tick's passes still hold.
  void FreeReplaced() { replaced_.clear(); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    int buildIndex;
    std::shared_ptr<AsyncLoad> op;
    std::unique_ptr<Scene> staged;
  };
  int IndexOf(const std::string& name) const;
  std::unique_ptr<Scene> Build(int buildIndex);
  void Activate(std::unique_ptr<Scene> scene);

  std::vector<Entry> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::vector<std::unique_ptr<Scene>> replaced_;  // destroyed, not yet freed
  std::unique_ptr<Pending> pending_;
  std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace vc
