#pragma once
// The bowling scorecard: a side's bowlers with type, overs, maidens, runs, wickets and economy rate, and,
// between overs, the choice of the next over's bowler (bowler_choice.cpp): the quota of balls per bowler,
// no bowler twice running, the opening spell of the first two, and the forced pick when one bowler holds
// more overs than the rest together. The choice writes GameController::CurrentBowlerIndex and FielderArray;
// nothing else here changes the match.
//
// Widgets come from ui/bowling_scorecard, rows "row0" to "row7"; a missing one throws at construction,
// naming the layout and the widget. Bowlers beyond the rows are not listed; rows beyond the bowlers stay
// hidden with disabled buttons. Row numbers passed in outside the bowlers are ignored.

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

class BowlingScorecard : public GenericSingleton<BowlingScorecard> {
 public:
  explicit BowlingScorecard(GameObject* root);

  // A row's look: its button, its name font and its highlight (0 available, 1 chosen, 2 not available).
  struct RowState {
    bool enabled = false, bold = false;
    int highlight = 0;
  };

  int currentBowler = -1;              // row chosen for the coming over
  int lastBowlerIndex = -1;            // row of the previous over's bowler
  std::vector<int> BowlersIndexArray;  // the bowling side's bowlers as squad indexes, in squad order
  int firstSpellOver = 0;
  int SelectedIndex = 1;  // a Test side's first (1) or second (2) innings
  bool firstTimeHide = false;

  // The panel.
  void Hide(bool hide);
  void ResetBowlingScorecard();
  void UpdateScorecard();
  void Continue();
  void SwapScorecard();
  void DisableBowler();
  void InningsCompleted();
  void FadeInTeamName();
  bool shown() const;
  RowState rowState(int row) const;
  int rowCount() const { return static_cast<int>(bowlerDetail.size()); }

  // The choice of the over's bowler.
  void GetBowlersInTeam(int team);
  void OverCompleted();
  void BowlerSelected(int row);
  void ContinueSelected();
  void RestartGame();
  bool CheckRemainingOvers(int row) const;
  bool CanBowlCurrentOver(int row) const;

 private:
  struct Row {
    GameObject* object;
    ui::Button* ClickBtn;
    ui::Image* Highlight;
    ui::Label *Name, *Type, *Overs, *Maiden, *Runs, *Wickets, *ERate;
    RowState state;
  };

  void SetTeamInfo();
  void ShowSides(int shownTeam, int otherTeam);
  void DisplayList(int team);
  void RowStates(int team, int row);
  void FillBowlerRows(int team);
  void ShowTotals(int team);
  void DisableBowlerSelection();
  void Mark(int row, bool enabled, bool bold, int highlight);
  void Look(int row, bool bold, int highlight);
  void Enable(int row, bool enabled);
  bool PanelShowsBowlingSide() const;
  void BallSimulationClicked();

  // Choice.
  int Quota() const;
  int GetCurrentSpell() const;
  int GetCurrentOver() const;
  void GetRandomBowler();
  int selectRandomBowler() const;
  bool checkBowlerSpell();
  void EliminateBowlerKeeper();
  void UpdatePreviousBowlers();
  bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(BowlersIndexArray.size()); }
  int BallsBowled(int row) const;

  Ref<GameObject> root_, scorecard_, BG_, pickHint_;
  RowLook look_;
  ui::Label *bowlingTeamName_, *battingTeamName_, *extras_, *overs_, *score_;
  ui::Image *bowlingTeamFlag_, *battingTeamFlag_;
  ui::Button *ContinueBtn_, *BackBtn_, *swapBtn_;
  std::vector<Row> bowlerDetail;
  int shownTeam_ = -1;  // the side whose bowling the panel lists
};

}  // namespace vc
