// The leg-before review: the rows the tracked ball gives, who may review and whether the computer will,
// the outcome of each kind of review, and whole reviews on the stage, taken, declined and timed out.

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/trail.h"
#include "platform/store/prefs.h"
#include "presentation/replay_follow.h"
#include "review_stage.h"

namespace vc::test {
namespace {

// The row functions are called directly, with no stage and no ball bowled. Negative x is the off
// side for a right-hander and the leg side for a left-hander, so one x can give opposite answers:
// -0.14 reads OUTSIDE OFF with `right` true and OUTSIDE LEG with it false. The -0.139 case, still
// IN-LINE, pins the limit from the inside.
TEST(LbwRowsTest, PitchingImpactAndWicketsByWhereTheBallWas) {
  struct Pitch {
    float x;
    bool right;
    const char* text;
    bool outsideLeg;
  } pitches[] = {{0.1f, true, "IN-LINE", false},      {-0.14f, true, "OUTSIDE OFF", false},
                 {0.14f, true, "OUTSIDE LEG", true},  {-0.14f, false, "OUTSIDE LEG", true},
                 {0.3f, false, "OUTSIDE OFF", false}, {-0.139f, false, "IN-LINE", false}};
  for (const Pitch& p : pitches) {
    const PitchingVerdict v = PitchingRow(p.x, p.right);
    EXPECT_EQ(v.row.text, p.text) << p.x << p.right;
    EXPECT_EQ(v.outsideLeg, p.outsideLeg) << p.x << p.right;
    // Only a ball pitched outside leg turns the row red; one pitched outside off stays green,
    // because it does not rule out leg before.
    EXPECT_EQ(v.row.colour, p.outsideLeg ? DrsRowColour::Red : DrsRowColour::Green) << p.x << p.right;
  }
  // Outside off, the answer depends on whether a shot was played: -0.2 to a right-hander is no
  // impact with a shot, and sets the note, but counts as impact without one. Outside leg is never
  // impact here. Between the two lies the umpire's call, which still counts as impacting: 0.13 and
  // 0.15 from the middle fall in it, while 0.11 is in line and 0.16 is outside.
  struct Impact {
    float x;
    bool right, shot;
    const char* text;
    bool impacting, shotNote;
  } impacts[] = {
      {0.11f, true, true, "IN-LINE", true, false},         {-0.2f, true, true, "OUTSIDE OFF", false, true},
      {-0.2f, true, false, "OUTSIDE OFF", true, false},    {0.16f, true, false, "OUTSIDE LEG", false, false},
      {0.13f, true, false, "UMPIRE'S CALL", true, false},  {0.2f, false, true, "OUTSIDE OFF", false, true},
      {-0.16f, false, false, "OUTSIDE LEG", false, false}, {-0.15f, false, true, "UMPIRE'S CALL", true, false},
  };
  for (const Impact& i : impacts) {
    const ImpactVerdict v = ImpactRow(i.x, i.right, i.shot);
    EXPECT_EQ(v.row.text, i.text) << i.x << i.right << i.shot;
    EXPECT_EQ(v.impacting, i.impacting) << i.x << i.right << i.shot;
    EXPECT_EQ(v.shotNote, i.shotNote) << i.x << i.right << i.shot;
  }
  // The batsman's hand plays no part, since the stumps are the same from both sides. Either
  // measure alone can spoil a hit: 0.172 wide misses at a height of 0.5, and 0.82 high misses dead
  // in the middle. Just inside both limits, at -0.171 and 0.817, it is still the umpire's call.
  struct Wickets {
    float x, y;
    const char* text;
    DrsRowColour colour;
  } wickets[] = {{0.12f, 0.775f, "HITTING", DrsRowColour::Green},
                 {0.13f, 0.5f, "UMPIRE'S CALL", DrsRowColour::Amber},
                 {-0.171f, 0.817f, "UMPIRE'S CALL", DrsRowColour::Amber},
                 {0.172f, 0.5f, "MISSING", DrsRowColour::Red},
                 {0, 0.82f, "MISSING", DrsRowColour::Red}};
  for (const Wickets& w : wickets) {
    const WicketsVerdict v = WicketsRow(w.x, w.y);
    EXPECT_EQ(v.row.text, w.text) << w.x << " " << w.y;
    EXPECT_EQ(v.row.colour, w.colour) << w.x << " " << w.y;
  }
}

TEST(LbwRowsTest, WhoMayReviewAndWhetherTheComputerWill) {
  // The facts begin with whether the user bats, whether it was given out, whether the user has a
  // review left and whether the computer has. The later values matter to the computer's choice
  // alone, so the user's rows leave them out. The offer lists offered, batting side, by the user,
  // and computer takes it.
  struct Case {
    const char* what;
    LbwOfferFacts facts;
    LbwOffer offer;
  } cases[] = {
      {"the user batting, given out", {true, true, true, true}, {true, true, true, false}},
      {"the user bowling, given not out", {false, false, true, true}, {true, false, true, false}},
      {"the user given out, no review left", {true, true, false, true}, {}},
      {"the computer batting, out, high ball",
       {false, true, true, true, true, 0, 0.8f, 26, 9},
       {true, true, false, true}},
      {"the computer batting, out, sure of its draw",
       {false, true, true, true, true, 0, 0.5f, 31, 9},
       {true, true, false, true}},
      {"the computer batting, out, unsure",
       {false, true, true, true, true, 0, 0.5f, 27, 9},
       {true, true, false, false}},
      {"the computer batting, out, pitched wide of the line",
       {false, true, true, true, false, 0.2f, 0.5f, 0, 3},
       {true, true, false, true}},
      {"the computer batting, out, poor draw", {false, true, true, true, true, 0, 0.8f, 25, 9}, {}},
      {"the computer bowling, not out, in line",
       {true, false, true, true, true, 0.1f, 0.9f, 0, 0},
       {true, false, false, true}},
      {"the computer bowling, not out, low ball",
       {true, false, true, true, false, 0.3f, 0.7f, 27, 9},
       {true, false, false, true}},
      {"the computer bowling, not out, the user without reviews",
       {true, false, false, true, true, 0, 0, 49, 0},
       {true, false, false, true}},
      {"the computer bowling, no review left", {true, false, true, false, true, 0.1f, 0.7f, 49, 0}, {}},
  };
  // All four flags are compared because an offer the computer will let lapse differs from no offer
  // at all. At height 0.5 a draw of 27 gives an offer it does not take and 31 one it does; at
  // height 0.8 a draw of 26 is taken, while 25 brings no offer.
  for (const Case& c : cases) {
    const LbwOffer o = DecideLbwOffer(c.facts);
    EXPECT_EQ(o.offered, c.offer.offered) << c.what;
    EXPECT_EQ(o.battingSide, c.offer.battingSide) << c.what;
    EXPECT_EQ(o.byUser, c.offer.byUser) << c.what;
    EXPECT_EQ(o.computerTakes, c.offer.computerTakes) << c.what;
  }
}

struct LbwReviewTest : ReviewStage {
  LbwReviewTest() {
    // The standby camera hangs under a pivot, and the component holds both, so the offer has a
    // camera of its own to switch to.
    Scene& scene = engine.scenes().persistent();
    GameObject* pivot = scene.CreateObject("standbyCamPivot");
    auto* standby = pivot->AddComponent<StandbyCam>();
    standby->standbyCamPivot = &pivot->transform();
    standbyCam = standby->standbyCam = scene.CreateObject("standbyCam", &pivot->transform())->AddComponent<Camera>();
    // Starts disabled, so that finding it enabled while the panel is up shows that the offer
    // turned it on.
    standbyCam->SetEnabled(false);
    engine.Tick();
  }
  // A ball onto pads standing at `padX`, given out (or not) by the umpire, and the review offered for it.
  void GivenOnThePads(bool userBats, bool givenOut, const std::string& hand, float padX = -0.1f) {
    BowlOntoPads(userBats, hand, padX);
    // ASSERT_EQ can only be used in a function returning void, so the result of the offer goes out
    // through `offered` instead of a return value.
    ASSERT_EQ(mc().ballStatus, "onPads");
    // Set after the ball has reached the pads and before the offer, which depends on the decision
    // to choose the side that may review.
    mc().savedLBW = mc().umpireOriginalDecision = givenOut;
    // Drops what was logged during the delivery, so later counts, such as the cheers, start from
    // the offer.
    links.Clear();
    // Seeding comes after the bowling and right before the offer; any draw made in between would
    // use up the number the seed was picked for.
    ComputerSureOfItsReview();
    offered = lbw->OfferReview();
  }
  // Seeds play so that the computer's first draw, should it be asked, makes it sure of its review.
  static void ComputerSureOfItsReview() {
    // Tries seeds from 1 upwards until the first draw is 31 or more, the value that makes the
    // computer take its review even for a ball at height 0.5. The trial draw has moved the
    // generator on, so the same seed is set again before returning and the next caller gets that
    // very number.
    for (uint64_t seed = 1;; ++seed) {
      Random::Play().Seed(seed);
      if (Random::Range(0, 50) < 31) continue;
      Random::Play().Seed(seed);
      return;
    }
  }
  bool offered = false;
  Camera* standbyCam = nullptr;  // turns behind the offer
};

// The outcome of a finished review, by who reviewed and what the tracking said.
TEST_F(LbwReviewTest, EachOutcomeSignalsScoresAndChargesTheReviewer) {
  // Each row starts with two reviews a side. A review that changes nothing costs one, unless it
  // was the umpire's call: given out and tracked out leaves 1, the same with the umpire's call
  // leaves 2. The cheer belongs to the two rows where the decision is overturned.
  struct Case {
    bool battingSide, givenOut, trackingOut, umpiresCall;
    const char* clip;
    int reviewsLeft, wicket, cheers;
  } cases[] = {
      {true, true, true, false, "DRS_Out", 1, 1, 0},          {true, true, true, true, "DRS_Out", 2, 1, 0},
      {true, true, false, false, "DRS_SorryNotOut", 2, 0, 1}, {false, false, false, false, "DRS_NotOut", 1, 0, 0},
      {false, false, false, true, "DRS_NotOut", 2, 0, 0},     {false, false, true, false, "DRS_SorryOut", 2, 1, 1},
  };
  for (const Case& c : cases) {
    GameController::TeamList[0].noofDRSLeft = GameController::TeamList[1].noofDRSLeft = 2;
    links.Clear();
    links.reports.clear();
    // The finished review's state is written straight into the fields and only its last stage is
    // run, so no ball, panel or tracking is involved.
    mc().savedLBW = c.givenOut;
    lbw->drsCalledByBattingTeam = c.battingSide ? 1 : 0;
    lbw->isOutByDrs = c.trackingOut;
    lbw->isUmpiresCall = c.umpiresCall;
    lbw->showUmpireAfterDrs();
    EXPECT_TRUE(UmpirePlays(c.clip)) << c.clip;
    ASSERT_TRUE(UntilReported(10)) << c.clip;
    const BallReport& r = links.reports.back();
    EXPECT_EQ(r.isWicket, c.wicket) << c.clip;
    EXPECT_EQ(r.wicketType, c.wicket ? 2 : 0) << c.clip;
    // The delivery counts as a valid ball in each row, whether or not a wicket falls.
    EXPECT_EQ(r.validBall, 1) << c.clip;
    const int reviewer = c.battingSide ? GameController::BattingTeamIndex : GameController::BowlingTeamIndex;
    EXPECT_EQ(GameController::TeamList[reviewer].noofDRSLeft, c.reviewsLeft) << c.clip;
    EXPECT_EQ(links.Count("PlayGameSound Cheer"), c.cheers) << c.clip;
    EXPECT_FALSE(mc().replayMode) << c.clip;
    // True again even after the rows that set it false, so one review's verdict does not carry
    // over into the next.
    EXPECT_TRUE(lbw->isOutByDrs) << c.clip;
  }
  EXPECT_TRUE(PlainPrefs::HasKey("drs"));  // a bowling side's failed review marks it
}

TEST_F(LbwReviewTest, TheUserAnswersTheOfferOrLetsItRunOut) {
  // Two hands, two sides and three answers make twelve runs on one stage, so the reviews left and
  // the reports are reset at the top of each.
  enum Answer { Taken, Declined, TimedOut };
  for (const char* hand : {"right", "left"})
    for (bool userBats : {true, false})
      for (Answer answer : {Taken, Declined, TimedOut}) {
        const std::string what = std::string(hand) + (userBats ? " bat " : " bowl ") + std::to_string(answer);
        GameController::TeamList[0].noofDRSLeft = GameController::TeamList[1].noofDRSLeft = 2;
        links.reports.clear();
        // `userBats` is passed for the decision as well, which makes the decision go against the
        // user in each run and the offer always his.
        GivenOnThePads(userBats, userBats, hand);  // given out against the user's batsman, not out to his bowling
        ASSERT_TRUE(offered) << what;
        EXPECT_EQ(mc().action, MatchAction::Hold) << what;
        TickUntil([&] { return lbw->panel.shown; }, 2.1f);
        ASSERT_TRUE(lbw->panel.shown) << what;
        EXPECT_TRUE(lbw->panel.userButtons) << what;
        EXPECT_EQ(lbw->panel.teamText, "Velmora") << what;
        EXPECT_EQ(lbw->panel.noOfdrs, "2 CHANCES") << what;
        EXPECT_TRUE(standbyCam->enabled()) << what;
        if (answer == Taken) lbw->YesBtnClicked();
        if (answer == Declined) lbw->NoBtnClicked();
        if (answer == TimedOut) TickUntil([&] { return !lbw->panel.shown; }, 6.1f);
        EXPECT_FALSE(lbw->panel.shown) << what;
        EXPECT_FALSE(standbyCam->enabled()) << what;
        if (answer != Taken) {
          // The decision stands: the umpiring code posts it once the engine is back in flight.
          EXPECT_EQ(mc().action, MatchAction::BallBowled) << what;
          EXPECT_FALSE(lbw->DRSreplay) << what;
          // The condition never holds, so this simply runs the stage for one second.
          TickUntil([] { return false; }, 1);
          EXPECT_TRUE(links.reports.empty()) << what;
          continue;
        }
        EXPECT_TRUE(mc().replayMode) << what;
        ASSERT_TRUE(UntilReported(60)) << what;
        EXPECT_EQ(links.reports.size(), 1u) << what;
        // The first row shows the umpire's original decision, not the review's result: the pads
        // are in line and the ball is tracked onto the stumps in both cases, yet it reads NOT OUT
        // when the user bowls.
        EXPECT_EQ(lbw->rows[0].text, userBats ? "OUT" : "NOT OUT") << what;
        EXPECT_FALSE(GameController::reviewReplay || lbw->DRSreplay || mc().replayMode) << what;
        EXPECT_EQ(Time::timeScale(), 1) << what;
        // Three further seconds show that the ball is not reported a second time once play
        // resumes.
        TickUntil([] { return false; }, 3);
        EXPECT_EQ(links.reports.size(), 1u) << what;
      }
}

// Every row of the outcome table played out whole: the side the decision went against, the user's or the
// computer's, reviews a ball that the tracking finds hitting the stumps (pads in line) or not (pads and
// pitch wide of leg for a right-hander, wide of off for a left-hander). A computer that is unsure lets
// the countdown run out and the decision stands.
TEST_F(LbwReviewTest, EveryOutcomeIsPlayedOutForBothHandsAndBothReviewers) {
  // Of the 32 combinations the eight where the user would let the countdown run out are skipped.
  // That leaves 24: sixteen reviews taken and eight that the computer lets lapse.
  enum Answer { Taken, RunOut };
  for (const char* hand : {"right", "left"})
    for (bool userBats : {true, false})
      for (bool givenOut : {true, false})
        for (bool trackingOut : {true, false})
          for (Answer answer : {Taken, RunOut}) {
            // The user reviews when his own batsman is given out or when his bowling is turned
            // down; in the other two cases the decision hurts the computer.
            const bool userReviews = userBats == givenOut;
            if (userReviews && answer == RunOut) continue;  // the user's countdown has a test of its own
            const bool battingSide = givenOut;
            const std::string what = std::string(hand) + (userBats ? " user bats" : " user bowls") +
                                     (givenOut ? " out" : " not out") + (trackingOut ? " hitting" : " wide") +
                                     (answer == Taken ? " taken" : " run out");
            for (TeamInfo& t : GameController::TeamList) t.noofDRSLeft = 2;
            links.reports.clear();
            GivenOnThePads(userBats, givenOut, hand, trackingOut ? -0.1f : 0.3f);
            ASSERT_TRUE(offered) << what;
            EXPECT_EQ(lbw->drsCalledByBattingTeam, battingSide ? 1 : 0) << what;
            EXPECT_EQ(lbw->drsCalledByUser, userReviews ? 1 : 0) << what;
            // The seed has made the computer sure of its review, so its choice is overruled here.
            // This has to follow the offer, where that choice is made.
            if (answer == RunOut) lbw->canAiGoForDRS = false;
            TickUntil([&] { return lbw->panel.shown; }, 2.1f);
            ASSERT_TRUE(lbw->panel.shown) << what;
            EXPECT_EQ(lbw->panel.userButtons, userReviews) << what;
            if (userReviews) lbw->YesBtnClicked();
            if (answer == RunOut) {
              TickUntil([&] { return !lbw->panel.shown; }, 6.1f);
              EXPECT_FALSE(lbw->panel.shown || lbw->DRSreplay || mc().replayMode) << what;
              EXPECT_EQ(mc().action, MatchAction::BallBowled) << what;
              continue;
            }
            // A review fails when the tracking agrees with the umpire: given out and hitting, or
            // not out and wide. The clip, the reviews left and the cheer all follow from this.
            const bool fails = givenOut == trackingOut;
            const char* clip =
                battingSide ? (fails ? "DRS_Out" : "DRS_SorryNotOut") : (fails ? "DRS_NotOut" : "DRS_SorryOut");
            bool signalled = false;
            ASSERT_TRUE(TickUntil(
                [&] {
                  // The signal is watched for on every tick up to the report, since the clip need
                  // not still be playing when the report arrives.
                  signalled = signalled || UmpirePlays(clip);
                  return !links.reports.empty();
                },
                60))
                << what;
            EXPECT_TRUE(signalled) << what;
            // Neither pad position gives an umpire's call, so each failed review below must cost
            // exactly one of the two.
            EXPECT_FALSE(lbw->isUmpiresCall) << what;
            const BallReport& r = links.reports[0];
            EXPECT_EQ(r.isWicket, trackingOut ? 1 : 0) << what;
            EXPECT_EQ(r.wicketType, trackingOut ? 2 : 0) << what;
            const int reviewer = userReviews ? GameController::myTeamIndex : GameController::opponentTeamIndex;
            EXPECT_EQ(GameController::TeamList[reviewer].noofDRSLeft, fails ? 1 : 2) << what;
            EXPECT_EQ(links.Count("PlayGameSound Cheer"), fails ? 0 : 1) << what;
            TickUntil([] { return false; }, 3);
            EXPECT_EQ(links.reports.size(), 1u) << what;
          }
}

TEST_F(LbwReviewTest, TheComputerSaysItWillReviewAtThreeSecondsAndDoesAtFive) {
  for (const char* hand : {"right", "left"}) {
    links.reports.clear();
    // Bowled without the fixture's helper, because the ball's height has to be replaced between
    // the delivery and the offer, and a fixed seed used in place of the searched one.
    BowlOntoPads(false, hand, 0.3f);  // pitched wide of the stumps: the computer is keen to review
    mc().savedLBW = mc().umpireOriginalDecision = true;
    mc().ballHeightAtStump = 0.8f;  // over the stumps: once it thinks of it, it reviews for certain
    Random::Play().Seed(5);
    ASSERT_TRUE(lbw->OfferReview()) << hand;
    TickUntil([&] { return lbw->panel.shown; }, 2.1f);
    EXPECT_FALSE(lbw->panel.userButtons) << hand;
    EXPECT_EQ(lbw->panel.teamText, "Kestrel Isles") << hand;
    // Counted from the moment the panel appears: the announcement is there by 3.1 seconds, and the
    // replay must start within 2.5 more, leaving a little room past the five.
    TickUntil([] { return false; }, 3.1f);
    EXPECT_EQ(lbw->panel.aiReviewstatus, " Kestrel Isles asked for DRS") << hand;
    TickUntil([&] { return mc().replayMode; }, 2.5f);
    EXPECT_TRUE(mc().replayMode) << hand;
    ASSERT_TRUE(UntilReported(60)) << hand;
    EXPECT_EQ(links.reports.size(), 1u) << hand;
  }
}

TEST_F(LbwReviewTest, NoReviewIsOfferedWithoutReviewsInTheChaseLevelsInAReplayOrSwitchedOff) {
  GameController::TeamList[0].noofDRSLeft = 0;
  GivenOnThePads(true, true, "right");
  EXPECT_FALSE(offered);
  EXPECT_EQ(mc().action, MatchAction::BallBowled);
  TickUntil([] { return false; }, 3);
  EXPECT_FALSE(lbw->panel.shown);
  // Each obstacle is removed before the next is tried, so that every refusal has a single cause.
  GameController::TeamList[0].noofDRSLeft = 2;
  GameController::PlayModeSelected = PlayMode::SuperOver;
  EXPECT_FALSE(lbw->OfferReview());
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  lbw->enable = false;
  EXPECT_FALSE(lbw->OfferReview());
  lbw->enable = true;
  mc().replayMode = true;
  EXPECT_FALSE(lbw->OfferReview());
  mc().replayMode = false;
  // The same ball with nothing in the way does get its offer, which shows that the refusals above
  // came from the conditions and not from the delivery.
  EXPECT_TRUE(lbw->OfferReview());
  EXPECT_EQ(mc().action, MatchAction::Hold);
}

TEST_F(LbwReviewTest, TheTrackedBallFliesThroughThePadsToTheStumps) {
  GivenOnThePads(true, true, "right");
  TickUntil([&] { return lbw->panel.shown; }, 2.1f);
  lbw->YesBtnClicked();
  TickUntil([&] { return lbw->rows[2].shown; }, 20);
  EXPECT_TRUE(lbw->DRSCamera->enabled());
  EXPECT_TRUE(lbw->impactBall->activeSelf());
  // Scaled time stands still here, yet the ticks that follow must carry the review on, so the end
  // of this hold cannot wait on scaled time.
  EXPECT_EQ(Time::timeScale(), 0);  // held at the pad
  EXPECT_GT(lbw->DRSRedTrail->pointCount(), 3u);
  // The tracking can stop early when the ball pitched outside leg, so either condition ends the
  // wait.
  TickUntil([&] { return lbw->drsCount >= 3 || lbw->bDRSPitchingOutsideLeg; }, 20);
  // Z grows towards the stumps: a value beyond the point of contact means the ball was drawn on
  // past the pads.
  EXPECT_GT(mc().ball.transform->position().z, mc().savedBallRayCastConnectedZposition);
  // A full toss never pitches, so this row may stay hidden for one.
  EXPECT_TRUE(lbw->rows[1].shown || mc().spot.IsFullTossBall);
  ASSERT_TRUE(UntilReported(60));
  EXPECT_FALSE(lbw->DRSCamera->enabled());
  EXPECT_FALSE(lbw->impactBall->activeSelf());
}

}  // namespace
}  // namespace vc::test
