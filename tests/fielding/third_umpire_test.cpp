// A stumping referred to the third umpire, with the real replays: the replay re-runs the ball, and the
// ball is posted once, with the referred verdict on the big screen, whether the replay is watched to its
// end or skipped at any moment.

#include <gtest/gtest.h>

#include "crew_fixture.h"
#include "engine/delivery/bowler_style.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "presentation/replays.h"
#include "state/game_controller.h"

namespace vc::test {
namespace {

class ThirdUmpireTest : public CrewTest {
 protected:
  ThirdUmpireTest() {
    replays = mc().gameObject().scene().CreateObject("reviews")->AddComponent<Replays>();
    links.hook = [this](const std::string& call) {
      if (call == "ShowReplay") replays->ShowReplay();
      if (call == "HideReplay") replays->HideReplay();
    };
  }
  ~ThirdUmpireTest() override { links.hook = nullptr; }

  // A spinner's ball that the striker, down the pitch, misses; the keeper takes it and stumps him.
  void StageStumping(const char* shot, float strikerZ, bool wide) {
    Start(false, static_cast<int>(BowlerStyle::OffSpin), wide ? Aim(-1.3f, 8.8f, 5) : Aim(-0.3f, 10, 5));
    if (wide) mc().wicketKeeper.transform->Translate({-1.2f, 0, 0});
    Miss(shot, strikerZ);
    links.Clear();
  }
  // The replayed ball repeats the staged miss, as a replay repeats the shot the live ball saved.
  void Miss(const char* shot, float strikerZ) {
    ASSERT_TRUE(TickUntil([&] { return mc().wicketKeeperStatus == "catchAttempt"; }, 10)) << crew->Describe();
    mc().batsmanAnimation = shot;
    mc().batsman.Play(shot);
    mc().batsman.transform->SetPosition({0.3f, 0, strikerZ});
  }

  Replays* replays = nullptr;
};

TEST_F(ThirdUmpireTest, AReferredStumpingIsPostedOnceWhetherItsReplayIsWatchedOrSkipped) {
  struct Case {
    const char* shot;
    float strikerZ;
    bool wide;
    BallReport report;
  } cases[] = {
      {"bt6LegGlance", 8.85f, false, Dismissal(WicketType::Stumped)},
      {"loftStraight", 7.5f, false, Dismissal(WicketType::Stumped)},
      {"bt6LegGlance", 8.85f, true, Dismissal(WicketType::Stumped, 0, true)},
  };
  const float skipAfter[] = {-1, 0, 0.5f, 2, 5};  // seconds after the replayed take; -1: watched to its end
  for (const Case& c : cases)
    for (float skip : skipAfter) {
      const std::string what = std::string(c.shot) + (c.wide ? " wide" : "") + " skip " + std::to_string(skip);
      StageStumping(c.shot, c.strikerZ, c.wide);
      ASSERT_TRUE(TickUntil([&] { return links.Count("ShowReplay") > 0; }, 15)) << what << ": " << crew->Describe();
      EXPECT_EQ(links.Count("GameIsOnStumpingReplay"), 1) << what;
      EXPECT_TRUE(mc().replayMode) << what;
      if (skip == 0) {
        replays->SkipStumpingReplay();
      } else {
        Miss(c.shot, c.strikerZ);
        if (skip > 0 && TickUntil([&] { return !mc().replayMode; }, skip) == false) replays->SkipStumpingReplay();
      }
      ASSERT_TRUE(Decided(30)) << what << ": " << crew->Describe();
      ExpectReport(c.report, what);
      EXPECT_FALSE(mc().replayMode) << what;
      EXPECT_EQ(links.Count("ShowDecisionBoard 1"), 1) << what;  // pending, once
      EXPECT_EQ(links.Count("ShowDecisionBoard 3"), 1) << what;  // out
    }
  // The referral was this ball's alone: the next one's banners and no-ball boundaries are its own.
  ASSERT_TRUE(GameController::stumpingAttempted);
  Start(false);
  EXPECT_FALSE(GameController::stumpingAttempted);
}

// A return to the bowler's end with the striker just short of his ground: a tight call, referred. The
// replay re-bowls the ball, the runs called at the recorded times; its end or its skip posts the run-out
// once.
TEST_F(ThirdUmpireTest, ATightRunOutAtTheBowlersEndIsPostedOnceWhetherItsReplayIsWatchedOrSkipped) {
  const Shot straight{.angle = 252, .speed = 14, .carry = 3, .height = 0.8f};
  for (float skip : {-1.0f, 0.0f, 0.5f, 3.0f, 6.0f}) {  // seconds after the replayed shot; -1: watched
    const std::string what = "skip " + std::to_string(skip);
    Start(false);
    ClearLine(straight.angle);
    PlaceOnLine(4, straight.angle, 40);
    links.Clear();
    Hit(straight);
    int started = 0;
    std::string last = mc().nonStrikerStatus;
    ASSERT_TRUE(TickUntil(
        [&] {
          const std::string& now = mc().nonStrikerStatus;
          if (now == "run" && last != "run") ++started;
          last = now;
          if (started < 2 && (now == "backToCrease" || now == "comeToHalt")) mc().takeRun = true;
          if (mc().fielder10Action == "collectTheThrowAndStump") {  // he stretches, a bat short of the crease
            const Vec3 at = mc().batsman.transform->position();
            mc().batsman.transform->SetPosition({at.x, at.y, -8.0f});
          }
          return links.Count("ShowReplay") > 0 || links.reports.size() > reportsBefore;
        },
        40))
        << what << ": " << crew->Describe();
    ASSERT_EQ(links.Count("GameIsOnThirdUmpireRunoutReplay"), 1) << what << ": " << crew->Describe();
    if (skip == 0) {
      replays->SkipThirdUmpireRunoutReplay();
    } else {  // the replayed ball meets the same field and the same shot; the runs are called as recorded
      ClearLine(straight.angle);
      PlaceOnLine(4, straight.angle, 40);
      Hit(straight);
      if (skip > 0 && !TickUntil([&] { return !mc().replayMode; }, skip)) replays->SkipThirdUmpireRunoutReplay();
    }
    ASSERT_TRUE(Decided(30)) << what << ": " << crew->Describe();
    ExpectReport(RunOut(RunOutEnd::bowler, 1, 0, false), what);
    EXPECT_FALSE(mc().replayMode) << what;
    EXPECT_EQ(links.Count("ShowDecisionBoard 1"), 1) << what;
    EXPECT_EQ(links.Count("ShowDecisionBoard 3"), 1) << what;
  }
}

// The replay calls the runs and the cancel the live ball's batsmen made, at the same times after the shot.
TEST_F(ThirdUmpireTest, AReplayRepeatsTheRunCallsAndTheCancelAtTheirTimes) {
  const Shot drive{.angle = 180, .speed = 16, .carry = 3, .height = 0.8f};
  const auto play = [&](bool live) {
    ClearLine(drive.angle);
    PlaceOnLine(3, drive.angle, 60);
    Hit(drive);
    std::vector<float> runs, cancels;
    std::string last = mc().nonStrikerStatus;
    bool cancelled = false;
    for (int tick = 0; tick < 6 * 60; ++tick) {
      const float t = Time::time() - mc().shotExecutionTime;
      if (live && runs.empty() && t >= 0.8f) mc().takeRun = true;
      if (live && !cancelled && !runs.empty() && t >= 1.6f) cancelled = true, crew->cancelRunningBetweenWicket();
      engine.Tick();
      const std::string& now = mc().nonStrikerStatus;
      if (now == "run" && last != "run") runs.push_back(t);
      if (mc().CancelRun && cancels.size() < runs.size()) cancels.push_back(t);
      last = now;
    }
    return std::pair{runs, cancels};
  };
  Start(false);
  const auto [liveRuns, liveCancels] = play(true);
  ASSERT_EQ(liveRuns.size(), 1u);
  ASSERT_EQ(liveCancels.size(), 1u);
  replays->ShowReplay();
  const auto [replayRuns, replayCancels] = play(false);
  ASSERT_EQ(replayRuns.size(), 1u);
  ASSERT_EQ(replayCancels.size(), 1u);
  EXPECT_NEAR(replayRuns[0], liveRuns[0], 1.5f / 60);
  EXPECT_NEAR(replayCancels[0], liveCancels[0], 1.5f / 60);
}

// A long return bounces or not at random; its replay, whatever the generator then draws, throws it as the
// live ball did.
TEST_F(ThirdUmpireTest, AReplayedThrowBouncesAsTheLiveOneDid) {
  const Shot drive{.angle = 180, .speed = 16, .carry = 3, .height = 0.8f};
  const auto play = [&] {
    ClearLine(drive.angle);
    PlaceOnLine(3, drive.angle, 60);
    Hit(drive);
    EXPECT_TRUE(TickUntil([&] { return mc().ballStatus == "throw"; }, 15)) << crew->Describe();
    return std::pair{mc().throwingFirstBounceDistance, mc().flight.ballProjectileAnglePerSecond};
  };
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    Start(false);
    Random::Play().Seed(seed);
    const auto live = play();
    ASSERT_TRUE(Decided()) << crew->Describe();
    replays->ShowReplay();
    Random::Play().Seed(seed * 7919 + 1);
    const auto replayed = play();
    EXPECT_EQ(replayed.first, live.first) << seed;
    EXPECT_FLOAT_EQ(replayed.second, live.second) << seed;
    replays->HideReplay();
    TickUntil([] { return false; }, 1);
  }
}

}  // namespace
}  // namespace vc::test
