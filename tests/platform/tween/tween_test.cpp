/*
 * Checks easing curves, tweens and sequences by stepping a real engine and reading transforms or
 * captured variables. The curve tests call the evaluation functions directly; the others create a
 * tween, advance the engine by a counted number of ticks, and compare the result with the value
 * due at that moment. A tick is a sixtieth of a second at normal time scale, so 30 ticks take a
 * one-second tween half way. Midway values are compared with a tolerance, while end values are
 * mostly compared exactly, because a tween must land on its end without rounding left over.
 */
#include "platform/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/time.h"

namespace vc {
namespace {

// Member order matters: box is made through engine and t refers into box, so engine has to be
// declared first, then box, then t. GoogleTest builds a new fixture for each test, so no tween
// carries over through it.
struct TweenTest : ::testing::Test {
  GameObject* Make(const std::string& name) { return engine.scenes().persistent().CreateObject(name); }
  Engine engine;
  GameObject* box = Make("box");
  Transform& t = box->transform();
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
  // Walks the enum by number, which relies on its values running from 0 without gaps and on spring
  // being the last. A curve added after spring would go untested until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::spring); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(e, 0), 0.0f) << i;
    EXPECT_EQ(Evaluate(e, 1), 1.0f) << i;
    float worst = 0;
    // Steps of 0.001 with a limit of 0.05 still allow a slope of about 50, so steep elastic parts
    // pass while a break between two pieces of a curve fails.
    for (int k = 1; k <= 1000; ++k)
      worst = std::max(worst, std::fabs(Evaluate(e, k / 1000.f) - Evaluate(e, (k - 1) / 1000.f)));
    EXPECT_LT(worst, 0.05f) << "curve " << i << " jumps";
  }
  // Spot values worked by hand: outQuad is 1 - (1 - 0.5)^2 = 0.75 and inCubic is 0.5^3 = 0.125. At
  // 1 / 2.75 the outBounce curve first touches 1, where two of its pieces meet.
  EXPECT_FLOAT_EQ(Evaluate(Ease::outQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::inOutSine, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::inCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::outBounce, 1 / 2.75f), 1.0f);
  // Results may leave the range 0 to 1 between the ends: inBack dips below its start and
  // outElastic overshoots. Clamping them would flatten these curves.
  EXPECT_LT(Evaluate(Ease::inBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::outElastic, 0.2f), 1.0f);
}

TEST(EaseTest, NamesOfTheTable) {
  EXPECT_EQ(EaseFromName("linear"), Ease::linear);
  EXPECT_EQ(EaseFromName("spring"), Ease::spring);
  EXPECT_EQ(EaseFromName("easeInOutSine"), Ease::inOutSine);
  EXPECT_EQ(EaseFromName("easeOutQuad"), Ease::outQuad);
  EXPECT_EQ(EaseFromName("easeInElastic"), Ease::inElastic);
  EXPECT_EQ(EaseFromName("easeOutBounce"), Ease::outBounce);
  EXPECT_EQ(EaseFromName("easeInOutCirc"), Ease::inOutCirc);
  // Near misses must be refused, not matched loosely: a missing direction or curve, wrong case, a
  // trailing letter, and a direction on linear, which takes none.
  for (const char* bad : {"", "ease", "easeInOut", "easeSine", "EaseInSine", "easeInSines", "easeOutLinear"})
    EXPECT_FALSE(EaseFromName(bad)) << bad;
}

TEST_F(TweenTest, ReachesExactlyItsEndOnItsLastTickAndThenCompletes) {
  int completed = 0;
  Tweens::Move(t, {3, 0, -1.7f}, 1).SetEase(Ease::linear).OnComplete([&] { ++completed; });
  engine.Tick(30);
  ExpectNear(t.position(), {1.5f, 0, -0.85f});
  // This makes 59 of 60 ticks, the last moment at which the tween must still be running and its
  // callback silent.
  engine.Tick(29);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Tweens::IsTweening(t));
  engine.Tick();
  EXPECT_EQ(t.position(), Vec3(3, 0, -1.7f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tweens::IsTweening(t));
  engine.Tick(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  Tweens::MoveLocalX(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::linear);
  engine.Tick(15);
  t.SetLocalPosition({4, 2, 0});  // moved by something else while the tween waits
  // The delay is used up exactly here with no movement yet. The start is now read as x = 4, so 15
  // of 30 ticks later x is 4 + (10 - 4) / 2 = 7; y stays 2 because only x is written.
  engine.Tick(15);
  ExpectNear(t.localPosition(), {4, 2, 0});
  engine.Tick(15);
  ExpectNear(t.localPosition(), {7, 2, 0});
  engine.Tick(15);
  EXPECT_EQ(t.localPosition(), Vec3(10, 2, 0));
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextTick) {
  bool done = false;
  Tweens::Scale(t, 2, 0).OnComplete([&] { done = true; });
  // Even with no duration, creating the tween changes nothing by itself; the value and the
  // callback both wait for a tick.
  EXPECT_EQ(t.localScale(), Vec3(1));
  engine.Tick();
  EXPECT_EQ(t.localScale(), Vec3(2));
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
  GameObject* other = Make("other");
  Tweens::MoveLocalX(t, 1, 0.5f).SetUpdate(true);
  Tweens::MoveLocalX(other->transform(), 1, 0.5f);
  Time::SetTimeScale(0);
  engine.Tick(30);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_EQ(other->transform().localPosition().x, 0.0f);
  // At double speed 15 ticks count as 0.5 s of game time, just enough for the tween that stood
  // still during the pause.
  Time::SetTimeScale(2);
  engine.Tick(15);
  EXPECT_EQ(other->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  GameObject* yoyo = Make("yoyo");
  GameObject* endless = Make("endless");
  Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::linear).SetLoops(2);
  Tweens::MoveLocalX(yoyo->transform(), 1, 0.5f).SetEase(Ease::linear).SetLoops(2, LoopType::yoyo);
  Tweens::RotateLocal(endless->transform(), {0, 360, 0}, 1, RotateMode::worldAxisAdd)
      .SetEase(Ease::linear)
      .SetLoops(-1, LoopType::yoyo);
  // At 0.75 s both half-second tweens are half way through their second pass, one going up again
  // and the other coming down, so both read 0.5. The rotation is at 0.75 * 360 = 270.
  engine.Tick(45);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(yoyo->transform().localPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(endless->transform().localEulerAngles().y, 270, 0.01);
  engine.Tick(15);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_EQ(yoyo->transform().localPosition().x, 0.0f);  // an even count of yoyo loops ends at the start
  // Now at 1.1 s, the rotation is a tenth into its way back: 360 * 0.9 = 324.
  engine.Tick(6);
  EXPECT_NEAR(endless->transform().localEulerAngles().y, 324, 0.01);  // on its way back
  EXPECT_TRUE(Tweens::IsTweening(*endless));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedOtherwise) {
  GameObject* beyond = Make("beyond");
  t.SetLocalEulerAngles({0, 350, 0});
  Tweens::RotateLocal(t, {0, 10, 0}, 1).SetEase(Ease::linear);
  // From 0 to 368 the full angle is travelled, so half way is 184 and the end reads as 368 - 360 =
  // 8. The short way would pass 4 instead.
  Tweens::RotateLocal(beyond->transform(), {0, 368, 0}, 1, RotateMode::fastBeyond360).SetEase(Ease::linear);
  engine.Tick(30);
  EXPECT_NEAR(t.localEulerAngles().y, 0, 0.01);  // 350 -> 360 -> 10, not back through 180
  EXPECT_NEAR(beyond->transform().localEulerAngles().y, 184, 0.01);
  engine.Tick(30);
  EXPECT_NEAR(t.localEulerAngles().y, 10, 0.01);
  EXPECT_NEAR(beyond->transform().localEulerAngles().y, 8, 0.01);
}

TEST_F(TweenTest, TweensDieWithTheirTargetAndKillSkipsTheCompletion) {
  GameObject* doomed = Make("doomed");
  int completions = 0;
  Tweens::MoveLocalX(doomed->transform(), 5, 1).OnComplete([&] { ++completions; });
  TweenHandle a = Tweens::MoveLocalX(t, 5, 1).OnComplete([&] { ++completions; });
  // Adding 10 rather than 1 lets a wrong total show which callback ran.
  Tweens::Scale(t, 3, 1).OnComplete([&] { completions += 10; });
  engine.Tick(10);
  Destroy(doomed);
  // Counts just the two tweens on t; the one on the doomed object is not among them.
  EXPECT_EQ(Tweens::Kill(t), 2);
  EXPECT_FALSE(a.IsActive());
  engine.Tick(70);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(t.localPosition().x, 5.0f);

  Tweens::MoveLocalX(t, 6, 1).OnComplete([&] { ++completions; });
  // With true, the tween jumps to its end and runs its completion inside the call, without a tick.
  EXPECT_EQ(Tweens::Kill(t, true), 1);
  EXPECT_EQ(t.localPosition().x, 6.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HandleControlsPlayback) {
  int completions = 0;
  // Without SetAutoKill(false) the tween would be gone after completing, and the later Restart and
  // Complete need it alive.
  TweenHandle h =
      Tweens::MoveLocalX(t, 1, 1).SetEase(Ease::linear).SetAutoKill(false).OnComplete([&] { ++completions; });
  engine.Tick(30);
  h.Pause();
  engine.Tick(30);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4);
  EXPECT_FALSE(h.IsPlaying());
  h.PlayBackwards();
  // Only 30 ticks are needed to get back, so the 10 extra ones check that the tween stops at 0
  // instead of running past it.
  engine.Tick(40);
  EXPECT_EQ(t.localPosition().x, 0.0f);  // stopped at its start, without completion
  EXPECT_EQ(completions, 0);
  h.PlayForward();
  engine.Tick(60);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(h.IsActive());  // kept, not killed
  h.Restart();
  EXPECT_EQ(t.localPosition().x, 0.0f);
  engine.Tick(30);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4);
  h.Complete();
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ChangeEndValueFollowsAMovingTarget) {
  TweenHandle h = Tweens::Move(t, {10, 0, 0}, 1).SetEase(Ease::linear);
  engine.Tick(30);
  // The tween is at (5, 0, 0) here, which becomes the new start; half a second later y is 2.5.
  h.ChangeEndValue({5, 5, 0}, true);  // a new end, from where it is now, over the whole second again
  engine.Tick(30);
  ExpectNear(t.position(), {5, 2.5f, 0});
  h.ChangeEndValue({7, 5, 0});  // a new end, same start, same clock
  engine.Tick(30);
  EXPECT_EQ(t.position(), Vec3(7, 5, 0));
}

// The resume countdown: a label grows for 0.8 s and fades from 0.8 s to 1 s, in real time.
TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
  float alpha = 1;
  std::vector<std::string> log;
  t.SetLocalScale({0, 0, 1});
  // The scale fills 0 to 0.8 s and the inserted fade stretches the timeline to 1 s. The interval
  // is appended after that, so "end" and the completion fall at 1.5 s, which is tick 90.
  Tweens::NewSequence(*box)
      .Append(Tweens::Scale(t, 1, 0.8f))
      .Insert(0.8f, Tweens::Float(
                        *box, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.2f))
      .InsertCallback(0.5f, [&] { log.push_back("half"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("end"); })
      .SetUpdate(true)
      .OnComplete([&] { log.push_back("complete"); });
  Time::SetTimeScale(0);
  engine.Tick(30);
  EXPECT_EQ(log, std::vector<std::string>{"half"});
  engine.Tick(18);
  EXPECT_EQ(t.localScale(), Vec3(1));
  EXPECT_FLOAT_EQ(alpha, 1);
  engine.Tick(6);
  // The fade has no ease set and follows an eased-out default: half way it has covered 0.75 of the
  // distance, leaving 1 - 0.75 = 0.25.
  EXPECT_NEAR(alpha, 0.25f, 1e-4);  // half way, eased out
  engine.Tick(6);
  EXPECT_EQ(alpha, 0.0f);
  engine.Tick(29);
  EXPECT_EQ(log.size(), 1u);
  engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"half", "end", "complete"}));
}

TEST_F(TweenTest, TweenInASequenceReadsItsStartWhenReached) {
  GameObject* incoming = Make("incoming");
  Transform& in = incoming->transform();
  // The callback at time 0 places the incoming object before its own tween begins at 0.1 s. Had
  // the tween read its start when it was made, it would have missed the 1500 and not slid in.
  Tweens::NewSequence(*box)
      .AppendCallback([&] {
        in.SetLocalPosition({1500, 0, 0});
      })
      .Join(Tweens::MoveLocalX(t, -1500, 0.5f))
      .Insert(0.1f, Tweens::MoveLocalX(in, 0, 0.75f).SetEase(Ease::linear));
  engine.Tick(6);
  EXPECT_EQ(in.localPosition().x, 1500.0f);
  engine.Tick(15);
  EXPECT_NEAR(in.localPosition().x, 1500 - 1500 * (15 / 45.f), 0.5f);
  // 51 ticks in all, or 0.85 s: the 0.1 s offset plus the 0.75 s move.
  engine.Tick(30);
  EXPECT_EQ(in.localPosition().x, 0.0f);
  EXPECT_EQ(t.localPosition().x, -1500.0f);
}

TEST_F(TweenTest, EmptyTimeSequenceAppliesEverythingOnTheNextTick) {
  float alpha = 0;
  bool done = false;
  Tweens::NewSequence(*box)
      .Append(Tweens::Scale(t, Vec3(0, 0, 1), 0))
      .Join(Tweens::Float(
          *box, [&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0))
      .OnComplete([&] { done = true; });
  engine.Tick();
  EXPECT_EQ(t.localScale(), Vec3(0, 0, 1));
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopingSequenceStartsOverFromItsStartValues) {
  int calls = 0;
  Sequence s = Tweens::NewSequence(*box)
                   .Insert(0.5f, Tweens::MoveLocalX(t, 240, 1).SetEase(Ease::linear))
                   .InsertCallback(0, [&] { ++calls; })
                   .SetLoops(-1);
  EXPECT_FLOAT_EQ(s.duration(), 1.5f);
  engine.Tick(60);
  EXPECT_NEAR(t.localPosition().x, 120, 0.01);
  engine.Tick(30);  // 1.5 s: the second pass begins
  // The move only begins 0.5 s into each pass, yet its start value must be back as soon as the
  // pass begins; otherwise x would stay at 240 until then.
  EXPECT_EQ(t.localPosition().x, 0.0f);
  EXPECT_EQ(calls, 2);
  engine.Tick(60);
  EXPECT_NEAR(t.localPosition().x, 120, 0.01);
  // The sequence loops without end, so it is stopped through the object it was created on; the
  // inner tween must stop with it.
  Tweens::Kill(*box);
  engine.Tick(60);
  EXPECT_NEAR(t.localPosition().x, 120, 0.01);
}

TEST_F(TweenTest, TweenMadeByACompletionFirstMovesOnTheNextTick) {
  Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::linear).OnComplete([&] {
    // Created while the engine is inside tick 30, this tween must not be advanced by that same
    // tick. Tick 31 gives it its first step, (1 / 60) / 0.5 = 1 / 30 of the way.
    Tweens::MoveLocalX(t, 0, 0.5f).SetEase(Ease::linear);
  });
  engine.Tick(30);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  engine.Tick();
  EXPECT_NEAR(t.localPosition().x, 1 - 1 / 30.f, 1e-4);
}

}  // namespace
}  // namespace vc
