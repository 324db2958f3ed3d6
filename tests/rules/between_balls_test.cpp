// The chain between a scored ball and the next: banners, replays and their skips, and the captions.

#include "platform/core/time.h"
#include "rules_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

// With replays allowed the banner leads to the replay, otherwise straight to its skip; both paths
// must reach the next ball with the replay state cleared.
TEST_F(RulesTest, ABoundaryShowsItsBannerThenTheReplayOrItsSkipThenTheNextBall) {
  for (bool replays : {false, true}) {
    SCOPED_TRACE(replays ? "a review was taken" : "replays off");
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    GC::canShowReplay = replays;
    Bowl(Boundary(4));
    EXPECT_EQ(screens.Count("banner 0"), 1);
    // Long enough for the banner to finish, so the step after it has begun.
    Tick(3.6f);
    EXPECT_EQ(presentation.Count(replays ? "replay" : "skip"), 1);
    if (replays) {
      EXPECT_TRUE(GC::ReplayShowing);
      EXPECT_EQ(screens.caption, "3rd Umpire Replay");
    }
    ASSERT_TRUE(ToNextBall());
    EXPECT_FALSE(GC::ReplayShowing);
    EXPECT_EQ(gm->skipStatus, ReplayKind::none);
  }
}

TEST_F(RulesTest, TheActionReplaysCaptionSettlesAfterTwoSeconds) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  gm->GameIsOnReplay();
  EXPECT_EQ(screens.caption, "3rd Umpire Replay");
  Tick(2.1f);
  EXPECT_EQ(screens.caption, "Action Replay");
  gm->GameIsOnStumpingReplay();
  // The start time is set to now so the two seconds are counted from this replay, not from the one
  // before it.
  gm->ReplayStartTime = Time::time();
  Tick(2.1f);
  EXPECT_EQ(screens.caption, "3rd Umpire Replay") << "a stumping stays the third umpire's";
}

TEST_F(RulesTest, ACaughtBehindThatMayBeReviewedWaitsForTheReview) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  mc->UltraEdgeCutscenePlaying = true;
  presentation.reviewOpen = true;
  BallReport edge = Dismissal(WicketType::CaughtBehind);
  Bowl(edge);
  // While the edge cutscene plays and a review is open, the report is parked whole instead of
  // being scored, and game time stops.
  EXPECT_EQ(presentation.parked, std::vector<BallReport>{edge});
  EXPECT_EQ(batting().currentMatchWickets, 0) << "nothing is scored while the review is open";
  EXPECT_EQ(Time::timeScale(), 0);
  // The review overturns it: the ball comes back as a dot.
  mc->UltraEdgeCutscenePlaying = false;
  // Time has to run again before the overturned ball is posted, or the timed steps after it would
  // stand still.
  Time::SetTimeScale(1);
  Bowl(DotBall());
  EXPECT_EQ(batting().currentMatchWickets, 0);
  EXPECT_EQ(batting().currentMatchBalls, 1);
}

TEST_F(RulesTest, ABallPostedDuringAThirdUmpireDecisionShowsNoBanner) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  GC::stumpingAttempted = true;
  Bowl(Dismissal(WicketType::Stumped));
  // The flag is up only while the ball is posted; banner 2 is the wicket's, and it must stay away.
  GC::stumpingAttempted = false;
  EXPECT_EQ(screens.Count("banner 2"), 0);
  ASSERT_TRUE(ToNextBall()) << "the chain goes on through the skipped replay";
  EXPECT_EQ(presentation.Count("walk in"), 1);
}

TEST_F(RulesTest, ANoBallBoundaryHasTheFieldingsBannerAndIsScoredOnceWhenPosted) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  mc->overStepBall = true;
  gm->InitAnimation(1);  // the boundary watch's banner, before its report
  EXPECT_EQ(screens.Count("banner 1"), 1);
  Tick(5);
  // After five seconds the count is still the first delivery: a banner alone does not move the
  // chain.
  EXPECT_EQ(gm->deliveriesStarted, 1) << "nothing goes on before the report";
  Bowl(NoBall(6, true), true);
  EXPECT_EQ(screens.Count("banner 1"), 1) << "the report brings no second banner";
  EXPECT_EQ(presentation.Count("skip"), 1) << "the replay's skip follows the ball at once";
  ASSERT_TRUE(ToNextBall());
  EXPECT_EQ(batting().PlayerList[0].BatsmanList.Sixes, 1);
  // Six off the bat plus one for the no-ball, counted a single time although the banner came
  // before the report.
  EXPECT_EQ(batting().currentMatchScores, 7);
  EXPECT_TRUE(GC::isFreeHitBall);
}

}  // namespace
}  // namespace vc::test
