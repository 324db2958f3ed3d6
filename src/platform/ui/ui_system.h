#pragma once
// The UI's part of the tick: the pointer ray cast, hover, press, click and drag, the selected object, and the
// drawing of every canvas into the frame's overlay.
//
// Each tick, after the input system: the primary pointer (touch 0 or mouse button 0, screen pixels with the
// origin at the bottom left) is cast through the enabled canvases, top-most first (by sortingOrder, then by
// drawing order). The first graphic with raycastTarget under the point is hit, unless a canvas group above it
// does not block ray casts, or a mask above it clips the point away. The nearest control above the hit takes
// hover and press; a release over the pressed button clicks it. A slider follows the pointer from the press;
// a move of more than 16 canvas units inside a scroll view drags the view and cancels the click. On an engine
// that is never drawn, ticks without a press, a held pointer or a release are skipped: no hover, no tints.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace vc::ui {

class Canvas;

enum class ControlKind { button, label, slider, image, scroll };
std::string_view ControlKindName(ControlKind kind);

// A control as the player sees it now.
struct ControlInfo {
  std::string name;  // its object's name
  ControlKind kind;
  std::string text;  // a button's label texts, a label's text, a slider's value; empty otherwise
  Rect screenRect;   // screen pixels, origin at the bottom left, clipped by masks and the screen
  bool interactable = false;
};
// The list as a JSON array of {name, kind, text, rect: [x, y, w, h], interactable}.
std::string ControlsToJson(const std::vector<ControlInfo>& controls);

class UiSystem : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 16;  // canvas units

  UiSystem();
  // The current engine's UI system, made on first use.
  static UiSystem& Get();
  // True while the primary pointer is over a UI graphic that takes ray casts, or holds a press that began on
  // one: gameplay gestures ignore it then.
  static bool IsPointerOverUi();

  int order() const override { return -90; }
  void BeforeUpdate() override;

  // The last control pressed; null after a press on nothing.
  GameObject* selectedObject() const { return selected_.get(); }
  void SetSelectedObject(GameObject* object) { selected_ = object; }

  // Every active element of every enabled canvas, laid out for a window of `pixels`, in drawing order.
  std::vector<UiNode> LayOut(Vec2 pixels) const;
  // The top-most ray-cast target at a screen point at the current screen size; null when none.
  GameObject* Raycast(Vec2 screen) const;
  // Every button, slider, scroll view, label with text and image that is active, not faded out, and at least
  // partly on screen, in drawing order.
  std::vector<ControlInfo> VisibleControls() const;
  // Appends the UI's triangles for a window of width x height pixels.
  void Draw(UiDrawList& list, int width, int height) const;

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  void PointerDown(Vec2 pos, const UiNode* hit, Selectable* under);
  void PointerMove(Vec2 pos);
  void PointerUp(Selectable* under);
  void ShowStates(const std::vector<UiNode>& nodes, Selectable* under);
  // LayOut into storage kept by the caller.
  void LayOut(Vec2 pixels, std::vector<UiNode>& out, std::vector<Canvas*>& order) const;

  std::vector<Ref<Canvas>> canvases_;
  Ref<GameObject> selected_;
  Ref<Selectable> pressed_;
  Ref<ScrollView> scroll_;
  Vec2 pressPos_{0, 0};
  bool held_ = false, dragging_ = false, pressOverUi_ = false, overUi_ = false;
  // The tick's layout, kept between ticks so that a steady tick allocates nothing.
  std::vector<UiNode> nodes_;
  std::vector<Canvas*> canvasOrder_;
};

}  // namespace vc::ui
