#include "engine/fielding/ai_fielding_setup_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "../engine/engine_fixture.h"
#include "crew_fixture.h"
#include "platform/core/engine.h"
#include "state/game_controller.h"

namespace vc {
namespace {

class PlannerTest : public ::testing::Test {
 protected:
  PlannerTest() {
    GameController::difficultyMode = DifficultyMode::hard;
    GameController::PowerPlay = false;
    GameController::PlayModeSelected = PlayMode::QuickPlay;
    GameController::myTeamIndex = 0;
    GameController::BattingTeamIndex = 0;
    engine.scenes().Register(
        "S", [this](Scene& s) { planner = s.CreateObject("planner")->AddComponent<AIFieldingSetupManager>(); });
    engine.scenes().Load("S");
    engine.Tick();
  }
  void Hit(float angle, int times = 1) {
    planner->lastHittedAngle = angle;
    for (int i = 0; i < times; ++i) planner->SaveStrikerHittingDirections();
  }
  // The presets that `calls` re-plans draw.
  std::set<int> Draws(int calls) {
    std::set<int> drawn;
    for (int i = 0; i < calls; ++i) drawn.insert(planner->GetAIFieldingIndex());
    return drawn;
  }

  Engine engine;
  AIFieldingSetupManager* planner = nullptr;
};

TEST_F(PlannerTest, NoHitYetKeepsThePreviousField) {
  EXPECT_EQ(AIFieldingSetupManager::instance(), planner);
  EXPECT_EQ(Draws(4), std::set<int>{0});
  Hit(100);  // a single hit can be recorded at any angle; the rules call it for three runs or more
  EXPECT_NE(planner->GetAIFieldingIndex(), 0);
}

TEST_F(PlannerTest, HitsInOneSectorDrawOnlyTheOpenFieldsCoveringIt) {
  Hit(95, 3);
  EXPECT_EQ(Draws(200), (std::set<int>{12, 14, 22, 24}));
  EXPECT_EQ(planner->priorityList, (std::array<int, 5>{3, -1, -1, -1, -1}));
}

TEST_F(PlannerTest, CloseFieldsInThePowerPlayAndTheTestMatch) {
  Hit(200, 2);  // sector 6: only close preset 3 covers it
  GameController::PowerPlay = true;
  EXPECT_EQ(Draws(50), std::set<int>{3});
  EXPECT_EQ(planner->noofOuterCircleFielders, 2);
  GameController::PowerPlay = false;
  GameController::PlayModeSelected = PlayMode::TestMatch;
  EXPECT_EQ(Draws(50), std::set<int>{3});
}

TEST_F(PlannerTest, PrioritiesRankEqualCountsBySectorNumber) {
  Hit(340, 2);  // sector 11
  Hit(100, 2);  // sector 3
  Hit(45);      // sector 1
  Hit(360);     // a full turn is sector 0
  planner->CalculateHittingDirectionPriority();
  EXPECT_EQ(planner->priorityList, (std::array<int, 5>{3, 11, 0, 1, -1}));
  EXPECT_TRUE(planner->needFieldingChange);
}

TEST_F(PlannerTest, AnUncoveredSectorFallsBackToItsNeighbours) {
  struct Case {
    std::vector<int> candidates;
    int sector;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {{0, 1, 2}, 1, {0}},   // presets 1..3: only 1 covers sector 1
      {{5, 9}, 10, {5, 9}},  // neither covers 10, both cover 11
      {{1, 6}, 1, {6}},      // 7 covers it; 2 would only by the fallback
      {{2, 3}, 1, {3}},      // nothing in 1: the next sector, 2, before the previous one
      {{2, 3}, 10, {3}},     // nothing in 10 or 11: the previous sector, 9
      {{4, 7}, 9, {4, 7}},   // nothing in 8, 9 or 10: the list stays
  };
  for (const Case& c : cases) {
    planner->checkFieldList = c.candidates;
    planner->FilterCheckFieldList(c.sector);
    EXPECT_EQ(planner->checkFieldList, c.kept) << c.sector;
  }
}

TEST_F(PlannerTest, EasyAndMediumReplanOnlyEveryFewBalls) {
  Hit(95);
  for (auto [mode, every] : {std::pair{DifficultyMode::easy, 5}, std::pair{DifficultyMode::medium, 3}}) {
    GameController::difficultyMode = mode;
    planner->skipFieldChangeBallCount = 0;
    planner->currentFieldSet = 17;
    for (int call = 1; call < every; ++call) EXPECT_EQ(planner->GetAIFieldingIndex(), 17);
    EXPECT_NE(planner->GetAIFieldingIndex(), 17);
    EXPECT_EQ(planner->previousFieldSet, 17);
    EXPECT_EQ(planner->skipFieldChangeBallCount, 0);
  }
}

TEST_F(PlannerTest, AResumeSeedsBothPresetsAndTheLongFielderTestReadsTheSideInForce) {
  GameController::computerFielderChangeIndex = 12;
  planner->SetSavedField();
  EXPECT_EQ(planner->previousFieldSet, 12);
  EXPECT_EQ(planner->currentFieldSet, 12);
  // The user bats: the computer's preset 12 ("111100000001") is in force.
  EXPECT_TRUE(planner->IsLongFielderInAngle(100));
  EXPECT_FALSE(planner->IsLongFielderInAngle(200));
  EXPECT_TRUE(planner->IsLongFielderInAngle(360));
  // The computer bats: the user's preset 3 ("100000100000").
  GameController::BattingTeamIndex = 1;
  GameController::fielderChangeIndex = 3;
  EXPECT_TRUE(planner->IsLongFielderInAngle(200));
  GameController::BattingTeamIndex = 0;
  GameController::computerFielderChangeIndex = 0;  // reads as preset 1
  EXPECT_TRUE(planner->IsLongFielderInAngle(40));
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

// The crew notes where each shot went; only the rules' scoring of three or more records it as a hit.
struct NotedShotTest : test::CrewTest {};
TEST_F(NotedShotTest, AShotIsNotedButNotCountedAsAHit) {
  auto* planner = stage->Find("ballOriginGO")->AddComponent<AIFieldingSetupManager>();
  GameController::BattingTeamIndex = GameController::myTeamIndex;
  crew->NoteHitAngle(200);
  EXPECT_EQ(planner->lastHittedAngle, 200);
  EXPECT_EQ(planner->strikerHittingDirection, (std::array<int, 12>{}));
}

struct BallSetUpTest : test::EngineTest {
  BallSetUpTest() {
    engine.Tick();
    planner = stage->Find("ballOriginGO")->AddComponent<AIFieldingSetupManager>();
    GameController::difficultyMode = DifficultyMode::hard;
    GameController::PowerPlay = false;
  }
  AIFieldingSetupManager* planner = nullptr;
};

TEST_F(BallSetUpTest, ThePlannersChoiceReplacesTheOtherWritesWhileTheUserBats) {
  planner->lastHittedAngle = 95;
  planner->SaveStrikerHittingDirections();
  mc().ballToFineLeg = true;
  mc().currentBallNoOfRuns = 4;
  mc().BowlNextBall("user", "computer");
  EXPECT_TRUE(std::set<int>({12, 14, 22, 24}).count(GameController::computerFielderChangeIndex));
  // Without the planner the fine-leg boundary write stands.
  planner->enabled = false;
  mc().ballToFineLeg = true;
  mc().currentBallNoOfRuns = 4;
  mc().fieldRestriction = false;
  mc().BowlNextBall("user", "computer");
  EXPECT_EQ(GameController::computerFielderChangeIndex, 8);
}

// The preview tells the batsman when the computer has set a new field, and the notice goes with the ball.
TEST_F(BallSetUpTest, TheBatsmanIsToldOfANewFieldUntilTheBallIsBowled) {
  mc().BowlNextBall("user", "computer");  // nothing hit yet: the field stands
  EXPECT_EQ(links.Count("ShowFieldChangeAlert"), 0);
  planner->lastHittedAngle = 95;
  planner->SaveStrikerHittingDirections();
  mc().BowlNextBall("user", "computer");
  EXPECT_EQ(links.Count("ShowFieldChangeAlert"), 1);
  mc().StartBowling();
  ASSERT_TRUE(TickUntil([&] { return mc().ballReleased; }, 10));
  EXPECT_TRUE(TickUntil([&] { return links.Count("HideFieldChangeAlert") == 1; }, 0.1f));
}

}  // namespace
}  // namespace vc
