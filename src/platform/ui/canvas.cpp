/*
 * Turns the window's pixel size into canvas units and keeps enabled canvases registered with the
 * UI system. Group state is found by walking from an object up its parents to the nearest canvas.
 * The safe-area fitter compares the screen on each update with what it last applied, and
 * recomputes its anchors only on a difference.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/app/screen.h"
#include "platform/ui/ui_system.h"

namespace vc::ui {

float Canvas::ScaleFor(Vec2 pixels) {
  float s = std::min(pixels.x / kReference.x, pixels.y / kReference.y);
  // An empty window gives 0, replaced by 1 because SizeFor divides by this. At 2560 x 1080 the
  // ratios are 1.33 and 1, so the scale is 1 and the canvas 2560 units wide.
  return s > 0 ? s : 1;
}

float Canvas::scale() const { return ScaleFor(Vec2(Screen::width(), Screen::height())); }
Vec2 Canvas::size() const { return SizeFor(Vec2(Screen::width(), Screen::height())); }

RectTransform& Canvas::rectTransform() const {
  RectTransform* r = gameObject().GetComponent<RectTransform>();
  return r ? *r : *gameObject().AddComponent<RectTransform>();
}

RectLayout Canvas::RootLayout(Vec2 pixels) {
  Vec2 size = SizeFor(pixels);
  RectLayout out;
  out.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  return out;
}

void Canvas::Awake() { rectTransform(); }
void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }
void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(*this); }

Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject* o = scene.CreateObject(std::move(name));
  o->AddComponent<RectTransform>();
  Canvas* c = o->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

GroupState GroupsAbove(const GameObject& object) {
  GroupState s;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      s.alpha *= g->alpha;
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    // Stops after reading the canvas object's own groups, so those still count.
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return s;
}

void SafeArea::Apply() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Vec2 screen(Screen::width(), Screen::height());
  Rect safe = Screen::safeArea();
  // Returns before recording the size, so Update tries again until the screen has one.
  if (screen.x <= 0 || screen.y <= 0) return;
  rt->anchorMin = Vec2(safe.x, safe.y) / screen;
  rt->anchorMax = Vec2(safe.x + safe.width, safe.y + safe.height) / screen;
  rt->sizeDelta = {0, 0};
  rt->SetAnchoredPosition({0, 0});
  applied_ = safe;
  screen_ = screen;
}

void SafeArea::Update() {
  Rect safe = Screen::safeArea();
  Vec2 screen(Screen::width(), Screen::height());
  if (screen != screen_ || safe.x != applied_.x || safe.y != applied_.y || safe.width != applied_.width ||
      safe.height != applied_.height)
    Apply();
}

}  // namespace vc::ui
