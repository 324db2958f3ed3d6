// Replays re-run the live delivery from its saved inputs: the replayed ball must follow the live one to
// its contact and meet the same thing, and a replay, watched or skipped at any moment, ends once and
// scores nothing of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "review_stage.h"

namespace vc::test {
namespace {

struct ReplaysTest : ReviewStage {
  // The live ball's path from its release to its contact, frame by frame, with its bounces so far.
  std::vector<Vec3> path;
  std::vector<int> bounces;

  void BowlAndRecord(Vec3 spot, bool computerPlays) {
    path.clear();
    bounces.clear();
    Bowl(spot, computerPlays, GameController::StrikerHand, [&] {
      if (mc().ballReleased && mc().ballStatus == "bowling") {
        path.push_back(mc().ball.transform->position());
        bounces.push_back(mc().flight.ballNoOfBounce);
      }
    });
  }

  // The live ball's place at depth z, between the two recorded frames around it; none across a bounce,
  // where a straight line between the frames would cut the corner.
  std::optional<Vec3> LiveAt(float z) const {
    auto it = std::lower_bound(path.begin(), path.end(), z, [](Vec3 p, float v) { return p.z < v; });
    if (it == path.begin() || it == path.end()) return std::nullopt;
    const size_t i = it - path.begin();
    if (bounces[i] != bounces[i - 1]) return std::nullopt;
    const Vec3 a = path[i - 1], b = path[i];
    return glm::mix(a, b, (z - a.z) / (b.z - a.z));
  }

  // Replays the ball to its contact; the largest distance from the live path on the way.
  float ReplayDrift() {
    float drift = 0;
    replays->ShowReplay();
    for (int i = 0; i < 60 * 20; ++i) {
      engine.Tick();
      if (mc().ballReleased && mc().ballStatus != "bowling") break;
      const Vec3 p = mc().ball.transform->position();
      if (const auto live = LiveAt(p.z); mc().ballReleased && live) drift = std::max(drift, glm::distance(p, *live));
    }
    return drift;
  }
};

TEST_F(ReplaysTest, TheReplayedBallFollowsTheLiveOneAndMeetsTheSameThing) {
  struct Case {
    const char* what;
    Vec3 spot;
    bool computerPlays;
    const char* hand;
  } cases[] = {
      {"on the pads of a right-hander", Aim(0.45f, 9.6f, 6), false, "right"},
      {"on the pads of a left-hander", Aim(0.45f, 9.6f, 6), false, "left"},
      {"onto the stumps", Aim(0, 10, 7), false, "right"},
      {"a shot off the bat", Aim(0, 9.4f, 5), true, "right"},
  };
  for (const Case& c : cases) {
    GameController::StrikerHand = c.hand;
    BowlAndRecord(c.spot, c.computerPlays);
    ASSERT_GT(path.size(), 20u) << c.what;
    const std::string live = mc().ballStatus, summary = mc().savedSummary;
    const float liveAngle = mc().flight.ballAngle;
    links.Clear();
    const float drift = ReplayDrift();
    std::printf("replay drift, %s: %.4f m\n", c.what, drift);
    EXPECT_LT(drift, 0.05f) << c.what;
    EXPECT_EQ(mc().ballStatus, live) << c.what;
    EXPECT_EQ(mc().savedSummary, summary) << c.what;
    if (live == "shotSuccess") {
      EXPECT_FLOAT_EQ(mc().flight.ballAngle, liveAngle) << c.what;
    }
    replays->HideReplay();
    EXPECT_EQ(links.Count("ReplayCompleted"), 1) << c.what;
    EXPECT_TRUE(links.reports.empty()) << c.what;
    EXPECT_EQ(mc().action, MatchAction::Idle) << c.what;
  }
}

// Many deliveries of every kind, each replayed: VC_SOAK sets how many (60 by default).
TEST_F(ReplaysTest, EveryReplayStaysOnTheLiveBallsPath) {
  const char* env = std::getenv("VC_SOAK");
  const int n = env ? std::atoi(env) : 60;
  Rng pick(21);
  float worst = 0;
  for (int ball = 0; ball < n; ++ball) {
    GameController::StrikerHand = pick.Range(0, 2) ? "right" : "left";
    GameController::BowlerHand = pick.Range(0, 4) ? "right" : "left";
    GameController::BowlerType = pick.Range(0, 4);
    GameController::BowlingSpeed = pick.Range(2, 10);
    GameController::BowlingSwing = static_cast<float>(pick.Range(0, 5));
    const Vec3 spot = Aim(pick.Range(-0.6f, 0.6f), 9.5f, pick.Range(2.0f, 8.0f));
    BowlAndRecord(spot, pick.Range(0, 2) == 0);
    if (path.size() < 10) continue;
    const std::string live = mc().ballStatus;
    const float drift = ReplayDrift();
    worst = std::max(worst, drift);
    EXPECT_LT(drift, 0.05f) << ball;
    EXPECT_EQ(mc().ballStatus, live) << ball;
    replays->HideReplay();
  }
  std::printf("replayDrift over %d deliveries: %.4f m at most\n", n, worst);
}

TEST_F(ReplaysTest, ASkipAtAnyMomentEndsTheReplayOnceAndScoresNothing) {
  const float moments[] = {0, 1, 3.6f, 4.5f};  // at once, in the run-up, just after the release, after the pads
  for (float at : moments) {
    BowlAndRecord(Aim(0.45f, 9.6f, 6), false);
    links.Clear();
    replays->ShowReplay();
    for (int i = 0; i < static_cast<int>(at * 60); ++i) engine.Tick();
    replays->SkipReplay();
    EXPECT_FALSE(mc().replayMode) << at;
    EXPECT_EQ(mc().action, MatchAction::Idle) << at;
    EXPECT_EQ(Time::timeScale(), 1) << at;
    EXPECT_EQ(mc().ball.transform->position(), mc().ballInitPosition) << at;
    for (int i = 0; i < 120; ++i) engine.Tick();
    EXPECT_EQ(links.Count("ReplayCompleted"), 1) << at;
    EXPECT_TRUE(links.reports.empty()) << at;
  }
}

TEST_F(ReplaysTest, AReviewReplayCannotBeSkipped) {
  BowlAndRecord(Aim(0.45f, 9.6f, 6), false);
  GameController::reviewReplay = true;
  replays->ShowReplay();
  replays->SkipReplay();
  replays->SkipStumpingReplay();
  EXPECT_TRUE(mc().replayMode);
  EXPECT_EQ(links.Count("ReplayCompleted"), 0);
}

TEST_F(ReplaysTest, TheThirdUmpireSkipsHandTheBallBackWithItsVerdict) {
  BowlAndRecord(Aim(0.45f, 9.6f, 6), false);
  GameController::stumpingAttempted = true;
  replays->ShowReplay();
  EXPECT_EQ(replays->replayActionStatus, ReplayCameraState::StumpingLookAt);
  replays->SkipStumpingReplay();
  EXPECT_EQ(mc().action, MatchAction::BallBowled);

  GameController::stumpingAttempted = false;
  replays->ShowReplay();
  EXPECT_EQ(replays->replayActionStatus, ReplayCameraState::LookAt);
  replays->SkipThirdUmpireRunoutReplay();
  EXPECT_EQ(mc().action, MatchAction::BallHit);
  EXPECT_EQ(mc().fielder10Action, "runOutAppeal");
  EXPECT_EQ(mc().flight.horizontalSpeed, 0);
  EXPECT_EQ(links.Count("ReplayCompleted"), 2);
}

TEST_F(ReplaysTest, TheCameraOpensOnTheRunUpThenRidesOnTheBall) {
  BowlAndRecord(Aim(0.45f, 9.6f, 6), false);
  replays->ShowReplay();
  EXPECT_EQ(ReplayCameraStateText(replays->replayActionStatus), "lookAt");
  EXPECT_TRUE(replays->replayCamera->enabled());
  // A fast bowler's target reaches the crease 0.5 s + 3.2 s on.
  TickUntil([&] { return false; }, 3.8f);
  EXPECT_NEAR(replays->replayController->position().z, -8.88f, 0.05f);
  TickUntil([&] { return mc().action == MatchAction::BallBowled; }, 3);
  EXPECT_EQ(replays->replayActionStatus, ReplayCameraState::Follow);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  engine.Tick();
  EXPECT_NEAR(replays->replayController->position().z, mc().ballRayCastReferenceGOTransform->position().z, 1e-4);
  EXPECT_EQ(replays->replayController->position().x, 0);  // held on the stumps' line before the shot
}

TEST_F(ReplaysTest, TheBigScreenShowsTheThirdUmpiresVerdict) {
  GameObject* screen = engine.scenes().persistent().CreateObject("digitalScreen");
  auto material = std::make_shared<Material>("digitalScreen", MaterialKind::unlit);
  replays->bigScreen = screen->AddComponent<MeshRenderer>(MakeQuad(16, 8), material);
  for (int i = 0; i < 4; ++i) replays->decisionPictures[i] = std::make_shared<Texture>(Image());
  for (int image : {1, 3, 2, 0}) {
    replays->ShowDecisionBoard(image);
    EXPECT_EQ(material->mainTexture, replays->decisionPictures[image]) << image;
  }
  replays->ShowDecisionBoard(7);  // no such picture: the screen keeps its own
  EXPECT_EQ(material->mainTexture, replays->decisionPictures[0]);
}

TEST_F(ReplaysTest, AReplayedBoundaryOffTheComputerChangesItsField) {
  for (bool restricted : {true, false})
    for (int run = 0; run < 20; ++run) {
      mc().replayMode = true;
      mc().bowlingBy = "computer";
      mc().currentBallNoOfRuns = run % 2 ? 4 : 6;
      mc().fieldRestriction = restricted;
      replays->HideReplay();
      const int preset = GameController::computerFielderChangeIndex;
      EXPECT_TRUE(restricted ? preset >= 1 && preset <= 5 : preset >= 6 && preset <= 9) << preset;
    }
}

}  // namespace
}  // namespace vc::test
