#pragma once
// The match cameras on the real ground with the whole cast (the broadcast stage), a fresh engine per test,
// and the rules a machine can judge of a camera: above the grass and out of the stands' colliders, clear of
// every body, and the ball inside its picture.

#include <gtest/gtest.h>

#include <string>

#include "art/figure/figure.h"
#include "engine/delivery/match_controller.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "presentation/camera_director.h"
#include "scenes/broadcast_stage.h"

namespace vc::test {

const art::FigureArt& StageArt();

class StageTest : public ::testing::Test {
 protected:
  StageTest();
  MatchController& mc() { return *stage.mc; }
  CameraDirector& cameras() { return *stage.cameras; }
  void Ticks(int n) { engine.Tick(n); }
  // The camera whose picture fills the screen: the enabled one drawn last (highest depth) of those that
  // draw the whole screen, or null when none is on.
  Camera* Live() const;
  // Why the camera breaks a placement rule, or empty when it keeps them all.
  std::string Misplaced(const Camera& cam) const;
  // Why the ball is not in the camera's picture, or empty.
  std::string BallUnseen(const Camera& cam) const;
  // Resets the ball, waits half a second, then hits it.
  void Hit(const StageHit& hit);

  Engine engine;
  BroadcastStage stage;
};

}  // namespace vc::test
