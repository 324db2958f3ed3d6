#pragma once
// The real "Stadium" scene loaded on a fresh engine and game state, with its first frame run.

#include <gtest/gtest.h>

#include "engine/delivery/match_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/store/prefs.h"
#include "scenes/stadium.h"
#include "state/game_controller.h"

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
  template <class F>
  bool TickUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.Tick();
    }
    return done();
  }
  // The distance from the ball to the blade as it is drawn: the bat collider without its set-back.
  float FromVisibleBlade() {
    auto* bat = static_cast<BoxCollider*>(mc().batCollider);
    const Vec3 local = bat->transform().InverseTransformPoint(mc().ball.transform->position() + Vec3(0, 0, 0.8f));
    const Vec3 outside = glm::max(glm::abs(local) - bat->size * 0.5f, Vec3(0)) * bat->transform().lossyScale();
    return glm::length(outside);
  }

  Engine engine;
};

}  // namespace vc::test
