#pragma once
// The coin toss, last screen of the set-up road: swipe the coin up, call it, then bat or bowl when the
// call was right, or hear what the computer chose. Writes GameController::meFirstBatting, reloads the
// mode's overs index and loads "Stadium" through the loading overlay. A lost toss can be redone after an
// interstitial.

#include <string>

#include "platform/core/singleton.h"

namespace vc {
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The face a draw of 0..99 shows: "heads" below 51, "tail" from 51.
std::string CoinFace(int draw);
// The computer's choice after a lost toss from a draw of 0..3: true when it bats (0 and 1).
inline bool ComputerBats(int draw) { return draw < 2; }
// Every "# " of the template replaced by `first`, then every "$" by `second`; empty when the template holds
// no "# ".
std::string ReplaceText(const std::string& text, const std::string& first, const std::string& second);
// True for a swipe that runs upwards within 30 degrees of vertical.
bool IsUpSwipe(Vec2 from, Vec2 to);

class TossPage : public GenericSingleton<TossPage> {
 public:
  std::string coinStatus;      // "heads" or "tail"
  std::string userSelectedTo;  // the call; empty before it
  bool firstTimeToss = true;   // the swipe is live

  // `holder` is the page root built from ui/toss; `coin` the 3-D coin.
  TossPage(GameObject* holder, GameObject* coin);

  void showMe();
  void showMeDelay();
  void HeadsButton() { Answer("heads", 1); }
  void TailButton() { Answer("tail", 0); }
  void Continue();
  // Loads the match scene through the overlay, as Continue ends.
  void GotoGroundScene();
  void WatchAds();
  void RVTossAgainAdCall();
  void RVSelected(int output);

 protected:
  void Update() override;

 private:
  void Answer(const std::string& call, int batFirst);
  void AfterUpSwipe();
  void showResult();
  void Transistion();
  void CoinShow();
  void hideMe();
  void ResetButtons();
  void ShowButtons(bool shown);
  void CoinAtRest(bool shown);

  Ref<GameObject> holder_;
  Ref<GameObject> coin_;
  ui::Label* title_;
  ui::Label* outcome_;
  ui::Label* display1_;
  ui::Label* display2_;
  ui::Label* button1Text_;
  ui::Label* button2Text_;
  ui::Image* flag1_;
  ui::Image* flag2_;
  ui::Label* name1_;
  ui::Label* name2_;
  ui::Button* bat_;
  ui::Button* bowl_;
  ui::Button* continue_;
  ui::Button* redo_;
  GameObject* swipeUp_;
  GameObject* makeYourCall_;
  GameObject* tossInfo_;
  GameObject* feePanel_;
  Vec2 firstPressPos_{0, 0};
};

}  // namespace vc
