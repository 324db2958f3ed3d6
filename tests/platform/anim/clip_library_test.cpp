/*
 * Checks how a clip turns running time into a place on its timeline and into events, and how clip
 * files get from disk into the library. The file tests write small JSON texts into a folder of
 * their own, load them through the engine's ClipLibrary and look the clips up by name. A failed
 * load returns false and leaves its reason in the log, so the log is cleared before a message is
 * looked for. Files count in frames, and the loaded clips in seconds at 25 frames a second.
 */
#include "platform/anim/clip_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/log.h"

namespace vc {
namespace {

TEST(ClipTest, WrapModesMapTimesAndUnrollEvents) {
  struct Case {
    WrapMode wrap;
    // Running time, not yet folded into the clip: it may pass the end several times, and it runs
    // backwards when "to" is the smaller.
    double from, to;
    // Whether an event exactly at "from" counts. Left false, it keeps an event on the border of
    // two ticks from firing twice: from 0.25 to 1 the early event is left out.
    bool includeFrom;
    std::vector<size_t> events;  // 0 at 0.25 s, 1 at 1 s (the end)
  };
  // The looping run to 2.3 s meets events at 0.25, 1, 1.25, 2 and 2.25 s, hence five entries in
  // turn.
  const Case cases[] = {
      {WrapMode::once, 0, 1, true, {0, 1}},         {WrapMode::once, 0.25, 1, false, {1}},
      {WrapMode::once, 1, 0, false, {0}},           {WrapMode::loop, 0, 2.3, false, {0, 1, 0, 1, 0}},
      {WrapMode::loop, 2.3, 1.1, false, {0, 1, 0}},  // 2.25, 2 and 1.25 on the way back
      {WrapMode::pingPong, 0, 2, false, {0, 1, 0}},  // 0.25 out, 1 at the turn, 1.75 on the way back
      {WrapMode::pingPong, 1.9, 1.6, false, {0}},
  };
  for (const Case& c : cases) {
    Clip clip("c", 1, c.wrap);
    clip.AddEvent(1, "end");
    clip.AddEvent(0.25f, "early");
    std::vector<Clip::Crossing> crossed{{9, 9}};  // left over from an earlier tick: cleared
    clip.EventsCrossed(c.from, c.to, c.includeFrom, crossed);
    std::vector<size_t> events;
    // Events are told apart by their time and not by their index, so the order in which the clip
    // stores them does not matter here.
    for (const Clip::Crossing& crossing : crossed) events.push_back(clip.events()[crossing.event].time == 1 ? 1 : 0);
    EXPECT_EQ(events, c.events) << static_cast<int>(c.wrap) << " " << c.from << " -> " << c.to;
  }
  EXPECT_FLOAT_EQ(Clip("c", 1, WrapMode::loop).LocalTime(2.25), 0.25f);
  // Time before the start wraps from the end: -0.25 lands at 0.75. The ping-pong clip below
  // reaches the same place at 1.25, on its way back.
  EXPECT_FLOAT_EQ(Clip("c", 1, WrapMode::loop).LocalTime(-0.25), 0.75f);
  EXPECT_FLOAT_EQ(Clip("c", 1, WrapMode::pingPong).LocalTime(1.25), 0.75f);
  EXPECT_FLOAT_EQ(Clip("c", 1, WrapMode::clampForever).LocalTime(3), 1);
}

struct ClipLibraryTest : ::testing::Test {
  ClipLibraryTest() {
    // Clears what an earlier run left behind, since LoadFolder would pick up old files too. The
    // folder name is ready at this point because member initializers run before the constructor
    // body.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Log::ClearRecent();
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    // The unnamed stream closes at the end of the statement, so the text is on disk before a test
    // loads it.
    std::ofstream(path) << text;
    return path;
  }
  Engine engine;
  // Refers into the engine, which must therefore stay declared above it.
  ClipLibrary& library = engine.Get<ClipLibrary>();
  // The test's name is part of the path, so tests do not read each other's files.
  std::string dir = ::testing::TempDir() + "clips_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(ClipLibraryTest, LoadsClipsFromAFolder) {
  Write("run.json", R"({"clips": [{
      "name": "run", "frames": 20, "wrap": "loop",
      "channels": {"pelvis": {"position": [[10, 0, 1, 0], [0, 0, 0.9, 0]],
                              "rotation": [[0, 0, 90, 0], [20, 0, 0, 0, 1]]}},
      "events": [{"frame": 15, "method": "RightFoot"}, {"frame": 5, "method": "LeftFoot"}]}]})");
  Write("umpire.json", R"({"clips": [{"name": "Out", "frames": 50}, {"name": "NotOut", "frames": 40}]})");
  // A file of another kind in the folder is passed over and does not make the load fail.
  Write("notes.txt", "not a clip");
  ASSERT_TRUE(library.LoadFolder(dir)) << Log::Recent();
  EXPECT_EQ(library.size(), 3u);

  ClipPtr run = library.Find("run");
  ASSERT_TRUE(run);
  // 20 frames at 25 a second.
  EXPECT_FLOAT_EQ(run->length(), 0.8f);
  EXPECT_EQ(run->wrap(), WrapMode::loop);
  const ClipChannel& pelvis = run->channels().at(0);
  EXPECT_EQ(pelvis.path, "pelvis");
  ASSERT_EQ(pelvis.position.size(), 2u);
  EXPECT_FLOAT_EQ(pelvis.position[0].time, 0);  // keys are put in time order
  // Half way between the keys at 0 and 0.4 s, so y is half way from 0.9 to 1.
  EXPECT_FLOAT_EQ(Sample(pelvis.position, 0.2f).y, 0.95f);
  // Three numbers after the frame are read as angles in degrees; the second key of the same
  // channel gives four.
  EXPECT_NEAR(QuatToEuler(Sample(pelvis.rotation, 0)).y, 90, 1e-3);
  EXPECT_EQ(run->events().at(0).method, "LeftFoot");
  // Frame 15 is 0.6 s, and it comes second although the file lists it first.
  EXPECT_FLOAT_EQ(run->events().at(1).time, 0.6f);
  EXPECT_EQ(library.Find("Out")->wrap(), WrapMode::once);
}

TEST_F(ClipLibraryTest, FaultsNameTheFileAndTheClip) {
  struct Case {
    const char* text;
    // Only a part of the logged line; the path is looked for separately. A clip without a name is
    // reported by its place in the file, counted from 1.
    const char* message;
  };
  const Case cases[] = {
      {R"({"clips": [{"name": "dive"}]})", "clip \"dive\": no \"frames\""},
      {R"({"clips": [{"frames": 3}]})", "clip #1: no \"name\""},
      {R"({"clips": [{"name": "dive", "frames": 5, "wrap": "sometimes"}]})", "unknown wrap \"sometimes\""},
      {R"({"clips": [{"name": "dive", "frames": 5, "channels": {"pelvis": {"position": [[0, 1, 2]]}}}]})",
       "pelvis position: a key needs a frame and 3 numbers"},
      {R"({"clips": [{"name": "dive", "frames": 5, "channels": {"arm": {"scale": [[6, 1, 1, 1]]}}}]})",
       "arm scale: frame 6 is outside the clip"},
      {R"({"clips": [{"name": "dive", "frames": 5, "events": [{"frame": 2}]}]})", "no \"method\""},
      {R"({"clips": [{"name": "dive", "frames": "five"}]})", "\"frames\" must be a number"},
      {R"({"clip": []})", "not a clip file"},
      {R"({"clips": [)", "not a clip file"},
  };
  for (const Case& c : cases) {
    Log::ClearRecent();
    std::string path = Write("bad.json", c.text);
    EXPECT_FALSE(library.LoadFile(path)) << c.text;
    EXPECT_NE(Log::Recent().find(path), std::string::npos) << c.text;
    EXPECT_NE(Log::Recent().find(c.message), std::string::npos) << Log::Recent();
  }
  // None of the faulty files may leave a clip behind.
  EXPECT_EQ(library.size(), 0u);

  Log::ClearRecent();
  // A name may be used once, within one file as well; the log line gives the path, then the clip,
  // then the fault.
  std::string twice = Write("twice.json", R"({"clips": [{"name": "run", "frames": 2}, {"name": "run", "frames": 3}]})");
  EXPECT_FALSE(library.LoadFile(twice));
  EXPECT_NE(Log::Recent().find(twice + ": clip \"run\": defined twice"), std::string::npos) << Log::Recent();
  EXPECT_FALSE(library.LoadFile(dir + "/missing.json"));
  EXPECT_FALSE(library.LoadFolder(dir + "/nowhere"));
}

TEST_F(ClipLibraryTest, FigureLoadFailsOnAMissingClip) {
  library.Add(std::make_shared<Clip>("idle", 1, WrapMode::loop));
  GameObject* keeper = engine.scenes().persistent().CreateObject("keeper");
  Animation* anim = keeper->AddComponent<Animation>();
  Log::ClearRecent();
  // The last argument is the source that the message names, so a missing clip can be traced to the
  // figure asking for it.
  EXPECT_FALSE(anim->AddClips(library, {"idle", "keeperRun"}, "assets/figures/keeper.json"));
  EXPECT_NE(Log::Recent().find("assets/figures/keeper.json: no clip named \"keeperRun\""), std::string::npos);
  // One missing name does not undo the clips that were found.
  EXPECT_TRUE(anim->GetState("idle"));
  // A second clip under a taken name is refused, even with another length.
  EXPECT_FALSE(library.Add(std::make_shared<Clip>("idle", 2)));
}

}  // namespace
}  // namespace vc
