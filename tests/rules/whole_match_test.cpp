// A whole match through the real delivery engine and fielding crew, with the rules as their link: the
// computer bowls to the user's batsman (who plays no shot) and the user bowls with the S key to the
// computer's. It must reach its result, and scoring its ball lines again from scratch must give each side's
// totals and every player's figures.

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "../engine/engine_fixture.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/fielding/match_fielding_crew.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "progression/result_screen.h"
#include "rules_fixture.h"

namespace vc::test {
namespace {

using GC = GameController;

// One ball as the rules were handed it.
struct BallLine {
  BallReport report;
  int innings, batting, bowling;
};

struct LoggingGameMode : GameMode {
  std::vector<BallLine> lines;
  void UpdateCurrentBall(const BallReport& report) override {
    if (!gameQuit) lines.push_back({report, GC::currentInnings, GC::BattingTeamIndex, GC::BowlingTeamIndex});
    GameMode::UpdateCurrentBall(report);
  }
};

// VC_MATCH_SEED draws other swipes and runs, and the engine's play, for a soak of many matches.
uint64_t Seed() {
  const char* env = std::getenv("VC_MATCH_SEED");
  return env ? std::strtoull(env, nullptr, 10) : 7;
}

struct Figures {
  int runs = 0, balls = 0, wickets = 0, extras = 0;
  bool operator==(const Figures&) const = default;
};

class WholeMatchTest : public EngineTest {
 protected:
  WholeMatchTest() {
    Random::Play().Seed(Seed());
    FreshMatchState(PlayMode::QuickPlay, 0);
    crew = std::make_unique<MatchFieldingCrew>(mc());
    crew->SetTimeBetweenBalls(0.5f);
    mc().fielding = crew.get();
    Scene& scene = engine.scenes().persistent();
    meters = scene.CreateObject("BowlingControls")->AddComponent<BowlingControls>();
    scene.CreateObject("GameOverScreen")->AddComponent<GameOverScreen>();
    gm = scene.CreateObject("GameMode")->AddComponent<LoggingGameMode>();
    meters->rules = gm;
    mc().rules = gm;
    screens.gm = presentation.gm = gm;
    gm->screens = &screens;
    gm->presentation = &presentation;
  }
  ~WholeMatchTest() override {
    mc().rules = nullptr;
    mc().fielding = nullptr;
  }

  // The main camera's part: once it has reached the bowler, the bowling input may start.
  void CameraReachesBowler() {
    if (mc().action != MatchAction::ZoomToBowler || zoomedFor == gm->deliveriesStarted) return;
    zoomedFor = gm->deliveriesStarted;
    mc().ActivateColliders(false);
    mc().canMakeShot = mc().batsmanTriggeredShot = false;
    mc().canShowZarkPowers = mc().bowlerIsWaiting = true;
    gm->ShowBowlingInterface(true);
  }

  // The batsman's swipe, in a direction drawn for each ball, and a run called now and then.
  void Bat() {
    InputSystem& input = engine.Get<InputSystem>();
    int64_t frame = Time::frameCount();
    if (frame == swipeUpAt) input.PushPointerUp(InputSystem::Source::mouse, 0, swipeTo);
    if (GameMode::UserTeamBats() && mc().ballHitTheBall && pick.Range(0, 40) == 0) gm->InitRun(true);
    if (gm->userAction != BattingInputMode::ShotSwipe || swipedFor == gm->deliveriesStarted) return;
    swipedFor = gm->deliveriesStarted;
    float a = pick.Range(0.f, 6.283f);
    input.PushPointerDown(InputSystem::Source::mouse, 0, {400, 300});
    swipeTo = {400 + 200 * std::cos(a), 300 + 200 * std::sin(a)};
    swipeUpAt = frame + 3;
  }

  // The player's part: past the panels, the swipe, and the S key whenever the bowling meters wait on it.
  void Play() {
    CameraReachesBowler();
    Bat();
    InputSystem& input = engine.Get<InputSystem>();
    switch (gm->action) {
      case GameModeAction::BattingCard: gm->ShowBowlingScorecard(); break;
      case GameModeAction::BowlingCard: screens.BowlingScorecardContinue(); break;
      case GameModeAction::TargetShown:
        GC::currentInnings = 1;
        gm->ResetVariables();
        break;
      case GameModeAction::BowlingInput:
        if (gm->bowlingControl != BowlingControlStep::Locked && Time::frameCount() % 20 == 0) input.PushKeyDown(Key::S);
        if (Time::frameCount() % 20 == 10) input.PushKeyUp(Key::S);
        break;
      default: break;
    }
    engine.Tick();
  }

  void PlayMatch();

  std::unique_ptr<MatchFieldingCrew> crew;
  BowlingControls* meters = nullptr;
  LoggingGameMode* gm = nullptr;
  FakeScreens screens;
  FakePresentation presentation;
  int zoomedFor = 0, swipedFor = 0;
  int64_t swipeUpAt = -1;
  Vec2 swipeTo{0, 0};
  Rng pick{Seed()};
};

// Plays the match that GameController is set up for, to its result, and checks its ball lines.
void WholeMatchTest::PlayMatch() {
  engine.Tick();
  for (int i = 0; i < 60 * 60 * 60 && !GC::gameCompleted; ++i) {
    Play();
    if (getenv("VC_TRACE") && i % 60 == 0)
      std::printf("t %d gm %d deliveries %d mc %d lines %zu\n", i / 60, static_cast<int>(gm->action),
                  gm->deliveriesStarted, static_cast<int>(mc().action), gm->lines.size());
  }
  ASSERT_TRUE(GC::gameCompleted) << gm->lines.size() << " balls, innings " << GC::currentInnings << ", action "
                                 << static_cast<int>(gm->action) << ": " << crew->Describe();

  std::map<int, Figures> team, bat, bowl;  // by team, and by team * 100 + player
  for (const BallLine& line : gm->lines) {
    const BallReport& r = line.report;
    Figures& side = team[line.batting];
    side.runs += r.runsScored + r.extraRun;
    side.extras += r.extraRun;
    side.balls += r.validBall;
    side.wickets += r.isWicket;
    Figures& batsman = bat[line.batting * 100 + r.batsmanID];
    batsman.runs += r.runsScored;
    batsman.balls += r.canCountBall;
    Figures& bowler = bowl[line.bowling * 100 + r.bowlerID];
    bowler.runs += r.runsScored + r.extraRun;
    bowler.balls += r.validBall;
    bowler.wickets += r.isWicket && r.wicketType != static_cast<int>(WicketType::RunOut);
  }
  for (int t = 0; t < 2; ++t) {
    const TeamInfo& info = GC::TeamList[t];
    EXPECT_EQ(team[t], (Figures{info.currentMatchScores, info.currentMatchBalls, info.currentMatchWickets,
                                info.currentMatchExtras}))
        << info.abbrevation;
    EXPECT_LE(info.currentMatchBalls, GC::Overs[GC::oversSelectedIndex] * 6);
    for (int p = 0; p < 11; ++p) {
      const PlayerInfo& player = info.PlayerList[p];
      EXPECT_EQ(bat[t * 100 + p], (Figures{player.BatsmanList.RunsScored, player.BatsmanList.BallsPlayed}))
          << info.abbrevation << " batsman " << p;
      const BowlerInfo& b = player.BowlerList;
      Figures given = bowl[t * 100 + p];
      given.extras = 0;
      EXPECT_EQ(given, (Figures{b.RunsGiven, b.BallsBowled, b.Wicket})) << info.abbrevation << " bowler " << p;
    }
  }
  const TeamInfo &first = GC::TeamList[0], &second = GC::TeamList[1];
  bool chased = second.currentMatchScores > first.currentMatchScores;
  const TeamInfo& chasing = GC::TeamList[GC::BattingTeamIndex];
  EXPECT_TRUE(chased == (GC::BattingTeamIndex == 1) ||
              chasing.currentMatchBalls == GC::Overs[GC::oversSelectedIndex] * 6 || chasing.currentMatchWickets == 10)
      << "the chase ends when it is won, its overs are bowled or its side is out";
  std::printf("%zu balls: %s %d-%d, %s %d-%d\n", gm->lines.size(), first.abbrevation.c_str(), first.currentMatchScores,
              first.currentMatchWickets, second.abbrevation.c_str(), second.currentMatchScores,
              second.currentMatchWickets);
}

TEST_F(WholeMatchTest, AThreeOverMatchBattingFirstPlaysToItsResultAndItsBallLinesAddUp) { PlayMatch(); }

TEST_F(WholeMatchTest, AFiveOverMatchBowlingFirstPlaysToItsResultAndItsBallLinesAddUp) {
  FreshMatchState(PlayMode::QuickPlay, 1, false);
  PlayMatch();
}

}  // namespace
}  // namespace vc::test
