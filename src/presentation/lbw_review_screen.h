#pragma once
// The leg-before review's screen: the offer panel (the reviewing team's flag, name and reviews left, the
// countdown ring, the user's two buttons or the computer's status) and the ball-tracking rows, each
// opening as it is filled. It shows LbwReview's state every frame and hands the buttons to it.
//
// One object in the match scene, built from ui/lbw_review; a missing widget fails at load naming the file
// and the widget. Without the review it shows nothing.

#include <array>
#include <string>

#include "platform/core/singleton.h"
#include "platform/ui/sprite.h"

namespace vc {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The flag of the team with this code (shown on both reviews' panels); null when there is none.
ui::SpritePtr TeamFlag(const std::string& code);

class LbwReviewScreen : public GenericSingleton<LbwReviewScreen> {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Row {
    GameObject* panel = nullptr;
    ui::Image* box = nullptr;
    ui::Label* value = nullptr;
    float openedFor = 0;  // seconds since it was filled, real time
  };
  void ShowPanel();
  void ShowRow(int index);

  GameObject* root_ = nullptr;
  GameObject *holder_ = nullptr, *results_ = nullptr, *userPanel_ = nullptr, *aiPanel_ = nullptr;
  GameObject* shotNote_ = nullptr;
  ui::Image *flag_ = nullptr, *timer_ = nullptr;
  ui::Label *team_ = nullptr, *reviews_ = nullptr, *timerText_ = nullptr, *status_ = nullptr;
  std::array<Row, 4> rows_;
  std::string flagShown_;
};

}  // namespace vc
