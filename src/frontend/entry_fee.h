#pragma once
// Entry fees in tickets, by play mode and the mode's stored overs index, and the popup that shows the
// match and its fee before the playing eleven charges it.

#include <map>
#include <string>

#include "platform/core/singleton.h"
#include "state/game_controller.h"

namespace vc {
namespace ui {
class Label;
}  // namespace ui

struct PaymentDetails {
  PaymentDetails() = delete;
  // Key: the play mode's number and the overs index, "23" for the league's 20 overs.
  static inline std::map<std::string, int> PaymentAmount;
  // Rebuilds the table (never appends).
  static void InitPaymentValues();
};

struct PaymentProcess {
  PaymentProcess() = delete;
  // The fee of the current match; 0 for a key the table does not hold.
  static int GenerateAmount();
  // The fee of a match of `mode` at the mode's stored length.
  static int FeeFor(PlayMode mode);
  // The key that GenerateAmount looks up.
  static std::string Key();
  static std::string Key(PlayMode mode);
  // The mode's fee is paid and its match has not reached a result yet (a quit match keeps it paid),
  // so the match is not charged again.
  static bool FeePaid(PlayMode mode);
  // Marks the mode's fee paid; the result clears it.
  static void MarkPaid(PlayMode mode);
};

class EntryFeeConfirmation : public GenericSingleton<EntryFeeConfirmation> {
 public:
  // `holder` is the popup's root built from ui/entryfee.
  explicit EntryFeeConfirmation(GameObject* holder);

  void ShowMe();
  // Closes the popup and shows the playing eleven again.
  void HideMe();
  const std::string& ticketAmount() const { return ticketAmount_; }
  GameObject* holder() const { return holder_.get(); }

 protected:
  void Start() override { holder_->SetActive(false); }

 private:
  Ref<GameObject> holder_;
  ui::Label* subText_;
  ui::Label* modeDetails_;
  ui::Label* matchFees_;
  std::string ticketAmount_;
};

}  // namespace vc
