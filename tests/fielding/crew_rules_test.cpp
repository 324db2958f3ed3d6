// The crew's tables and tests on their own: the keeper's take by reach, the catching clip by height, the
// stumping windows, the run-out and tight-call tests, and the choice of fielders by the line of the hit.

#include <gtest/gtest.h>

#include "crew_fixture.h"
#include "engine/fielding/catches.h"
#include "engine/fielding/crew_state.h"
#include "engine/fielding/field_placement.h"
#include "engine/fielding/fielder_selection.h"
#include "engine/fielding/wicket_keeper.h"

namespace vc {
namespace {

TEST(KeeperTake, ReachAndSideChooseTheClipAndItsLead) {
  struct Case {
    float opposite;
    bool right, edge, spinnerClose;
    const char* clip;
    float lead;
    bool diving;
  } cases[] = {
      {0.29f, true, false, false, "chestCatch", 4, false},
      {0.29f, false, false, true, "spinHipCatch", 4, false},
      {0.29f, true, true, false, "chestCatchAppeal", 7, false},
      {0.5f, true, false, false, "rightShortCatch", 6, false},
      {1.0f, false, false, false, "leftSideCatch", 10, false},
      {1.5f, true, true, false, "diveRightAppeal", 14, true},
      {1.5f, false, true, false, "diveCatchLeftAppeal", 16, true},
      {1.75f, true, false, false, "extremeRightJump2", 18, false},  // his full stretch, still taken
      {3.0f, false, true, false, "extremeLeftJump", 18, false},
  };
  for (const Case& c : cases) {
    const KeeperTake t = ChooseKeeperTake(c.opposite, c.right, c.edge, c.spinnerClose);
    EXPECT_EQ(t.clip, c.clip) << c.opposite;
    EXPECT_EQ(t.leadFrames, c.lead) << c.clip;
    EXPECT_EQ(t.diving, c.diving) << c.clip;
  }
}

TEST(CatchClip, HeightsAtTheEdgesTakeTheHigherClip) {
  EXPECT_EQ(CatchClipFor(0.19f), "lowCatch");
  EXPECT_EQ(CatchClipFor(0.2f), "hipCatch");
  EXPECT_EQ(CatchClipFor(1.33f), "sideCatch");
  EXPECT_EQ(CatchClipFor(2), "highCatch");
  EXPECT_EQ(CatchClipFor(2.5f), "");  // nothing is caught this high
}

TEST(Stumping, WindowsAndWaysBackByShot) {
  EXPECT_TRUE(IsStumpOut("bt6LegGlance", 16));
  EXPECT_TRUE(IsStumpOut("bt6LegGlance", 83));
  EXPECT_FALSE(IsStumpOut("bt6LegGlance", 83.5f));
  EXPECT_FALSE(IsStumpOut("bt6CoverDrive", 21));
  EXPECT_FALSE(IsStumpOut("bt6Defense", 40));
  EXPECT_FLOAT_EQ(GetBatsmanReturnFrameTimeToCrease("loftStraight"), 115 * 0.04f);
  EXPECT_EQ(GetBatsmanReturnFrameTimeToCrease("bt6Defense"), 0);
}

}  // namespace
}  // namespace vc

namespace vc::test {
namespace {

TEST_F(CrewTest, TheBatTipDecidesRunOutsAndTightCalls) {
  Transform& tip = mc().batsman.object->scene().CreateObject("tip")->transform();
  CrewState state(mc());
  state.markers.batEdgeGO = &tip;
  struct Case {
    float z;
    bool out, tight, veryTight;
  } cases[] = {{8.6f, true, true, true}, {7.6f, true, true, false}, {-9.1f, false, false, false}};
  for (const Case& c : cases) {
    mc().batsman.transform->SetPosition({0.3f, 0, c.z > 0 ? 5.0f : -5.0f});
    tip.SetPosition({0.3f, 0, c.z});
    state.veryTightRunoutCall = false;
    EXPECT_EQ(state.isBatsmanRunOut(), c.out) << c.z;
    EXPECT_EQ(state.IsTightRunoutCall(), c.tight) << c.z;
    EXPECT_EQ(state.veryTightRunoutCall, c.veryTight) << c.z;
  }
}

TEST_F(CrewTest, FieldersNearTheLineOfTheHitGoForIt) {
  CrewState state(mc());
  FieldPlacement placement(mc(), FieldPresetTable::Load());
  FielderSelection selection(state, placement);
  Start(true);
  ClearLine(0);
  PlaceOnLine(1, 5, 30);    // across 0/360 from a hit at 355: 10 degrees off it
  PlaceOnLine(2, 330, 30);  // 25 off: outside the window
  PlaceOnLine(3, 355, 12);  // on the line, too far short of its landing to get under it
  mc().getSlipArray.clear();
  mc().flight.ballAngle = 355;
  mc().flight.horizontalSpeed = 20;
  mc().ballTimingFirstBounceDistance = 30;
  mc().ballPreCatchingDistance = 1;
  mc().FixBallCatchingSpot();
  selection.ChooseFieldersForShot();
  ASSERT_EQ(selection.active.size(), 2u);
  EXPECT_EQ(selection.active[0].number, 1);
  EXPECT_EQ(selection.active[0].action, FielderAction::goForCatch);
  EXPECT_EQ(selection.fielderToCatchTheBall, 1);
  EXPECT_EQ(selection.active[1].number, 3);
  EXPECT_EQ(selection.active[1].action, FielderAction::goForChase);
  // Level with the flight before it lands, he waits for it at its first bounce.
  EXPECT_NEAR(CrewState::Flat(selection.active[1].chasePoint, selection.Origin()), 30, 1e-3);
}

// The ball is taken a metre up: a fielder goes for the catch only when he can be there, in the air, first.
TEST_F(CrewTest, ACatcherRacesTheBallToWhereItIsTakenInTheAir) {
  CrewState state(mc());
  FieldPlacement placement(mc(), FieldPresetTable::Load());
  FielderSelection selection(state, placement);
  Start(true);  // the user fields: his men run at 6.8
  // The ball comes down to the catch 29 along the line, in 29 / 20 = 1.45 s.
  const struct {
    float short_;  // how far short of it he stands, on the line
    FielderAction action;
  } cases[] = {{9.7f, FielderAction::goForCatch}, {9.83f, FielderAction::goForChase}};
  for (const auto& c : cases) {
    ClearLine(355);
    mc().getSlipArray.clear();
    mc().flight.ballAngle = 355;
    mc().flight.horizontalSpeed = 20;
    mc().ballTimingFirstBounceDistance = 30;
    mc().ballPreCatchingDistance = 1;
    const Vec3 was = mc().ballCatchingSpot->position();
    mc().ballCatchingSpot->SetPosition({was.x, 1, was.z});
    mc().FixBallCatchingSpot();
    const Vec3 spot = mc().ballCatchingSpot->position();
    mc().fielders[4].transform->SetPosition(Vec3(spot.x, 0, spot.z) - CrewState::Along(355) * c.short_);
    selection.ChooseFieldersForShot();
    ASSERT_EQ(selection.active.size(), 1u) << c.short_;
    EXPECT_EQ(selection.active[0].action, c.action) << c.short_;
  }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// The no-ball call grants a free hit only when the ball leaves the match going on: its runs must not win
// the chase and the side's wickets, counting one run out off it, must not be all. When none follows, the
// user's free-hit mark goes too, so that the next ball can be caught.
TEST_F(CrewTest, TheNoBallCallGrantsAFreeHitOnlyWhenTheMatchGoesOn) {
  struct Case {
    const char* what;
    int innings, score, target, runs, wickets;
    bool freeHit;
    PlayMode mode = PlayMode::QuickPlay;
    const char* matchType = "oneday";
  } cases[] = {
      {"first innings", 0, 180, 0, 5, 0, true},
      {"a chase still short of its target", 1, 100, 106, 5, 0, true},
      {"its runs win the chase", 1, 100, 105, 5, 0, false},
      {"a run-out with wickets in hand", 0, 100, 0, 1, 9, true},
      {"a run-out for the last wicket", 0, 100, 0, 1, 10, false},
      {"a super over already decided", 0, 0, 0, 1, 0, false, PlayMode::SuperOver},
      {"a match that is not a one-day game", 0, 0, 0, 1, 0, false, PlayMode::QuickPlay, "test"},
  };
  GameController::TeamList.resize(2);
  GameController::totalWickets = 10;
  for (const Case& c : cases) {
    CrewState state(mc());
    mc().lineFreeHit = false;
    mc().lastBowledBall = "lineball";
    mc().freeHit = mc().isFreeHit = true;  // the user over-stepped
    GameController::currentInnings = c.innings;
    GameController::TargetToChase = c.target;
    GameController::TeamList[GameController::BattingTeamIndex].currentMatchScores = c.score;
    GameController::PlayModeSelected = c.mode;
    GameController::InningsCompleted = c.mode == PlayMode::SuperOver;
    GameController::matchType = c.matchType;
    state.NoBallCall(c.runs, c.wickets, 4, 1.5f);
    EXPECT_EQ(mc().lineFreeHit, c.freeHit) << c.what;
    EXPECT_EQ(mc().lastBowledBall, c.freeHit ? "overstep" : "lineball") << c.what;
    EXPECT_FLOAT_EQ(state.noBallActionWaitTime, c.freeHit ? 4 : 1.5f) << c.what;
    EXPECT_EQ(mc().freeHit || mc().isFreeHit, c.freeHit) << c.what;
  }
  GameController::currentInnings = 0;
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  GameController::InningsCompleted = false;
  GameController::matchType = "oneday";
}

}  // namespace
}  // namespace vc::test
