/*
 * Keeps the scene hierarchy and drives component lifecycle changes that come from it. Transforms
 * store local values and rebuild the world matrix only on demand, with a dirty flag passed down to
 * children. Activation, reparenting and SetActive meet in PropagateActive, which compares the old
 * hierarchy state with the new one and tells the engine which components to switch. Destruction
 * runs the closing hooks, then drops the liveness token, so dead objects can stay in the lists for
 * a while and loops here test alive(). Routines and timed calls are handed to the current engine's
 * schedulers.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace vc {

// ---- Transform ----

void Transform::MarkDirty() {
  // A dirty transform's descendants are already dirty, because localToWorld cleans a parent before
  // its child. The walk can therefore stop here.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Clearing the flag first gets MarkDirty past its early return, so the children are visited even
  // if this transform was already dirty.
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  // Normalized on entry, so repeated small rotations do not let rounding errors build up into a
  // scale.
  localRotation_ = glm::normalize(q);
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

// Recomputes lazily and recursively: a dirty parent is refreshed first, and the result is cached
// until the next MarkDirty.
const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    // Applied right to left: scale, then rotation, then translation. A point (1,0,0) with scale 2
    // and position (5,0,0) and no rotation lands at (7,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

// Multiplies the rotations up the chain instead of reading the matrix, so scale does not disturb
// the result.
Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A per-axis product that ignores rotation, hence only approximate when a rotated child sits under
// a non-uniformly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p); }

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 d = worldTarget - position();
  // A target at practically the same point gives no direction, so the rotation is left as it is.
  if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // IsChildOf also counts the transform itself, and a cycle would make the parent walks endless.
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World pose and active state must be read before the links change, since they are computed
  // through the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Divides out the new parent's scale per axis: world scale 2 under a parent of 4 gives local
    // 0.5. An axis where the parent's scale is 0 takes the world value instead of dividing. The
    // field is written directly because the setters below mark the transform dirty.
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    SetRotation(wr);
    SetPosition(wp);
  } else {
    dirty_ = false;
    MarkDirty();
  }
  // The new parent may be active where the old one was not, or the reverse, so components are
  // switched once the new links and pose are in place.
  owner_.PropagateActive(wasActive);
}

// Goes down one level per path part, so "Body/Arm" looks for a child Body and then for Arm among
// its children. The first live match is taken with no backtracking to a later sibling of the same
// name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_.alive() && c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    // A dead child is skipped together with everything below it.
    if (!c->owner_.alive()) continue;
    if (c->owner_.name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// ---- Component ----

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag alone is stored while the object is inactive; PropagateActive passes the component to
  // the engine when the object becomes active.
  if (!alive() || !owner_->activeInHierarchy() || !owner_->scene().activated()) return;
  if (enabled) {
    Engine::current().Activate(*this);
  } else if (enabledCalled_) {
    // Cleared before the hook, so an OnDisable that disables or destroys its own component does
    // not get called a second time.
    enabledCalled_ = false;
    Engine::LiveSetChanged();
    OnDisable();
  }
}

bool Component::CallMethod(const std::string& name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  Method m = it->second;  // the method may rebind itself
  m();
  return true;
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  return Engine::current().routines().Start(*this, std::move(name), std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { Engine::current().routines().Stop(handle); }
void Component::StopRoutine(const std::string& name) { Engine::current().routines().Stop(*this, name); }
void Component::StopAllRoutines() { Engine::current().routines().StopAll(*this); }

TimerHandle Component::Invoke(const std::string& method, float delay) {
  // A missing name is only logged. The timer is still added and looks the name up when it fires,
  // so a method bound in the meantime will run.
  if (!HasMethod(method)) Log::Error("Invoke: {} has no method \"{}\"", name(), method);
  return Engine::current().timers().Add(*this, method, delay, 0, [this, method] { CallMethod(method); });
}
TimerHandle Component::Invoke(std::function<void()> fn, float delay) {
  return Engine::current().timers().Add(*this, std::string(), delay, 0, std::move(fn));
}
TimerHandle Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  if (!HasMethod(method)) Log::Error("InvokeRepeating: {} has no method \"{}\"", name(), method);
  // Timers treats a repeat of 0 as a single shot, so a rate of 0 or less becomes a tiny positive
  // one. Since a timer fires at most once per pass, that means one call each tick.
  return Engine::current().timers().Add(*this, method, delay, rate > 0 ? rate : 1e-6f,
                                        [this, method] { CallMethod(method); });
}
void Component::CancelInvoke(const std::string& method) { Engine::current().timers().Cancel(*this, method); }
bool Component::IsInvoking(const std::string& method) const {
  return Engine::current().timers().IsPending(*this, method);
}

// ---- GameObject ----

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// True when this object is alive and neither it nor an ancestor has been switched off.
bool GameObject::activeInHierarchy() const {
  if (!alive()) return false;
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  ++componentsChanged_;
  // Set before activation, because the hooks may reach for the object or its transform.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (activeInHierarchy() && scene_->activated()) Engine::current().Activate(ref);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  // Sampled before the flag flips, so PropagateActive can tell whether the effective state really
  // changed.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || !scene_->activated()) return;
  // Children first get their own change, parents' components first.
  std::vector<GameObject*> chain;
  // Collects the affected objects before any hook runs, so hooks that change the hierarchy do not
  // disturb the walk.
  std::vector<Transform*> stack{&transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& o = t->gameObject();
    // A descendant switched off by itself was inactive before and stays so, and its subtree with
    // it. This object is exempt, as its own flag may be what just changed.
    if (&o != this && !o.activeSelf_) continue;
    chain.push_back(&o);
    // Pushed in reverse so that siblings are popped in their list order.
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  Engine& e = Engine::current();
  for (GameObject* o : chain) {
    // Indexed rather than iterated, since a hook may add a component and reallocate the vector.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.alive()) continue;
      if (now) {
        e.Activate(c);
      } else {
        e.Deactivate(c);
      }
    }
  }
}

bool GameObject::SendMessage(const std::string& method) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.alive() && c.CallMethod(method)) any = true;
  }
  return any;
}

void GameObject::DontDestroyOnLoad() {
  Scene& keep = Engine::current().scenes().persistent();
  if (scene_ == &keep) return;
  // Detached first, keeping the world pose, so that only this subtree moves and no parent is left
  // behind in the old scene.
  transform_.SetParent(nullptr);
  std::vector<Transform*> stack{&transform_};
  std::vector<GameObject*> all;
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    all.push_back(&t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* o : all) {
    auto owned = o->scene_->Release(o);
    o->scene_ = &keep;
    keep.Adopt(std::move(owned));
  }
}

// Ends children before the object's own components. Timers are not cancelled here: their token
// expires and their next pass drops them.
void GameObject::MarkDestroyed() {
  if (!alive()) return;
  // Works on a copy, because hooks that run below may change the child list.
  for (Transform* c : std::vector<Transform*>(transform_.children())) c->gameObject().MarkDestroyed();
  Engine& e = Engine::current();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.alive()) continue;
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.OnDisable();
    }
    // A component that never awoke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    e.routines().StopAll(c);
    // Killed after its hooks, so weak references to the component still resolve while they run.
    c.Kill();
  }
  Kill();
  Engine::LiveSetChanged();
}

void GameObject::DestroyNow() {
  if (!alive()) return;
  MarkDestroyed();
  // Only the top of the destroyed subtree is unlinked; its descendants stay linked to each other.
  if (Transform* p = transform_.parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &transform_), sib.end());
    transform_.parent_ = nullptr;
  }
}

void Destroy(GameObject* object) {
  if (object) object->DestroyNow();
}

void Destroy(Component* component) {
  if (!component || !component->alive()) return;
  if (component->enabledCalled_) {
    component->enabledCalled_ = false;
    Engine::LiveSetChanged();
    component->OnDisable();
  }
  if (component->awoken_) component->OnDestroy();
  Engine::current().routines().StopAll(*component);
  // The component stays in its owner's list, no longer alive, and the raised counter tells caches
  // to look again.
  component->Kill();
  ++component->owner_->componentsChanged_;
}

void Destroy(GameObject* object, float delay) {
  if (!object) return;
  Ref<GameObject> ref(object);
  // The object owns its timer, so an earlier destruction drops it. Even a delay of 0 waits for a
  // timer pass.
  Engine::current().timers().Add(*object, "Destroy", delay, 0, [ref] {
    if (GameObject* o = ref.get()) Destroy(o);
  });
}

}  // namespace vc
