#pragma once
// A scene with a canvas at a chosen screen size, and pointer gestures pushed through the input system.

#include <gtest/gtest.h>

#include <string>

#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace vc::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(int width = 1920, int height = 1080) {
    Screen::Set(width, height);
    Screen::SetSafeArea({0, 0, float(width), float(height)});
    engine.scenes().Register("ui", [](Scene&) {});
    engine.scenes().Load("ui");
    scene = engine.scenes().active();
  }

  Canvas* MakeCanvas(int sortingOrder = 0) {
    return CreateCanvas(*scene, "canvas" + std::to_string(sortingOrder), sortingOrder);
  }
  // A plain image of `size` at `pos` from the centre of `parent`.
  RectTransform* Box(RectTransform& parent, const std::string& name, Vec2 pos, Vec2 size) {
    RectTransform* r = CreateElement(name, parent);
    r->sizeDelta = size;
    r->SetAnchoredPosition(pos);
    r->gameObject().AddComponent<Image>();
    return r;
  }
  Button* MakeButton(RectTransform& parent, const std::string& name, Vec2 pos, Vec2 size) {
    RectTransform* r = Box(parent, name, pos, size);
    auto* b = r->gameObject().AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks += name + ";"; });
    return b;
  }

  InputSystem& input() { return engine.Get<InputSystem>(); }
  void Down(Vec2 p) {
    input().PushPointerDown(InputSystem::Source::mouse, 0, p);
    engine.Tick();
  }
  void Move(Vec2 p) {
    input().PushPointerMove(InputSystem::Source::mouse, 0, p);
    engine.Tick();
  }
  void Up(Vec2 p) {
    input().PushPointerUp(InputSystem::Source::mouse, 0, p);
    engine.Tick();
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  // The screen point of a canvas point (canvas origin at the centre).
  Vec2 At(Vec2 canvasPoint) const {
    Vec2 px(Screen::width(), Screen::height());
    return px * 0.5f + canvasPoint * Canvas::ScaleFor(px);
  }

  Engine engine;
  Scene* scene = nullptr;
  std::string clicks;
};

}  // namespace vc::ui::testing
