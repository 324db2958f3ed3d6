#pragma once
// The target between the two innings of a limited-overs match: it fixes GameController::TargetToChase
// (outside the Test match) and shows the chasing side's flag with the target; its continue control starts
// the second innings. Widgets come from ui/target; a missing one throws at construction.

#include "platform/core/singleton.h"

namespace vc {

namespace ui {
class Image;
class Label;
}  // namespace ui

class TargetScreen : public GenericSingleton<TargetScreen> {
 public:
  explicit TargetScreen(GameObject* root);

  void Hide(bool hide);
  void UpdateTarget();
  void Continue();
  bool shown() const;

 private:
  Ref<GameObject> root_, holder_;
  ui::Image* LogoFlag_;
  ui::Label *TargetTxt_, *TeamNameTxt_;
};

}  // namespace vc
