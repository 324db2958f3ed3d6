#pragma once
// What the state tests share: a clean engine and stores per test, the shipped documents, and a match in
// progress with a distinct value in every saved field.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "state/game_controller.h"

namespace vc::test {

// A file of the source tree, relative to its root ("assets/Teams/PremierLeagueTeams.xml").
std::string ReadSourceFile(const std::string& relative);

class StateTest : public ::testing::Test {
 protected:
  StateTest();

  // The league's six teams with their fixtures and players, from the shipped documents.
  static void LoadLeague();
  // A match in progress in `mode`, with every saved field set. Variant 0 is between league teams 2 (the
  // player's) and 4, variant 1 between teams 1 and 3; every saved value of one differs from the other's.
  static void SetUpMatch(PlayMode mode, const std::string& superOverSide = "bat", int variant = 0);
  // The saved match of the current state, with what the document leaves implicit: the marks of every player
  // of the two playing teams, the partnership flag and figures.
  static std::string Snapshot();

  Engine engine;
};

}  // namespace vc::test
