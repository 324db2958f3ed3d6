#pragma once
// What the UI draws: the base of images and labels, and the writer that turns their shapes into the frame's
// draw list.

#include "platform/render/ui_draw.h"
#include "platform/ui/rect_transform.h"

namespace vc::ui {

// One element as laid out for a frame.
struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  RectLayout layout;
  float alpha = 1;  // the canvas groups' product
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels, origin at the bottom left, when clipped
};

// Writes an element's triangles into the draw list, from its own space to window pixels. Consecutive shapes
// with the same texture and clip share a batch.
class UiMesh {
 public:
  UiMesh(UiDrawList& list, Vec2 pixels);

  void SetNode(const UiNode& node);
  // Window pixels per canvas unit.
  float pixelsPerUnit() const { return scale_; }
  // The shapes that follow use this texture (null: plain colour).
  void Begin(const TexturePtr& texture);
  uint32_t Vertex(Vec2 local, Vec2 uv, Vec4 color);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // A rectangle in the element's space with texture coordinates uv = (u0, v0, u1, v1), v0 at the top.
  void Quad(Rect local, Vec4 uv, Vec4 color);
  // Shifts what was written since Begin so that its first vertex lies on a whole pixel (sharp text).
  void SnapToPixels();

 private:
  UiBatch& batch();

  UiDrawList& list_;
  Vec2 pixels_;
  float scale_;
  Mat4 toCanvas_{1.0f};
  Rect clip_;
  TexturePtr texture_;
  size_t snapBatch_ = 0, snapFrom_ = 0;
};

class Graphic : public Component {
 public:
  Vec4 color{1, 1, 1, 1};  // straight alpha
  bool raycastTarget = true;
  // Set by a control's state (hover, pressed, disabled): multiplies the colour.
  Vec4 stateTint{1, 1, 1, 1};

  virtual void Populate(UiMesh& mesh, const UiNode& node) = 0;
  RectTransform* rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

 protected:
  Vec4 DrawColor(const UiNode& node) const { return color * stateTint * Vec4(1, 1, 1, node.alpha); }
};

}  // namespace vc::ui
