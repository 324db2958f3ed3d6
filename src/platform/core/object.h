#pragma once
// Scene objects: GameObject, its Transform and its Components.
//
// A GameObject owns its components and is owned by its Scene; parents do not own children, the scene does.
// Destroy() takes effect at once for liveness (every Ref to the object or its components reads null) and
// frees memory at the end of the tick. Components receive the lifecycle in this order: Awake when the object
// is first active, OnEnable, Start before their first Update, Update and LateUpdate every tick while active
// and enabled, OnDisable, OnDestroy. Application pause, focus and quit are broadcast to every live component.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace vc {

class Component;
class GameObject;
class Scene;
class Transform;
class Routine;
struct RoutineHandle;
struct TimerHandle;

// Liveness token shared by weak references.
struct Lifetime {};

// Base of everything that can be destroyed and referenced weakly.
class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool alive() const { return life_ != nullptr; }
  const std::weak_ptr<Lifetime> token() const { return life_; }

 protected:
  void Kill() { life_.reset(); }

 private:
  std::shared_ptr<Lifetime> life_;
};

// A weak reference: reads null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) token_ = p->token();
  }
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Lifetime> token_;
};

// Position, rotation and scale in a hierarchy. Local values are relative to the parent.
class Transform {
  friend class GameObject;

 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 TransformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
  Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler angles about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }
  void LookAt(Vec3 worldTarget, Vec3 up = {0, 1, 0});

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Finds a descendant by a path of names separated by '/'; null when absent.
  Transform* Find(std::string_view path) const;
  // Finds the first descendant with this name at any depth; null when absent.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  void MarkDirty();
  friend void Destroy(GameObject* object);

  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
};

// A handler for a message sent by name (animation events, timed calls by name, tween completions).
using Method = std::function<void()>;

class Component : public Object {
  friend void Destroy(Component* component);

 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  // A behaviour that is not enabled gets no Update, LateUpdate or Start.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Registers a method that can be called by name: animation events, Invoke, tween completions.
  void BindMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }
  // Calls the method of that name; false when this component has none.
  bool CallMethod(const std::string& name);
  bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }

  // Routines owned by this component (see routine.h): they end with it or when its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Timed calls in game time (see timers.h): a bound method by name, or any callable.
  TimerHandle Invoke(const std::string& method, float delay);
  TimerHandle Invoke(std::function<void()> fn, float delay);
  TimerHandle InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method = "");
  bool IsInvoking(const std::string& method) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  std::unordered_map<std::string, Method> methods_;
};

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
    return out;
  }
  // Searches this object, then its descendants depth first; inactive ones only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on whenever a component is added or destroyed: caches of the object's components compare it.
  uint64_t componentsChanged() const { return componentsChanged_; }

  // Calls the named method on every component that has one; false when none did.
  bool SendMessage(const std::string& method);

  // Keeps the object (and its children) when another scene is loaded.
  void DontDestroyOnLoad();

 private:
  friend class Scene;
  friend class Component;
  friend class Engine;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  void MarkDestroyed();
  void DestroyNow();
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsChanged_ = 0;
};

// Destroys an object and its children (now for liveness, at the end of the tick for memory).
void Destroy(GameObject* object);
// Destroys one component.
void Destroy(Component* component);
// Destroys an object after `delay` seconds of game time.
void Destroy(GameObject* object, float delay);

}  // namespace vc
