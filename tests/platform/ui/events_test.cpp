#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace vc::ui::testing {
namespace {

class EventsTest : public UiTest {};

TEST_F(EventsTest, RayCastFindsTheTopMostTargetByCanvasOrderThenDrawingOrder) {
  Canvas* back = MakeCanvas(0);
  Canvas* front = MakeCanvas(5);
  auto& ui = UiSystem::Get();
  RectTransform* under = Box(back->rectTransform(), "under", {0, 0}, {400, 400});
  RectTransform* later = Box(back->rectTransform(), "later", {100, 0}, {400, 400});
  RectTransform* top = Box(front->rectTransform(), "top", {-200, 0}, {200, 200});
  RectTransform* child = Box(*top, "child", {0, 0}, {50, 50});
  child->gameObject().GetComponent<Image>()->raycastTarget = false;

  EXPECT_EQ(ui.Raycast(At({150, 0})), &later->gameObject());  // drawn after its sibling
  EXPECT_EQ(ui.Raycast(At({-150, 0})), &top->gameObject());   // the higher canvas wins
  EXPECT_EQ(ui.Raycast(At({-200, 0})), &top->gameObject());   // a graphic without raycastTarget is skipped
  EXPECT_EQ(ui.Raycast(At({700, 0})), nullptr);

  // The front canvas sorted behind: the order follows sortingOrder, not creation.
  front->sortingOrder = -1;
  EXPECT_EQ(ui.Raycast(At({-150, 0})), &under->gameObject());
  // An inactive element and a disabled canvas take no ray casts.
  later->gameObject().SetActive(false);
  EXPECT_EQ(ui.Raycast(At({150, 0})), &under->gameObject());
  back->SetEnabled(false);
  EXPECT_EQ(ui.Raycast(At({150, 0})), nullptr);
}

TEST_F(EventsTest, CanvasGroupsLetThePointerThroughOrDisableControls) {
  Canvas* canvas = MakeCanvas();
  Button* below = MakeButton(canvas->rectTransform(), "below", {0, 0}, {300, 120});
  RectTransform* popup = CreateElement("popup", canvas->rectTransform());
  popup->sizeDelta = {600, 400};
  Button* ok = MakeButton(*popup, "ok", {0, 0}, {300, 120});
  auto* group = popup->gameObject().AddComponent<CanvasGroup>();

  Tap(At({0, 0}));
  EXPECT_EQ(clicks, "ok;");
  EXPECT_TRUE(UiSystem::IsPointerOverUi());

  group->interactable = false;  // still blocks, but nothing reacts
  Tap(At({0, 0}));
  EXPECT_EQ(clicks, "ok;");
  EXPECT_FALSE(ok->IsInteractable());
  EXPECT_EQ(ok->state(), SelectState::disabled);

  group->blocksRaycasts = false;  // the pointer passes through to the button below
  Tap(At({0, 0}));
  EXPECT_EQ(clicks, "ok;below;");
  EXPECT_EQ(UiSystem::Get().selectedObject(), &below->gameObject());

  Tap(At({800, 400}));  // nothing there: gameplay may take the press, and nothing stays selected
  EXPECT_FALSE(UiSystem::IsPointerOverUi());
  EXPECT_EQ(UiSystem::Get().selectedObject(), nullptr);
}

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameButtonAndShowsStates) {
  Canvas* canvas = MakeCanvas();
  Button* a = MakeButton(canvas->rectTransform(), "a", {-200, 0}, {300, 120});
  MakeButton(canvas->rectTransform(), "b", {200, 0}, {300, 120});
  a->tints.pressed = {0.5f, 0.5f, 0.5f, 1};
  a->targets.emplace_back(a->gameObject().GetComponent<Image>());

  Down(At({-200, 0}));
  EXPECT_EQ(a->state(), SelectState::pressed);
  Move(At({200, 0}));
  EXPECT_EQ(a->state(), SelectState::hover);  // pressed but not under the pointer
  Up(At({200, 0}));
  EXPECT_EQ(clicks, "");  // released over another button: neither clicks

  Down(At({-200, 0}));
  engine.Tick(10);
  EXPECT_NEAR(a->gameObject().GetComponent<Image>()->stateTint.x, 0.5f, 1e-4f);  // eased to the pressed tint
  Move(At({-150, 20}));  // moving within the button keeps the press
  Up(At({-150, 20}));
  EXPECT_EQ(clicks, "a;");
  a->interactable = false;
  a->Click();
  EXPECT_EQ(clicks, "a;");
}

TEST_F(EventsTest, SliderFollowsThePointerFromThePress) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = Box(canvas->rectTransform(), "volume", {0, 0}, {1000, 80});
  RectTransform* fill = CreateElement("fill", *r);
  RectTransform* handle = CreateElement("handle", *r);
  auto* slider = r->gameObject().AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->fill = fill;
  slider->handle = handle;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  Down(At({-500 + 320, 0}));  // 32 % along: 3.2 rounds to 3
  EXPECT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.3f);
  Move(At({-500 + 340, 300}));  // same value: no event; leaving the slider vertically does not matter
  Move(At({900, 300}));         // past the end clamps
  Up(At({900, 300}));
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
  slider->SetValue(-4);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(clicks, "");
}

// A vertical list of 20 rows of 100 units in a viewport 500 units tall.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = Box(canvas->rectTransform(), "list", {0, 0}, {600, 500});
    view = r->gameObject().AddComponent<ScrollView>();
    RectTransform* viewport = CreateElement("viewport", *r);
    viewport->Stretch();
    viewport->gameObject().AddComponent<RectMask>();
    content = CreateElement("content", *viewport);
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 2000};
    for (int i = 0; i < 20; ++i) {
      Button* row = MakeButton(*content, "row" + std::to_string(i), {0, -50.0f - 100 * i}, {580, 90});
      row->gameObject().GetComponent<RectTransform>()->anchorMin =
          row->gameObject().GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    }
    view->viewport = viewport;
    view->content = content;
  }
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, ADragPastTheThresholdScrollsAndCancelsTheClick) {
  Tap(At({0, 200}));
  EXPECT_EQ(clicks, "row0;");
  Down(At({0, 200}));
  Move(At({0, 205}));  // within the threshold: still a press
  EXPECT_FALSE(view->dragging());
  Move(At({0, 330}));
  EXPECT_TRUE(view->dragging());
  EXPECT_NEAR(content->anchoredPosition().y, 130, 1e-3f);  // follows the pointer from the press
  EXPECT_TRUE(UiSystem::IsPointerOverUi());                // off the list now, but the press began on it
  Up(At({0, 330}));
  EXPECT_EQ(clicks, "row0;");
  EXPECT_FALSE(UiSystem::IsPointerOverUi());
}

TEST_F(ScrollTest, ContentSpringsBackInsideAndCoastsAfterAFling) {
  Down(At({0, 0}));
  Move(At({0, -40}));
  Move(At({0, -200}));  // 200 units past the top end
  float dragged = content->anchoredPosition().y;
  EXPECT_LT(dragged, 0);
  EXPECT_GT(dragged, -200);  // the elastic end gives less than the pointer moved
  Up(At({0, -200}));
  engine.Tick(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  EXPECT_NEAR(view->normalizedPosition().y, 1, 1e-3f);

  Down(At({0, -200}));
  Move(At({0, -100}));
  Move(At({0, 0}));
  Up(At({0, 0}));
  float released = content->anchoredPosition().y;
  engine.Tick(5);
  EXPECT_GT(content->anchoredPosition().y, released);  // coasting on
  engine.Tick(600);
  EXPECT_EQ(view->velocity(), Vec2(0, 0));
  float y = content->anchoredPosition().y;
  EXPECT_GE(y, 0);
  EXPECT_LE(y, 1500.5f);

  view->SetNormalizedPosition({0, -3});  // clamped: the bottom end
  EXPECT_NEAR(content->anchoredPosition().y, 1500, 1e-3f);
  EXPECT_NEAR(view->normalizedPosition().y, 0, 1e-4f);
  view->elastic = false;
  content->SetAnchoredPosition({0, 1800});
  engine.Tick();
  EXPECT_NEAR(content->anchoredPosition().y, 1500, 1e-3f);
}

TEST_F(ScrollTest, VisibleControlsListWhatIsShownClippedToTheViewport) {
  content->SetAnchoredPosition({0, 250});  // row 2 half hidden above, row 7 half shown below
  auto controls = UiSystem::Get().VisibleControls();
  std::vector<std::string> names;
  for (auto& c : controls) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"list", "row2", "row3", "row4", "row5", "row6", "row7"}));
  const ControlInfo& list = controls[0];
  EXPECT_EQ(list.kind, ControlKind::scroll);
  EXPECT_NEAR(list.screenRect.height, 500, 0.5f);
  const ControlInfo& row2 = controls[1];
  EXPECT_EQ(row2.kind, ControlKind::button);
  EXPECT_NEAR(row2.screenRect.y + row2.screenRect.height, 540 + 250, 0.5f);  // cut at the viewport's top
  EXPECT_NEAR(row2.screenRect.height, 45, 0.5f);
  EXPECT_TRUE(row2.interactable);

  // A label on a button gives the button its text; a faded group hides what is under it.
  RectTransform* label = CreateElement("label", *FindObject("row3")->GetComponent<RectTransform>());
  label->gameObject().AddComponent<Label>()->text = "Kiran";
  controls = UiSystem::Get().VisibleControls();
  EXPECT_EQ(controls[2].text, "Kiran");
  EXPECT_EQ(controls[3].kind, ControlKind::label);
  FindObject("list")->AddComponent<CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(UiSystem::Get().VisibleControls().empty());
  EXPECT_NE(ControlsToJson(controls).find(R"("name":"row3","rect")"), std::string::npos);
}

}  // namespace
}  // namespace vc::ui::testing
