/*
 * Writes a small picture with opaque, half transparent and clear pixels to a temporary PNG and
 * reads it back, then checks that failed saves return false and a failed load gives an empty
 * image.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/image.h"

namespace vc {
namespace {

TEST(PngTest, RoundTripKeepsStraightAlphaAndChannelOrder) {
  Image img(3, 2, 0xff000080);
  img.at(1, 0)[1] = 200;  // green, half transparent
  uint8_t* opaque = img.at(2, 1);
  opaque[0] = 10, opaque[1] = 20, opaque[2] = 30, opaque[3] = 255;
  uint8_t* clear = img.at(0, 1);
  clear[3] = 0;
  auto path = (std::filesystem::temp_directory_path() / "vc_png_test.png").string();
  ASSERT_TRUE(SavePng(img, path));
  Image back = LoadPng(path);
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // A clear pixel has to keep its alpha but not its colour. Elsewhere a channel may differ by
      // up to 2 for rounding.
      if (img.at(x, y)[3] == 0) {
        EXPECT_EQ(back.at(x, y)[3], 0);
        continue;
      }
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(back.at(x, y)[c], img.at(x, y)[c], 2) << x << "," << y << " " << c;
    }
  std::filesystem::remove(path);
}

TEST(PngTest, FailuresGiveFalseOrAnEmptyImage) {
  EXPECT_FALSE(SavePng(Image(), "/tmp/vc_empty.png"));
  EXPECT_FALSE(SavePng(Image(2, 2), "/nonexistent-folder/x.png"));
  EXPECT_TRUE(LoadPng("/nonexistent-folder/x.png").empty());
}

}  // namespace
}  // namespace vc
