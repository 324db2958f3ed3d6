#pragma once
// The score strip that stays up while a ball is played: both sides with their flags, the two batsmen, the
// bowler's figures, the score and overs, the balls of this over, the free-hit banner, the power-play
// marker, the target box of a chase and the pause button. It reads the match state and changes no score.
//
// The widgets come from ui/score_strip; a missing one throws at construction, naming the layout and the
// widget. Indexes outside the teams' player lists show an empty name with 0 and 0.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

namespace ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace ui

// The texts of this over's balls, in the order bowled (wides and no-balls too, so more than six).
class ScoreBoardBallList : public GenericSingleton<ScoreBoardBallList> {
 public:
  std::vector<std::string> ballList;
  int ballCount = 0;  // added since the last reset

  // Adds `ball` followed by `suffix`, unless the suffix is the one blank " ".
  void AddBall(std::string_view ball, std::string_view suffix);
  void RemoveLastBall();
  void ResetBallList();
  // AutoSave::ballListInfo: every entry followed by "|".
  void SaveBallList() const;
};

class ScoreBoard : public GenericSingleton<ScoreBoard> {
 public:
  static constexpr int kBaseCells = 15;

  // `root` is the strip's canvas built from ui/score_strip.
  explicit ScoreBoard(GameObject* root);

  void Hide(bool hide);
  void HidePause(bool hide);
  void showFreeHitBg(bool show);
  void UpdateScoreCard();
  void NewOver();
  void ShowTargetScreen(bool show);
  void TargetToWin();
  void pauseGame();
  bool shown() const;
  // The cells of the ball list now kept, shown or not.
  int cellCount() const { return static_cast<int>(BallInfoList.size()); }

 private:
  struct BatsmanLine {
    ui::Label *name, *runs, *balls;
  };
  void ShowBatsman(const BatsmanLine& line, int index, bool striker);
  void ShowBowler();
  void ShowBallCells();
  void AddCell();
  void ShowCell(size_t i, const std::string* text);
  struct CellLook {
    Vec4 fill, text;
  };
  const CellLook& LookOf(const std::string& ball) const;

  Ref<GameObject> root_, scoreboard_, freeHitGO_, powerplay_, targetBG_;
  ui::Image *battingTeamFlag_, *bowlingTeamFlag_;
  ui::Label *battingTeamAbb_, *bowlingTeamAbb_, *matchType_, *score_wickets_, *totalOvers_;
  BatsmanLine striker_, nonStriker_;
  ui::Label *bowlerName_, *bowlerWickets_Scores_, *bowlerTotalOvers_, *TargetText_;
  ui::Button* pauseBtn_;
  ui::RectTransform* cellParent_;
  std::vector<GameObject*> BallInfoList;  // the cell objects; each one's label is its "ballText" child
  float cellStep_ = 0;                    // the distance between two cells, from the layout
  // A plain ball, a wicket, a four, a six and an extra: the cell's colours from the layout's samples.
  std::array<CellLook, 5> cellLooks_{};
};

}  // namespace vc
