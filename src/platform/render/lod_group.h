#pragma once
// Levels of detail: a group chooses, per camera, which of its renderers draw, by how tall it looks on screen.
//
// Levels run from the most detailed down. Level i is drawn while the group's relative screen height (its
// `size` over the height of the camera's view at its distance, times the quality's LOD bias) is at least
// `levels[i].screenRelativeHeight`; below the last level's threshold nothing of it is drawn. Renderers the
// group does not list are not affected.

#include <vector>

#include "platform/core/object.h"

namespace vc {

class Camera;
class RendererComponent;

struct LodLevel {
  float screenRelativeHeight = 0;  // 0..1 of the view's height
  std::vector<Ref<RendererComponent>> renderers;
};

class LodGroup : public Component {
 public:
  std::vector<LodLevel> levels;
  float size = 1;                     // the group's height in its object's units
  Vec3 localReferencePoint{0, 0, 0};  // where its distance is measured from, in its object's space

  // The fraction of the camera's view height it fills.
  float RelativeHeight(const Camera& camera) const;
  // The level drawn for that camera; -1 when none is.
  int SelectLevel(const Camera& camera, float bias) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vc
