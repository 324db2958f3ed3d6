#pragma once
// Screens built from layout files. A layout is a JSON file under assets/ (ui/pause.json is loaded as
// "ui/pause") holding one node, the root, with its children. Screen code finds its widgets by name with
// Widget<T>; a missing widget or a malformed file throws UiError naming the file and the node.
//
// Every node: "name" (required), "type" (node, canvas, image, label, button, slider, scroll; node by default),
// "style" (a theme style, whose properties the node's own override), "anchor" (center, top, bottom, left,
// right, topLeft, topRight, bottomLeft, bottomRight, stretch, stretchTop, stretchBottom, stretchLeft,
// stretchRight, stretchX, stretchY, or [x, y]), "anchorMin", "anchorMax", "pivot" ([x, y]; by default the
// middle of the anchors), "pos" ([x, y] from the anchors), "size" ([w, h]; on stretched axes it is added to
// the stretch), "inset" (units kept clear on each side of a stretched axis: n or [x, y]), "rotation"
// (degrees), "scale" ([x, y]), "active", "group" ({alpha, interactable, blocksRaycasts}), "mask" (clip the
// children), "safeArea" (fit to the screen's safe area), "children".
//   canvas: "sortingOrder".
//   image: "sprite" (a .svg or .png file under assets/, or a panel {radius, shadow, shadowOffset,
//     shadowAlpha}), "color", "imageType" (simple, sliced, filled), "fillMethod" (horizontal, vertical,
//     radial360), "fillOrigin" (bottom, right, top, left), "fillClockwise", "fillAmount", "preserveAspect",
//     "raycastTarget", "gradient".
//   label: "text", "font" (a theme role or a family), "fontSize", "color", "align" (the anchor names without
//     the stretches), "wrap", "bestFit" ([min, max]), "lineSpacing", "outline" ({color, width}), "shadow"
//     ({color, offset}), "raycastTarget".
//   button: image properties, "interactable", "tints" ({normal, hover, pressed, disabled}), "text" and
//     "label" (label properties and "inset" for its child "label").
//   slider: "min", "max", "value", "wholeNumbers", "interactable", "tints", and "track", "fill", "handle"
//     (image properties and "size" of its children of those names).
//   scroll: image properties, "horizontal", "vertical", "elastic", "inertia", "contentSize" ([w, h]); its
//     children go into its "viewport", then "content".
// Colours are theme colour names or "#RRGGBB[AA]", optionally followed by "@alpha".

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/scene.h"
#include "platform/ui/theme.h"

namespace vc::ui {

class UiLayout {
 public:
  // Builds assets/<name>.json under `parent`, or at the root of the active scene when parent is null. The
  // root must be a canvas when it has no parent element. Throws UiError (and logs it); nothing is left built.
  static GameObject* Load(std::string_view name, Transform* parent = nullptr);
  // Builds a root layout (a canvas) in `scene`, which may still be being built.
  static GameObject* Load(std::string_view name, Scene& scene);
  // Builds a layout from JSON text; `file` names it in errors.
  static GameObject* FromText(std::string_view json, std::string_view file, Scene& scene, Transform* parent);
  // The file that the nearest layout root at or above the object was built from; empty when none.
  static std::string FileOf(const GameObject& object);
};

// The object of that name under `root` or `root` itself, inactive ones included. Throws UiError naming the
// layout file and the name when there is none.
GameObject* WidgetObject(GameObject* root, std::string_view name);
// Throws UiError naming the layout file, the name and the type when the object has no component `type`.
[[noreturn]] void WidgetTypeError(GameObject* object, std::string_view name, const std::type_info& type);

// A widget's component by the widget's name, e.g. Widget<Button>(pause, "resume").
template <class T>
T* Widget(GameObject* root, std::string_view name) {
  GameObject* o = WidgetObject(root, name);
  if (T* t = o->GetComponent<T>()) return t;
  WidgetTypeError(o, name, typeid(T));
}

}  // namespace vc::ui
