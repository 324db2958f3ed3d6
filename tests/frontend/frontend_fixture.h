#pragma once
// The real scenes of the game in a headless engine on empty stores, with taps on controls by name and
// the back key pushed through the input system, as a player would give them.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "state/game_controller.h"

namespace vc::test {

class FrontendTest : public ::testing::Test {
 public:
  FrontendTest();
  ~FrontendTest() override;

  // Runs the game for `seconds` of game time.
  void Wait(float seconds);
  // Taps the visible, pressable control of that name; fails the test when there is none.
  void Press(const std::string& name);
  void Back();
  // The active scene's name, or empty.
  std::string SceneName();
  // True when a visible control has that name.
  bool Shown(const std::string& name);
  // The text of the visible control of that name; empty when none.
  std::string TextOf(const std::string& name);
  // Starts the game at its first scene, as the program does.
  void Boot();
  // Drops every scene and both stores, as a new installation whose login calendar is used up.
  void Restart();
  // Boots and plays to the landing page of the menu (the notice answered when it shows).
  void ToLanding();

  Engine engine;
};

}  // namespace vc::test
