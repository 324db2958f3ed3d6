#pragma once
// The batting scorecard: every player of the batting side in batting order with his status, runs, balls,
// strike rate, fours, sixes and the side's score at his fall. Shown between overs (with a continue button
// into the bowling scorecard), from the pause screen and after the match (with a back button). It reads the
// records; the status texts, figures and falls of wicket are written by the match rules.
//
// Widgets come from ui/batting_scorecard, rows "row0" to "row10"; a missing one throws at construction,
// naming the layout and the widget. Rows beyond the side's players stay hidden; an index outside the
// side's list leaves the rows as they are.

#include <vector>

#include "platform/core/singleton.h"
#include "rules/hud/hud_widgets.h"

namespace vc {

struct TeamInfo;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

class BattingScorecard : public GenericSingleton<BattingScorecard> {
 public:
  explicit BattingScorecard(GameObject* root);

  // 1 in the first two innings, 2 after; shown on the Test match's innings selector.
  int SelectedInnings = 1;

  void Hide(bool hide);
  void ResetBattingCard();
  void UpdateScoreCard();
  void UpdateWicket(int player);
  void RestartGame();
  void Continue();
  // The back button of a card only viewed: to the match summary after the match, else the pause screen.
  void Back();
  void ShowSelectedInnings(int innings);
  void FadeInTeamName();
  bool shown() const;

 private:
  struct Row {
    GameObject* object;
    ui::Image* Highlight;
    ui::Label *Name, *Status, *Runs, *Balls, *SR, *Fours, *Sixes, *FOW;
  };
  enum class Form { blank, atCrease, out };

  void SetTeamInfo();
  void DisplayList(int team);
  void CheckBatsmanStatus();
  void WriteRow(Row& row, const TeamInfo& team, int player, Form form);
  void WriteFigures(Row& row, const TeamInfo& team, int player);
  void WriteCrease(int player);
  void ShowRulesTotals();

  Ref<GameObject> root_, scorecard_, BG_, bowlingBlock_, inningsSelector_;
  RowLook look_;
  ui::Label *battingTeamName_, *bowlingTeamName_, *score_, *overs_, *extras_, *SelectedInningsText_;
  ui::Image *battingTeamFlag_, *bowlingTeamFlag_;
  ui::Button *ContinueBtn_, *BackBtn_;
  std::vector<Row> batsmanDetails;
};

}  // namespace vc
