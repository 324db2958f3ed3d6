// The edge review's trace and heat views: an edge must show as a burst on the trace exactly at the
// bat and as a hot mark on the blade's edge, and a clean miss as neither, whatever the ball's hum.

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/edge_review_views.h"

namespace vc::test {
namespace {

// The trace's reach above the middle around the picture's cursor: the most rows from the middle up that
// carry the trace's colour, bright or faint, in the columns either side of it.
int ReachNearCursor(const Image& trace) {
  int reach = 0;
  for (int x = trace.width / 2 - 10; x <= trace.width / 2 + 10; ++x)
    for (int y = trace.height / 2; y >= 0; --y) {
      const uint8_t* p = trace.at(x, y);
      if (p[1] > p[0] + 40) reach = std::max(reach, trace.height / 2 - y);
    }
  return reach;
}

TEST(EdgeTraceTest, AnEdgeBurstsAtTheBatAndAMissOnlyHums) {
  for (uint32_t seed : {1u, 2u, 77u}) {
    float humEdged = 0, humMissed = 0;
    for (float t = 0; t <= 1; t += 0.001f) {
      const bool nearBat = t > 0.49f && t < 0.56f;
      if (!nearBat) humEdged = std::max(humEdged, EdgeTraceLevel(t, true, seed));
      humMissed = std::max(humMissed, EdgeTraceLevel(t, false, seed));
    }
    EXPECT_GT(EdgeTraceLevel(0.5f, true, seed), 0.8f) << seed;
    EXPECT_LT(humEdged, 0.3f) << seed;
    EXPECT_LT(humMissed, 0.2f) << seed;
  }
  // Drawn with the contact under the cursor the burst stands in the picture's middle; a miss stays low.
  struct Case {
    bool edged;
    float now;
    bool burst;
  } cases[] = {{true, 0.5f, true}, {false, 0.5f, false}, {true, 0.2f, false}};
  for (const Case& c : cases) {
    Image trace(400, 100);
    DrawEdgeTrace(trace, c.now, c.edged, 5);
    const int reach = ReachNearCursor(trace);
    EXPECT_EQ(reach > trace.height * 0.3f, c.burst) << c.edged << " at " << c.now << ": " << reach;
  }
}

TEST(HotSpotTest, OnlyAnEdgeMarksTheBladeAndTheMarkIsWhereTheBallTouched) {
  const Image clean = DrawHotSpot(150, 200, 0, 0.5f);
  for (float height : {0.2f, 0.5f, 0.8f}) {
    const Image marked = DrawHotSpot(150, 200, 1, height);
    // The mark is the hottest place of the picture, well above anything of the clean one.
    int hottest = 0, atY = 0;
    for (int y = 0; y < marked.height; ++y)
      for (int x = 0; x < marked.width; ++x)
        if (marked.at(x, y)[0] > hottest) hottest = marked.at(x, y)[0], atY = y;
    int cleanHottest = 0;
    for (int y = 0; y < clean.height; ++y)
      for (int x = 0; x < clean.width; ++x) cleanHottest = std::max<int>(cleanHottest, clean.at(x, y)[0]);
    EXPECT_GT(hottest, 250) << height;
    EXPECT_LT(cleanHottest, 240);
    // The blade runs from its toe near the bottom to its shoulder about a third of the way down.
    const float expectedY = (0.93f + (0.31f - 0.93f) * height) * marked.height;
    EXPECT_NEAR(atY, expectedY, 0.05f * marked.height) << height;
  }
}

}  // namespace
}  // namespace vc::test
