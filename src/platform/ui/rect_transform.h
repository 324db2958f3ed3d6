#pragma once
// Rectangles of the UI. Every UI element is a GameObject with a RectTransform; its Transform's localPosition
// (x, y) is the offset of its pivot from the point its anchors pick in the parent's rectangle, so a tween of
// localPosition slides a widget, and localRotation and localScale turn and grow it about its pivot.
//
// Canvas units: the canvas root is at least 1920 x 1080 units, origin at its centre, y up (see canvas.h).
// Screen pixels: origin at the bottom left, y up, as Input reports them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace vc::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Selectable;

// An element's own UI components, in their order on its object.
struct UiParts {
  Canvas* canvas = nullptr;
  RectMask* mask = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
  std::vector<Selectable*> selectables;
};

// Where a rectangle lies: its own space has the origin at its pivot.
struct RectLayout {
  Mat4 toCanvas{1.0f};  // own space to canvas units
  Rect rect;            // the rectangle in its own space
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // 0..1 of its own rectangle
  Vec2 sizeDelta{100, 100};  // its size less the span of its anchors, canvas units

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Fills the parent, less `inset` units on every side.
  void Stretch(float inset = 0);
  // Sets sizeDelta so that the rectangle has this size in the parent as it is now.
  void SetSize(Vec2 size);

  // The parent element's RectTransform; null at a canvas root.
  RectTransform* parentRect() const;
  // The canvas this element belongs to (its own or the nearest above); null when there is none.
  Canvas* canvas() const;

  // Laid out for the current screen size. Elements outside a canvas lay out as if the canvas were 1920 x 1080.
  RectLayout layout() const;
  Rect rect() const { return layout().rect; }
  // Corners in the order bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> canvasCorners() const;
  std::array<Vec2, 4> screenCorners() const;
  // A screen point in this rectangle's own space; false when the element is scaled to nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;

  // The child's layout inside its parent's.
  static RectLayout Place(const RectTransform& child, const RectLayout& parent);

  // The element's UI components, which the pointer's ray cast asks for on every element every tick: found
  // once, and again after a component is added to or destroyed on the object. Enabled or not, as they are.
  const UiParts& parts() const;

 private:
  mutable UiParts parts_;
  mutable uint64_t partsFound_ = ~uint64_t{0};  // the object's componentsChanged() when parts_ was found
};

// A new UI element under `parent` (a canvas or another element), with a RectTransform.
RectTransform* CreateElement(std::string name, RectTransform& parent);

// Canvas-unit corners of a layout's rectangle, bottom left first and clockwise.
std::array<Vec2, 4> Corners(const RectLayout& layout);

}  // namespace vc::ui
