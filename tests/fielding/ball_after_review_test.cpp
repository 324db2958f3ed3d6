// Two balls in a row through the real rules, fielding crew, replays and edge review: a caught-behind that
// the batting side reviews and that is overturned, then a tight run-out at the bowler's end that goes to the
// third umpire. The next ball may start only once the referred one is scored, and each ball started is
// scored once.

#include <gtest/gtest.h>

#include "../presentation/review_cameras.h"
#include "../rules/rules_fixture.h"
#include "crew_fixture.h"
#include "platform/core/random.h"
#include "presentation/edge_review.h"
#include "presentation/replays.h"

namespace vc::test {
namespace {

using GC = GameController;

// The rules of the match, noting how many deliveries had started as each report reached them.
struct CountingGameMode : GameMode {
  std::vector<int> startedAtReport;
  std::vector<BallReport> reports;
  void UpdateCurrentBall(const BallReport& report) override {
    startedAtReport.push_back(deliveriesStarted);
    reports.push_back(report);
    GameMode::UpdateCurrentBall(report);
  }
};

// The rules' replays and reviews are the real ones; the walks and the intro end on their own.
struct ReplayingPresentation : FakePresentation {
  Replays* replays = nullptr;
  void ShowReplay() override { replays->ShowReplay(); }
  void HideReplay() override { replays->HideReplay(); }
  void SkipReplay() override { replays->SkipReplay(); }
  void SkipStumpingReplay() override { replays->SkipStumpingReplay(); }
  void SkipThirdUmpireRunoutReplay() override { replays->SkipThirdUmpireRunoutReplay(); }
  void ShowDecisionBoard(int image) override { replays->ShowDecisionBoard(image); }
  bool EdgeReviewOpen() const override { return replays->EdgeReviewOpen(); }
  void ShowUltraEdgeReview(const BallReport& report) override { replays->ShowUltraEdgeReview(report); }
};

// The engine's camera calls as the match's camera rig hands them to the replays and the edge review.
struct ReviewCameras : CallLog {
  EdgeReview* edge = nullptr;
  bool OfferEdgeReview() override { return edge->OfferEdgeReview(); }
};

class BallAfterReviewTest : public CrewTest {
 protected:
  BallAfterReviewTest() {
    FreshMatchState(PlayMode::QuickPlay, 1, false);
    for (TeamInfo& t : GC::TeamList)  // pace throughout, the bowling the stagings below are measured for
      for (PlayerInfo& p : t.PlayerList) p.BowlerList.bowlingRank = "0";
    Scene& scene = engine.scenes().persistent();
    replays = StageReviews(scene, mc());
    edge = EdgeReview::instance();
    cameras.edge = edge;
    cameras.hook = [this](const std::string& call) {
      if (call == "ShowReplay") replays->ShowReplay();
      if (call == "HideReplay") replays->HideReplay();
      if (call == "ReplayCameraMovement") replays->ReplayCameraMovement();
      if (call == "CheckForHotspotPosition") replays->CheckForHotspotPosition();
      if (call == "ReplayFollowBall") replays->ReplayFollowBall(true);
    };
    mc().cameras = &cameras;
    gm = scene.CreateObject("GameMode")->AddComponent<CountingGameMode>();
    presentation.replays = replays;
    screens.gm = presentation.gm = gm;
    gm->screens = &screens;
    gm->presentation = &presentation;
    mc().rules = gm;
  }
  ~BallAfterReviewTest() override {
    mc().rules = nullptr;
    mc().cameras = &links;
  }

  // The player passes the panels until the rules start the next delivery; false when none starts.
  bool ToNextBall(int started) {
    for (int i = 0; i < 60 * 60; ++i) {
      if (gm->deliveriesStarted > started) return true;
      switch (gm->action) {
        case GameModeAction::BattingCard: gm->ShowBowlingScorecard(); break;
        case GameModeAction::BowlingCard: screens.BowlingScorecardContinue(); break;
        default: engine.Tick();
      }
    }
    return false;
  }

  // The bowling inputs are in: the ball the rules started is bowled, at `spot` when given, the user's spot
  // steered fuller when `fuller`.
  void BowlTheStartedBall(std::optional<Vec3> spot = {}, bool fuller = false) {
    Random::Play().Seed(11);
    mc().bowlerSide = "right";
    mc().SetBowlerSide();
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    if (spot) mc().spot.bowlingSpotGO->SetPosition(*spot);
    mc().downArrowKeyDown = fuller;
    TickUntil([&] { return mc().ballReleased; }, 10);
  }

  // The user's straight ball, driven by the computer's batsman and edged to the keeper, is given out; the
  // computer reviews, the replay shows no edge and the ball is scored not out.
  void OverturnedCaughtBehind(const std::string& what) {
    for (TeamInfo& t : GC::TeamList) t.noofDRSLeft = 2;
    cameras.canEdge = true;
    edge->umpireChance = 100;
    edge->edgeChance = 0;
    BowlTheStartedBall(Aim(0, 9.4f, 5), true);
    ASSERT_TRUE(TickUntil([&] { return edge->prompt.shown; }, 10)) << what << ": " << crew->Describe();
    cameras.canEdge = false;
    const size_t before = gm->reports.size();  // the parked report is in
    const int wickets = GC::TeamList[GC::BattingTeamIndex].currentMatchWickets;
    ASSERT_TRUE(TickUntil([&] { return gm->reports.size() > before; }, 60)) << what << ": no verdict";
    EXPECT_EQ(gm->reports.back(), DotBall()) << what;
    EXPECT_EQ(GC::TeamList[GC::BattingTeamIndex].currentMatchWickets, wickets) << what;
  }

  // A single driven straight back to a fielder beyond the bowler, who returns it to the bowler's end with
  // both batsmen short of their ground, the striker by less than his bat: a tight call, referred; the
  // replay is watched to its end, or skipped at once.
  void ReferredRunOut(bool watched, const std::string& what) {
    const Shot straight{.angle = 252, .speed = 14, .carry = 3, .height = 0.8f};
    auto play = [&] {
      ClearLine(straight.angle);
      PlaceOnLine(4, straight.angle, 28);
      Hit(straight);
    };
    BowlTheStartedBall();
    play();
    int runs = 0;
    std::string last = mc().nonStrikerStatus;
    ASSERT_TRUE(TickUntil(
        [&] {
          const std::string& now = mc().nonStrikerStatus;
          if (now == "run" && last != "run") ++runs;
          last = now;
          if (runs < 1 && (now == "backToCrease" || now == "comeToHalt")) mc().takeRun = true;
          if (mc().fielder10Action == "collectTheThrowAndStump") {
            const Vec3 at = mc().batsman.transform->position();
            mc().batsman.transform->SetPosition({at.x, at.y, -7.0f});
            const Vec3 other = mc().runner.transform->position();
            mc().runner.transform->SetPosition({other.x, other.y, 5.0f});
          }
          return mc().replayMode;
        },
        40))
        << what << ": " << crew->Describe();
    ASSERT_TRUE(GC::runoutThirdUmpireAppeal) << what;
    if (watched)
      play();  // the replayed ball meets the same field and the same shot
    else
      gm->SkipReplay();
  }

  ReviewCameras cameras;
  Replays* replays = nullptr;
  EdgeReview* edge = nullptr;
  CountingGameMode* gm = nullptr;
  FakeScreens screens;
  ReplayingPresentation presentation;
};

TEST_F(BallAfterReviewTest, AReferredRunOutAfterAReviewIsScoredBeforeTheNextBallStarts) {
  ASSERT_TRUE(ToNextBall(0));
  int started = gm->deliveriesStarted;
  for (bool watched : {true, false}) {
    const std::string what = watched ? "replay watched" : "replay skipped";
    OverturnedCaughtBehind(what);
    if (HasFatalFailure()) return;
    // The verdict asks for the next ball, and it is the one the run-out is played on.
    EXPECT_EQ(gm->deliveriesStarted, started + 1) << what;
    started = gm->deliveriesStarted;
    const size_t reports = gm->reports.size();
    ReferredRunOut(watched, what);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TickUntil([&] { return gm->reports.size() > reports; }, 30))
        << what << ": the run-out was never scored; " << crew->Describe();
    EXPECT_EQ(gm->startedAtReport.back(), started) << what << ": a ball started before the run-out was scored";
    const BallReport& r = gm->reports.back();
    EXPECT_TRUE(r.validBall == 1 && r.isWicket == 1 && r.wicketType == static_cast<int>(WicketType::RunOut) &&
                r.catcherID == static_cast<int>(RunOutEnd::bowler))
        << what << ": " << ::testing::PrintToString(r);
    // The out batsman walks off and the next comes in; then one ball, and only one, starts.
    ASSERT_TRUE(ToNextBall(started)) << what;
    TickUntil([] { return false; }, 3);
    EXPECT_EQ(gm->deliveriesStarted, started + 1) << what;
    started = gm->deliveriesStarted;
  }
}

}  // namespace
}  // namespace vc::test
