#pragma once
// The pause screen and its quit question. The pause screen shows both sides with their flags, the batting
// side's score and overs, the runs and balls still needed, and a menu: resume (with the engine's
// countdown), the two scorecards, settings and quit. The back key resumes. Widgets come from ui/pause; a
// missing one throws at construction, naming the layout and the widget.

#include "platform/core/singleton.h"

namespace vc {

struct TeamInfo;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The menu entries' indexes, as the buttons pass them.
enum class PauseEntry : int {
  resume = 0,
  battingScorecard = 1,
  bowlingScorecard = 2,
  settings = 3,
  other = 4,
  quit = 5
};

class PauseGameScreen : public GenericSingleton<PauseGameScreen> {
 public:
  explicit PauseGameScreen(GameObject* root);

  int remainingOvers = 0;  // overs left to the auto-play, outside the Test match

  void Hide(bool hide);
  void OpenPause() { Hide(false); }
  void ClosePause() { menuClicked(0); }
  void menuClicked(int index);
  void hideAll();
  void autoPlayOperations();
  // The two chase lines shown or hidden.
  void ShowNeedLines(bool show);
  void ShowBackground();
  bool isUp() const;
  bool menuUp() const;

 private:
  void UpdateGamePause();
  void ShowChase(const TeamInfo& batting);
  void ShowScorecardEntries();
  void showQuitPopup();
  void OpenBattingScorecard();
  void OpenBowlingScorecard();

  Ref<GameObject> root_, BG_, midPageGO_, RVPanel_, noteText_;
  ui::Image *MyTeamFlag_, *OppTeamFlag_;
  ui::Label *TeamName1Txt_, *TeamName2Txt_, *ScoreTxt1_, *ScoreTxt2_, *NeedText1_, *NeedText2_, *note_;
  ui::Button *battingScoreCard_, *bowlingScoreCard_;
};

// "Quit the match?" with a way back to the pause menu.
class QuitConfirm : public GenericSingleton<QuitConfirm> {
 public:
  explicit QuitConfirm(GameObject* root);

  void showMe();
  void hideMe();
  // 0 back to the pause menu, 1 quit; any other index only closes the dialog.
  void CloseErrorMsg(int index);
  bool shown() const;

 private:
  Ref<GameObject> holder_;
};

}  // namespace vc
