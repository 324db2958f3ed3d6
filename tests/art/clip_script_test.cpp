/*
 * Exercises the loading of pose and clip JSON through real files, from text on disk to sampled
 * poses and a baked clip. The fixture writes a small pose book into a temporary directory and
 * loads it before each test. The tests then write clip files beside it, load them against those
 * poses, and check either the error text or the values of the resulting keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/figure/clip_script.h"

namespace vc::art {
namespace {

class ClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("clip-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::string error;
    // The circle between loopX and loopY does not stop the book from loading; it shows only when
    // one of them is resolved.
    Write("poses.json", R"({"poses": {"a": {"pelvis": [0, 0.9, 0]}, "b": {"from": "a", "gaze": [1, 2, 3]},
                                     "loopX": {"from": "loopY"}, "loopY": {"from": "loopX"}}})");
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-loaded
    // book.
    ASSERT_TRUE(poses_.LoadFile((dir_ / "poses.json").string(), error)) << error;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller opens the path. Writing the same name again replaces the file.
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::filesystem::path dir_;
  PoseBook poses_;
};

TEST_F(ClipFiles, PosesInheritAndCirclesFail) {
  std::optional<Pose> b = poses_.Resolve("b");
  ASSERT_TRUE(b);
  EXPECT_EQ(PoseValue(*b, "pelvis"), Vec3(0, 0.9f, 0));
  EXPECT_EQ(PoseValue(*b, "gaze"), Vec3(1, 2, 3));
  EXPECT_FALSE(poses_.Resolve("loopX"));
  EXPECT_FALSE(poses_.Resolve("nobody"));
}

TEST_F(ClipFiles, FaultsNameTheFileAndTheClip) {
  const struct {
    const char* json;
    const char* says;
  } bad[] = {
      {R"({"clips": [{"name": "c", "frames": 10, "keys": [{"frame": 0, "pose": "zz"}]}]})", "zz"},
      {R"({"clips": [{"name": "c", "frames": 10, "keys": [{"frame": 5, "pose": "a"}, {"frame": 2, "pose": "b"}]}]})",
       "order"},
      {R"({"clips": [{"name": "c", "frames": 0, "keys": [{"frame": 0, "pose": "a"}]}]})", "frames"},
      {R"({"clips": )", "JSON"}};
  for (const auto& b : bad) {
    // Both start empty for each case, so a message left by an earlier one cannot satisfy the
    // checks.
    std::vector<ClipScript> out;
    std::string error;
    std::string path = Write("clips.json", b.json);
    EXPECT_FALSE(LoadClipScripts(path, poses_, out, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
}

TEST_F(ClipFiles, CurvesPassThroughKeysPlantedNamesMoveEvenlyAndEventsBake) {
  std::vector<ClipScript> out;
  std::string error;
  std::string path = Write("clips.json", R"({"clips": [{"name": "c", "frames": 20, "keys": [
      {"frame": 0, "pose": "a", "set": {"footL": [0, 0.08, 0.4]}, "plant": ["footL"]},
      {"frame": 8, "pose": "a", "set": {"footL": [0, 0.08, -0.4]}},
      {"frame": 14, "pose": "b", "set": {"footL": [0, 0.3, -0.4]}}],
      "events": [{"frame": 8, "method": "Land"}]}]})");
  ASSERT_TRUE(LoadClipScripts(path, poses_, out, error)) << error;
  const ClipScript& s = out[0];
  EXPECT_EQ(PoseValue(PoseAt(s, 14), "gaze"), Vec3(1, 2, 3));
  EXPECT_EQ(PoseValue(PoseAt(s, 20), "gaze"), Vec3(1, 2, 3));  // holds the last key
  // The plant on the key at frame 0 makes the foot move evenly until the key at frame 8: 0.8 back
  // over 8 frames is 0.1 a frame, so z is 0.1 at frame 3 and -0.25 at 6.5.
  for (float f : {1.0f, 3.0f, 6.5f}) EXPECT_NEAR(PoseValue(PoseAt(s, f), "footL").z, 0.4f - 0.1f * f, 1e-5f);
  // No overshoot where a name stops changing.
  for (float f = 8; f <= 14; f += 0.5f) EXPECT_NEAR(PoseValue(PoseAt(s, f), "footL").z, -0.4f, 1e-5f);
  ClipPtr clip = Bake(s);
  EXPECT_FLOAT_EQ(clip->length(), 20 / kClipFramesPerSecond);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_FLOAT_EQ(clip->events()[0].time, 8 / kClipFramesPerSecond);
  // Baking gives a channel for each bone, however few points the keys name.
  EXPECT_EQ(clip->channels().size(), static_cast<size_t>(kBoneCount));
}

TEST_F(ClipFiles, AMirroredKeyMirrorsWhatItSetsAndPlants) {
  std::vector<ClipScript> out;
  std::string error;
  std::string path = Write("clips.json", R"({"clips": [{"name": "m", "frames": 4, "turn": 90, "keys": [
      {"frame": 0, "pose": "a", "mirror": true, "set": {"footL": [-0.2, 0.08, 0.3]}, "plant": ["footL"]}]}]})");
  ASSERT_TRUE(LoadClipScripts(path, poses_, out, error)) << error;
  const ClipKey& k = out[0].keys[0];
  EXPECT_EQ(k.plants, std::set<std::string>{"footR"});
  // Mirrored to (0.2, 0.08, 0.3), then turned a quarter round: +z goes to +x, +x to -z.
  EXPECT_NEAR(glm::distance(PoseValue(k.pose, "footR"), Vec3(0.3f, 0.08f, -0.2f)), 0, 1e-5f);
}

// "at" carries every point of the pose, a standing value too, after the turn; a list of roles gives each
// role its own copy of the clip.
TEST_F(ClipFiles, AKeyCarriedAlongMovesEveryPointAndRolesShareAClip) {
  std::vector<ClipScript> out;
  std::string error;
  std::string path = Write("clips.json", R"({"clips": [{"name": "j", "role": ["fielder", "bowler"], "frames": 4,
      "turn": 90, "keys": [{"frame": 0, "pose": "b", "at": [0, 0.5, 3]}]}]})");
  ASSERT_TRUE(LoadClipScripts(path, poses_, out, error)) << error;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].role, "fielder");
  EXPECT_EQ(out[1].role, "bowler");
  const Pose& p = out[1].keys[0].pose;
  EXPECT_NEAR(glm::distance(PoseValue(p, "pelvis"), Vec3(0, 1.4f, 3)), 0, 1e-5f);
  // The quarter turn takes (1, 2, 3) to (3, 2, -1), and "at" then adds (0, 0.5, 3).
  EXPECT_NEAR(glm::distance(PoseValue(p, "gaze"), Vec3(3, 2.5f, 2)), 0, 1e-5f);
  EXPECT_NEAR(PoseValue(p, "footL").z, 3 + 0.11f, 1e-5f);  // standing (-0.11, 0.08, 0), turned, then carried
  // These are angles, so the clip's turn adds to them but "at" must not; carried like a point,
  // this would be (0, 90.5, 3).
  EXPECT_EQ(PoseValue(p, "footLTurn"), Vec3(0, 90, 0));

  path =
      Write("bad.json", R"({"clips": [{"name": "k", "frames": 4, "keys": [{"frame": 0, "pose": "a", "at": [1]}]}]})");
  // The list still holds the two clips loaded above, so only the result and the message are
  // checked.
  EXPECT_FALSE(LoadClipScripts(path, poses_, out, error));
  EXPECT_NE(error.find("\"at\""), std::string::npos) << error;
}

}  // namespace
}  // namespace vc::art
