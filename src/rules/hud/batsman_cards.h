#pragma once
// The two cards of the batsmen's walks: the dismissed batsman's figures while he walks off (BatsmanInfo)
// and the incoming batsman's name, side and hand while he walks in (BatsmanRecord, also the intro's card
// for the openers). Widgets come from ui/batsman_cards; a missing one throws at construction. Team and
// player indexes outside the lists leave a card as it was.

#include "platform/core/singleton.h"

namespace vc {

namespace ui {
class Image;
class Label;
}  // namespace ui

class BatsmanInfo : public GenericSingleton<BatsmanInfo> {
 public:
  explicit BatsmanInfo(GameObject* root);

  void UpdateRecord(int team, int player);
  void Hide(bool hide);
  bool shown() const;

 private:
  Ref<GameObject> root_, holder_;
  ui::Image* LogoFlag_;
  ui::Label *LogoTxt_, *NameTxt_, *StatusTxt_, *RunsTxt_, *BallsTxt_, *FoursTxt_, *SixesTxt_, *StrikeRate_;
};

class BatsmanRecord : public GenericSingleton<BatsmanRecord> {
 public:
  explicit BatsmanRecord(GameObject* root);

  void UpdateRecord(int team, int player);
  void Show(bool show);
  bool shown() const;

 private:
  Ref<GameObject> batsmanRecord_;
  ui::Image* Flag_;
  ui::Label *TeamNameText_, *NameTxt_, *battingStyleText_;
};

}  // namespace vc
