// The edge review: how many edges a match may have, who may contest the decision, what each verdict
// signals, and whole reviews on the stage for both hands and both sides, taken, declined and timed out,
// each scoring the ball exactly once.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/shot_direction.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "review_stage.h"

namespace vc::test {
namespace {

TEST(EdgeRulesTest, AMatchHasItsFewEdgesAndANewPlayerCountsToFive) {
  struct Case {
    int mode, overs, perMatch, newUser, r;
    bool edge;
    int perMatchAfter, newUserAfter;
  } cases[] = {
      {0, 1, 1, 0, 0, true, 2, 1},  {0, 1, 2, 1, 0, false, 2, 1},   // a one-over match has two
      {0, 5, 3, 4, 0, true, 4, 5},  {0, 5, 4, 5, 0, false, 4, 5},   // others four
      {2, 20, 0, 5, 0, true, 1, 5},                                 // the new player's count stops at five
      {7, 5, 2, 0, 0, false, 2, 0},                                 // a Test match: two at most
      {7, 5, 0, 4, 29, true, 1, 5}, {7, 5, 0, 4, 30, false, 0, 4},  // 30 % while the player is new
      {7, 5, 1, 5, 14, true, 2, 5}, {7, 5, 1, 5, 15, false, 1, 5},  // 15 % after
  };
  for (const Case& c : cases) {
    const EdgeRation e = RationEdge(c.mode, c.overs, c.perMatch, c.newUser, c.r);
    EXPECT_EQ(e.edge, c.edge) << c.mode << " " << c.perMatch << " " << c.r;
    EXPECT_EQ(e.perMatch, c.perMatchAfter) << c.mode << " " << c.perMatch << " " << c.r;
    EXPECT_EQ(e.newUser, c.newUserAfter) << c.mode << " " << c.perMatch << " " << c.r;
  }
}

TEST(EdgeRulesTest, TheSideTheDecisionWentAgainstReviewsAndTheTruthDecidesTheSignal) {
  EXPECT_EQ(WhoMayReviewEdge(true, true, true, true), EdgeReviewer::Computer);
  EXPECT_EQ(WhoMayReviewEdge(true, false, true, true), EdgeReviewer::User);
  EXPECT_EQ(WhoMayReviewEdge(false, true, true, true), EdgeReviewer::User);
  EXPECT_EQ(WhoMayReviewEdge(false, false, true, true), EdgeReviewer::Computer);
  EXPECT_EQ(WhoMayReviewEdge(false, false, true, false), EdgeReviewer::None);
  EXPECT_EQ(WhoMayReviewEdge(false, true, false, true), EdgeReviewer::None);
  struct Case {
    bool out, edged;
    ReviewOutcome outcome;
    const char* clip;
    bool overturned;
  } cases[] = {{true, true, ReviewOutcome::OutUpheld, "Out2_New", false},
               {false, true, ReviewOutcome::OverturnedToOut, "DRS_SorryOut", true},
               {false, false, ReviewOutcome::NotOutUpheld, "NotOut", false},
               {true, false, ReviewOutcome::OverturnedToNotOut, "DRS_SorryNotOut", true}};
  for (const Case& c : cases) {
    const EdgeVerdict v = EdgeReviewVerdict(c.out, c.edged);
    EXPECT_EQ(v.outcome, c.outcome) << c.clip;
    EXPECT_EQ(v.clip, c.clip);
    EXPECT_EQ(v.overturned, c.overturned) << c.clip;
  }
}

struct EdgeReviewTest : ReviewStage {
  // A straight ball that the batsman, the user's or the computer's, meets with the bat.
  void BowlToTheBat(bool userBats, const std::string& hand) {
    bool swiped = false;
    Bowl(Aim(0, 9.4f, 5), !userBats, hand, [&] {
      if (!userBats || swiped || !mc().ballReleased || mc().ball.transform->position().z < 0) return;
      mc().shotAngle = SectorMiddle(ShotDirection::None);
      mc().ShotSelected(false, static_cast<int>(ShotDirection::None));
      swiped = true;
    });
  }

  // The edge with its drawn decision and truth, signalled by the umpire and waiting on the prompt.
  void EdgeAwaitingReview(bool userBats, const std::string& hand, bool givenOut, bool edged) {
    Random::Play().Seed(11);
    BowlToTheBat(userBats, hand);
    ASSERT_EQ(mc().ballStatus, "shotSuccess");
    edge->umpireChance = givenOut ? 100 : 0;
    edge->edgeChance = edged ? 100 : 0;
    mc().UltraEdgeCutscenePlaying = edge->OfferEdgeReview();
    ASSERT_TRUE(mc().UltraEdgeCutscenePlaying);
    EXPECT_EQ(mc().umpireGivesEdgeOut, givenOut);  // the keeper's code signals this decision
    mc().umpireAnimationPlayed = true;
    ASSERT_TRUE(edge->EdgeReviewOpen());
    BallReport parked = DotBall();
    if (givenOut) parked.isWicket = 1, parked.wicketType = 5;
    links.Clear();
    links.reports.clear();
    edge->ShowUltraEdgeReview(parked);
  }
};

TEST_F(EdgeReviewTest, EveryReviewScoresTheBallOnceWithTheDecisionOrTheTruth) {
  enum Answer { Taken, Declined, TimedOut };
  for (const char* hand : {"right", "left"})
    for (bool userBats : {true, false})
      for (bool givenOut : {true, false})
        for (bool edged : {true, false})
          for (Answer answer : {Taken, Declined, TimedOut}) {
            const bool userReviews = userBats == givenOut;
            if (!userReviews && answer != TimedOut) continue;  // the computer has no buttons to press
            const std::string what = std::string(hand) + (userBats ? " bats" : " bowls") +
                                     (givenOut ? " out" : " not out") + (edged ? " edged " : " missed ") +
                                     std::to_string(answer);
            for (TeamInfo& t : GameController::TeamList) t.noofDRSLeft = 2;
            EdgeAwaitingReview(userBats, hand, givenOut, edged);
            EXPECT_EQ(Time::timeScale(), 0) << what;
            EXPECT_EQ(edge->prompt.AiReviewText,
                      userReviews ? "CONTEST UMPIRE DECISION?" : "PLEASE WAIT...CHECKING FOR REVIEW")
                << what;
            EXPECT_EQ(edge->prompt.noShown, userReviews) << what;
            EXPECT_EQ(edge->prompt.reviewsLeftText, "REVIEWS LEFT: 2") << what;
            if (answer == Taken) edge->YesBtnClicked();
            if (answer == Declined) edge->NoBtnClicked();
            if (answer == TimedOut) {
              TickUntil([&] { return edge->prompt.AiReviewText.ends_with("ASKED FOR REVIEW"); }, 3.1f);
              if (!userReviews) {
                EXPECT_EQ(edge->prompt.AiReviewText, "KESTREL ISLES HAS ASKED FOR REVIEW") << what;
              }
              TickUntil([&] { return !edge->prompt.shown; }, 2.1f);
            }
            EXPECT_FALSE(edge->prompt.shown) << what;
            EXPECT_EQ(Time::timeScale(), 1) << what;
            const bool reviewed = answer == Taken || !userReviews;
            if (!reviewed) {
              ASSERT_EQ(links.reports.size(), 1u) << what;
              EXPECT_EQ(links.reports[0].isWicket, givenOut ? 1 : 0) << what;
              EXPECT_FALSE(mc().UltraEdgeCutscenePlaying || mc().replayMode) << what;
            } else {
              EXPECT_TRUE(mc().replayMode) << what;
              const EdgeVerdict v = EdgeReviewVerdict(givenOut, edged);
              bool froze = false, signalled = false;
              float earliest = 1, latest = 0;  // the cut-scene's clock, as its views show it
              TickUntil(
                  [&] {
                    if (edge->CutSceneShowing()) {
                      earliest = std::min(earliest, edge->CutSceneClock());
                      latest = std::max(latest, edge->CutSceneClock());
                    }
                    froze = froze || (Time::timeScale() == 0 && !edge->snickoStatus.empty());
                    signalled = signalled || UmpirePlays(std::string(v.clip));
                    return !links.reports.empty();
                  },
                  60);
              ASSERT_EQ(links.reports.size(), 1u) << what;
              EXPECT_TRUE(froze) << what;
              EXPECT_LT(earliest, 0.2f) << what;  // the ball is played back to before the bat
              EXPECT_GT(latest, 0.8f) << what;    // and on past it
              EXPECT_FALSE(edge->CutSceneShowing()) << what;
              EXPECT_TRUE(signalled) << what;
              EXPECT_EQ(links.reports[0].isWicket, edged ? 1 : 0) << what;
              EXPECT_EQ(links.reports[0].wicketType, edged ? 5 : 0) << what;
              const int reviewer = userReviews ? GameController::myTeamIndex : GameController::opponentTeamIndex;
              EXPECT_EQ(GameController::TeamList[reviewer].noofDRSLeft, v.overturned ? 3 : 2) << what;
              EXPECT_EQ(links.Count("PlayGameSound Cheer"), 1) << what;
              EXPECT_FALSE(mc().UltraEdgeCutscenePlaying || mc().replayMode || GameController::reviewReplay) << what;
              EXPECT_EQ(mc().action, MatchAction::Idle) << what;
            }
            TickUntil([] { return false; }, 3);
            EXPECT_EQ(links.reports.size(), 1u) << what;
          }
}

// The prompt on the screen: whatever it holds lies inside its panel, and a computer's review, with no
// buttons to show, leaves no empty row under its answer.
// Deciding the edge puts the batting buttons away; the next ball's shot input brings them back.
TEST_F(EdgeReviewTest, DecidingAnEdgeHidesTheBattingButtons) {
  GameObject* panel = ui::UiLayout::Load("ui/batting_panel", engine.scenes().persistent());
  auto* controls = panel->AddComponent<BattingControls>();
  controls->Attach(panel);
  GameObject* buttons = ui::WidgetObject(panel, "allBtns");
  BowlToTheBat(true, "right");
  controls->Hide(false);  // as the shot input shows them
  edge->OfferEdgeReview();
  EXPECT_FALSE(buttons->activeSelf());
}

TEST_F(EdgeReviewTest, ThePromptFitsWhatItShows) {
  for (bool userReviews : {true, false, true}) {
    for (TeamInfo& t : GameController::TeamList) t.noofDRSLeft = 2;
    EdgeAwaitingReview(true, "right", userReviews, false);
    TickUntil([] { return false; }, 0.1f);
    GameObject* panel = engine.scenes().persistent().Find("userReview");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const auto box = panel->GetComponent<ui::RectTransform>()->canvasCorners();  // bottom left first
    float lowest = box[2].y;
    for (size_t i = 0; i < panel->transform().childCount(); ++i) {
      const GameObject& child = panel->transform().GetChild(i)->gameObject();
      if (!child.activeSelf()) continue;
      for (Vec2 corner : child.GetComponent<ui::RectTransform>()->canvasCorners()) {
        EXPECT_TRUE(corner.x >= box[0].x && corner.x <= box[2].x && corner.y >= box[0].y && corner.y <= box[2].y)
            << child.name() << (userReviews ? " for the user" : " for the computer");
        lowest = std::min(lowest, corner.y);
      }
    }
    EXPECT_LT(lowest - box[0].y, 80) << (userReviews ? "for the user" : "for the computer");
    edge->NoBtnClicked();
    TickUntil([&] { return !links.reports.empty() && !mc().replayMode; }, 60);
  }
}

// A stroke timed early meets the ball before the cut-scene's usual moment in its clip: the replay still
// plays the review out at the contact, and its verdict scores the ball once.
TEST_F(EdgeReviewTest, AStrokeThatMeetsTheBallEarlyIsStillReviewed) {
  edge->StartingFrame = 3, edge->EndingFrame = 3.05f;  // later in the clip than this stroke's contact
  EdgeAwaitingReview(true, "right", true, false);
  edge->YesBtnClicked();
  ASSERT_TRUE(TickUntil([&] { return !links.reports.empty(); }, 60)) << "the review never ended";
  TickUntil([] { return false; }, 3);
  ASSERT_EQ(links.reports.size(), 1u);
  EXPECT_EQ(links.reports[0].isWicket, 0);  // overturned: the bat missed it
  EXPECT_FALSE(mc().UltraEdgeCutscenePlaying || mc().replayMode);
}

// A striker who sets off for a run before his stroke's window leaves the cut-scene no clip to wait on:
// it starts as the ball nears the bat, and the review still ends in one report with the truth.
TEST_F(EdgeReviewTest, AStrokeCutShortInTheReplayStillEndsInOneVerdict) {
  for (bool edged : {true, false}) {
    for (TeamInfo& t : GameController::TeamList) t.noofDRSLeft = 2;
    EdgeAwaitingReview(true, "right", true, edged);
    edge->YesBtnClicked();
    bool cutScene = false;
    TickUntil(
        [&] {
          if (mc().replayMode && !edge->CutSceneShowing()) mc().batsmanAnimation = "run";
          cutScene = cutScene || edge->CutSceneShowing();
          return !links.reports.empty();
        },
        60);
    EXPECT_TRUE(cutScene) << edged;
    TickUntil([] { return false; }, 3);
    ASSERT_EQ(links.reports.size(), 1u) << edged;
    EXPECT_EQ(links.reports[0].isWicket, edged ? 1 : 0) << edged;
  }
}

// An edge the keeper does not hold brings no signal, so no review opens; nothing of it may reach the
// next ball, whose bat contact sounds as any other.
TEST_F(EdgeReviewTest, AnEdgeThatIsNotHeldLeavesNoReviewBehind) {
  Random::Play().Seed(11);
  BowlToTheBat(false, "right");
  mc().UltraEdgeCutscenePlaying = edge->OfferEdgeReview();
  ASSERT_TRUE(mc().UltraEdgeCutscenePlaying);
  EXPECT_FALSE(edge->EdgeReviewOpen());
  links.Clear();
  BowlToTheBat(false, "right");
  EXPECT_FALSE(mc().UltraEdgeCutscenePlaying);
  EXPECT_EQ(links.Count("PlayGameSound Bat"), 1);
}

TEST_F(EdgeReviewTest, TheEdgesOfAMatchAreCountedInTheStore) {
  GameController::oversSelectedIndex = 0;  // three overs: four edges
  int edges = 0;
  for (int chance = 0; chance < 6; ++chance) edges += edge->CanProduceEdge();
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(ProtectedPrefs::GetInt("perMatchEdgeCount0"), 4);
  ProtectedPrefs::DeleteKey("perMatchEdgeCount0");  // the next match
  for (int chance = 0; chance < 4; ++chance) edge->CanProduceEdge();
  EXPECT_EQ(ProtectedPrefs::GetInt("newUserEdgeCount"), 5);
}

}  // namespace
}  // namespace vc::test
