#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.h"

namespace vc::ui::testing {
namespace {

struct Aspect {
  int width, height;
  Vec2 canvasSize;
};

class CanvasAspect : public ::testing::TestWithParam<Aspect> {};

// The canvas always contains the 1920 x 1080 reference; anchored elements follow the edges.
TEST_P(CanvasAspect, ContainsTheReferenceAndAnchorsFollowTheEdges) {
  Aspect a = GetParam();
  Engine engine;
  Screen::Set(a.width, a.height);
  engine.scenes().Register("s", [](Scene&) {});
  engine.scenes().Load("s");
  Canvas* canvas = CreateCanvas(*engine.scenes().active(), "c");
  EXPECT_NEAR(canvas->size().x, a.canvasSize.x, 0.5f);
  EXPECT_NEAR(canvas->size().y, a.canvasSize.y, 0.5f);

  // A 200 x 100 badge in the top-right corner, 20 units in from both edges.
  RectTransform* badge = CreateElement("badge", canvas->rectTransform());
  badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
  badge->sizeDelta = {200, 100};
  badge->SetAnchoredPosition({-20, -20});
  auto px = badge->screenCorners();
  float scale = canvas->scale();
  EXPECT_NEAR(px[2].x, a.width - 20 * scale, 0.01f);  // top right
  EXPECT_NEAR(px[2].y, a.height - 20 * scale, 0.01f);
  EXPECT_NEAR(px[0].x, a.width - 220 * scale, 0.01f);  // bottom left
  EXPECT_NEAR(px[0].y, a.height - 120 * scale, 0.01f);

  // A bar stretched across the bottom with 40 units kept clear at each end.
  RectTransform* bar = CreateElement("bar", canvas->rectTransform());
  bar->anchorMin = {0, 0};
  bar->anchorMax = {1, 0};
  bar->pivot = {0.5f, 0};
  bar->sizeDelta = {-80, 60};
  Rect r = bar->rect();
  EXPECT_NEAR(r.width, a.canvasSize.x - 80, 0.5f);
  EXPECT_NEAR(bar->canvasCorners()[0].y, -a.canvasSize.y / 2, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CanvasAspect,
                         ::testing::Values(Aspect{1024, 768, {1920, 1440}}, Aspect{1280, 720, {1920, 1080}},
                                           Aspect{2560, 1080, {2560, 1080}}, Aspect{3840, 2160, {1920, 1080}}));

class RectTest : public UiTest {};

TEST_F(RectTest, PositionIsThePivotsOffsetAndRotationTurnsAboutThePivot) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = CreateElement("parent", canvas->rectTransform());
  parent->sizeDelta = {400, 200};
  RectTransform* child = CreateElement("child", *parent);
  child->anchorMin = child->anchorMax = {0, 0};  // the parent's bottom-left corner
  child->pivot = {0, 0};
  child->sizeDelta = {100, 50};
  child->SetAnchoredPosition({10, 20});
  auto c = child->canvasCorners();
  EXPECT_NEAR(c[0].x, -200 + 10, 1e-3f);
  EXPECT_NEAR(c[0].y, -100 + 20, 1e-3f);

  // Tweening localPosition slides it; a quarter turn swings it about its pivot, which stays put.
  child->transform().SetLocalPosition({30, 20, 0});
  child->transform().SetLocalEulerAngles({0, 0, 90});
  c = child->canvasCorners();
  EXPECT_NEAR(c[0].x, -170, 1e-3f);
  EXPECT_NEAR(c[0].y, -80, 1e-3f);
  EXPECT_NEAR(c[3].x, -170, 1e-3f);  // the bottom-right corner now lies straight above the pivot
  EXPECT_NEAR(c[3].y, 20, 1e-3f);

  Vec2 local;
  ASSERT_TRUE(child->ScreenToLocal(At({-180, -70}), local));
  EXPECT_NEAR(local.x, 10, 1e-2f);
  EXPECT_NEAR(local.y, 10, 1e-2f);
}

TEST_F(RectTest, SafeAreaFitsItsAnchorsToTheScreensSafeRectangle) {
  Canvas* canvas = MakeCanvas();
  RectTransform* safe = CreateElement("safe", canvas->rectTransform());
  Screen::SetSafeArea({96, 0, 1920 - 96 - 48, 1040});  // a notch on the left, a home bar at the bottom
  safe->gameObject().AddComponent<SafeArea>();
  EXPECT_NEAR(safe->anchorMin.x, 0.05f, 1e-4f);
  EXPECT_NEAR(safe->anchorMax.x, 1 - 0.025f, 1e-4f);
  EXPECT_NEAR(safe->anchorMax.y, 1040.0f / 1080, 1e-4f);

  Screen::Set(2560, 1080);
  Screen::SetSafeArea({0, 0, 2560, 1080});
  engine.Tick();
  EXPECT_EQ(safe->anchorMin, Vec2(0, 0));
  EXPECT_EQ(safe->anchorMax, Vec2(1, 1));
  EXPECT_NEAR(safe->rect().width, 2560, 0.5f);
}

// Twice the area of a polygon, by the shoelace formula.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) / 2;
}

struct FillCase {
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  float area;    // fraction of the rectangle
  Vec2 inside;   // a point (0..1 of the rectangle) that is filled
  Vec2 outside;  // and one that is not
};

bool InConvex(const std::vector<Vec2>& p, Vec2 q) {
  float sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    if (std::abs(cross) < 1e-6f) continue;
    if (sign == 0) sign = cross;
    if (cross * sign < 0) return false;
  }
  return true;
}

TEST(FillShape, CoversTheFilledFractionFromItsOrigin) {
  const Rect r{-100, -50, 200, 100};
  const FillCase cases[] = {
      {FillMethod::horizontal, FillOrigin::left, true, 0.3f, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {FillMethod::horizontal, FillOrigin::right, true, 0.3f, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {FillMethod::vertical, FillOrigin::top, true, 0.5f, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
      {FillMethod::radial360, FillOrigin::top, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
      {FillMethod::radial360, FillOrigin::top, false, 0.25f, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
      {FillMethod::radial360, FillOrigin::bottom, true, 0.125f, 0.125f, {0.3f, 0.1f}, {0.1f, 0.3f}},
      {FillMethod::radial360, FillOrigin::left, true, 0.5f, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
  };
  for (const FillCase& c : cases) {
    auto pts = FillShape(c.method, c.origin, c.clockwise, c.amount, r);
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << int(c.origin) << " amount "
                                      << c.amount);
    EXPECT_NEAR(Area(pts) / (r.width * r.height), c.area, 1e-4f);
    auto at = [&](Vec2 t) { return Vec2(r.x + t.x * r.width, r.y + t.y * r.height); };
    EXPECT_TRUE(InConvex(pts, at(c.inside)));
    EXPECT_FALSE(InConvex(pts, at(c.outside)));
  }
  EXPECT_TRUE(FillShape(FillMethod::radial360, FillOrigin::top, true, 0, r).empty());
  // A full radial fill covers everything, whatever the origin.
  EXPECT_NEAR(Area(FillShape(FillMethod::radial360, FillOrigin::right, false, 1, r)), r.width * r.height, 1e-2f);
}

}  // namespace
}  // namespace vc::ui::testing
