// The match rules driving the real screens, and the player answering on them: the cards between overs,
// the over summary's tap, the pause and its resume.

#include "engine/delivery/match_controller.h"
#include "engine/fielding/ball_report.h"
#include "frontend/settings_panel.h"
#include "hud_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "rules/game_mode.h"
#include "rules/hud/after_over_summary.h"
#include "rules/hud/batting_scorecard.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/match_hud.h"
#include "rules/hud/pause_screen.h"
#include "rules/hud/result_banners.h"
#include "rules/hud/score_board.h"

namespace vc::test {
namespace {

using GC = GameController;

class MatchFlowTest : public HudTest {
 protected:
  MatchFlowTest() {
    Scene& scene = *engine.scenes().active();
    MatchController::instance()->SetEnabled(false);
    gm = scene.CreateObject("GameMode")->AddComponent<GameMode>();
    MatchHud::instance()->LinkRules(*gm);
    engine.Tick();
  }
  void Click(Component* screen, const char* button) { ui::Widget<ui::Button>(&screen->gameObject(), button)->Click(); }
  // Answers the panels as a player would, until the rules have started a ball not yet seen.
  bool ToNextBall() {
    for (int i = 0; i < 60 * 60 && gm->deliveriesStarted == seen; ++i) {
      if (AfterOverSummary::instance()->shown())
        Tap();
      else if (BattingScorecard::instance()->shown())
        Click(BattingScorecard::instance(), "ContinueBtn");
      else if (BowlingScorecard::instance()->shown())
        Click(BowlingScorecard::instance(), "ContinueBtn");
      else
        engine.Tick();
    }
    if (gm->deliveriesStarted == seen) return false;
    seen = gm->deliveriesStarted;
    return true;
  }
  void Tap() {
    auto& input = engine.Get<InputSystem>();
    input.PushPointerDown(InputSystem::Source::touch, 0, {640, 360});
    engine.Tick();
    input.PushPointerUp(InputSystem::Source::touch, 0, {640, 360});
    engine.Tick();
  }
  GameMode* gm = nullptr;
  int seen = 0;
};

TEST_F(MatchFlowTest, AnOverEndsInTheSummaryAndTheCardsThenTheNextOverHasANewBowler) {
  ASSERT_TRUE(ToNextBall());
  const int first = GC::CurrentBowlerIndex;
  EXPECT_TRUE(ScoreBoard::instance()->shown());
  for (int ball = 0; ball < 6; ++ball) {
    gm->UpdateCurrentBall(ball == 2 ? Boundary(4) : DotBall());
    if (ball < 5) {
      ASSERT_TRUE(ToNextBall());
    }
  }
  for (int i = 0; i < 600 && !AfterOverSummary::instance()->shown(); ++i) engine.Tick();
  ASSERT_TRUE(AfterOverSummary::instance()->shown());
  EXPECT_EQ(Text(AfterOverSummary::instance(), "firstInningsScore"), "4/0");
  EXPECT_EQ(Text(AfterOverSummary::instance(), "firstInningsRR"), "CURRENT RR: 4.00");
  ASSERT_TRUE(ToNextBall());
  EXPECT_NE(GC::CurrentBowlerIndex, first);
  EXPECT_EQ(Text(ScoreBoard::instance(), "totalOvers"), gm->OversStr);
  EXPECT_EQ(ScoreBoardBallList::instance()->ballCount, 0);
}

TEST_F(MatchFlowTest, ThePauseStopsTheMatchAndTheBackKeyResumesIt) {
  ASSERT_TRUE(ToNextBall());
  gm->CanPauseGame = true;
  ScoreBoard::instance()->pauseGame();
  EXPECT_TRUE(gm->isGamePaused);
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
  PauseGameScreen::instance()->menuClicked(1);
  EXPECT_TRUE(BattingScorecard::instance()->shown());
  Click(BattingScorecard::instance(), "BackBtn");
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
  EXPECT_TRUE(gm->isGamePaused);
  PressBack();
  EXPECT_FALSE(gm->isGamePaused);
  EXPECT_FALSE(PauseGameScreen::instance()->isUp());
}

TEST_F(MatchFlowTest, ThePauseMenusSettingsAndQuitQuestionComeBackToIt) {
  ASSERT_TRUE(ToNextBall());
  gm->CanPauseGame = true;
  ScoreBoard::instance()->pauseGame();
  Component* pause = PauseGameScreen::instance();
  Click(pause, "settingsBtn");
  ASSERT_NE(SettingsPanel::instance(), nullptr) << "the match scene has the settings panel";
  EXPECT_TRUE(Active(SettingsPanel::instance(), "settingsHolder"));
  EXPECT_FALSE(PauseGameScreen::instance()->menuUp());
  Click(SettingsPanel::instance(), "settingsBack");
  EXPECT_FALSE(Active(SettingsPanel::instance(), "settingsHolder"));
  EXPECT_TRUE(PauseGameScreen::instance()->menuUp());
  EXPECT_TRUE(gm->CanResumeGame);

  Click(pause, "quitBtn");
  EXPECT_TRUE(Active(pause, "quitHolder"));
  Click(pause, "quitBack");
  EXPECT_FALSE(Active(pause, "quitHolder"));
  EXPECT_TRUE(PauseGameScreen::instance()->menuUp());
  Click(pause, "resumeBtn");
  EXPECT_FALSE(gm->isGamePaused);
}

// The window losing its focus where play may pause brings up the pause screen and stops time until the
// player resumes; coming back to the window alone does not resume. Where play may not pause (a banner),
// nothing changes.
TEST_F(MatchFlowTest, LosingTheWindowsFocusPausesTheMatchUntilThePlayerResumes) {
  ASSERT_TRUE(ToNextBall());
  gm->CanPauseGame = false;
  engine.SetFocused(false);
  EXPECT_FALSE(PauseGameScreen::instance()->isUp()) << "not while play may not pause";
  engine.SetFocused(true);

  gm->CanPauseGame = true;
  const int deliveries = gm->deliveriesStarted;
  const float before = Time::time();
  engine.SetFocused(false);
  Wait(2);
  EXPECT_TRUE(gm->isGamePaused);
  EXPECT_TRUE(PauseGameScreen::instance()->isUp());
  EXPECT_FALSE(ScoreBoard::instance()->shown());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(Time::time(), before) << "the match's clock stands still";
  engine.SetFocused(true);
  Wait(1);
  EXPECT_TRUE(PauseGameScreen::instance()->isUp()) << "back at the window, the pause screen waits for him";
  Click(PauseGameScreen::instance(), "resumeBtn");
  EXPECT_FALSE(gm->isGamePaused);
  EXPECT_EQ(gm->deliveriesStarted, deliveries);
}

// A tap on pause can land in the frame in which the ball is posted. The four's banner must not stand over
// the pause screen, where it would cover the resume button with time stopped; after the resume the
// ball ends as any four does: one banner, one overlay, and one next ball.
TEST_F(MatchFlowTest, AFourPostedAsThePauseOpensKeepsItsBannerForTheResume) {
  ASSERT_TRUE(ToNextBall());
  const int deliveries = gm->deliveriesStarted;
  gm->CanPauseGame = true;
  ScoreBoard::instance()->pauseGame();
  gm->UpdateCurrentBall(Boundary(4));
  Wait(5);
  EXPECT_FALSE(BoundaryAnimation::instance()->shown()) << "no banner over the pause screen";
  GameObject* resume = ui::WidgetObject(&PauseGameScreen::instance()->gameObject(), "resumeBtn");
  const auto corners = resume->GetComponent<ui::RectTransform>()->screenCorners();
  GameObject* hit = ui::UiSystem::Get().Raycast((corners[0] + corners[2]) / 2.0f);
  while (hit && hit != resume) hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
  EXPECT_EQ(hit, resume) << "the resume button takes the tap";
  EXPECT_EQ(gm->deliveriesStarted, deliveries);

  Click(PauseGameScreen::instance(), "resumeBtn");
  int banners = 0, overlays = 0;
  bool banner = false, overlay = false;
  for (int i = 0; i < 60 * 20; ++i) {
    engine.Tick();
    banners += !banner && BoundaryAnimation::instance()->shown();
    overlays += !overlay && InGameLoadingScreen::instance()->shown();
    banner = BoundaryAnimation::instance()->shown(), overlay = InGameLoadingScreen::instance()->shown();
  }
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(gm->deliveriesStarted, deliveries + 1) << "the four's end comes once";
}

// The pause button is back as the resume countdown runs: a second pause then stops the countdown, and
// the next resume counts down again and sets the match's clock going, not the clock it found stopped.
TEST_F(MatchFlowTest, APauseDuringTheResumeCountdownStillResumesTheMatch) {
  ASSERT_TRUE(ToNextBall());
  MatchController* mc = MatchController::instance();
  mc->resumeGO = ui::UiLayout::Load("ui/resume_countdown", *engine.scenes().active());
  gm->CanPauseGame = true;
  ScoreBoard::instance()->pauseGame();
  Click(PauseGameScreen::instance(), "resumeBtn");
  Wait(0.5f);
  ASSERT_TRUE(mc->resumeGO->activeSelf()) << "counting down";
  ScoreBoard::instance()->pauseGame();
  ASSERT_TRUE(gm->isGamePaused);
  const float stopped = Time::time();
  Wait(5);
  EXPECT_FALSE(mc->resumeGO->activeSelf());
  EXPECT_EQ(Time::time(), stopped) << "the clock stands still under the pause screen";
  Click(PauseGameScreen::instance(), "resumeBtn");
  Wait(4);
  EXPECT_FALSE(mc->resumeGO->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_GT(Time::time(), stopped);
}

}  // namespace
}  // namespace vc::test
