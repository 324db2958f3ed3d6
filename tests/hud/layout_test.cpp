// The panels of play laid out on the screens of a tablet, a television and a wide monitor: the batting
// and bowling panels, both up while the computer bowls to the player, stand clear of each other, of the
// score strip and of the field map, and every one of them lies on the screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace vc::test {
namespace {

struct Shape {
  int width, height;
};

struct Box {
  Vec2 min, max;
  bool Meets(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

class PlayLayout : public ::testing::TestWithParam<Shape> {
 protected:
  PlayLayout() {
    Screen::Set(GetParam().width, GetParam().height);
    engine.scenes().Register("Stadium", [this](Scene& scene) {
      for (const char* layout : {"ui/score_strip", "ui/batting_panel", "ui/bowling_panel", "ui/field_preview"})
        roots[layout] = ui::UiLayout::Load(layout, scene);
    });
    engine.scenes().Load("Stadium");
    engine.Tick();
  }

  // The screen box of a widget of a layout.
  Box Of(const std::string& layout, const std::string& name) {
    const auto corners = ui::WidgetObject(roots.at(layout), name)->GetComponent<ui::RectTransform>()->screenCorners();
    Box b{corners[0], corners[0]};
    for (const Vec2& c : corners) b.min = glm::min(b.min, c), b.max = glm::max(b.max, c);
    return b;
  }

  Engine engine;
  std::map<std::string, GameObject*> roots;
};

TEST_P(PlayLayout, ThePanelsOfPlayStandClearOfEachOtherAndOfTheStrip) {
  const std::pair<const char*, const char*> panels[] = {{"ui/batting_panel", "allBtns"},
                                                        {"ui/batting_panel", "LoftMeter"},
                                                        {"ui/bowling_panel", "controls"},
                                                        {"ui/field_preview", "previewScreen"}};
  const Box strip = Of("ui/score_strip", "scoreboard"), pause = Of("ui/score_strip", "pauseBtn");
  for (const auto& [layout, panel] : panels) {
    const Box b = Of(layout, panel);
    EXPECT_FALSE(b.Meets(strip)) << panel << " lies under the score strip";
    EXPECT_FALSE(b.Meets(pause)) << panel << " covers the pause button";
    EXPECT_TRUE(b.min.x >= 0 && b.min.y >= 0 && b.max.x <= GetParam().width && b.max.y <= GetParam().height)
        << panel << " runs off the screen";
    for (const auto& [otherLayout, other] : panels) {
      if (other == panel) continue;
      EXPECT_FALSE(b.Meets(Of(otherLayout, other))) << panel << " and " << other << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayLayout, ::testing::Values(Shape{1024, 768}, Shape{1280, 720}, Shape{1680, 720}));

// A replay paused: the pause menu and the scorecards it opens lie over the replay's caption and its skip, so
// that each of their buttons takes its own tap and the player can go back and resume.
TEST(PausedReplay, ThePauseMenuAndItsScorecardsLieOverTheReplaysSkip) {
  Screen::Set(1280, 720);
  Engine engine;
  const char* const screens[] = {"ui/pause", "ui/batting_scorecard", "ui/bowling_scorecard"};
  std::map<std::string, GameObject*> roots;
  engine.scenes().Register("Stadium", [&](Scene& scene) {
    roots["ui/replay_caption"] = ui::UiLayout::Load("ui/replay_caption", scene);
    for (const char* layout : screens) roots[layout] = ui::UiLayout::Load(layout, scene);
  });
  engine.scenes().Load("Stadium");
  const std::pair<const char*, const char*> buttons[] = {{"ui/pause", "resumeBtn"},
                                                         {"ui/pause", "quitBtn"},
                                                         {"ui/batting_scorecard", "BackBtn"},
                                                         {"ui/bowling_scorecard", "BackBtn"}};
  for (const auto& [layout, name] : buttons) {
    for (const char* other : screens) roots.at(other)->SetActive(std::string_view(other) == layout);
    GameObject* button = ui::WidgetObject(roots.at(layout), name);
    for (GameObject* o = button; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
      o->SetActive(true);
    engine.Tick();
    const auto corners = button->GetComponent<ui::RectTransform>()->screenCorners();
    GameObject* hit = ui::UiSystem::Get().Raycast((corners[0] + corners[2]) / 2.0f);
    while (hit && hit != button) hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
    EXPECT_EQ(hit, button) << name << " of " << layout << " lies under the replay's caption";
  }
}

}  // namespace
}  // namespace vc::test
