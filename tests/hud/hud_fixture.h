#pragma once
// The in-match screens built from their real layouts in a headless scene, with two small teams staged in
// GameController and a record of every call the screens make of the match rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "rules/hud/hud_links.h"
#include "state/game_controller.h"

namespace vc::ui {
class Label;
}

namespace vc::test {

struct RulesLog : ScreenRules {
  std::vector<std::string> calls;
  std::string score = "45-2", extras = "EXTRAS 7", overs = "12.3(20)";
  bool paused = false, inningsOver = false;
  int Count(const std::string& call) const;

  const std::string& ScoreStr() const override { return score; }
  const std::string& ExtraStr() const override { return extras; }
  const std::string& OversStr() const override { return overs; }
  bool isGamePaused() const override { return paused; }
  bool inningsCompleted() const override { return inningsOver; }
  void GamePaused(bool p) override { calls.push_back(p ? "GamePaused true" : "GamePaused false"); }
  void ClearGamePaused() override { paused = false, calls.push_back("ClearGamePaused"); }
  void SetCanResumeGame(bool can) override { calls.push_back(can ? "CanResume true" : "CanResume false"); }
  void GameQuitted() override { calls.push_back("GameQuitted"); }
  void ShowBowlingScorecard() override;
  void StartOver() override { calls.push_back("StartOver"); }
  void AnimationCompleted() override { calls.push_back("AnimationCompleted"); }
  void ResetVariables() override { calls.push_back("ResetVariables"); }
  void SkipReplay() override { calls.push_back("SkipReplay"); }
  void ShowMatchSummary() override { calls.push_back("ShowMatchSummary"); }
  void ShowPreviewCamera(bool) override {}
  void RotateStandbyCam(bool) override {}
  void ShowInterstitial() override {}
  void ShowStaticInterstitial() override {}
};

class HudTest : public ::testing::Test {
 public:
  HudTest();
  ~HudTest() override;

  // Two teams of eleven, "Harbour Hawks" (HH, the player's) batting and "Thunder Titans" (TT) bowling,
  // players 5 to 10 of each bowlers, in a 20-over first innings; called before the scene is built.
  static void StageTeams();
  void Wait(float seconds) { engine.Tick(static_cast<int>(seconds * 60 + 0.5f)); }
  void PressBack();
  // A label's text under a screen's root.
  static std::string Text(Component* screen, const std::string& label);
  static ui::Label* LabelOf(Component* screen, const std::string& label);
  static bool Active(Component* screen, const std::string& widget);

  Engine engine;
  RulesLog rules;
};

}  // namespace vc::test
