#pragma once
// Pieces the in-match screens share: the links to the rules, team flags, and the look of a row in each of
// its states, read from the layout's own sample widgets so that colours and fonts stay in data.

#include <array>
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace vc {

class GameObject;
class ScreenRules;
struct TeamInfo;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The rules' link of the live match screens; null when there are none or it is unset.
ScreenRules* HudRules();

// The innings length in overs, from the set-up's index into GameController::Overs; 0 when it is outside.
int InningsOvers();
// Both sides of the innings are in TeamList.
bool SidesReady();
// A scorecard's buttons: continue while play goes on, back while paused or after the match. Under auto-play
// the rules' paused flag is cleared and continue stays. True when the card is only viewed.
bool ShowCardButtons(ui::Button* continueBtn, ui::Button* backBtn);

// The device back key's handler for the page now shown; null leaves the key doing nothing.
void SetDeviceBack(std::function<void()> handler);

// The team's flag on `image`, found by its code through the flag holder; no picture when none matches.
void ShowFlag(ui::Image* image, const TeamInfo& team);

// The three highlight colours and the two name fonts of a scorecard's rows, from the layout's hidden
// samples "state0", "state1", "state2" (images) and "boldName", "normalName" (labels).
struct RowLook {
  std::array<Vec4, 3> highlight{};
  std::string bold, normal;
  static RowLook From(GameObject* root);
  void Apply(ui::Image* highlightImage, ui::Label* name, int state, bool boldName) const;
};

}  // namespace vc
