/*
 * Checks that real time is cut into ticks of a sixtieth of a second, that an application without a
 * window runs, draws and stops as asked, and that key names and a missing display are handled. Two
 * of the application tests load a scene whose component asks to quit after a set number of ticks,
 * so the engine's frameCount tells which tick ended the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/sdl/window.h"

namespace vc {
namespace {

TEST(FixedStepTest, TicksFollowRealTimeAndLongStallsAreDropped) {
  struct Case {
    std::vector<double> frames;
    std::vector<int> ticks;
  };
  const double t = 1.0 / 60;
  // Time that does not fill a tick is carried over: 2.5 t gives two ticks and leaves half a tick,
  // which the next half frame completes.
  for (const Case& c : {
           Case{{t, t, t}, {1, 1, 1}}, Case{{t / 2, t / 2, t / 2, t / 2}, {0, 1, 0, 1}},  // 120 frames a second
           Case{{t * 2.5, t * 0.5}, {2, 1}},                                              // a slow frame is caught up
           Case{{1.0, t}, {FixedStep::kMaxTicks, 1}},  // a stall is dropped, not owed
           Case{{-1.0, t}, {0, 1}},                    // a clock going back owes nothing
       }) {
    FixedStep step;
    std::vector<int> got;
    for (double f : c.frames) got.push_back(step.Advance(f));
    EXPECT_EQ(got, c.ticks);
  }
}

class QuitAfter : public Component {
 public:
  explicit QuitAfter(int ticks) : left_(ticks) {}
  void Update() override {
    if (--left_ == 0) Engine::current().RequestQuit();
  }
  void OnApplicationQuit() override { quitSeen = true; }
  // Static, so it can be read after the run without a pointer to the component; it outlives a
  // test, so it is cleared before the run that checks it.
  static inline bool quitSeen = false;

 private:
  int left_;
};

TEST(ApplicationTest, HeadlessRunsTicksAndFramesAndStopsOnQuit) {
  Application app(MakeHeadlessBackend(640, 360));
  EXPECT_EQ(Screen::width(), 640);
  app.engine().scenes().Register("s", [](Scene& s) { s.CreateObject("q")->AddComponent<QuitAfter>(5); });
  app.engine().scenes().Load("s");
  app.RunFrames(2);
  EXPECT_EQ(app.engine().frameCount, 2);
  EXPECT_EQ(app.renderer().framesWithoutCamera(), 2) << "each frame is drawn";
  // Ticks alone draw nothing, so the count of drawn frames stays at 2 while frameCount goes to 3.
  app.StepTicks(1);
  EXPECT_EQ(app.renderer().framesWithoutCamera(), 2);
  EXPECT_TRUE(app.Screenshot().empty());

  QuitAfter::quitSeen = false;
  app.Run();  // two more ticks of real time, then the quit
  EXPECT_EQ(app.engine().frameCount, 5);
  EXPECT_TRUE(QuitAfter::quitSeen) << "the engine was shut down";
}

// A slow frame catches up several ticks at once; none of them runs after the one that asked to quit.
TEST(ApplicationTest, CatchingUpStopsAtTheTickThatAsksToQuit) {
  Application app(MakeHeadlessBackend(64, 64));
  app.engine().scenes().Register("s", [](Scene& s) { s.CreateObject("q")->AddComponent<QuitAfter>(2); });
  app.engine().scenes().Load("s");
  app.engine().Tick(6);
  EXPECT_TRUE(app.engine().quitRequested());
  EXPECT_EQ(app.engine().frameCount, 2);
}

TEST(ApplicationTest, ShouldStopEndsTheLoop) {
  Application app(MakeHeadlessBackend(320, 240));
  int asked = 0;
  // The first three calls answer false and the fourth true. It is asked before a frame's tick, so
  // three frames run, not four.
  app.shouldStop = [&] { return ++asked > 3; };
  app.RunFrames(10);
  EXPECT_EQ(app.engine().frameCount, 3);
  asked = 0;
  app.Run();
  // Run leaves the quit request set even though no component asked for it.
  EXPECT_TRUE(app.engine().quitRequested());
}

TEST(WindowTest, KeysFromSdlNames) {
  struct Case {
    const char* name;
    Key key;
  };
  for (const Case& c : {Case{"A", Key::A}, Case{"Left Shift", Key::LeftShift}, Case{"Right Shift", Key::RightShift},
                        Case{"Escape", Key::Escape}, Case{"AC Back", Key::Escape}, Case{"Space", Key::Space},
                        Case{"Return", Key::Return}, Case{"7", Key::Num7}, Case{"Up", Key::Up}, Case{"F4", Key::F4},
                        Case{"Keypad Enter", Key::none}, Case{"", Key::none}})
    EXPECT_EQ(KeyFromSdlName(c.name), c.key) << c.name;
}

TEST(WindowTest, AWindowWithoutADisplayFailsAndSaysSo) {
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied, because the pointer from getenv need not stay valid once setenv changes the variable.
  std::string saved = old ? old : "";
  // The offscreen driver is what SDL falls back to with no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  OpenedWindow w = OpenWindow({});
  EXPECT_EQ(w.backend, nullptr);
  EXPECT_NE(w.error.find("No display"), std::string::npos) << w.error;
  // A variable that was not set is removed again, since an empty value is not the same as none.
  if (old) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
}  // namespace vc
