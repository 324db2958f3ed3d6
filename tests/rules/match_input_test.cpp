// The player's input through the rules: the swipe's shot, the keys and taps between balls, pause and
// the window losing focus, and leaving the match.

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "rules_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

class InputTest : public RulesTest {
 protected:
  InputSystem& input() { return engine->Get<InputSystem>(); }
  void Swipe(Vec2 from, Vec2 to) {
    input().PushPointerDown(InputSystem::Source::mouse, 0, from);
    engine->Tick();
    input().PushPointerUp(InputSystem::Source::mouse, 0, to);
    engine->Tick();
  }
  void Key(vc::Key key) {
    input().PushKeyDown(key);
    engine->Tick();
    input().PushKeyUp(key);
    engine->Tick();
  }
};

TEST_F(InputTest, ASwipeChoosesOneOfEightDirectionsOncePerBall) {
  struct Case {
    Vec2 to;
    int direction;
  } cases[] = {
      {{300, 200}, 5}, {{300, 210}, 7}, {{300, 190}, 7}, {{300, 400}, 6}, {{200, 400}, 5},
      {{100, 400}, 4}, {{100, 200}, 3}, {{100, 0}, 2},   {{200, 0}, 1},   {{300, 0}, 8},
  };
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  for (const Case& c : cases) {
    gm->BowlNextBall();  // each swipe in a ball of its own
    gm->SetUserAction(static_cast<int>(BattingInputMode::ShotSwipe));
    Swipe({200, 200}, c.to);
    EXPECT_EQ(gm->selectedAngle, c.direction) << c.to.x << "," << c.to.y;
    EXPECT_TRUE(gm->shotCompleted);
    Swipe({200, 200}, {200, 0});
    EXPECT_EQ(gm->selectedAngle, c.direction) << "a second swipe in the ball is ignored";
  }
  gm->BowlNextBall();
  gm->SetUserAction(static_cast<int>(BattingInputMode::ShotSwipe));
  Swipe({200, 200}, {200, 200});
  EXPECT_TRUE(gm->shotCompleted) << "a tap uses up the swipe";
  EXPECT_EQ(gm->selectedAngle, 0) << "and plays no shot";
}

// The engine asks for a swipe still held as the ball comes on: it is taken where the finger is, once it
// has moved from where it came down.
TEST_F(InputTest, ASwipeHeldDownIsTakenWhereTheFingerIs) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  gm->BowlNextBall();
  gm->SetUserAction(static_cast<int>(BattingInputMode::ShotSwipe));
  input().PushPointerDown(InputSystem::Source::mouse, 0, {200, 200});
  engine->Tick();
  gm->GetShotSelected();
  EXPECT_FALSE(gm->shotCompleted) << "the finger has not moved yet";
  input().PushPointerMove(InputSystem::Source::mouse, 0, {100, 200});
  engine->Tick();
  gm->GetShotSelected();
  EXPECT_TRUE(gm->shotCompleted);
  EXPECT_EQ(gm->selectedAngle, 3);
  input().PushPointerUp(InputSystem::Source::mouse, 0, {100, 0});
  engine->Tick();
  EXPECT_EQ(gm->selectedAngle, 3) << "the lift changes nothing";
}

// As the bowler runs in the striker steps by an arrow key or by a finger dragged across: with no finger
// down the key's step is left alone, a drag to the left steps him that way, and the finger's lift ends it.
TEST_F(InputTest, TheRunUpStepIsTakenByKeyOrByDrag) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  ASSERT_TRUE(mc);
  gm->SetUserAction(static_cast<int>(BattingInputMode::Movement));
  mc->leftArrowKeyDown = true;  // as the arrow key sets it
  engine->Tick();
  engine->Tick();
  EXPECT_TRUE(mc->leftArrowKeyDown) << "no finger down: the key's step stands";
  mc->leftArrowKeyDown = false;
  input().PushPointerDown(InputSystem::Source::touch, 0, {400, 300});
  engine->Tick();
  input().PushPointerMove(InputSystem::Source::touch, 0, {390, 300});
  engine->Tick();
  EXPECT_TRUE(mc->leftArrowKeyDown || mc->rightArrowKeyDown) << "the drag steps him";
  input().PushPointerUp(InputSystem::Source::touch, 0, {390, 300});
  engine->Tick();
  EXPECT_FALSE(mc->leftArrowKeyDown || mc->rightArrowKeyDown) << "the lift ends the step";
}

TEST_F(InputTest, TheSKeyLocksTheSpeedThenTheAngleThenRestoresTime) {
  FreshMatchState(PlayMode::QuickPlay, 0, false);
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  gm->ShowBowlingInterface(true);
  ASSERT_EQ(gm->action, GameModeAction::BowlingInput);
  ASSERT_EQ(gm->bowlingControl, BowlingControlStep::SpeedMeter);
  Key(Key::S);
  EXPECT_EQ(gm->bowlingControl, BowlingControlStep::AngleOrSwing);
  Key(Key::S);
  EXPECT_EQ(gm->bowlingControl, BowlingControlStep::Locked);
  Time::SetTimeScale(0.5f);
  Key(Key::S);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(InputTest, TheSKeyPassesTheScorecardsAndATapEndsTheIntro) {
  StartMatch();
  ASSERT_EQ(gm->action, GameModeAction::Intro);
  input().PushPointerDown(InputSystem::Source::touch, 0, {50, 50});
  engine->Tick();
  input().PushPointerUp(InputSystem::Source::touch, 0, {50, 50});
  engine->Tick();
  ASSERT_EQ(gm->action, GameModeAction::BattingCard);
  Key(Key::S);
  EXPECT_EQ(gm->action, GameModeAction::BowlingCard);
  Key(Key::S);
  EXPECT_EQ(gm->deliveriesStarted, 1);
}

TEST_F(InputTest, TheSkipButtonEndsTheIntroTheWalksAndTheReplay) {
  StartMatch();
  presentation.walksEndThemselves = false;
  ASSERT_EQ(gm->action, GameModeAction::Intro);
  gm->SkipClicked();
  EXPECT_EQ(gm->action, GameModeAction::BattingCard);
  ASSERT_TRUE(ToNextBall());
  Bowl(Dismissal(WicketType::Bowled));
  Tick(5);  // the banner, the replay's skip and the card's fade
  ASSERT_EQ(gm->action, GameModeAction::OutBatsmanCard);
  gm->SkipClicked();
  Tick(0.5f);
  ASSERT_EQ(gm->action, GameModeAction::NewBatsmanCard);
  gm->SkipClicked();
  ASSERT_TRUE(ToNextBall());

  int skips = presentation.Count("skip");
  gm->GameIsOnReplay();
  gm->SkipClicked();
  EXPECT_EQ(presentation.Count("skip"), skips + 1);
}

TEST_F(InputTest, LosingFocusPausesOnlyWherePlayMayPause) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  gm->SetCanPauseGame(true);
  GC::ReplayShowing = true;
  engine->SetFocused(false);
  EXPECT_FALSE(gm->isGamePaused) << "not during a replay";
  engine->SetFocused(true);
  GC::ReplayShowing = false;
  engine->SetFocused(false);
  EXPECT_TRUE(gm->isGamePaused);
  EXPECT_TRUE(screens.pauseUp);
  EXPECT_TRUE(gm->CanResumeGame);
  engine->SetFocused(true);
  gm->GamePaused(false);
  EXPECT_FALSE(gm->isGamePaused);
  EXPECT_TRUE(gm->CanPauseGame);

  gm->action = GameModeAction::TargetShown;
  engine->SetFocused(false);
  EXPECT_FALSE(gm->isGamePaused) << "not on the target screen";
}

TEST_F(InputTest, LeavingTheMatchDropsLaterReportsAndLoadsTheMenu) {
  StartMatch();
  engine->scenes().Register("MainMenu", [](Scene&) {});
  ASSERT_TRUE(ToNextBall());
  gm->GameQuitted();
  EXPECT_TRUE(GC::isQuit);
  EXPECT_EQ(GC::fielderChangeIndex, 1);
  Bowl(Runs(4));
  EXPECT_EQ(batting().currentMatchScores, 0) << "a report while leaving is dropped";
  gm = nullptr;
  Tick(0.1f);
  EXPECT_EQ(engine->scenes().active()->name(), "MainMenu");
}

}  // namespace
}  // namespace vc::test
