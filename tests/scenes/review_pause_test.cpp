// A pause taken while a review is in hand, in the real stadium with its match rules, screens, reviews and
// replays: the review waits under the pause screen, untouchable, and the match resumes to it; a replay
// that takes the screen from a pause ends the pause with it; what comes up by itself under a pause (a
// second pause, the bowling meters) waits for the resume. The match must never stand paused with no pause
// screen, or with the pause screen out of reach, where nothing the player presses moves it on.

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"
#include "presentation/edge_review.h"
#include "presentation/lbw_review.h"
#include "rules/game_mode.h"
#include "rules/hud/pause_screen.h"
#include "rules/match_screens.h"
#include "stadium_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

struct ReviewPauseTest : StadiumTest {
  ReviewPauseTest() {
    GC::TeamList.assign(2, TeamInfo{});
    for (int t = 0; t < 2; ++t) {
      TeamInfo& team = GC::TeamList[t];
      team.teamName = t == 0 ? "Velmora" : "Kestrel Isles";
      team.abbrevation = t == 0 ? "vel" : "kes";
      team.noofDRSLeft = 2;
      team.PlayerList.assign(11, PlayerInfo{});
    }
    // The user bowls to the computer.
    GC::myTeamIndex = 0, GC::opponentTeamIndex = 1;
    GC::BattingTeamIndex = 1, GC::BowlingTeamIndex = 0;
    GC::StrikerIndex = 0, GC::NonStrikerIndex = 1, GC::CurrentBowlerIndex = 10;
    GC::InitializeOvers();
    GC::oversSelectedIndex = 1;
    GC::canShowReplay = GC::reviewReplay = false;
    gm = GameMode::instance();
    edge = EdgeReview::instance();
    lbw = LbwReview::instance();
  }

  // The player's pause, as the strip's button gives it.
  void Pause() {
    PauseGameScreen::instance()->Hide(false);
    gm->GamePaused(true);
  }
  void Resume() { PauseGameScreen::instance()->menuClicked(0); }
  bool PauseScreenUp() const { return gm->screens->PauseGameScreenIsUp(); }
  // Ticks of real time, whatever the time scale.
  void RealSeconds(float seconds) { engine.Tick(static_cast<int>(seconds * 60)); }

  static const ui::ControlInfo* Visible(const std::string& name) {
    static std::vector<ui::ControlInfo> shown;
    shown = ui::UiSystem::Get().VisibleControls();
    for (const ui::ControlInfo& c : shown)
      if (c.name == name) return &c;
    return nullptr;
  }
  // A finger on the point, lifted in the next tick.
  void TapAt(Vec2 at) {
    auto& input = engine.Get<InputSystem>();
    input.PushPointerDown(InputSystem::Source::touch, 0, at);
    engine.Tick();
    input.PushPointerUp(InputSystem::Source::touch, 0, at);
    engine.Tick();
  }

  // A straight ball that the computer drives to the keeper's gloves, given not out: the user may contest
  // it, and the rules park the ball under the prompt.
  void EdgeUnderPrompt() {
    edge->umpireChance = 0;
    edge->edgeChance = 100;
    const Vec2 release{0.91f, -8.8f};
    const float t = (5 - release.y) / (9.4f - release.y);
    mc().BowlNextBall("computer", "user");
    mc().StartBowling();
    ASSERT_TRUE(TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2));
    mc().spot.bowlingSpotGO->SetPosition({release.x - release.x * t, 0.01f, 5});
    mc().downArrowKeyDown = true;
    ASSERT_TRUE(TickUntil([&] { return mc().ballReleased && mc().ballStatus != "bowling"; }, 15));
    ASSERT_EQ(mc().ballStatus, "shotSuccess");
    mc().UltraEdgeCutscenePlaying = edge->OfferEdgeReview();
    ASSERT_TRUE(edge->UserCanAskReview);
    mc().umpireAnimationPlayed = true;
    gm->UpdateCurrentBall(BallReport{});
    ASSERT_TRUE(edge->prompt.shown);
  }

  GameMode* gm = nullptr;
  EdgeReview* edge = nullptr;
  LbwReview* lbw = nullptr;
};

// The edge prompt counts down on real time, as the game stands still behind it: under a pause it waits,
// hidden, for as long as the pause lasts, and the resume brings it back where it stood, time still at 0.
// Taken then, its replay runs with the match unpaused.
TEST_F(ReviewPauseTest, APauseDuringTheEdgePromptHoldsItUntilTheResume) {
  EdgeUnderPrompt();
  engine.Tick(60);  // one of the prompt's five seconds
  ASSERT_NE(Visible("yesBtn"), nullptr);
  const Vec2 yes = Visible("yesBtn")->screenRect.center();
  const std::string timer = edge->prompt.timerText;
  Pause();
  RealSeconds(8);
  EXPECT_TRUE(edge->prompt.shown && !edge->prompt.askedForReview) << "the prompt ran out under the pause";
  EXPECT_EQ(edge->prompt.timerText, timer);
  EXPECT_EQ(Visible("yesBtn"), nullptr) << "the prompt's buttons stand under the pause screen";
  TapAt(yes);
  EXPECT_TRUE(gm->isGamePaused && PauseScreenUp());
  EXPECT_FALSE(edge->prompt.askedForReview);
  EXPECT_EQ(Time::timeScale(), 0);

  Resume();
  ASSERT_TRUE(TickUntil([&] { return !mc().PauseHolds(); }, 5));
  EXPECT_FALSE(gm->isGamePaused || PauseScreenUp());
  EXPECT_EQ(Time::timeScale(), 0) << "the game runs behind the prompt";
  ASSERT_NE(Visible("yesBtn"), nullptr);
  TapAt(Visible("yesBtn")->screenRect.center());
  EXPECT_TRUE(edge->prompt.askedForReview);
  EXPECT_TRUE(mc().replayMode);
  EXPECT_FALSE(gm->isGamePaused);
  EXPECT_EQ(Time::timeScale(), 1);
}

// Left alone under a pause, the prompt does not decline for the player: after the resume it counts out its
// remaining seconds, and the decision stands then.
TEST_F(ReviewPauseTest, ThePromptLeftAloneRunsOutOnlyAfterTheResume) {
  EdgeUnderPrompt();
  engine.Tick(120);
  Pause();
  RealSeconds(10);
  ASSERT_FALSE(edge->prompt.askedForReview);
  Resume();
  ASSERT_TRUE(TickUntil([&] { return !mc().PauseHolds(); }, 5));
  RealSeconds(2.5f);
  EXPECT_FALSE(edge->prompt.askedForReview) << "the pause's seconds were counted against the prompt";
  RealSeconds(1);
  EXPECT_TRUE(edge->prompt.askedForReview);
  EXPECT_FALSE(gm->isGamePaused || mc().PauseHolds());
  EXPECT_EQ(Time::timeScale(), 1);
}

// The leg-before offer, made to the user who bowls and was refused the wicket: a pause hides its buttons
// and stops its countdown; the resume brings both back.
TEST_F(ReviewPauseTest, APauseDuringTheLegBeforeOfferHidesItsButtonsUntilTheResume) {
  lbw->enable = true;
  mc().BowlNextBall("computer", "user");
  mc().umpireOriginalDecision = false;
  mc().ballInline = true;
  ASSERT_TRUE(lbw->OfferReview());
  ASSERT_TRUE(TickUntil([&] { return lbw->panel.shown; }, 3));
  engine.Tick();
  ASSERT_NE(Visible("yesButton"), nullptr);
  const std::string timer = lbw->panel.timerText;
  Pause();
  RealSeconds(8);
  EXPECT_EQ(Visible("yesButton"), nullptr) << "the offer's buttons stand under the pause screen";
  EXPECT_EQ(Visible("noButton"), nullptr);
  EXPECT_TRUE(lbw->panel.shown) << "the offer was answered under the pause";
  EXPECT_EQ(lbw->panel.timerText, timer);
  EXPECT_TRUE(gm->isGamePaused && PauseScreenUp());

  Resume();
  ASSERT_TRUE(TickUntil([&] { return !mc().PauseHolds(); }, 5));
  ASSERT_NE(Visible("yesButton"), nullptr);
  TapAt(Visible("yesButton")->screenRect.center());
  EXPECT_FALSE(lbw->panel.shown);
  EXPECT_FALSE(gm->isGamePaused);
}

// A third umpire's replay takes the screen from the pause screen: a pause that came in the same moment ends
// with it, and the time the pause stopped comes back.
TEST_F(ReviewPauseTest, AThirdUmpireReplayEndsAPauseThatItsScreenWouldHide) {
  Time::SetTimeScale(1);
  mc().BowlNextBall("computer", "user");
  gm->CanPauseGame = true;
  Pause();
  ASSERT_TRUE(gm->isGamePaused && PauseScreenUp());
  gm->GameIsOnThirdUmpireRunoutReplay();
  EXPECT_FALSE(PauseScreenUp());
  EXPECT_FALSE(gm->isGamePaused) << "paused with no pause screen";
  EXPECT_FALSE(mc().PauseHolds());
  EXPECT_EQ(Time::timeScale(), 1);
}

// The window loses its focus while the resume counts down: the match pauses again, and that countdown,
// cut short, neither runs play under the new pause nor leaves the game stopped after the next resume.
TEST_F(ReviewPauseTest, APauseDuringTheResumeCountdownResumesToPlayAfterwards) {
  Time::SetTimeScale(1);
  mc().BowlNextBall("computer", "user");
  gm->action = GameModeAction::Idle;  // the match intro, which allows no pause, is over
  gm->CanPauseGame = true;
  Pause();
  Resume();
  RealSeconds(1.5f);
  ASSERT_TRUE(mc().PauseHolds());
  engine.SetFocused(false);
  engine.SetFocused(true);
  ASSERT_TRUE(gm->isGamePaused && PauseScreenUp());
  RealSeconds(3);
  EXPECT_EQ(Time::timeScale(), 0) << "the first countdown resumed play under the pause";
  EXPECT_TRUE(gm->isGamePaused && PauseScreenUp());
  Resume();
  ASSERT_TRUE(TickUntil([&] { return !mc().PauseHolds(); }, 5));
  EXPECT_EQ(Time::timeScale(), 1);
}

// The camera's close-in on the bowler ends by itself, even in the pause: the bowling meters it calls up
// wait under the pause screen, which stays the one thing to press, and come with the resume.
TEST_F(ReviewPauseTest, BowlingMetersCalledUpUnderAPauseWaitForTheResume) {
  Time::SetTimeScale(1);
  mc().BowlNextBall("user", "computer");
  gm->action = GameModeAction::Idle;
  Pause();
  gm->ShowBowlingInterface(true);
  engine.Tick();
  EXPECT_EQ(Visible("SpeedArrow"), nullptr) << "the meters stand over the pause screen";
  EXPECT_NE(Visible("resumeBtn"), nullptr);
  Resume();
  ASSERT_TRUE(TickUntil([&] { return !mc().PauseHolds(); }, 5));
  EXPECT_NE(Visible("SpeedArrow"), nullptr);
}

}  // namespace
}  // namespace vc::test
