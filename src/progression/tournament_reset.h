#pragma once
// Starting the current play mode's tournament again: its stored progress, the saved unfinished match and
// the entry-paid and teams-chosen flags go, and the progress in memory starts afresh.

#include "platform/core/singleton.h"

namespace vc {

void ResetTournament();

// The question before a tournament starts again, asked through the generic popup's "incompletePopup2".
class InCompleteMatchTwo : public GenericSingleton<InCompleteMatchTwo> {
 public:
  void showMe();
  // The tournament's progress goes, and the mode's road starts again from its first screen.
  void YesButton();
  // Nothing changes; the page under the popup comes back.
  void NoButton();
};

}  // namespace vc
