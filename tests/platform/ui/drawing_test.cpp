#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/resources.h"
#include "platform/sdl/ttf_text.h"
#include "platform/ui/svg.h"
#include "ui_fixture.h"

namespace vc::ui::testing {
namespace {

// Every character is half the font size wide; lines are 1.2 sizes apart.
class FixedWidthText : public TextRasterizer {
 public:
  TextMetrics Measure(std::string_view, int size, std::string_view utf8) override {
    int widest = 0, lines = 1, run = 0;
    for (char c : utf8) {
      if (c == '\n')
        ++lines, run = 0;
      else
        widest = std::max(widest, ++run);
    }
    int skip = int(std::lround(size * 1.2));
    return {widest * size / 2, (lines - 1) * skip + size, skip, size};
  }
  vc::Image Render(std::string_view, int, std::string_view, int) override { return {}; }
  bool HasGlyphs(std::string_view, std::string_view) override { return true; }
};

TEST(TextLayout, WrapsBetweenWordsAndFitsTheLargestSize) {
  FixedWidthText text;
  TextBlock b = LayOutText(text, "f", "the quick brown fox\njumps", 20, 1, 100);
  EXPECT_EQ(b.lines, (std::vector<std::string>{"the quick", "brown fox", "jumps"}));
  EXPECT_EQ(b.width, 90);
  EXPECT_EQ(b.height, 2 * 24 + 20);
  EXPECT_EQ(LayOutText(text, "f", "unbreakable word", 20, 1, 50).lines,
            (std::vector<std::string>{"unbreakable", "word"}));  // a long word keeps its own line
  EXPECT_EQ(LayOutText(text, "f", "a b", 20, 2, 0).lineAdvance, 48);

  // 12 characters on one line fit 240 x 60 up to size 40; wrapped on two lines, "ab cd" fits 50 x 100 up to
  // size 45, where the second line ends 99 down.
  EXPECT_EQ(FitText(text, "f", "twelve chars", 10, 80, 1, {240, 60}, false).pixelSize, 40);
  TextBlock fitted = FitText(text, "f", "ab cd", 10, 80, 1, {50, 100}, true);
  EXPECT_EQ(fitted.pixelSize, 45);
  EXPECT_EQ(fitted.lines.size(), 2u);
  EXPECT_EQ(FitText(text, "f", "far too long", 10, 80, 1, {20, 20}, false).pixelSize, 10);  // none fits
}

class DrawingTest : public UiTest {
 protected:
  DrawingTest() : UiTest(1280, 720) {
    if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  }
  UiDrawList Draw() {
    UiDrawList list;
    UiSystem::Get().Draw(list, Screen::width(), Screen::height());
    return list;
  }
};

TEST_F(DrawingTest, LabelsAreRasterisedAtTheirPixelSizeAgainWhenTheWindowChanges) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = CreateElement("score", canvas->rectTransform());
  r->sizeDelta = {600, 120};
  auto* label = r->gameObject().AddComponent<Label>();
  label->text = "184/3";
  label->font = "BebasNeue-Regular";
  label->fontSize = 96;
  UiDrawList small = Draw();
  EXPECT_EQ(label->block().pixelSize, 64);  // 96 units at 2/3 pixel per unit
  ASSERT_EQ(small.batches.size(), 1u);
  int smallHeight = small.batches[0].texture->height();
  const UiVertex& v = small.batches[0].vertices[0];
  EXPECT_EQ(v.position.x, std::round(v.position.x));  // on whole pixels, so it stays sharp
  EXPECT_EQ(v.position.y, std::round(v.position.y));

  Screen::Set(2560, 1440);
  UiDrawList big = Draw();
  EXPECT_EQ(label->block().pixelSize, 128);
  EXPECT_NEAR(big.batches[0].texture->height(), 2 * smallHeight, 3);
  EXPECT_TRUE(Text().HasGlyphs("Roboto-Regular", "Fielder's choice, 12°"));
  EXPECT_FALSE(Text().HasGlyphs("BebasNeue-Regular", "\xe2\x98\x83"));  // a snowman
}

TEST_F(DrawingTest, MaskedChildrenAreClippedInWindowPixelsAndFadedByTheirGroup) {
  Canvas* canvas = MakeCanvas();
  RectTransform* view = Box(canvas->rectTransform(), "view", {0, 300}, {300, 150});  // canvas units
  view->gameObject().AddComponent<RectMask>();
  view->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Box(*view, "row", {0, 0}, {400, 60})->gameObject().GetComponent<Image>()->color = {1, 0, 0, 1};
  UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].clip.width, 0);  // the mask itself is not clipped
  const Rect& clip = list.batches[1].clip;   // y down, 2/3 pixel per unit
  EXPECT_NEAR(clip.x, 640 - 100, 1e-3f);
  EXPECT_NEAR(clip.y, 360 - (300 + 75) * 2.0f / 3, 1e-3f);
  EXPECT_NEAR(clip.width, 200, 1e-3f);
  EXPECT_NEAR(clip.height, 100, 1e-3f);
  EXPECT_FLOAT_EQ(list.batches[1].vertices[0].color.w, 0.5f);
}

TEST(Pictures, SvgKeepsItsAspectAndPanelsAreSlicedAtThePixelScale) {
  vc::Image ring = RasterizeSvg(Resources::Root().string() + "/ui/icons/ring.svg", 64, 32);
  ASSERT_EQ(ring.width, 64);
  ASSERT_EQ(ring.height, 32);
  EXPECT_EQ(ring.at(4, 16)[3], 0);    // the square drawing is centred: the sides stay clear
  EXPECT_EQ(ring.at(32, 16)[3], 0);   // the hole
  EXPECT_GT(ring.at(32, 2)[3], 200);  // the stroke at the top
  EXPECT_EQ(ring.at(32, 2)[0], 255);  // straight alpha: white stays white
  EXPECT_TRUE(RasterizeSvg("/nonexistent.svg", 8, 8).empty());

  Sprite panel = MakePanel({.radius = 10, .shadow = 8, .shadowOffset = {0, -4}, .shadowAlpha = 0.5f}, 2);
  const vc::Image& img = panel.texture->image();
  EXPECT_FLOAT_EQ(panel.pixelsPerUnit, 2);
  EXPECT_NEAR(panel.outset * 2, (img.width - 4) / 2.0f - panel.border.x + panel.outset * 2, 1e-3f);
  int mid = img.width / 2, edge = int(panel.outset * 2);  // the body starts `outset` in from the edge
  EXPECT_EQ(img.at(mid, mid)[3], 255);                    // filled, white
  EXPECT_EQ(img.at(mid, mid)[0], 255);
  EXPECT_EQ(img.at(edge + 1, edge + 1)[3] < 128, true);       // the rounded corner is cut away
  const uint8_t* below = img.at(mid, img.height - edge + 2);  // under the body: shadow only
  EXPECT_GT(below[3], 20);
  EXPECT_EQ(below[0], 0);
}

}  // namespace
}  // namespace vc::ui::testing
