/*
 * Builds layouts from JSON text and from stored files, then looks their widgets up by name through
 * Widget and checks the components found. The failure tests do the reverse: they provoke a UiError
 * and compare its full text, so the wording of those messages is part of what is fixed here. The
 * fixture gives each test its own engine and scene, so node names can repeat between tests without
 * meeting.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/layout.h"
#include "ui_fixture.h"

namespace vc::ui::testing {
namespace {

class LayoutTest : public UiTest {
 protected:
  // The message of the UiError that building `json` throws; empty when it builds.
  std::string ErrorOf(const std::string& json) {
    // Only UiError is turned into text; another exception type escapes and fails the test. The
    // message is copied into the returned string, so it outlives the exception.
    try {
      UiLayout::FromText(json, "ui/broken.json", *scene, nullptr);
    } catch (const UiError& e) {
      return e.what();
    }
    // An input that builds after all yields this empty text, which then differs from the message
    // its caller expects.
    return "";
  }
};

TEST_F(LayoutTest, BuildsWidgetsWithTheirStylesAndAnchors) {
  // One tree covers canvas, styles, anchors, nesting and an inactive node, so the checks below
  // depend on the numbers written here.
  GameObject* root = UiLayout::FromText(R"({
    "name": "menu", "type": "canvas", "sortingOrder": 3, "children": [
      { "name": "panel", "style": "panel", "anchor": "topRight", "pos": [-20, -20], "size": [500, 300],
        "group": { "alpha": 0.5 }, "children": [
          { "name": "go", "style": "button.primary", "anchor": "bottom", "pos": [0, 30], "text": "GO" },
          { "name": "hidden", "type": "label", "active": false, "text": "later" },
          { "name": "level", "style": "slider", "min": 1, "max": 5, "value": 4, "wholeNumbers": true },
          { "name": "list", "style": "scroll", "anchor": "stretch", "inset": 10, "contentSize": [0, 900],
            "children": [ { "name": "first", "type": "label", "text": "one" } ] }
        ] }
    ] })",
                                        "ui/menu.json", *scene, nullptr);
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
  auto* panel = Widget<RectTransform>(root, "panel");
  EXPECT_EQ(panel->pivot, Vec2(1, 1));  // the pivot follows a corner anchor
  // Canvas points are measured from the centre, so a 1920-wide canvas has its right edge at 960.
  // Corner 2 is the top right one, and pos -20 brings it to 940.
  EXPECT_NEAR(panel->canvasCorners()[2].x, 960 - 20, 1e-3f);
  EXPECT_EQ(Widget<Image>(root, "panel")->type, ImageType::sliced);  // panels are 9-sliced

  auto* go = Widget<Button>(root, "go");
  EXPECT_EQ(go->text(), "GO");
  // The JSON gives this button neither font, colour nor size, so this check and the next three see
  // what the style supplies.
  EXPECT_EQ(go->label()->font, CurrentTheme().font("title"));
  EXPECT_EQ(go->gameObject().GetComponent<Image>()->color, CurrentTheme().color("accent"));
  EXPECT_GE(go->gameObject().GetComponent<RectTransform>()->rect().height, 88);  // touch-sized
  EXPECT_EQ(go->tints.hover, CurrentTheme().tints().hover);

  EXPECT_FALSE(Widget<Label>(root, "hidden")->gameObject().activeSelf());  // found while inactive
  auto* level = Widget<Slider>(root, "level");
  EXPECT_EQ(level->value(), 4);
  // The handle sits at the value's share of the range: (4 - 1) / (5 - 1) = 0.75. Dividing 4 by 5
  // would ignore the minimum and give 0.8.
  EXPECT_FLOAT_EQ(level->handle->anchorMin.x, 0.75f);
  auto* list = Widget<ScrollView>(root, "list");
  // Children of a scroll node hang under its content object, not under the node itself, so that
  // they move with the scrolling.
  EXPECT_EQ(Widget<Label>(root, "first")->transform().parent(), &list->content->transform());
  // Stretched across the 500-wide panel with an inset of 10 on both sides: 500 - 2 * 10 = 480.
  EXPECT_NEAR(list->gameObject().GetComponent<RectTransform>()->rect().width, 480, 1e-3f);
  EXPECT_EQ(UiLayout::FileOf(Widget<Label>(root, "first")->gameObject()), "ui/menu.json");
}

TEST_F(LayoutTest, MissingWidgetsFailNamingTheFileAndTheName) {
  GameObject* root = UiLayout::Load("ui/test_panel", *scene);
  EXPECT_NE(Widget<Button>(root, "playButton"), nullptr);
  // Emptied first, so the name searched for in the log below can only come from the failed lookup
  // that follows.
  Log::ClearRecent();
  try {
    Widget<Button>(root, "quitButton");
    // FAIL records the failure and returns from the test without throwing, so the handler below
    // cannot swallow it.
    FAIL() << "no error";
  } catch (const UiError& e) {
    EXPECT_STREQ(e.what(), "ui/test_panel.json: no widget named \"quitButton\"");
  }
  EXPECT_NE(Log::Recent().find("quitButton"), std::string::npos);  // logged as well
  try {
    // The name exists here but on another kind of widget, which has to read differently from a
    // missing name.
    Widget<Slider>(root, "title");
    FAIL() << "no error";
  } catch (const UiError& e) {
    EXPECT_STREQ(e.what(), "ui/test_panel.json: widget \"title\" is not a Slider");
  }
  try {
    UiLayout::Load("ui/no_such_screen", *scene);
    FAIL() << "no error";
  } catch (const UiError& e) {
    EXPECT_STREQ(e.what(), "ui/no_such_screen.json: cannot be read");
  }
}

TEST_F(LayoutTest, MalformedFilesFailNamingTheFileAndTheNode) {
  // Each entry pairs a layout holding a single fault with the exact message expected. The message
  // names the node at fault, not the canvas above it, and "?" takes the place of a name that is
  // absent.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "c", "type": "canvas", "children": [{"name": "t", "type": "label", "colr": "text"}]})",
       "ui/broken.json: node \"t\": unknown property \"colr\""},
      {R"({"name": "c", "type": "canvas", "children": [{"name": "b", "style": "button.huge"}]})",
       "ui/broken.json: node \"b\": unknown style \"button.huge\""},
      {R"({"name": "c", "type": "canvas", "children": [{"name": "i", "type": "image", "color": "mauve"}]})",
       "ui/broken.json: node \"i\": unknown colour \"mauve\""},
      {R"({"name": "c", "type": "canvas", "children": [{"name": "i", "type": "image", "sprite": "ui/icons/nope.svg"}]})",
       "ui/broken.json: node \"i\": sprite file \"ui/icons/nope.svg\" not found"},
      {R"({"name": "c", "type": "canvas", "children": [{"name": "w", "type": "widget"}]})",
       "ui/broken.json: node \"w\": unknown type \"widget\""},
      {R"({"name": "c", "type": "canvas", "children": [{"type": "label"}]})",
       "ui/broken.json: node \"?\": a node has no \"name\""},
      {R"({"name": "loose", "type": "label"})",
       "ui/broken.json: node \"loose\": needs a canvas or an element above it"},
      {R"({"name": "c", "type": "canvas", "children": [{"name": "p", "anchor": "middle"}]})",
       "ui/broken.json: node \"p\": unknown anchor \"middle\""},
  };
  for (auto& [json, message] : cases) EXPECT_EQ(ErrorOf(json), message);
  // Only the start of the text is compared, through rfind at position 0, which leaves the parser's
  // own details after it free to vary.
  EXPECT_EQ(ErrorOf("{ \"name\": ").rfind("ui/broken.json: not valid JSON", 0), 0u);
  // Nothing half-built is left behind.
  EXPECT_EQ(scene->Find("c"), nullptr);
}

}  // namespace
}  // namespace vc::ui::testing
