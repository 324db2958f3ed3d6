#pragma once
// Canvases, canvas groups, masks and the safe-area fitter.
//
// A Canvas is the root of a screen, drawn over the 3-D picture. Its rectangle always contains the
// 1920 x 1080 reference: scale = min(W / 1920, H / 1080) pixels per unit, so a 21:9 window sees a wider
// canvas and a 4:3 one a taller one. Canvases draw by sortingOrder, then in the order they were enabled.

#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace vc::ui {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReference{1920, 1080};
  // Pixels per canvas unit, and the canvas size in units, for a window of `pixels`.
  static float ScaleFor(Vec2 pixels);
  static Vec2 SizeFor(Vec2 pixels) { return pixels / ScaleFor(pixels); }

  int sortingOrder = 0;

  // At the current screen size.
  float scale() const;
  Vec2 size() const;
  RectTransform& rectTransform() const;
  // The canvas root's layout for a window of `pixels`.
  static RectLayout RootLayout(Vec2 pixels);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// A new root canvas object in `scene`.
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);

// Fades and gates a subtree. Nested groups multiply their alpha; any group that is not interactable makes the
// controls under it non-interactable; any that does not block ray casts lets the pointer through the subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The product of the alphas and the gates of every enabled group on the object and above it, up to its canvas.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupsAbove(const GameObject& object);

// Clips the element's children (drawing and ray casts) to its rectangle's bounds on the screen.
class RectMask : public Component {};

// Fits the element's anchors to the screen's safe area, in proportion to the canvas' pixel rectangle. Meant
// for a direct child of a canvas; refits whenever the screen size or the safe area changes.
class SafeArea : public Component {
 public:
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  Rect applied_{-1, -1, -1, -1};
  Vec2 screen_{-1, -1};
};

}  // namespace vc::ui
