#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "presentation/intro_script.h"
#include "stage_fixture.h"
#include "state/game_controller.h"

namespace vc::test {
namespace {

// The rules' side of the intro, recorded; it ends each part the way the match rules do.
struct RulesLog : IntroRules {
  std::vector<std::string> calls;
  IntroScript* intro = nullptr;
  void ShowBatsmanRecord(int team, int player) override {
    calls.push_back("ShowBatsmanRecord " + std::to_string(team) + " " + std::to_string(player));
  }
  void HideBatsmanRecord() override { calls.push_back("HideBatsmanRecord"); }
  void IntroEnded() override {
    calls.push_back("IntroCompleted");
    intro->EndIntroCutScene();
  }
  void WalkInEnded() override { calls.push_back("batsmanEntryStopped"); }
  void WalkOffEnded() override { calls.push_back("batsmanExitStopped"); }
  void SetCanPauseGame(bool) override {}
};

class IntroTest : public StageTest {
 protected:
  IntroTest() {
    intro = IntroScript::instance();
    rules.intro = intro;
    intro->rules = &rules;
  }
  IntroScript* intro = nullptr;
  RulesLog rules;
};

// The fly-over's clip hands over to the openers' walk, whose clip shows and hides both cards and ends
// the intro; the match view is then back with the main camera live.
TEST_F(IntroTest, TheCameraClipsRunTheIntroToItsEnd) {
  mc().playIntro = true;
  intro->StartGameIntro();
  EXPECT_EQ(Live(), intro->introCam);
  EXPECT_FALSE(mc().batsman.skin->enabled());
  Ticks(11 * 60);
  EXPECT_EQ(mc().batsman.transform->position(), Vec3(0, 0, -70));
  EXPECT_EQ(mc().runner.transform->position(), Vec3(4, 0, -72));
  Ticks(10 * 60);
  const std::vector<std::string> expected = {"ShowBatsmanRecord 0 0", "HideBatsmanRecord", "ShowBatsmanRecord 0 1",
                                             "HideBatsmanRecord", "IntroCompleted"};
  EXPECT_EQ(rules.calls, expected);
  EXPECT_EQ(intro->introAction, IntroAction::IntroDone);
  EXPECT_FALSE(mc().playIntro);
  EXPECT_EQ(Live(), cameras().mainCamera);
}

TEST_F(IntroTest, TheEntranceHidesSevenSecondsAfterTheStartEvenWhenTheIntroEndedEarlier) {
  GameObject* gate = engine.scenes().persistent().CreateObject("gate");
  intro->enterenceObj = gate;
  intro->StartGameIntro();
  EXPECT_TRUE(gate->activeSelf());
  Ticks(60);
  rules.IntroEnded();  // a tap
  Ticks(5 * 60);
  EXPECT_TRUE(gate->activeSelf());
  Ticks(61);
  EXPECT_FALSE(gate->activeSelf());
}

// Each walk ends on its own after 2.5 s, or at once on a tap; a walk-in ended either way leaves the
// camera doing nothing.
TEST_F(IntroTest, TheWalksEndAfterTheirTimeOrOnATap) {
  intro->initBatsmanExit();
  EXPECT_EQ(Live(), intro->introCam);
  EXPECT_EQ(intro->transform().parent(), mc().batsman.transform);
  for (int tick = 0; tick < 2 * 60; ++tick) {
    intro->UpdateIntro();
    Ticks(1);
  }
  EXPECT_TRUE(rules.calls.empty());
  for (int tick = 0; tick < 32; ++tick) {
    intro->UpdateIntro();
    Ticks(1);
  }
  EXPECT_EQ(rules.calls, std::vector<std::string>{"batsmanExitStopped"});
  intro->initBatsmanEntry();
  EXPECT_EQ(mc().batsman.transform->position(), Vec3(-67, 0, -8));
  intro->UpdateIntro();
  intro->batsmanEntryStopped();  // a tap
  EXPECT_EQ(intro->introAction, IntroAction::None);
  EXPECT_EQ(rules.calls.back(), "batsmanEntryStopped");
}

}  // namespace
}  // namespace vc::test
