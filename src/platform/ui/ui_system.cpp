/*
 * Flattens the active canvases into a list of nodes in drawing order and uses that list for
 * pointer input, drawing and reports of visible controls. LayOut sorts the canvases and walks
 * their trees, passing group alpha, ray cast flags and mask clips down from parent to child.
 * BeforeUpdate finds the node under the pointer, then runs press, move and release in that order
 * and ends by setting each control's look. The press state (held_, pressed_, scroll_, dragging_)
 * lives from PointerDown to PointerUp and decides between a click, a slider change and a scroll.
 * Draw runs from the engine's overlay hook and makes its own layout for the size it is given.
 */
#include "platform/ui/ui_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vc::ui {
namespace {

Vec2 ScreenPixels() { return Vec2(Screen::width(), Screen::height()); }

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give zero size, never a negative one: spans 0..10 and 20..30 start
  // at 20 with width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen-pixel bounds of a node's rectangle.
Rect ScreenBounds(const UiNode& n, Vec2 pixels) {
  // An upright box around the four corners, so a rotated mask clips to its bounds and not to its
  // slanted edges.
  float scale = Canvas::ScaleFor(pixels);
  Vec2 lo(1e30f), hi(-1e30f);
  for (Vec2 c : Corners(n.layout)) {
    Vec2 p = pixels * 0.5f + c * scale;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Contains(const UiNode& n, Vec2 canvasPoint) {
  // The same inverse as RectTransform::ScreenToLocal, but on the layout already in the node, which
  // saves a climb to the root for every node tested.
  const Mat4& m = n.layout.toCanvas;
  glm::mat3 affine(Vec3(m[0].x, m[0].y, 0), Vec3(m[1].x, m[1].y, 0), Vec3(m[3].x, m[3].y, 1));
  if (std::abs(glm::determinant(affine)) < 1e-12f) return false;
  Vec2 local(glm::inverse(affine) * Vec3(canvasPoint, 1));
  return n.layout.rect.Contains(local);
}

bool TakesRaycasts(const UiNode& n) {
  for (const Graphic* g : n.rect->parts().graphics)
    if (g->alive() && g->enabled() && g->raycastTarget) return true;
  return false;
}

// Index of the top-most node hit at a screen point; -1 when none.
int Hit(const std::vector<UiNode>& nodes, Vec2 screen, Vec2 pixels) {
  Vec2 canvasPoint = (screen - pixels * 0.5f) / Canvas::ScaleFor(pixels);
  // Nodes are in drawing order, so the last match is the one on top.
  for (int i = int(nodes.size()) - 1; i >= 0; --i) {
    const UiNode& n = nodes[i];
    if (!n.blocksRaycasts || !TakesRaycasts(n)) continue;
    // Clips are in screen pixels, while the rectangle test below works in canvas units.
    if (n.clipped && !n.clip.Contains(screen)) continue;
    if (Contains(n, canvasPoint)) return i;
  }
  return -1;
}

// The nearest enabled component of type T on the object or above it, within its canvas.
template <class T>
T* Above(GameObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    // A disabled component does not end the search; an enabled one further up can still be found.
    if (T* c = t->gameObject().GetComponent<T>(); c && c->enabled()) return c;
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void ApplyGroups(UiNode& n) {
  for (const CanvasGroup* g : n.rect->parts().groups) {
    if (!g->alive() || !g->enabled()) continue;
    // Works on values inherited from the parent: alpha 0.5 inside 0.5 gives 0.25, and a flag that
    // is false above cannot become true again below.
    n.alpha *= g->alpha;
    n.interactable = n.interactable && g->interactable;
    n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
  }
}

// Takes the parent by value: `out` grows under it.
void WalkChildren(const UiNode parent, Vec2 pixels, std::vector<UiNode>& out) {
  UiNode base = parent;
  if (const RectMask* mask = parent.rect->parts().mask; mask && mask->enabled()) {
    Rect bounds = ScreenBounds(parent, pixels);
    // The mask clips the children only, since the parent's own node is already in `out`. Nested
    // masks narrow the clip to their overlap.
    base.clip = parent.clipped ? Intersect(parent.clip, bounds) : bounds;
    base.clipped = true;
  }
  for (Transform* t : parent.object->transform().children()) {
    GameObject& o = t->gameObject();
    auto* rt = o.alive() && o.activeSelf() ? o.GetComponent<RectTransform>() : nullptr;
    // A nested canvas is skipped with all below it; LayOut starts a separate walk for each canvas
    // in canvases_.
    if (!rt || rt->parts().canvas) continue;
    UiNode n = base;
    n.object = &o;
    n.rect = rt;
    n.layout = RectTransform::Place(*rt, parent.layout);
    ApplyGroups(n);
    // Added before its children, so a parent is drawn beneath them and is hit after them.
    out.push_back(n);
    WalkChildren(out.back(), pixels, out);
  }
}

// Where the primary pointer went down this tick.
Vec2 PressStart(Vec2 now) {
  if (Input::touchCount() == 0) return now;
  Touch t = Input::GetTouch(0);
  // On the tick a touch begins, position less delta is where the finger landed: at 130 after
  // moving 30, the press was at 100.
  return t.phase == TouchPhase::began ? t.position - t.deltaPosition : now;
}

}  // namespace

std::string_view ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::button: return "button";
    case ControlKind::label: return "label";
    case ControlKind::slider: return "slider";
    case ControlKind::image: return "image";
    case ControlKind::scroll: return "scroll";
  }
  return "";
}

std::string ControlsToJson(const std::vector<ControlInfo>& controls) {
  nlohmann::json list = nlohmann::json::array();
  for (const ControlInfo& c : controls)
    list.push_back({{"name", c.name},
                    {"kind", ControlKindName(c.kind)},
                    {"text", c.text},
                    {"rect", {c.screenRect.x, c.screenRect.y, c.screenRect.width, c.screenRect.height}},
                    {"interactable", c.interactable}});
  return list.dump();
}

UiSystem::UiSystem() {
  // The hook keeps `this`, so the system must stay at the same address while the hook is set.
  Engine::current().Get<OverlayHook>().build = [this](UiDrawList& list, int w, int h) { Draw(list, w, h); };
}

UiSystem& UiSystem::Get() { return Engine::current().Get<UiSystem>(); }

bool UiSystem::IsPointerOverUi() {
  UiSystem* ui = Engine::exists() ? Engine::current().Find<UiSystem>() : nullptr;
  // A press that began on the UI counts until release, even when the drag leaves the widget; one
  // that began elsewhere counts only while the pointer is over UI.
  return ui && (ui->overUi_ || (ui->held_ && ui->pressOverUi_));
}

void UiSystem::AddCanvas(Canvas& canvas) {
  Ref<Canvas> ref(&canvas);
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  Ref<Canvas> ref(&canvas);
  // Also sweeps out references whose canvas is gone.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == ref; });
}

std::vector<UiNode> UiSystem::LayOut(Vec2 pixels) const {
  std::vector<UiNode> out;
  std::vector<Canvas*> order;
  LayOut(pixels, out, order);
  return out;
}

void UiSystem::LayOut(Vec2 pixels, std::vector<UiNode>& out, std::vector<Canvas*>& order) const {
  out.clear();
  order.clear();
  // By sortingOrder, ties in drawing order: an insertion sort, stable and without a scratch buffer.
  for (const Ref<Canvas>& c : canvases_) {
    if (!c || !c->isActiveAndEnabled()) continue;
    // upper_bound places a canvas after those of equal order: adding a 5 to 0, 5, 8 puts it after
    // the first 5, so the later one in canvases_ draws on top.
    auto at = std::upper_bound(order.begin(), order.end(), c->sortingOrder,
                               [](int sorting, const Canvas* other) { return sorting < other->sortingOrder; });
    order.insert(at, c.get());
  }
  for (Canvas* c : order) {
    UiNode root;
    root.object = &c->gameObject();
    root.rect = &c->rectTransform();
    root.canvas = c;
    root.layout = Canvas::RootLayout(pixels);
    ApplyGroups(root);
    size_t first = out.size();
    out.push_back(root);
    WalkChildren(out.back(), pixels, out);
    for (size_t i = first; i < out.size(); ++i) out[i].canvas = c;
  }
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
  std::vector<UiNode> nodes = LayOut(ScreenPixels());
  int i = Hit(nodes, screen, ScreenPixels());
  return i < 0 ? nullptr : nodes[i].object;
}

void UiSystem::BeforeUpdate() {
  // Hover and the state tints are for the eye: a UI that is never drawn is laid out only for a press, a drag
  // or a release.
  const bool pointerActs = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
  if (!pointerActs && !Engine::current().drawn()) return;
  Vec2 pixels = ScreenPixels();
  LayOut(pixels, nodes_, canvasOrder_);
  const std::vector<UiNode>& nodes = nodes_;
  Vec2 pos = Input::mousePosition();
  int hit = Hit(nodes, pos, pixels);
  overUi_ = hit >= 0;
  Selectable* under = hit >= 0 ? Above<Selectable>(nodes[hit].object) : nullptr;
  if (Input::GetMouseButtonDown(0)) {
    // Moves that came in the same tick as the press have already carried the pointer on: press where it began.
    Vec2 start = PressStart(pos);
    // The hit already found serves again unless the press began elsewhere.
    int at = start == pos ? hit : Hit(nodes, start, pixels);
    PointerDown(start, at >= 0 ? &nodes[at] : nullptr, at >= 0 ? Above<Selectable>(nodes[at].object) : nullptr);
    if (start != pos) PointerMove(pos);
  } else if (Input::GetMouseButton(0) && held_) {
    PointerMove(pos);
  }
  // Not an `else`, so a press and release within one tick still make a click.
  if (Input::GetMouseButtonUp(0) && held_) PointerUp(under);
  ShowStates(nodes, under);
}

void UiSystem::PointerDown(Vec2 pos, const UiNode* hit, Selectable* under) {
  held_ = true;
  dragging_ = false;
  pressPos_ = pos;
  pressOverUi_ = hit != nullptr;
  // A disabled control is not pressed, but the scroll view above it is still noted below and can
  // be dragged.
  pressed_ = under && under->IsInteractable() ? under : nullptr;
  scroll_ = hit ? Above<ScrollView>(hit->object) : nullptr;
  // Pressing empty space or a disabled control clears the selection.
  selected_ = pressed_ ? &pressed_->gameObject() : nullptr;
  // A slider jumps to the pointer at once, without waiting for a move.
  if (auto* slider = dynamic_cast<Slider*>(pressed_.get())) slider->SetFromPointer(pos);
}

void UiSystem::PointerMove(Vec2 pos) {
  // A pressed slider takes the whole gesture, so a scroll view around it does not drag.
  if (auto* slider = dynamic_cast<Slider*>(pressed_.get())) return slider->SetFromPointer(pos);
  ScrollView* scroll = scroll_.get();
  if (!scroll) return;
  // The threshold is in canvas units and is scaled to pixels, so it covers the same share of the
  // UI at any window size.
  float threshold = kDragThreshold * Canvas::ScaleFor(ScreenPixels());
  if (!dragging_ && glm::length(pos - pressPos_) > threshold) {
    dragging_ = true;
    // Once the drag starts the press is dropped, so releasing over the same button does not click
    // it.
    pressed_ = nullptr;
    // Starts at the press point, and Drag below passes the current one, so the distance used up by
    // the threshold is reported too.
    scroll->BeginDrag(pressPos_);
  }
  if (dragging_) scroll->Drag(pos);
}

void UiSystem::PointerUp(Selectable* under) {
  if (dragging_ && scroll_) scroll_->EndDrag();
  auto* button = dynamic_cast<Button*>(pressed_.get());
  // A click needs the release to be over the button that was pressed, with no drag between.
  Ref<Button> click(button && !dragging_ && under == button ? button : nullptr);
  held_ = dragging_ = false;
  pressed_ = nullptr;
  scroll_ = nullptr;
  // Called last, when the press state is already reset, so a handler finds no press in progress.
  if (Button* b = click.get()) b->Click();
}

void UiSystem::ShowStates(const std::vector<UiNode>& nodes, Selectable* under) {
  for (const UiNode& n : nodes)
    for (Selectable* s : n.rect->parts().selectables) {
      // PointerUp may just have run a click handler that destroyed controls in this layout.
      if (!s->alive()) continue;
      SelectState state = SelectState::normal;
      if (!s->IsInteractable()) {
        state = SelectState::disabled;
      } else if (pressed_ == s) {
        // A pressed button shows hover while the pointer is off it; a slider stays pressed
        // wherever the pointer goes. During a press no other control shows hover.
        state = under == s || dynamic_cast<Slider*>(s) ? SelectState::pressed : SelectState::hover;
      } else if (under == s && !held_) {
        state = SelectState::hover;
      }
      s->ShowState(state);
    }
}

std::vector<ControlInfo> UiSystem::VisibleControls() const {
  Vec2 pixels = ScreenPixels();
  Rect screen{0, 0, pixels.x, pixels.y};
  std::vector<ControlInfo> out;
  for (const UiNode& n : LayOut(pixels)) {
    if (n.alpha <= 0.01f) continue;
    ControlInfo info{n.object->name(), ControlKind::image, {}, {}, false};
    GameObject& o = *n.object;
    // The order decides the kind: an object with both a Button and an Image is listed once, as a
    // button.
    if (auto* b = o.GetComponent<Button>()) {
      info.kind = ControlKind::button;
      info.text = b->text();
      info.interactable = b->IsInteractable() && n.blocksRaycasts;
    } else if (auto* s = o.GetComponent<Slider>()) {
      info.kind = ControlKind::slider;
      info.text = fmt::format("{:g}", s->value());
      info.interactable = s->IsInteractable() && n.blocksRaycasts;
    } else if (o.GetComponent<ScrollView>()) {
      info.kind = ControlKind::scroll;
      info.interactable = n.blocksRaycasts;
    } else if (auto* l = o.GetComponent<Label>(); l && l->enabled() && !l->text.empty() && l->color.w > 0.01f) {
      info.kind = ControlKind::label;
      info.text = l->text;
    } else if (auto* i = o.GetComponent<Image>(); !(i && i->enabled() && i->color.w > 0.01f)) {
      // Nothing to show: a plain node, a disabled image or one that is almost clear.
      continue;
    }
    Rect r = Intersect(ScreenBounds(n, pixels), screen);
    // Only the part inside both the screen and the masks is reported; a control scrolled fully out
    // of view is left out.
    if (n.clipped) r = Intersect(r, n.clip);
    if (r.width <= 0 || r.height <= 0) continue;
    info.screenRect = r;
    out.push_back(std::move(info));
  }
  return out;
}

void UiSystem::Draw(UiDrawList& list, int width, int height) const {
  Vec2 pixels(width, height);
  UiMesh mesh(list, pixels);
  // Nodes come back to front, so later meshes cover earlier ones.
  for (const UiNode& n : LayOut(pixels)) {
    mesh.SetNode(n);
    for (Graphic* g : n.object->GetComponents<Graphic>())
      if (g->enabled()) g->Populate(mesh, n);
  }
}

}  // namespace vc::ui
