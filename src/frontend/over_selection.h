#pragma once
// The overs screen, first of every match road: the packages of the play mode, stored as an index into
// GameController::Overs under the mode's key ("QPOvers", "T20Overs", "PremierLeagueOvers", "WCOvers").
// The longer packages play a rewarded video; a package may carry a lock opened once with tickets.

#include <string>
#include <vector>

#include "platform/core/singleton.h"
#include "state/game_controller.h"

namespace vc {
namespace ui {
class Button;
class Label;
}  // namespace ui

// The stored key of a play mode's overs and the index of package `position` in it; empty key for a mode
// the screen does not serve.
struct OversKey {
  std::string key;
  int index = 0;
};
OversKey OversKeyFor(PlayMode mode, int position);

class OverSelection : public GenericSingleton<OverSelection> {
 public:
  struct OverLockItem {
    GameObject* lockObj;
    ui::Button* unlockBtn;
    int unlockPrice;
    std::string playerPrefsKey;  // plain store; 1 means unlocked
  };

  float shakeDuration = 0.3f;
  float shakeAngle = 15;
  bool isAnimating = false;
  int noOfPackage = 0;  // the package being built

  // `holder` is the screen's root built from ui/overs; `locks` come from the scene.
  OverSelection(GameObject* holder, std::vector<OverLockItem> locks);

  void ShowMe();
  void HideMe();
  void SelectOver(int oversIndex);
  void Next();
  void Back();
  void UnlockOver(int index);
  void ResetDetails();
  static void SetOverKeys(const std::string& mode, int index);
  bool nextShown() const;

 protected:
  void Start() override;

 private:
  void CheckForMode();
  void CentrePackages(int shown);
  // Stores the index of package `noOfPackage` under the mode's overs key.
  void FindMatchEntryFee();
  void UnselectAllOvers();
  void ShowLock(const OverLockItem& item);

  Ref<GameObject> holder_;
  std::vector<OverLockItem> overs_;
  ui::Label* coins_;
  ui::Label* tickets_;
  ui::Label* title_;
  ui::Button* next_;
  std::vector<GameObject*> packages_, marks_;
  std::vector<ui::Label*> oversText_;
};

}  // namespace vc
