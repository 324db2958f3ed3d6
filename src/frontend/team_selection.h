#pragma once
// Team selection, after the overs screen: the two sides, the difficulty by variant, and the team choice
// stored per play mode. The head-to-head variant runs a simulated opponent search and then charges 500
// coins. Quick play goes on to the playing eleven, the premier league to its league page.

#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "state/game_controller.h"

namespace vc {
namespace ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace ui

// What the landing page hands over before the road starts: the variant and the special match's pair.
struct TeamSelectionRequest {
  TeamSelectionRequest() = delete;
  static inline bool isSpecialEvent = false;
  static inline bool isMultiplayer = false;
  static inline std::array<std::string, 2> TeamsIndex{"AU", "KC"};  // team codes
};

// The difficulty strip: the level chosen is lit, the other two dimmed.
class DifficultyModeUI {
 public:
  DifficultyModeUI(ui::Image* easy, ui::Image* medium, ui::Image* hard) : images_{easy, medium, hard} {}
  void SetEasyMode() { Light(0); }
  void SetMediumMode() { Light(1); }
  void SetHardMode() { Light(2); }

 private:
  void Light(int level);
  std::array<ui::Image*, 3> images_;
};

// Steps a team index by one within `count` teams, skipping `other` (the other side), wrapping at both ends.
// With fewer than two teams besides `other`, the index stays where it is.
int StepTeam(int index, int step, int count, int other);

class TeamSelection : public GenericSingleton<TeamSelection> {
 public:
  static constexpr int kMultiplayerFee = 500;

  int specialEventPos = 0;  // which code of TeamsIndex is the player's
  bool match_found = false;
  bool isMultiplayerSelected = false;
  float searchSeconds = 2.6f;  // how long the opponent search runs before a match is found
  std::string oversText;       // the overs key PaidContinue read last
  std::vector<int> fees{300, 200};
  int totalFee = 0;

  // `holder` is the screen's root built from ui/teams.
  explicit TeamSelection(GameObject* holder);

  void ShowMe();
  void HideMe();
  void Back();
  void Next();
  // As Next, for the modes that reach the playing eleven or the league page again from further on the road:
  // the mode's stored overs come back into GameController::oversSelectedIndex.
  void PaidContinue();
  // Back into the tournament from the playing eleven: PaidContinue, after the challenge's level in mode 4.
  void Continue();
  void myTeamSelectionLeftButton() { StepMine(-1); }
  void myTeamSelectionRightButton() { StepMine(1); }
  void oppTeamSelectionLeftArrow() { StepOpponent(-1); }
  void oppTeamSelectionRightArrow() { StepOpponent(1); }
  void HandleMultiplayerMenus();
  // Starts the search, when the stored coins still cover the fee; otherwise shows the shortfall.
  void Start_Find_Match();
  void MatchFound() { match_found = true; }
  static int GetTeamIndexByCode(const std::string& code);
  bool searching() const { return searching_; }

 protected:
  void Start() override { HideMe(); }

 private:
  void CheckGameMode();
  void SetQuickPlay();
  void SetTournamentPlay();
  void Handle_Name_Flag(ui::Label* name, ui::Image* flag, int team);
  void SetDifficulty();
  void SaveDifficulty();
  void SetTeams();
  void StepMine(int step);
  void StepOpponent(int step);
  void SwapSpecialPair();
  void Refresh();
  void DressBackdrop();
  Routine Multi_MatchMaking();
  Routine AnimateFeesToTotal(float duration);

  Ref<GameObject> holder_;
  ui::Label* myName_;
  ui::Image* myFlag_;
  ui::Label* oppName_;
  ui::Image* oppFlag_;
  ui::Label* title_;
  GameObject* oppSide_;
  ui::RectTransform* mySide_;
  Vec2 mySideBeside_;  // the card's place in the layout, beside the opponent's
  GameObject* searchPanel_;
  ui::Label* totalFeeText_;
  ui::Label* shortfall_;
  ui::Button* next_;
  ui::Button* back_;
  DifficultyModeUI difficulty_;
  bool searching_ = false;
};

}  // namespace vc
