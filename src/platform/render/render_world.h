#pragma once
// The engine's list of what can be drawn: enabled cameras, renderers and level-of-detail groups, kept by
// their OnEnable and OnDisable. It also samples every trail once per tick, after LateUpdate, so that a trail
// follows game time whatever the frame rate.

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"

namespace vc {

class Camera;
class RendererComponent;
class LodGroup;
class TrailRenderer;

class RenderWorld : public EngineSystem {
 public:
  static RenderWorld& current() { return Engine::current().Get<RenderWorld>(); }

  // In the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<RendererComponent*>& renderers() const { return renderers_; }
  const std::vector<LodGroup*>& lodGroups() const { return lodGroups_; }

  void Add(Camera* c) { cameras_.push_back(c); }
  void Remove(Camera* c) { std::erase(cameras_, c); }
  void Add(RendererComponent* r) { renderers_.push_back(r); }
  void Remove(RendererComponent* r) { std::erase(renderers_, r); }
  void Add(LodGroup* g) { lodGroups_.push_back(g); }
  void Remove(LodGroup* g) { std::erase(lodGroups_, g); }
  void Add(TrailRenderer* t) { trails_.push_back(t); }
  void Remove(TrailRenderer* t) { std::erase(trails_, t); }

  void AfterLateUpdate() override;

 private:
  std::vector<Camera*> cameras_;
  std::vector<RendererComponent*> renderers_;
  std::vector<LodGroup*> lodGroups_;
  std::vector<TrailRenderer*> trails_;
};

}  // namespace vc
