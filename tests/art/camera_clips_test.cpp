#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/camera_clips.h"

namespace vc::art {
namespace {

ClipPtr Find(const std::vector<ClipPtr>& clips, const std::string& name) {
  for (const ClipPtr& c : clips)
    if (c->name() == name) return c;
  return nullptr;
}

// The one channel of a camera clip: the camera's own object.
const ClipChannel& Camera(const Clip& clip) { return clip.channels().at(0); }

std::vector<std::string> Methods(const Clip& clip) {
  std::vector<std::string> out;
  for (const ClipEvent& e : clip.events()) out.push_back(e.method);
  return out;
}

// The intro's two moves: the first starts where the intro puts the camera and hands over to the walk-in at
// its end; the second shows and hides both batsmen's cards, then ends the intro.
TEST(CameraClips, TheIntroMovesRaiseTheIntrosSteps) {
  std::vector<ClipPtr> clips;
  std::string error;
  ASSERT_TRUE(LoadCameraClips(clips, error)) << error;
  ClipPtr sweep = Find(clips, "Before_Match"), entry = Find(clips, "New_Innings_batsmen_Entry");
  ASSERT_TRUE(sweep && entry);
  EXPECT_EQ(Methods(*sweep), std::vector<std::string>{"ZoomToStriker"});
  EXPECT_NEAR(sweep->events()[0].time, sweep->length(), 1e-4f);
  EXPECT_EQ(Methods(*entry), (std::vector<std::string>{"ShowStrikerRecord", "HideBatsmanRecord", "ShowNonStrikerRecord",
                                                       "HideBatsmanRecord", "IntroCompleted"}));
  EXPECT_NEAR(entry->events().back().time, entry->length(), 1e-4f);
  const ClipChannel& cam = Camera(*sweep);
  EXPECT_NEAR(glm::distance(Sample(cam.position, 0), Vec3(115, 80, 0)), 0, 1e-3f);
  // the intro sets the camera at a pitch of 40 looking along -x; the move starts there without a jump
  Vec3 forward = Sample(cam.rotation, 0) * Vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), 40, 0.5f);
  EXPECT_NEAR(forward.x, -std::cos(glm::radians(40.0f)), 0.01f);
  // the walk-in picks up where the sweep leaves the camera
  EXPECT_NEAR(glm::distance(Sample(cam.position, sweep->length()), Sample(Camera(*entry).position, 0)), 0, 1e-3f);
}

TEST(CameraClips, FaultsNameTheFileAndTheClip) {
  const auto path = std::filesystem::temp_directory_path() / ("camera-clips-" + std::to_string(::getpid()) + ".json");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"clips": [{"name": "c", "frames": 10, "keys": [{"frame": 0, "at": [0, 1, 0]}]}]})", "\"look\""},
      {R"({"clips": [{"name": "c", "frames": 10, "keys": [{"frame": 0, "at": [0, 1, 0], "look": [0, 1, 0]}]}]})",
       "different"},
      {R"({"clips": [{"name": "c", "frames": 4, "keys": [{"frame": 6, "at": [0, 1, 0], "look": [0, 0, 5]}]}]})",
       "within"},
      {R"({"clips": [{"name": "c", "frames": 9, "keys": [{"frame": 5, "at": [0, 1, 0], "look": [0, 0, 5]},
                                                       {"frame": 2, "at": [0, 1, 0], "look": [0, 0, 5]}]}]})",
       "order"}};
  for (auto [text, why] : cases) {
    std::ofstream(path) << text;
    std::vector<ClipPtr> clips;
    std::string error;
    EXPECT_FALSE(LoadCameraClipFile(path.string(), clips, error)) << text;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("\"c\""), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace vc::art
