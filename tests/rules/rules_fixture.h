#pragma once
// The match rules on a bare stage: two teams of eleven, a match engine that is only a holder of the
// delivery's flags (switched off, so it plays nothing), and screens and presentation that record what the
// rules ask of them and answer as the real ones do: the bowling card's continue starts the over, a banner
// ends after 3.5 s, walks and replays end on their own, and the bowler of each over is chosen in turn.
// A test posts reports as the umpiring would and lets the player's taps pass the panels between balls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/delivery/match_controller.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/engine.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "state/game_controller.h"

namespace vc::test {

// Two fresh teams: "AAA" (the user's) and "BBB", players 6 to 10 bowl, position 5 keeps wicket.
std::vector<TeamInfo> FreshTeams();
// The game state a set-up road leaves for a new match of `mode` with `oversIndex` into Overs.
void FreshMatchState(PlayMode mode, int oversIndex = 0, bool meFirst = true);

struct FakeScreens : MatchScreens {
  GameMode* gm = nullptr;
  std::vector<std::string> calls;
  std::vector<std::string> ballList;  // the over's entries as the strip shows them
  int Count(const std::string& call) const;
  void Note(std::string call) { calls.push_back(std::move(call)); }

  void ScoreBoardHide(bool hide) override { Note(hide ? "strip off" : "strip on"); }
  void ScoreBoardHidePause(bool) override {}
  void ScoreBoardShowFreeHitBg(bool) override {}
  void ScoreBoardUpdateScoreCard() override {}
  void ScoreBoardNewOver() override;
  void ScoreBoardShowTargetScreen(bool) override {}
  void ScoreBoardTargetToWin() override {}
  void BallListAddBall(std::string_view ball, std::string_view suffix) override;
  void BallListSaveBallList() override;
  void BattingScorecardHide(bool hide) override { Note(hide ? "batting card off" : "batting card"); }
  void BattingScorecardResetBattingCard() override {}
  void BattingScorecardUpdateScoreCard() override {}
  void BattingScorecardUpdateWicket(int) override {}
  void BattingScorecardRestartGame() override {}
  void BattingScorecardSelectedInnings(int) override {}
  void BattingScorecardFadeInTeamName() override {}
  void BowlingScorecardHide(bool hide) override { Note(hide ? "bowling card off" : "bowling card"); }
  void BowlingScorecardResetBowlingScorecard() override {}
  void BowlingScorecardUpdateScorecard() override {}
  void BowlingScorecardRestartGame() override {}
  void BowlingScorecardContinue() override;
  void BowlingScorecardDisableBowler() override {}
  void BowlingScorecardInningsCompleted() override {}
  void BowlingScorecardOverCompleted() override;
  void BowlingScorecardRecordLastBowler() override {}
  void BowlingScorecardFadeInTeamName() override {}
  void AfterOverSummaryShowMe() override { Note("summary"); }
  void TargetScreenHide(bool hide) override;
  void PauseGameScreenHide(bool hide) override { pauseUp = !hide; }
  void PauseGameScreenShowNeedLines(bool) override {}
  bool PauseGameScreenMiddlePageUp() const override { return false; }
  bool PauseGameScreenIsUp() const override { return pauseUp; }
  void PauseBackgroundShow() override {}
  void BatsmanInfoUpdateRecord(int, int) override {}
  void BatsmanInfoHide(bool hide) override { Note(hide ? "out card off" : "out card"); }
  void BatsmanRecordUpdateRecord(int, int) override {}
  void BatsmanRecordShow(bool show) override { Note(show ? "new card" : "new card off"); }
  void AnimationScreenStartAnimation(int type) override;
  void BoundaryAnimationHideMe() override {}
  void SixMetersShow(bool, std::string_view) override {}
  void PreviewScreenHide(bool) override {}
  void PreviewScreenHideBtns(bool) override {}
  void PreviewScreenSetFieldPreview() override {}
  void PreviewScreenShowAlertPopup() override {}
  void PreviewScreenHideAlertPopup() override {}
  void PreviewScreenUpdateBowlerSideChangeUI(std::string_view) override {}
  void ReplayCaptionShow(bool) override {}
  void ReplayCaptionText(std::string_view text, bool) override { caption = text; }
  void SkipButtonShow(bool) override {}
  bool pauseUp = false;
  std::string caption;
};

struct FakePresentation : MatchPresentation {
  GameMode* gm = nullptr;
  std::vector<std::string> calls;
  bool walksEndThemselves = true;  // false: only the player's tap or skip ends a walk
  int Count(const std::string& call) const;
  void Note(std::string call) { calls.push_back(std::move(call)); }

  void StartGameIntro() override;
  void UpdateIntro() override {}
  void EndIntroCutScene() override {}
  void StopIntroFielderAnimation() override {}
  void initBatsmanExit() override;
  void initBatsmanEntry() override;
  void batsmanExitStopped() override { gm->batsmanExitStopped(); }
  void batsmanEntryStopped() override { gm->batsmanEntryStopped(); }
  void IntroCompleted() override {}
  void ChangePlayersJersy() override {}
  void ShowReplay() override { EndReplay("replay"); }
  void HideReplay() override {}
  void SkipReplay() override { EndReplay("skip"); }
  void SkipStumpingReplay() override { EndReplay("skip stumping"); }
  void SkipThirdUmpireRunoutReplay() override { EndReplay("skip run out"); }
  bool BallTrackReplayShowing() const override { return false; }
  void ShowDecisionBoard(int image) override { Note("board " + std::to_string(image)); }
  void batsmanCelebration(std::string_view kind) override { Note("celebrate " + std::string(kind)); }
  void destroyCelebrationBatsman() override { Note("celebration over"); }
  void ShowPreviewCamera(bool) override {}
  void RotateStandbyCam(bool turn) override { Note(turn ? "standby turns" : "standby off"); }
  bool EdgeReviewOpen() const override { return reviewOpen; }
  void ShowUltraEdgeReview(const BallReport& report) override { parked.push_back(report); }
  bool reviewOpen = false;
  std::vector<BallReport> parked;
  void EndReplay(const char* what);
};

class RulesTest : public ::testing::Test {
 protected:
  RulesTest();
  ~RulesTest() override;

  // Builds a fresh engine, the stage and the rules, and runs the first frame: a new match, or the resume of
  // `savedMatch` when one is given (stored first, as an earlier run of the game left it).
  void StartMatch(const std::string& savedMatch = "");
  // Plays the panels between balls as a player would until the next delivery starts; false when the
  // match ends first or nothing moves for a minute of game time.
  bool ToNextBall();
  // Posts the report of the delivery in hand (its striker and bowler filled in now, as the umpiring does),
  // with the engine's flags of the delivery.
  void Bowl(BallReport report, bool overStep = false, bool wide = false);
  // The maker is called once the delivery is in hand, so that it sees the striker and bowler in force.
  template <class Make>
  void Play(Make make, bool overStep = false, bool wide = false) {
    ASSERT_TRUE(ToNextBall());
    Bowl(make(), overStep, wide);
  }
  void Tick(float seconds);
  TeamInfo& batting() { return GameMode::BattingTeam(); }
  // The result screen has opened.
  static bool ResultShown() { return GameController::gameCompleted; }
  PlayerInfo& striker() { return batting().PlayerList[GameController::StrikerIndex]; }

  std::unique_ptr<Engine> engine;
  FakeScreens screens;
  FakePresentation presentation;
  GameMode* gm = nullptr;
  MatchController* mc = nullptr;
  int posted = 0;
  GameObject* striker_ = nullptr;  // the striker's figure: below z 0 the batsmen have crossed
};

}  // namespace vc::test
