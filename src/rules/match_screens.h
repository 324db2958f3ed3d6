#pragma once
// What the match rules ask of the in-match screens: the score strip and its ball list, both scorecards
// with the choice of the over's bowler, the after-over summary, the target screen, the pause screen, the
// batsman cards, the result banners and six strip, the field preview, and the rules' own replay caption
// and skip button. The screens read the match state and change no score; the rules hold a pointer to
// one implementation and skip every call while it is unset. Each name is "<screen><operation>".

#include <string_view>

namespace vc {

class MatchScreens {
 public:
  virtual ~MatchScreens() = default;

  // Score strip.
  // False shows the strip (and makes the pause key its back handler), true hides it.
  virtual void ScoreBoardHide(bool hide) = 0;
  // The strip's pause button hidden (true) or shown.
  virtual void ScoreBoardHidePause(bool hide) = 0;
  // The free-hit banner on the strip.
  virtual void ScoreBoardShowFreeHitBg(bool show) = 0;
  // Refreshes every label and the over's ball cells from the match state.
  virtual void ScoreBoardUpdateScoreCard() = 0;
  // Clears the batting side's six ball marks of the over and empties the ball list.
  virtual void ScoreBoardNewOver() = 0;
  // The target box on (second innings) or off.
  virtual void ScoreBoardShowTargetScreen(bool show) = 0;
  // Stores the runs still needed in GameController::RequiredRun; before each ball of a chase.
  virtual void ScoreBoardTargetToWin() = 0;

  // The over's ball list.
  // Adds one entry: the ball text, followed by the suffix unless it is the one blank " ".
  virtual void BallListAddBall(std::string_view ball, std::string_view suffix) = 0;
  // Writes the list into AutoSave::ballListInfo, each entry followed by "|".
  virtual void BallListSaveBallList() = 0;

  // Batting scorecard.
  virtual void BattingScorecardHide(bool hide) = 0;
  // Every row blank for a new innings.
  virtual void BattingScorecardResetBattingCard() = 0;
  // The names, the two batsmen's rows and the totals.
  virtual void BattingScorecardUpdateScoreCard() = 0;
  // Writes the dismissed player's row.
  virtual void BattingScorecardUpdateWicket(int player) = 0;
  // Rebuilds every row from the records, on resume.
  virtual void BattingScorecardRestartGame() = 0;
  // 1 in the first two innings, 2 after.
  virtual void BattingScorecardSelectedInnings(int innings) = 0;
  // The card's team name faded in at once.
  virtual void BattingScorecardFadeInTeamName() = 0;

  // Bowling scorecard and the choice of the over's bowler.
  virtual void BowlingScorecardHide(bool hide) = 0;
  // Rows for the bowling side of a new innings.
  virtual void BowlingScorecardResetBowlingScorecard() = 0;
  virtual void BowlingScorecardUpdateScorecard() = 0;
  // Restores the chosen and previous bowler and the figures, on resume.
  virtual void BowlingScorecardRestartGame() = 0;
  // Leaves the panel: the chosen bowler bowls, or (paused) the pause screen comes back.
  virtual void BowlingScorecardContinue() = 0;
  // Every bowler's row button disabled, when the over starts.
  virtual void BowlingScorecardDisableBowler() = 0;
  // Every row back to available, at an innings end.
  virtual void BowlingScorecardInningsCompleted() = 0;
  // Marks the rows and chooses the next bowler: sets CurrentBowlerIndex and FielderArray.
  virtual void BowlingScorecardOverCompleted() = 0;
  // lastBowlerIndex = currentBowler: the over's bowler cannot bowl the next one.
  virtual void BowlingScorecardRecordLastBowler() = 0;
  virtual void BowlingScorecardFadeInTeamName() = 0;

  // After-over summary: shown at the end of an over, before the batting scorecard.
  virtual void AfterOverSummaryShowMe() = 0;

  // Target screen: false shows it and sets GameController::TargetToChase.
  virtual void TargetScreenHide(bool hide) = 0;

  // Pause screen.
  // False opens it, true closes it.
  virtual void PauseGameScreenHide(bool hide) = 0;
  // Its two "need" lines, shown only in the second innings.
  virtual void PauseGameScreenShowNeedLines(bool show) = 0;
  // The pause screen's middle page (the quit question) is up.
  virtual bool PauseGameScreenMiddlePageUp() const = 0;
  // The pause screen is open.
  virtual bool PauseGameScreenIsUp() const = 0;
  // The dark background behind a scorecard.
  virtual void PauseBackgroundShow() = 0;

  // Batsman cards.
  // Fills the dismissed-batsman card from the team and player indexes.
  virtual void BatsmanInfoUpdateRecord(int team, int player) = 0;
  virtual void BatsmanInfoHide(bool hide) = 0;
  // Fills the incoming-batsman card.
  virtual void BatsmanRecordUpdateRecord(int team, int player) = 0;
  virtual void BatsmanRecordShow(bool show) = 0;

  // Result banners and the six strip.
  // Shows the banner of a BallAnimationType; its end calls GameMode::AnimationCompleted.
  virtual void AnimationScreenStartAnimation(int type) = 0;
  // Hides the banner and its transition overlay at once (pause).
  virtual void BoundaryAnimationHideMe() = 0;
  // The six-distance strip with its text.
  virtual void SixMetersShow(bool show, std::string_view text) = 0;

  // Field preview.
  virtual void PreviewScreenHide(bool hide) = 0;
  // The bowler-side button and the field-restriction note, passed as the rules give it.
  virtual void PreviewScreenHideBtns(bool hide) = 0;
  // Writes the preset label (on resume).
  virtual void PreviewScreenSetFieldPreview() = 0;
  // The preview's alert that the computer changed its field: shown at a ball's set-up, hidden once the
  // ball is bowled and at each innings.
  virtual void PreviewScreenShowAlertPopup() = 0;
  virtual void PreviewScreenHideAlertPopup() = 0;
  // The bowler-side button to "left" or "right".
  virtual void PreviewScreenUpdateBowlerSideChangeUI(std::string_view side) = 0;

  // The rules' own replay caption ("Action Replay", "3rd Umpire Replay") and skip button.
  virtual void ReplayCaptionShow(bool show) = 0;
  virtual void ReplayCaptionText(std::string_view text, bool red) = 0;
  virtual void SkipButtonShow(bool show) = 0;
};

}  // namespace vc
