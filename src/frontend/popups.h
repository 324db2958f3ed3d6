#pragma once
// The one modal popup of a scene: a title, a text and two buttons. A caller writes the entry's name into
// GameController::PopupName and calls ShowMe; the entry decides the texts, which buttons show and what they
// do. While it is open the page id reads "popup", so the back key closes it.

#include <string_view>

#include "platform/core/singleton.h"

namespace vc {
namespace ui {
class Button;
class Label;
}  // namespace ui

// What a popup button does when pressed.
enum class PopupAction {
  none,
  close,
  quitGame,         // MainPage::GameExit
  closeExit,        // close, then MainPage::CloseExitPopup
  getMore,          // to the store, on the tab the shortfall names
  cancelShortfall,  // close; in the menu the store page stays
  resetYes,         // the tournament-reset popup's answers
  resetNo,
  closeToStore,  // close, then the page is the store
};

// One row of the table. A null text leaves the label as it was; `unchanged` leaves a button's visibility.
struct PopupEntry {
  enum class Show { hidden, shown, unchanged };
  struct Side {
    Show show;
    const char* label;
    PopupAction action;
  };
  std::string_view name;
  const char* title;
  const char* content;
  Side first, second;
};

// The entry named so; null for a name the table does not hold.
const PopupEntry* FindPopupEntry(std::string_view name);

class Popups : public GenericSingleton<Popups> {
 public:
  // `holder` is the popup's root, built from ui/popup; it holds "title", "content", "button1", "button2".
  explicit Popups(GameObject* holder);

  void ShowMe();
  void HideMe();
  // Shows the root and changes nothing else.
  void Setholderactive();
  void Run(PopupAction action);
  // A coin-reward notice over the page (its argument is not read): the page id goes aside and, unless a free
  // reward is being counted, the notice takes the back key.
  void ShowCoinRewardPopup(int);
  // The notice closes: the count starts again, and the page id and the back key come back.
  void HideCoinRewardPopup();
  // As the back key closes the notice: the page id and the back key come back, and the page is the store.
  void HideCoinRewardPopupDeviceback();

  GameObject* holder() const { return holder_.get(); }
  ui::Label* content() const { return content_; }
  ui::Label* title() const { return title_; }
  ui::Button* button(int i) const { return buttons_[i]; }

 protected:
  void Start() override;

 private:
  void Apply(const PopupEntry::Side& side, int index);
  void CentreLoneButton();

  Ref<GameObject> holder_;
  ui::Label* title_;
  ui::Label* content_;
  ui::Button* buttons_[2];
  float homeX_[2];  // the buttons' places in the layout
};

}  // namespace vc
