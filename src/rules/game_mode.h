#pragma once
// The match rules of the match scene: one object that starts or resumes a match, sets up every innings for
// the play mode, starts every ball, scores the one report each delivery ends in, ends overs, innings and
// the match, keeps the user's event counters and owns the player's input between and during balls.
//
// All shared match state lives in GameController and the teams' records, which this object writes in
// place; it keeps only the current over and its own screen state. The engine, the screens and the
// presentation are reached through links and singletons; a missing one is skipped, and a step that
// waits on a missing screen or view goes on at the next tick. Indexes in a report are trusted: the
// producers send the striker and bowler in force. Reports that arrive while the match is left are dropped.
//
// The work is split by concern over sibling files: match start and innings set-up, ball start and
// scoring, over and innings end, milestones, the between-ball chain, input and pause, and resume.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/delivery/batting_input_mode.h"
#include "engine/delivery/match_links.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/singleton.h"
#include "progression/result_payout.h"
#include "rules/event_counters.h"
#include "rules/game_mode_types.h"

namespace vc {

class MatchScreens;
class MatchPresentation;
class MatchController;
struct BallReport;
struct TeamInfo;
struct PlayerInfo;

class GameMode : public GenericSingleton<GameMode>, public MatchRules {
 public:
  static constexpr float fadeTime = 0.2f;  // the delay of each batsman-card step
  static constexpr float celebrationHold = 3;
  // The loft meter's starting fill by batting position.
  static constexpr std::array<float, 11> loftValues = {70, 70, 68, 68, 66, 66, 60, 58, 56, 54, 52};

  // Links set by the scene before the first frame; unset ones are skipped.
  MatchScreens* screens = nullptr;
  MatchPresentation* presentation = nullptr;

  // Screen and input state.
  GameModeAction action = GameModeAction::Idle;
  BowlingControlStep bowlingControl = BowlingControlStep::Inactive;
  BattingInputMode userAction = BattingInputMode::None;

  // The current over.
  int currentBall = -1;  // the last legal ball of the over, -1 before the first, 0..5
  int runsScoredInOver = 0;
  int WicketsInOver = 0;
  int currentPartnership = 0;  // runs and extras while the user's team bats, since the last wicket
  int NewBatsmanIndex = 0;     // the highest batting position in so far
  int batsmanOutIndex = -1;
  bool IsWicketBall = false;
  bool inningsCompleted = false;
  int PowerPlayOver = 0;
  int SlogOverValue = 0;
  // Per-over flags carried in the saved match; nothing in the rules raises them.
  bool fourInOver = false, sixInOver = false, maxSixes = false, maxRunsReached = false, maxWidesReached = false;

  // The strip's texts: "45-2", "EXTRAS 7", "12.3(20)".
  std::string ScoreStr, ExtraStr, OversStr;

  // Pause and quit.
  bool CanPauseGame = false;
  bool CanResumeGame = false;
  bool isGamePaused = false;
  bool gameQuit = false;
  bool fromMainMenu = true;  // until the scene's first batting scorecard

  // Banners and replays.
  bool canShowAnimation = true;
  BallAnimationType stateVar = BallAnimationType::None;
  bool ReplayCompletedCalledFromMe = false;
  ReplayKind skipStatus = ReplayKind::none;
  float ReplayStartTime = 1, timeOutTextBlinkTime = 0;
  int blinkStatus = 0;

  // The swipe.
  bool NewTouch = false, isTouchEnded = true, shotCompleted = false, isTouched = false;
  Vec2 TouchInitPos{0, 0}, TouchEndPos{0, 0}, prevMousePos{0, 0};
  int selectedAngle = 0;  // a ShotDirection code
  float ballAngle = 0;    // the batted ball's final direction, degrees, for the views that follow it

  MatchEventCounters counters;
  // Deliveries started in this scene, for the test driver.
  int deliveriesStarted = 0;

  // Match start and innings set-up.
  void NewGame();
  void StartGame();
  void ResetVariables();
  void NewInnings();
  void SetTeamIndex();
  void IntroCompleted();
  void FormatNames();
  void TrimLastSpaces();
  std::string GetOverStr();
  void SetFielders();

  // Ball start and scoring.
  void BowlNextBall();
  void ShowBowlingInterface(bool show) override;
  void speedLocked() override;
  void SendBowlingDatasToGame() override;
  void UpdateCurrentBall(const BallReport& report) override;
  void WicketBall(const BallReport& report, bool overStep);
  void IncreaseConfidenceLevel(int runsScored, bool validBall);
  std::string GetBowlerShortName(int index) const;

  // Over, innings and match end.
  void CurrentBallUpdate(int canCountBall, int extraRun);
  void CheckForOverComplete();
  bool CheckForInningsComplete() const;
  bool CheckForAllOut() const;
  void InningsCompleteFn();
  void NewOver();
  void ShowScoreCard() override;
  void SetTargetToWin();
  void UpdateOverCompleteResult();

  // Milestones.
  void UpdateBallCompleteResult();
  void scoreMoreThanCentury(int batsmanIndex);

  // Between balls.
  void InitAnimation(BallAnimationType type);
  void StartBanner(BallAnimationType type);
  // The engine's banner of a boundary off a front-foot no-ball: 0 four, 1 six.
  void InitAnimation(int banner) override { InitAnimation(static_cast<BallAnimationType>(banner)); }
  void ShowDecisionBoard(int image) override;
  void AnimationCompleted() override;
  void GameIsOnReplay();
  void GameIsOnStumpingReplay() override;
  void GameIsOnThirdUmpireRunoutReplay() override;
  void ClosePauseScreen();
  void GameIsNotOnStumpingReplay();
  void ReplayIsNotShown();
  void SkipReplay();
  void ReplayCompleted() override;
  void setReplayCompletedVariable() { ReplayCompletedCalledFromMe = true; }
  void BlinkActionReplay() override;
  void HideActionText() override { ShowReplayCaption(false); }
  void InitBatsmanInfo();
  void batsmanExitStopped();
  void InitBatsmanRecord();
  void batsmanEntryStopped();
  void ShowBattingScorecard();
  void ShowBattingScoreCard();
  void ShowBowlingScorecard();

  // Input, pause and quit.
  void EnableMovement(bool enable) override;
  void EnableShotSelection(bool enable);
  void EnableShot(bool enable) override;
  void EnableRun(bool enable) override;
  void EnableCancelRun(bool enable);
  void InitRun(bool run) override;
  void CancelRun() override;
  void SetUserAction(int mode) override;
  void GetShotSelected() override;
  void GetFinalBallAngle(float angle) override;
  void HideUIMenu(bool hide) override;
  void GamePaused(bool paused);
  void GamePauseMenuSelected() { CanResumeGame = false; }
  void AgainToGamePauseScreen() { CanResumeGame = true; }
  void GameQuitted();
  void LoadMainMenuScene();
  void UpdateAction(int value) { action = static_cast<GameModeAction>(value); }
  // The skip button: skips the replay on screen, or ends the intro or the walk it is shown for.
  void SkipClicked();
  bool GetCanMakeShot() const { return !isGamePaused; }

  // What the result screen asks of the rules: the counted events, and the screen state while it shows.
  MatchEventCounts EventCounts() const;
  void SetResultShown(bool shown) { action = shown ? GameModeAction::ResultShown : GameModeAction::Idle; }

  // Resume.
  void ContinueGame();
  void RestartGame();

  // Sound requests, dropped while the match is left or without a sound manager.
  void PlayGameSound(std::string_view type) override;
  void PlayComentary(std::string_view type, float delay) override;

  // The rest of the engine's link to the rules.
  void SetCanPauseGame(bool can) override { CanPauseGame = can; }
  void SetCanResumeGame(bool can) override { CanResumeGame = can; }
  void UpdateStripText(std::string_view) override {}
  void BowlerToBatsman() override {}
  void ShowFreeHitBg(bool show) override;
  void ShowFieldChangeAlert(bool show) override;
  void UpdateBowlerSideChangeUI(std::string_view side) override;
  void EnablePauseButton(bool enable) override;
  void ShowSixMeters(bool show, std::string_view text) override;
  bool IntroPlaying() const override { return action == GameModeAction::Intro; }

  // The teams in play; valid once both sides are in TeamList.
  static bool TeamsReady();
  static TeamInfo& BattingTeam();
  static TeamInfo& BowlingTeam();
  static bool UserTeamBats();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  // Match start.
  void ReadDifficulty();
  void ResetPlayerScores();
  void LoadStreaks();
  void SetOversFor(int overs);
  void RefreshTexts();
  // Scoring.
  void NewBall();
  void SetGameDatas();
  bool ParkForEdgeReview(const BallReport& report, bool overStep);
  void BeforeScoring(const BallReport& report);
  void ScoreLegality(const BallReport& report, bool overStep, bool wide);
  void ScoreWicket(const BallReport& report, bool overStep);
  void ScoreNoWicket(const BallReport& report, bool overStep);
  void SaveBallTexts();
  void SetFreeHit(const BallReport& report, bool overStep, bool wide);
  void ScoreRuns(const BallReport& report, bool overStep);
  void ScoreStreaks(const BallReport& report);
  void ScoreBoundaryOrStrike(const BallReport& report, bool overStep, bool celebration);
  void ScoreTestMatchBall(const BallReport& report);
  void NextStep(const BallReport& report, bool overStep);
  void ShowActionReplay();
  void TestMatchLoftMeter(const BallReport& report);
  void StoreStreaks();
  int NextBatsmanIn(const BallReport& report);
  void CreditWicket(const BallReport& report, int newBatsman);
  void PlaceRunOut(const BallReport& report, int newBatsman);
  void PlaceDismissal(const BallReport& report, int newBatsman);
  std::string DismissalText(const BallReport& report) const;
  // Over end.
  void SaveOrDelete();
  void FillSaveStatics();
  void EndInnings();
  void ShowResult();
  void StartNextOver();
  void StartTestInnings();
  bool ChallengeMode() const;
  // Milestones.
  Routine waitForBatsmanCelebration(int runs, int canCountBall, int extraRun, bool overStep);
  bool CelebrationFor(int batsman) const;
  void StartCelebrations();
  // Between balls.
  void ShowBatsmamInfoView();
  void stoppedExitView();
  void ShowBatsmanRecord();
  void HoldRecordView();
  void BatsmanEntryView();
  bool OpenScorecardCommon();
  void OpenBattingScorecard(bool inningsStart);
  void ShowReplayCaption(bool show);
  void HidePlayHud();
  void Later(void (GameMode::*step)(), float delay);
  // Input.
  void KeysAndTaps();
  void KeyOrClick();
  void SingleTouch();
  void EndIntroOrWalk();
  void Gestures();
  void ShotSwipe();
  void StepInput();
  void GetTheShot();
  void RestoreAfterPause();
  void PauseMatch();
  void AdvanceBowlingInput();
  bool MayPauseInBackground() const;
  bool ArmedForUser() const;
  // Resume.
  void TakeSavedOver();
  void RestoreOverState();
  void RestoreBallList();
  void RestoreScreens();
  // The batting side's players by position, and the user's team size.
  PlayerInfo* Batsman(int index) const;
  int PlayerCount() const;

  std::string captionText_;    // the replay caption's text now
  bool introPending_ = false;  // an innings start waits for the intro's end
  bool skipShown_ = false, pauseShown_ = false;
  // A banner asked for while the match stands paused: it starts once play runs again.
  std::optional<BallAnimationType> heldBanner_;
};

}  // namespace vc
