/*
 * Drives the Animation component tick by tick on a small figure and checks the poses, events and
 * play state that result. Clips are built in code, added to the component and played by name; a
 * tick moves the clip's time on, writes the pose into the bones below the figure and calls the
 * event methods on the figure's listener. Clips name bones by their path from the figure, so the
 * bones must exist before a clip is added. Clip lengths are given in frames at 25 a second while
 * the engine ticks 60 times a second, and the expected numbers rest on both rates.
 */
#include "platform/anim/animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace vc {
namespace {

// Records the animation events the figure receives.
class Listener : public Component {
 public:
  // The name is captured by copy because the handlers outlive the constructor's argument; a
  // reference would dangle by the time an event arrives.
  explicit Listener(std::vector<std::string> methods) {
    for (const std::string& m : methods) BindMethod(m, [this, m] { heard.push_back(m); });
  }
  std::vector<std::string> heard;
};

// The length of one clip frame in seconds, 0.04.
constexpr float kFrame = 1 / kClipFramesPerSecond;

// Builds a clip that moves one bone in a straight line, with keys only at its two ends, so the
// expected position at a given time is a simple fraction of the way.
std::shared_ptr<Clip> Slide(const std::string& name, float frames, Vec3 from, Vec3 to, WrapMode wrap = WrapMode::once,
                            const std::string& path = "pelvis") {
  auto clip = std::make_shared<Clip>(name, frames * kFrame, wrap);
  clip->Channel(path).AddPosition(0, from);
  clip->Channel(path).AddPosition(frames * kFrame, to);
  return clip;
}

struct AnimationTest : ::testing::Test {
  AnimationTest() {
    Scene& s = engine.scenes().persistent();
    figure = s.CreateObject("figure");
    pelvis = &s.CreateObject("pelvis", &figure->transform())->transform();
    spine = &s.CreateObject("spine", pelvis)->transform();
    // An event is recorded only under a name bound here, so a clip with a new event name needs it
    // added to this list.
    listener = figure->AddComponent<Listener>(std::vector<std::string>{"A", "B", "End", "Zero", "Mid"});
    anim = figure->AddComponent<Animation>();
  }
  Engine engine;
  GameObject* figure;
  Transform* pelvis;
  Transform* spine;
  Listener* listener;
  Animation* anim;
};

// Events at frames 5, 12 (twice, as a release that also switches the trail on) and 25, the end.
std::shared_ptr<Clip> RunUp() {
  auto clip = Slide("runup", 25, Vec3(0), Vec3(0, 0, 5));
  clip->AddEvent(5 * kFrame, "A");
  clip->AddEvent(12 * kFrame, "B");
  clip->AddEvent(25 * kFrame, "End");
  // Added after "End" though it comes earlier, so the expected order also shows that events are
  // sorted by time.
  clip->AddEvent(12 * kFrame, "B");
  return clip;
}

TEST_F(AnimationTest, EventsFireOnceWhateverTheSpeed) {
  struct Case {
    float speed;
    std::vector<std::string> heard;
  };
  const std::vector<std::string> forward{"A", "B", "B", "End"}, backward{"End", "B", "B", "A"};
  for (const Case& c : {Case{1, forward}, Case{2, forward}, Case{0.2f, forward}, Case{-1, backward}}) {
    // A new component for each speed starts with no time or speed left from the last one; it is
    // destroyed at the end of the round so that it does not go on driving the same bones.
    Animation* a = figure->AddComponent<Animation>();
    a->AddClip(RunUp());
    listener->heard.clear();
    a->Play("runup");
    a->operator[]("runup").speed = c.speed;
    // The 25 frames last 1 s, so playing backwards has to start there. The event at that very time
    // must still be heard, which is why "End" leads the backward list.
    if (c.speed < 0) a->operator[]("runup").time = 1;
    // The slowest case needs 1 / 0.2 = 5 s, or 300 ticks; 400 leaves room for all of them to
    // finish.
    engine.Tick(400);
    EXPECT_EQ(listener->heard, c.heard) << "speed " << c.speed;
    EXPECT_FALSE(a->isPlaying());
    Destroy(a);
  }
}

TEST_F(AnimationTest, LoopingClipFiresOnEveryPassAcrossTheWrap) {
  auto clip = Slide("run", 10, Vec3(0), Vec3(1, 0, 0), WrapMode::loop);
  clip->AddEvent(0, "Zero");
  clip->AddEvent(5 * kFrame, "Mid");
  anim->AddClip(clip);
  anim->Play("run");
  engine.Tick(60);  // 1 s: passes start at 0, 0.4 and 0.8 s; the middle falls at 0.2, 0.6 and 1.0 s
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Zero", "Mid", "Zero", "Mid", "Zero", "Mid"}));
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_NEAR((*anim)["run"].time, 1, 1e-5);  // the time keeps counting
  // 1 s is two and a half passes of 0.4 s, so the pose is half way along the slide although the
  // time itself reads 1.
  EXPECT_NEAR(pelvis->localPosition().x, 0.5f, 1e-4);
}

TEST_F(AnimationTest, ClipThatEndsStopsHoldsItsLastPoseAndStartsTheQueue) {
  anim->AddClip(Slide("celebration", 12.5f, Vec3(0), Vec3(0, 0, 1)));
  anim->AddClip(Slide("celebrationRun", 10, Vec3(0), Vec3(0, 2, 0), WrapMode::loop, "pelvis/spine"));
  anim->Play("celebration");
  anim->PlayQueued("celebrationRun");
  engine.Tick(10);
  anim->Play("celebration");  // already playing: not restarted, and the queue is dropped
  anim->PlayQueued("celebrationRun");
  EXPECT_NEAR((*anim)["celebration"].time, 10 / 60.f, 1e-5);
  // 12.5 frames are 0.5 s, or 30 ticks, so these 20 finish the clip after the first 10. Had the
  // second Play restarted it, it would still be running at 20/60 s.
  engine.Tick(20);
  EXPECT_FALSE(anim->IsPlaying("celebration"));
  // The time goes back to 0 when the clip ends, but the bone stays at the last key.
  EXPECT_EQ((*anim)["celebration"].time, 0.0f);
  EXPECT_EQ(pelvis->localPosition(), Vec3(0, 0, 1));
  EXPECT_TRUE(anim->IsPlaying("celebrationRun"));
  engine.Tick(6);
  EXPECT_EQ(pelvis->localPosition(), Vec3(0, 0, 1));  // nothing moves the pelvis any more
  // The queued clip starts from 0 in the tick that ended the first one. A pass takes 0.4 s, or 24
  // ticks, so six more ticks bring it to 2 * 6 / 24 = 0.5.
  EXPECT_NEAR(spine->localPosition().y, 2 * 6 / 24.f, 1e-4);
  EXPECT_EQ(figure->transform().position(), Vec3(0));

  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ((*anim)["celebrationRun"].time, 0.0f);
}

TEST_F(AnimationTest, NegativeSpeedPlaysBackwardsAndStopsAtTheStart) {
  anim->AddClip(Slide("waitForBall", 25, Vec3(0), Vec3(0, 0, 2)));
  anim->Play("waitForBall");
  (*anim)["waitForBall"].time = 1;
  (*anim)["waitForBall"].speed = -1;
  engine.Tick(30);
  EXPECT_NEAR(pelvis->localPosition().z, 1, 1e-4);
  engine.Tick(30);
  // Running backwards, a once clip ends at time 0 just as it ends at its length when running
  // forwards.
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(pelvis->localPosition(), Vec3(0));
}

TEST_F(AnimationTest, CrossFadeBlendsThePosesByWeight) {
  // Both clips hold a constant pose, so the blended result depends on the weights alone and not on
  // the clips' times.
  auto a = std::make_shared<Clip>("stance", 1, WrapMode::loop);
  a->Channel("pelvis").AddPosition(0, Vec3(0));
  a->Channel("pelvis").AddRotation(0, Quat(1, 0, 0, 0));
  auto b = std::make_shared<Clip>("tapLoop", 1, WrapMode::loop);
  b->Channel("pelvis").AddPosition(0, Vec3(1, 0, 0));
  b->Channel("pelvis").AddRotation(0, EulerToQuat({0, 90, 0}));
  anim->AddClip(a);
  anim->AddClip(b);
  anim->Play("stance");
  engine.Tick();
  anim->CrossFade("tapLoop", 0.5f);
  // Half of the 30-tick fade: equal weights put the pelvis half way, at 0.5 and 45 degrees.
  engine.Tick(15);
  EXPECT_NEAR((*anim)["stance"].weight(), 0.5f, 1e-4);
  EXPECT_NEAR((*anim)["tapLoop"].weight(), 0.5f, 1e-4);
  EXPECT_NEAR(pelvis->localPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(pelvis->localEulerAngles().y, 45, 1e-2);
  EXPECT_FALSE(anim->IsPlaying("stance"));  // fading out
  // A clip fading out no longer counts as playing, but it stays enabled as long as its weight adds
  // to the pose.
  EXPECT_TRUE((*anim)["stance"].enabled());
  engine.Tick(15);
  EXPECT_FALSE((*anim)["stance"].enabled());
  EXPECT_EQ((*anim)["tapLoop"].weight(), 1.0f);
  EXPECT_NEAR(pelvis->localEulerAngles().y, 90, 1e-3);

  anim->CrossFade("stance");  // the default fade: 0.3 s
  // 0.3 s is 18 ticks, so the old clip must last through the 17th and be gone after the next.
  engine.Tick(17);
  EXPECT_TRUE((*anim)["tapLoop"].enabled());
  engine.Tick();
  EXPECT_FALSE((*anim)["tapLoop"].enabled());
}

TEST_F(AnimationTest, TwoBoneChainGivesTheExpectedWorldPositions) {
  Transform& thigh = engine.scenes().persistent().CreateObject("thigh", pelvis)->transform();
  Transform& foot = engine.scenes().persistent().CreateObject("foot", &thigh)->transform();
  // No channel moves the foot. It keeps this offset, and its world position shows what its parents
  // do.
  foot.SetLocalPosition({0, -0.5f, 0});
  Transform& root = figure->transform();
  root.SetPosition({10, 0, 5});
  root.SetEulerAngles({0, 90, 0});
  root.SetLocalScale(Vec3(2));

  auto clip = std::make_shared<Clip>("swing", 1);
  clip->Channel("pelvis").AddPosition(0, {0, 1, 0});
  clip->Channel("pelvis").AddRotation(0, Quat(1, 0, 0, 0));
  clip->Channel("pelvis").AddRotation(1, EulerToQuat({0, 0, 90}));
  clip->Channel("pelvis/thigh").AddPosition(0, {0, -0.5f, 0});
  clip->Channel("pelvis/thigh").AddRotation(0, Quat(1, 0, 0, 0));
  clip->Channel("pelvis/thigh").AddRotation(1, EulerToQuat({0, 0, -90}));
  anim->AddClip(clip);
  anim->Play("swing");
  for (float t : {0.25f, 0.5f, 1.0f}) {
    (*anim)["swing"].time = t;
    // Sample writes the pose for the time just set without a tick, so the time does not move on.
    anim->Sample();
    Quat hip = glm::angleAxis(glm::radians(90 * t), Vec3(0, 0, 1));
    Quat knee = glm::angleAxis(glm::radians(-90 * t), Vec3(0, 0, 1));
    // The sum is worked from the foot up to the hip. At t = 1 the two turns cancel and the foot
    // hangs straight down from the raised knee, at (0.5, 0.5, 0). Doubled, turned 90 degrees about
    // y and moved with the root, that is (10, 1, 4).
    Vec3 inFigure = Vec3(0, 1, 0) + hip * (Vec3(0, -0.5f, 0) + knee * Vec3(0, -0.5f, 0));
    Vec3 expected = Vec3(10, 0, 5) + glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)) * (2.0f * inFigure);
    Vec3 got = foot.position();
    EXPECT_NEAR(got.x, expected.x, 1e-4) << t;
    EXPECT_NEAR(got.y, expected.y, 1e-4) << t;
    EXPECT_NEAR(got.z, expected.z, 1e-4) << t;
  }
  EXPECT_EQ(root.position(), Vec3(10, 0, 5));  // the figure's own object never moves
}

TEST_F(AnimationTest, UnknownClipsAndBonesAreReported) {
  Log::ClearRecent();
  // A clip that moves a bone the figure lacks is refused when it is added, and the log names both
  // the clip and the path.
  EXPECT_FALSE(anim->AddClip(Slide("reach", 5, Vec3(0), Vec3(1), WrapMode::once, "pelvis/arm")));
  EXPECT_NE(Log::Recent().find("\"reach\" moves \"pelvis/arm\""), std::string::npos) << Log::Recent();
  EXPECT_FALSE(anim->Play("dive"));
  EXPECT_FALSE(anim->CrossFade("dive"));
  (*anim)["dive"].speed = 3;  // goes to a scratch state
  // The write above must not create a state under the unknown name.
  EXPECT_EQ(anim->GetState("dive"), nullptr);
  EXPECT_NE(Log::Recent().find("no clip \"dive\""), std::string::npos);
}

}  // namespace
}  // namespace vc
