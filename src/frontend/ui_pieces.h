#pragma once
// Small reusable screen pieces: the carousel, the timed self-removal, the reward-icon flight and the touch
// marker.

#include <vector>

#include "platform/core/template.h"

namespace vc {
namespace ui {
class RectTransform;
}  // namespace ui

// Shows one object of a list at a time. The list must hold at least one object.
class UIButton_ShowNext : public Component {
 public:
  explicit UIButton_ShowNext(const std::vector<GameObject*>& objects);

  void Next() { Select(index_ + 1 >= static_cast<int>(objects_.size()) ? 0 : index_ + 1); }
  void Previous() { Select(index_ <= 0 ? static_cast<int>(objects_.size()) - 1 : index_ - 1); }
  void Select(int index);
  int index() const { return index_; }

 protected:
  void Start() override;

 private:
  std::vector<Ref<GameObject>> objects_;
  int index_ = -1;
};

// Removes its object 5 s after it first runs.
class DestroyWithTime : public Component {
 protected:
  void Start() override { Destroy(&gameObject(), 5); }
};

// A copy of `icon` flies in real time from `startPoint` to `endPoint` under `parentCanvas`, then goes.
class UIRewardEffect : public Component {
 public:
  Template icon;
  Ref<ui::RectTransform> startPoint, endPoint, parentCanvas;
  float moveDuration = 0.5f;
  float destroyDelay = 0.2f;

  // Logs "UI_MoveAndDestroy: Missing references!" and does nothing when a reference is missing.
  void SpawnUI();
};

// A marker copied under `targetCanvas` where each touch or click begins, removed after a while.
class UITouchSpawnAndDestroy : public Component {
 public:
  Template marker;
  Ref<ui::RectTransform> targetCanvas;
  float destroyAfterSeconds = 2;

 protected:
  void Update() override;
};

}  // namespace vc
