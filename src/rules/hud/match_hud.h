#pragma once
// The in-match screens as the match rules see them: one scene object that builds every screen from its
// layout (BuildMatchHud) and forwards each MatchScreens call to the screen it names. It also owns the
// rules' replay caption and skip button. The screens reach the rules back through `rules`.

#include <memory>
#include <string_view>

#include "platform/core/singleton.h"
#include "rules/match_screens.h"

namespace vc {

class GameMode;
class Scene;
class ScreenRules;
namespace ui {
class Label;
}  // namespace ui

class MatchHud : public GenericSingleton<MatchHud>, public MatchScreens {
 public:
  // Links set by the scene before the first frame; unset, the screens skip what they would ask.
  ScreenRules* rules = nullptr;

  explicit MatchHud(GameObject* replayRoot);
  ~MatchHud() override;

  // Links the screens and the scene's match rules both ways; the link lives as long as this object.
  void LinkRules(GameMode& gameMode);

  void ScoreBoardHide(bool hide) override;
  void ScoreBoardHidePause(bool hide) override;
  void ScoreBoardShowFreeHitBg(bool show) override;
  void ScoreBoardUpdateScoreCard() override;
  void ScoreBoardNewOver() override;
  void ScoreBoardShowTargetScreen(bool show) override;
  void ScoreBoardTargetToWin() override;
  void BallListAddBall(std::string_view ball, std::string_view suffix) override;
  void BallListSaveBallList() override;
  void BattingScorecardHide(bool hide) override;
  void BattingScorecardResetBattingCard() override;
  void BattingScorecardUpdateScoreCard() override;
  void BattingScorecardUpdateWicket(int player) override;
  void BattingScorecardRestartGame() override;
  void BattingScorecardSelectedInnings(int innings) override;
  void BattingScorecardFadeInTeamName() override;
  void BowlingScorecardHide(bool hide) override;
  void BowlingScorecardResetBowlingScorecard() override;
  void BowlingScorecardUpdateScorecard() override;
  void BowlingScorecardRestartGame() override;
  void BowlingScorecardContinue() override;
  void BowlingScorecardDisableBowler() override;
  void BowlingScorecardInningsCompleted() override;
  void BowlingScorecardOverCompleted() override;
  void BowlingScorecardRecordLastBowler() override;
  void BowlingScorecardFadeInTeamName() override;
  void AfterOverSummaryShowMe() override;
  void TargetScreenHide(bool hide) override;
  void PauseGameScreenHide(bool hide) override;
  void PauseGameScreenShowNeedLines(bool show) override;
  bool PauseGameScreenMiddlePageUp() const override;
  bool PauseGameScreenIsUp() const override;
  void PauseBackgroundShow() override;
  void BatsmanInfoUpdateRecord(int team, int player) override;
  void BatsmanInfoHide(bool hide) override;
  void BatsmanRecordUpdateRecord(int team, int player) override;
  void BatsmanRecordShow(bool show) override;
  void AnimationScreenStartAnimation(int type) override;
  void BoundaryAnimationHideMe() override;
  void SixMetersShow(bool show, std::string_view text) override;
  void PreviewScreenHide(bool hide) override;
  void PreviewScreenHideBtns(bool hide) override;
  void PreviewScreenSetFieldPreview() override;
  void PreviewScreenShowAlertPopup() override;
  void PreviewScreenHideAlertPopup() override;
  void PreviewScreenUpdateBowlerSideChangeUI(std::string_view side) override;
  void ReplayCaptionShow(bool show) override;
  void ReplayCaptionText(std::string_view text, bool red) override;
  void SkipButtonShow(bool show) override;

 private:
  std::unique_ptr<ScreenRules> link_;
  Ref<GameObject> caption_, skip_;
  ui::Label* captionText_;
  Vec4 captionColor_, alertColor_;
};

// Builds every in-match screen from its layout in `scene` (which may still be being built), with the
// MatchHud that forwards to them. Throws UiError naming the layout and the widget when one is missing.
MatchHud* BuildMatchHud(Scene& scene);

}  // namespace vc
