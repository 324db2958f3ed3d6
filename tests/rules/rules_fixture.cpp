/*
 * Sets up a repeatable match for the rules tests and plays it from ball to ball. FreshMatchState
 * resets the shared GameController state, StartMatch builds an engine and scene around GameMode
 * with the recording fakes attached, and a test then alternates ToNextBall and Bowl. The two are
 * tied by `posted`, the count of deliveries already reported, which tells a new ball from the last
 * one. Answers that take time are queued on GameMode with Invoke, so they arrive as the engine
 * ticks. Because the match state is static, it must be set before StartMatch runs the first frame.
 */
#include "rules_fixture.h"

#include <algorithm>

#include "progression/result_screen.h"

#include "state/auto_save.h"

namespace vc::test {

namespace {

using GC = GameController;

TeamInfo MakeTeam(const std::string& code) {
  TeamInfo team;
  team.teamName = code + " XI";
  team.abbrevation = code;
  team.KeeperIndex = 5;
  for (int i = 0; i < 11; ++i) {
    PlayerInfo p;
    p.PlayerName = "PLAYER " + code + " " + std::to_string(i + 1);
    // Players 2, 5 and 8 bat left-handed, so both hands occur in each side.
    p.BatsmanList.BattingHand = i % 3 == 2 ? "L" : "R";
    p.ConfidenceLevel = 5;
    p.ConfidenceInc = 1;
    // Players 6 to 10 get bowling orders 1 to 5 and the ranks 2, 3, 0, 1, 2; the rest keep the
    // default bowling fields.
    if (i >= 6) {
      p.BowlerList.BowlingHand = "R";
      p.BowlerList.Style = "Fast";
      p.BowlerList.bowlingRank = std::to_string(i % 4);
      p.BowlerList.bowlingOrder = i - 5;
    }
    team.PlayerList.push_back(p);
  }
  return team;
}

}  // namespace

std::vector<TeamInfo> FreshTeams() { return {MakeTeam("AAA"), MakeTeam("BBB")}; }

// These statics outlive a test, so a field left out here would carry its value into the next one.
// The save file itself is not touched.
void FreshMatchState(PlayMode mode, int oversIndex, bool meFirst) {
  GC::TeamList = FreshTeams();
  GC::PlayModeSelected = mode;
  GC::myTeamIndex = 0;
  GC::opponentTeamIndex = 1;
  GC::meFirstBatting = meFirst ? 1 : 0;
  GC::BattingTeamIndex = meFirst ? 0 : 1;
  GC::BowlingTeamIndex = meFirst ? 1 : 0;
  GC::BattingTeam = {0, 1, 0, 1};
  GC::oversSelectedIndex = oversIndex;
  GC::GameStartsFromSave = false;
  GC::currentInnings = 0;
  GC::StrikerIndex = 0;
  GC::NonStrikerIndex = 1;
  // The last bowler in the rotation, so that the first call of BowlingScorecardOverCompleted picks
  // player 6.
  GC::CurrentBowlerIndex = 10;
  GC::TargetToChase = 0;
  GC::totalOvers = 0;
  GC::SuperOverMode = "bat";
  GC::CTLevelId = 0;
  GC::LevelId = 0;
  GC::difficultyMode = DifficultyMode::medium;
  GC::isFreeHitBall = GC::isFreeHit = GC::isJokerCall = false;
  GC::canShowReplay = GC::ReplayShowing = GC::stumpingAttempted = GC::runoutThirdUmpireAppeal = false;
  GC::continousBoundaries = GC::continousSixes = GC::continousWickets = 0;
  GC::totalFours = GC::totalSixes = 0;
  GC::HattrickBall = false;
  GC::noBallFacedBatsmanId = -1;
  GC::InningsCompleted = GC::gameCompleted = false;
  GC::GameIsOnFocus = true;
  GC::SceneIsLoading = false;
  GC::prevPowerShot = false;
  AutoSave::ballUpdate.clear();
  AutoSave::ballListInfo.clear();
}

// Whole strings are compared, so "target" does not count "target off".
int FakeScreens::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeScreens::ScoreBoardNewOver() {
  ballList.clear();
  // The marks are emptied in place and the list keeps its length; before the teams exist there is
  // nothing to clear.
  if (GameMode::TeamsReady())
    for (std::string& mark : GameMode::BattingTeam().ballUpdate) mark.clear();
}

void FakeScreens::BallListAddBall(std::string_view ball, std::string_view suffix) {
  // A single space stands for no suffix: "4" and " " give "4", while "3" and "nb" give "3nb".
  ballList.push_back(std::string(ball) + (suffix == " " ? "" : std::string(suffix)));
}

void FakeScreens::BallListSaveBallList() {
  // Rebuilt from nothing at each save, so saving twice does not double the entries; "1" and "4wd"
  // become "1|4wd|".
  AutoSave::ballListInfo.clear();
  for (const std::string& entry : ballList) AutoSave::ballListInfo += entry + "|";
}

void FakeScreens::BowlingScorecardContinue() {
  Note("bowling continue");
  gm->ShowScoreCard();
}

// Bowlers 6 to 10 of the bowling side in turn.
void FakeScreens::BowlingScorecardOverCompleted() {
  // After player 10 comes 6 again, and an index below 6 also goes to 6.
  int next = GC::CurrentBowlerIndex + 1;
  GC::CurrentBowlerIndex = next > 10 || next < 6 ? 6 : next;
}

void FakeScreens::TargetScreenHide(bool hide) {
  Note(hide ? "target off" : "target");
  // Must run while the side that has just batted is still the batting team: 120 scored sets a
  // target of 121. Hiding the screen leaves the target alone.
  if (!hide) GC::TargetToChase = GameMode::BattingTeam().currentMatchScores + 1;
}

// A boundary's banner off a front-foot no-ball ends in the fielding's own posting, any other in the rules.
void FakeScreens::AnimationScreenStartAnimation(int type) {
  Note("banner " + std::to_string(type));
  MatchController* mc = MatchController::instance();
  if (type <= 1 && mc && mc->overStepBall) return;
  gm->Invoke([g = gm] { g->AnimationCompleted(); }, 3.5f);
}

int FakePresentation::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakePresentation::StartGameIntro() {
  Note("intro");
  gm->Invoke([g = gm] { g->IntroCompleted(); }, 2);
}

void FakePresentation::initBatsmanExit() {
  Note("walk off");
  if (walksEndThemselves) gm->Invoke([g = gm] { g->batsmanExitStopped(); }, 1);
}

void FakePresentation::initBatsmanEntry() {
  Note("walk in");
  if (walksEndThemselves) gm->Invoke([g = gm] { g->batsmanEntryStopped(); }, 1);
}

void FakePresentation::EndReplay(const char* what) {
  Note(what);
  gm->Invoke([g = gm] { g->ReplayCompleted(); }, 0.5f);
}

RulesTest::RulesTest() { FreshMatchState(PlayMode::QuickPlay); }

RulesTest::~RulesTest() {
  // The engine goes first, while the teams and the fakes that GameMode points to still exist; left
  // to member order it would outlive the fakes.
  engine.reset();
  GC::TeamList.clear();
}

void RulesTest::StartMatch(const std::string& savedMatch) {
  gm = nullptr;
  // The old engine is destroyed before the new one is made, so two never exist together.
  engine.reset();
  engine = std::make_unique<Engine>();
  // Without a save the flag keeps the value it had.
  if (!savedMatch.empty()) {
    AutoSave::WriteFile(savedMatch);
    GC::GameStartsFromSave = true;
  }
  engine->scenes().Register("Stadium", [](Scene&) {});
  engine->scenes().Load("Stadium");
  Scene& scene = *engine->scenes().active();
  striker_ = scene.CreateObject("batsman");
  GameObject* holder = scene.CreateObject("MatchController");
  mc = holder->AddComponent<MatchController>();
  mc->SetEnabled(false);
  // New fakes start with empty call lists and default settings, so a test changes
  // walksEndThemselves after StartMatch, not before.
  screens = FakeScreens{};
  presentation = FakePresentation{};
  scene.CreateObject("GameOverScreen")->AddComponent<GameOverScreen>();
  GameObject* rules = scene.CreateObject("GameMode");
  gm = rules->AddComponent<GameMode>();
  screens.gm = presentation.gm = gm;
  gm->screens = &screens;
  gm->presentation = &presentation;
  posted = 0;
  engine->Tick();
}

// Returns at once while a started delivery is still unreported, so calling it twice skips no ball.
// Each turn of the loop either answers one panel or runs one frame, up to 3600 turns.
bool RulesTest::ToNextBall() {
  for (int i = 0; i < 60 * 60; ++i) {
    if (gm->deliveriesStarted > posted) return true;
    if (ResultShown()) return false;
    switch (gm->action) {
      case GameModeAction::BattingCard:
        screens.BattingScorecardHide(true);
        gm->ShowBowlingScorecard();
        break;
      case GameModeAction::BowlingCard: screens.BowlingScorecardContinue(); break;
      case GameModeAction::TargetShown:
        screens.TargetScreenHide(true);
        GC::currentInnings = 1;
        gm->ResetVariables();
        break;
      default: engine->Tick();
    }
  }
  return false;
}

void RulesTest::Bowl(BallReport report, bool overStep, bool wide) {
  mc->overStepBall = overStep;
  mc->wideBall = wide;
  // Noted before the report goes in, so a delivery that starts during the call already counts as
  // the next one.
  posted = gm->deliveriesStarted;
  gm->UpdateCurrentBall(report);
}

void RulesTest::Tick(float seconds) {
  // The frame count is cut to a whole number: 0.5 s runs 30 frames, and less than a sixtieth runs
  // none.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Tick();
}

}  // namespace vc::test
