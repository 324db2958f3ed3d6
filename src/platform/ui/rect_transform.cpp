/*
 * Works out where each element lies, in canvas units, from its anchors, pivot and size. Place does
 * the sums for one child inside a parent's layout, and layout() climbs to the canvas root and
 * applies Place on the way back down. Only the component lists in parts() are cached, so each
 * layout() or rect() call costs the depth of the tree. The corner and pointer queries start from
 * layout() and use Canvas::ScaleFor to pass between canvas units and pixels.
 */
#include "platform/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/screen.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace vc::ui {

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec3 old = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Place adds sizeDelta to the anchor span: with inset 20 in a parent 800 wide, 800 - 40 = 760,
  // which a middle pivot centres.
  sizeDelta = {-2 * inset, -2 * inset};
  SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(Vec2 size) {
  Vec2 parentSize = Canvas::kReference;
  if (RectTransform* p = parentRect()) {
    Rect r = p->rect();
    parentSize = {r.width, r.height};
  }
  // The inverse of the size sum in Place. With anchors 0 and 1 in a parent 800 wide, a width of
  // 300 gives 300 - 800 = -500; with both anchors equal the delta is the size itself.
  sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

const UiParts& RectTransform::parts() const {
  const GameObject& o = gameObject();
  if (partsFound_ == o.componentsChanged()) return parts_;
  partsFound_ = o.componentsChanged();
  parts_ = UiParts{o.GetComponent<Canvas>(), o.GetComponent<RectMask>(), o.GetComponents<CanvasGroup>(),
                   o.GetComponents<Graphic>(), o.GetComponents<Selectable>()};
  return parts_;
}

RectTransform* RectTransform::parentRect() const {
  // A canvas ends the climb even when its object has a parent transform.
  if (gameObject().GetComponent<Canvas>()) return nullptr;
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

RectLayout RectTransform::Place(const RectTransform& child, const RectLayout& parent) {
  Vec2 pmin(parent.rect.x, parent.rect.y), psize(parent.rect.width, parent.rect.height);
  Vec2 amin = pmin + child.anchorMin * psize;
  Vec2 amax = pmin + child.anchorMax * psize;
  Vec2 size = (amax - amin) + child.sizeDelta;
  // The pivot picks the same fraction of the anchor span: anchors -400 and 400 with pivot 0.5 give
  // 0, and the anchored position is added to that.
  Vec2 at = amin + child.pivot * (amax - amin) + child.anchoredPosition();
  const Transform& t = child.transform();
  // Applied right to left: scale, then rotation, then the move. The rectangle's own origin is its
  // pivot, so the first two act about it.
  Mat4 local = glm::translate(Mat4(1.0f), Vec3(at, 0)) * glm::mat4_cast(t.localRotation()) *
               glm::scale(Mat4(1.0f), t.localScale());
  RectLayout out;
  out.toCanvas = parent.toCanvas * local;
  out.rect = {-child.pivot.x * size.x, -child.pivot.y * size.y, size.x, size.y};
  return out;
}

RectLayout RectTransform::layout() const {
  Vec2 screen(Screen::width(), Screen::height());
  if (gameObject().GetComponent<Canvas>()) return Canvas::RootLayout(screen);
  RectTransform* p = parentRect();
  RectLayout parent = p ? p->layout() : Canvas::RootLayout(Canvas::kReference);
  return Place(*this, parent);
}

std::array<Vec2, 4> Corners(const RectLayout& l) {
  const Rect& r = l.rect;
  std::array<Vec2, 4> local = {Vec2(r.x, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height),
                               Vec2(r.x + r.width, r.y)};
  for (Vec2& p : local) p = Vec2(l.toCanvas * Vec4(p, 0, 1));
  return local;
}

std::array<Vec2, 4> RectTransform::canvasCorners() const { return Corners(layout()); }

std::array<Vec2, 4> RectTransform::screenCorners() const {
  Vec2 screen(Screen::width(), Screen::height());
  float scale = Canvas::ScaleFor(screen);
  auto c = canvasCorners();
  for (Vec2& p : c) p = screen * 0.5f + p * scale;
  return c;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Vec2 pixels(Screen::width(), Screen::height());
  Vec2 canvasPoint = (screen - pixels * 0.5f) / Canvas::ScaleFor(pixels);
  const Mat4& m = layout().toCanvas;
  // Keeps the x, y and translation columns as a flat transform. A zero scale makes its determinant
  // 0, and `local` is then left untouched.
  glm::mat3 affine(Vec3(m[0].x, m[0].y, 0), Vec3(m[1].x, m[1].y, 0), Vec3(m[3].x, m[3].y, 1));
  if (std::abs(glm::determinant(affine)) < 1e-12f) return false;
  local = Vec2(glm::inverse(affine) * Vec3(canvasPoint, 1));
  return true;
}

RectTransform* CreateElement(std::string name, RectTransform& parent) {
  GameObject* o = parent.gameObject().scene().CreateObject(std::move(name), &parent.transform());
  o->SetLayer(parent.gameObject().layer());
  return o->AddComponent<RectTransform>();
}

}  // namespace vc::ui
