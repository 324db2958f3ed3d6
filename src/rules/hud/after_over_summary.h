#pragma once
// The summary at the end of every over: the batting side's score, completed overs and run rate; in the
// second innings also the first innings' total and the required rate; and the kind of match with its
// stage. A tap (once the prompt shows) goes on to the scorecards, or straight to the computer's choice of
// bowler when the player's side bats. Widgets come from ui/after_over; a missing one throws at
// construction, naming the layout and the widget.

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

struct TeamInfo;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui

class AfterOverSummary : public GenericSingleton<AfterOverSummary> {
 public:
  explicit AfterOverSummary(GameObject* root);

  int stage = 0;    // the tournament stage shown after the stage text
  float timer = 0;  // seconds the countdown has been up; never reset

  void ShowMe();
  void Continue();
  void HideMe();
  // Hides the countdown and shows the tap prompt 0.7 s later.
  void ActivateTap();
  void ShowTap();
  bool shown() const;

 protected:
  void Update() override;

 private:
  void ValidateScoreDetails();
  void ValidateGameModeDetails();
  void SetStage();
  void FirstInnings(const TeamInfo& batting);
  void SecondInnings(const TeamInfo& first, const TeamInfo& chasing);

  Ref<GameObject> root_, holder_, secondInningsHolder_, adTimer_, tapToContinue_;
  ui::Label *firstInningsScore_, *firstInningsRR_, *firstInningsOvers_;
  ui::Label *secondInningsScore_, *secondInningsRR_, *secondInningsOvers_;
  ui::Label *gameModeName_, *gameModeStage_, *timerText_;
  ui::Image *Team1Flag_, *Team2Flag_;
  ui::RectTransform* panel_;
  Vec2 fullPanel_;         // the card's size with both sides' rows
  float secondRowHeight_;  // what the card loses without the second row
};

}  // namespace vc
