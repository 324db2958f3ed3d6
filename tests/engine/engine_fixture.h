#pragma once
// A fresh engine, stores and game state per test, with the bare match stage built and its first frame run.

#include <gtest/gtest.h>

#include <memory>

#include "match_stage.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"
#include "support/tick_until.h"

namespace vc::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    PlainPrefs::DeleteAll();
    ProtectedPrefs::DeleteAll();
    GameController::GameIsOnFocus = true;
    GameController::isQuit = false;
    GameController::isFromAutoPlay = false;
    GameController::ReplayShowing = false;
    GameController::PlayModeSelected = PlayMode::QuickPlay;
    GameController::difficultyMode = DifficultyMode::medium;
    GameController::myTeamIndex = 0;
    GameController::BattingTeamIndex = 0;
    GameController::BowlingTeamIndex = 1;
    GameController::StrikerHand = "right";
    GameController::BowlerHand = "right";
    GameController::BowlerType = 0;
    GameController::BowlingSpeed = 8;
    GameController::BowlingSwing = 2;
    GameController::BowlingAngle = 0;
    GameController::TeamList.clear();
    stage = std::make_unique<MatchStage>(engine, links);
  }
  MatchController& mc() { return stage->mc(); }
  // Runs ticks until `done` holds or `seconds` of game time pass; false when it never held.
  template <class F>
  bool TickUntil(F done, float seconds) {
    return test::TickUntil(engine, done, seconds);
  }

  Engine engine;
  CallLog links;
  std::unique_ptr<MatchStage> stage;
};

}  // namespace vc::test
