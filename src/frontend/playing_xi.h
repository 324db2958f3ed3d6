#pragma once
// The playing eleven of both sides before the toss: one captain, one wicket keeper and five to seven
// bowlers each. A valid pair goes on, through the entry fee where the mode charges one, to the toss; the
// head-to-head variant checks by itself after a five-second countdown.

#include <string>
#include <vector>

#include "platform/core/singleton.h"
#include "state/team_info.h"

namespace vc {
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The check of one side over its first `rows` players: 0 when valid, else the message id of the first
// fault (captains 1/2, keepers 5/6, bowlers 9; the opponent's are 3/4, 7/8, 10). Writes CaptainIndex,
// KeeperIndex and every bowler's bowlingOrder as it goes; a failing step leaves its index unchanged.
int CheckCaptain(TeamInfo& team, int rows, bool opponent);
int CheckKeeper(TeamInfo& team, int rows, bool opponent);
int CheckBowlers(TeamInfo& team, int rows, bool opponent);
// The message of a check's id; empty for 0.
std::string_view ElevenMessage(int id);
// A name of more than 12 characters keeps its first 10.
std::string ShortName(const std::string& name);

class PlayingXI : public GenericSingleton<PlayingXI> {
 public:
  static constexpr int kRows = 11;

  // `holder` is the screen's root built from ui/playingxi.
  explicit PlayingXI(GameObject* holder);

  void ShowMe();
  void HideMe();
  void Back();
  // The check of both sides; shows its outcome.
  void ValidateTeam();
  void ShowError(int id);
  void OnContinueButtonClicked();
  void Continue();
  void CloseEntryFeePopup();
  // Charges the fee of play mode `index` in tickets and marks the mode paid.
  static void MakePayment(int index);

 protected:
  void Start() override { HideMe(); }

 private:
  struct Row {
    ui::Label* name;
    ui::Image* icon;
  };
  void SetPlayingXI();
  void FillSide(TeamInfo& team, ui::Label* name, ui::Image* flag, std::vector<Row>& rows);
  void ConfigureGameBeforeToss();
  void GoNextPage();
  Routine Countdown();

  Ref<GameObject> holder_;
  ui::Button* back_;
  ui::Button* next_;
  GameObject* timer_;
  ui::Label* timerText_;
  GameObject* team2Panel_;
  ui::Label* myName_;
  ui::Image* myFlag_;
  ui::Label* oppName_;
  ui::Image* oppFlag_;
  std::vector<Row> myRows_, oppRows_;
};

}  // namespace vc
