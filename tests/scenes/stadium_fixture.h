#pragma once
// The real "Stadium" scene loaded on a fresh engine and game state, with its first frame run.

#include <gtest/gtest.h>

#include "engine/delivery/match_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "scenes/stadium.h"
#include "scenes/striker_rig.h"
#include "state/game_controller.h"
#include "support/tick_until.h"

namespace vc::test {

class StadiumTest : public ::testing::Test {
 protected:
  StadiumTest() {
    PlainPrefs::DeleteAll();
    ProtectedPrefs::DeleteAll();
    GameController::GameIsOnFocus = true;
    GameController::ReplayShowing = false;
    GameController::PlayModeSelected = PlayMode::QuickPlay;
    GameController::difficultyMode = DifficultyMode::medium;
    GameController::TeamList.clear();
    Log::ClearRecent();
    engine.scenes().Register("Stadium", BuildStadium);
    engine.scenes().Load("Stadium");
    engine.Tick();
  }
  MatchController& mc() { return *MatchController::instance(); }
  // Runs ticks until `done` holds or `seconds` of game time pass; false when it never held.
  template <class F>
  bool TickUntil(F done, float seconds) {
    return test::TickUntil(engine, done, seconds);
  }
  float FromVisibleBlade() {
    return mc().batsman.object->GetComponent<StrikerRig>()->GapToBlade(mc().ball.transform->position());
  }

  Engine engine;
};

}  // namespace vc::test
