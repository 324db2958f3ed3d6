/*
 * Checks tweens that are started from tables of named parameters. The fixture loads a scene with
 * two objects, each with a Panel that notes which of its methods were called; a test starts
 * tweens, ticks the engine and compares transforms, notes or log text. A second is 60 ticks, so a
 * tween of 0.5 seconds is halfway after 15 and done after 30.
 */
#include "platform/tween/table_tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace vc {
namespace {

// A component whose methods are called by name, as the game's completions are.
class Panel : public Component {
 public:
  Panel() {
    // Each lambda keeps its own copy of `m`, which points to a string literal and so stays valid
    // after the loop.
    for (const char* m : {"Arrived", "Turned"}) BindMethod(m, [this, m] { calls.push_back(m); });
  }
  std::vector<std::string> calls;
};

struct TableTweenTest : ::testing::Test {
  TableTweenTest() {
    // The tests use these pointers without a tick in between, so Load must have run this callback
    // by the time it returns.
    engine.scenes().Register("A", [this](Scene& s) {
      keeper = s.CreateObject("keeper");
      panel = s.CreateObject("panel")->AddComponent<Panel>();
      keeperPanel = keeper->AddComponent<Panel>();
    });
    engine.scenes().Load("A");
    Log::ClearRecent();
  }
  Engine engine;
  GameObject* keeper = nullptr;
  Panel* panel = nullptr;
  Panel* keeperPanel = nullptr;
};

TEST_F(TableTweenTest, MoveToCallsItsCompletionByNameOnTheGivenTarget) {
  Vec3 spot(-0.3f, 0, 17);
  TableTween::MoveTo(*keeper, {{"position", spot},
                               {"time", 0.5f},
                               {"easetype", "linear"},
                               {"oncomplete", "Arrived"},
                               {"oncompletetarget", panel}});
  engine.Tick(15);
  // Linear and 15 of 30 ticks in: half of 17 is 8.5.
  EXPECT_NEAR(keeper->transform().position().z, 8.5f, 1e-4);
  engine.Tick(15);
  // Compared exactly: the last step must land on the target itself, not near it.
  EXPECT_EQ(keeper->transform().position(), spot);
  EXPECT_EQ(panel->calls, std::vector<std::string>{"Arrived"});
  EXPECT_TRUE(keeperPanel->calls.empty());

  // Without a target the tweened object's own components are called.
  TableTween::RotateTo(*keeper, {{"y", 90}, {"time", 0}, {"oncomplete", "Turned"}});
  // With a time of 0 the turn and its completion both happen in the next tick.
  engine.Tick();
  EXPECT_NEAR(keeper->transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(keeperPanel->calls, std::vector<std::string>{"Turned"});
}

TEST_F(TableTweenTest, NewMoveReplacesTheRunningOneButOtherKindsRunOn) {
  TableTween::MoveTo(*keeper, {{"x", 10}, {"time", 1}, {"oncomplete", "Arrived"}});
  TableTween::RotateTo(*keeper, {{"y", 90}, {"time", 1}, {"easetype", "linear"}, {"oncomplete", "Turned"}});
  engine.Tick(30);
  TableTween::MoveTo(*keeper, {{"z", 4}, {"time", 0.5f}});
  // Read from the object because the first move names no curve, so its place after half the time
  // isn't worked out here.
  float xWhenReplaced = keeper->transform().position().x;
  engine.Tick(30);
  // The new move names z alone, so x stays where the first one left it.
  EXPECT_EQ(keeper->transform().position(), Vec3(xWhenReplaced, 0, 4));
  // The turn reached its end after 60 ticks in all; the replaced move must not report "Arrived".
  EXPECT_EQ(keeperPanel->calls, std::vector<std::string>{"Turned"});
}

TEST_F(TableTweenTest, StoppingEndsTweensWithoutTheirCompletion) {
  GameObject* arrow = keeper->scene().CreateObject("arrow");
  auto start = [&] {
    TableTween::MoveTo(*keeper, {{"x", 1}, {"oncomplete", "Arrived"}});
    TableTween::ScaleTo(*keeper, {{"scale", 2}, {"oncomplete", "Turned"}});
    TableTween::MoveTo(*arrow, {{"x", 1}, {"oncomplete", "Arrived"}, {"oncompletetarget", panel}});
  };
  start();
  // Stop returns how many tweens it ended. The scale goes first, so the call without a kind finds
  // just the move left on this object.
  EXPECT_EQ(TableTween::Stop(*keeper, TweenKind::scale), 1);
  EXPECT_EQ(TableTween::Stop(*keeper), 1);
  engine.Tick(90);
  EXPECT_TRUE(keeperPanel->calls.empty());
  EXPECT_EQ(keeper->transform().position().x, 0.0f);
  // The arrow's move was not stopped, so its completion is the single call on the panel.
  EXPECT_EQ(panel->calls.size(), 1u);

  start();
  // Two tweens on the keeper and one on the arrow.
  EXPECT_EQ(TableTween::StopAll(), 3);
  engine.Tick(90);
  EXPECT_EQ(panel->calls.size(), 1u);
}

// The bowling speed meter: value tweens that chain from their own updates, one way per second.
TEST_F(TableTweenTest, ValueTweensAreLinearAndEndExactlyOnTheirEndValue) {
  constexpr float kStart = 0.05f, kEnd = 0.85f;
  float fill = kStart;
  std::vector<float> turns;
  // Declared before they are filled, as each lambda refers to the other by reference.
  std::function<void(float)> forward, backward;
  forward = [&](float v) {
    fill = v;
    // The turn depends on the last update passing exactly kEnd: a value just below it would leave
    // the chain without a next sweep.
    if (v >= kEnd) {
      turns.push_back(v);
      // Starts the next tween on the same object from inside the update of the one now ending,
      // which must not cut off the new one.
      TableTween::ValueTo(panel->gameObject(), {{"from", kEnd}, {"to", kStart}, {"time", 1}, {"onupdate", backward}});
    }
  };
  backward = [&](float v) {
    fill = v;
    if (v <= kStart) {
      turns.push_back(v);
      TableTween::ValueTo(panel->gameObject(), {{"from", kStart}, {"to", kEnd}, {"time", 1}, {"onupdate", forward}});
    }
  };
  TableTween::ValueTo(panel->gameObject(), {{"from", kStart}, {"to", kEnd}, {"time", 1}, {"onupdate", forward}});
  engine.Tick(30);
  // Halfway between 0.05 and 0.85.
  EXPECT_NEAR(fill, 0.45f, 1e-4);
  engine.Tick(30);
  engine.Tick(60);
  engine.Tick(15);
  EXPECT_EQ(turns, (std::vector<float>{kEnd, kStart}));
  // A quarter of the way up again: 0.05 + 0.8 * 15 / 60 = 0.25.
  EXPECT_NEAR(fill, 0.25f, 1e-4);  // each sweep takes 60 ticks: the third has run for 15
  // The updates refer to locals of this test, and the chain would go on without end.
  TableTween::Stop(panel->gameObject());
  engine.Tick(120);
  EXPECT_EQ(turns.size(), 2u);
}

TEST_F(TableTweenTest, AxesSpeedLoopsDelayAndRealTime) {
  Transform& k = keeper->transform();
  k.SetLocalPosition({1, 2, 3});
  TableTween::MoveTo(*keeper, {{"x", 5}, {"islocal", true}, {"speed", 2}, {"easetype", "linear"}});
  engine.Tick(60);
  k.SetLocalPosition({k.localPosition().x, 7, 3});  // y moved by someone else: the x tween leaves it alone
  engine.Tick(60);
  EXPECT_EQ(k.localPosition(), Vec3(5, 7, 3));  // 4 units at 2 per second

  GameObject* arrow = keeper->scene().CreateObject("arrow");
  TableTween::RotateTo(*arrow, {{"rotation", Vec3(0, 0, 45)},
                                {"islocal", true},
                                {"time", 0.5f},
                                {"looptype", "pingPong"},
                                {"easetype", "linear"},
                                {"delay", 0.5f},
                                {"ignoretimescale", true}});
  // Stops scaled time; the arrow's tween must run on because it ignores the scale.
  Time::SetTimeScale(0);
  engine.Tick(45);
  // The delay takes 30 of the 45 ticks; the other 15 are half of the 30-tick sweep to 45 degrees.
  EXPECT_NEAR(arrow->transform().localEulerAngles().z, 22.5f, 1e-3);
  engine.Tick(30);
  EXPECT_NEAR(arrow->transform().localEulerAngles().z, 22.5f, 1e-3);  // on its way back

  // Started while time stands still and measured once it runs again: 0.4 seconds are the 24 ticks
  // below.
  TableTween::RotateBy(*keeper, {{"y", -180}, {"time", 0.4f}});
  TableTween::ScaleTo(*keeper, {{"y", 3}, {"time", 0.4f}});
  Time::SetTimeScale(1);
  engine.Tick(24);
  // A turn by -180 degrees ends in the same place as one by 180.
  EXPECT_NEAR(k.eulerAngles().y, 180, 1e-3);
  EXPECT_EQ(k.localScale(), Vec3(1, 3, 1));
}

TEST_F(TableTweenTest, BadTablesAreLoggedAndStartNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    TweenHandle (*start)(GameObject&);
    const char* log;
  };
  const Case cases[] = {
      {"wrong type",
       [](GameObject& o) {
         return TableTween::MoveTo(o, {{"position", "here"}});
       },
       "\"position\" must be"},
      {"no target value",
       [](GameObject& o) {
         return TableTween::MoveTo(o, {{"time", 1}});
       },
       "needs"},
      {"unknown curve",
       [](GameObject& o) {
         return TableTween::MoveTo(o, {{"x", 1}, {"easetype", "easeSideways"}});
       },
       "\"easetype\" must be"},
      {"bad loop",
       [](GameObject& o) {
         return TableTween::RotateTo(o, {{"y", 1}, {"looptype", "twice"}});
       },
       "\"looptype\" must be"},
      {"value types",
       [](GameObject& o) {
         return TableTween::ValueTo(o, {{"from", 0}, {"to", Vec3(1)}, {"onupdate", [](float) {}}});
       },
       "\"from\" must be"},
      {"no update",
       [](GameObject& o) {
         return TableTween::ValueTo(o, {{"from", 0}, {"to", 1}});
       },
       "needs"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a message from an earlier one can't satisfy the search.
    Log::ClearRecent();
    EXPECT_FALSE(c.start(*keeper).IsActive()) << c.what;
    EXPECT_NE(Log::Recent().find(c.log), std::string::npos) << c.what << ": " << Log::Recent();
    // The message must also name the object, so that the faulty call can be found.
    EXPECT_NE(Log::Recent().find("keeper"), std::string::npos) << c.what;
  }

  Log::ClearRecent();
  // An unknown parameter and a missing completion method are reported, but unlike the cases above
  // they don't keep the tween from starting.
  EXPECT_TRUE(TableTween::MoveTo(*keeper, {{"x", 1}, {"tiem", 2}, {"oncomplete", "Nowhere"}}).IsActive());
  EXPECT_NE(Log::Recent().find("no parameter \"tiem\""), std::string::npos);
  EXPECT_NE(Log::Recent().find("no method \"Nowhere\""), std::string::npos);
}

}  // namespace
}  // namespace vc
