#pragma once
// Starting the current play mode's tournament again: its stored progress, the saved unfinished match and
// the entry-paid and teams-chosen flags go, and the progress in memory starts afresh. The popup that asks
// and the pages it opens afterwards belong to the menus.

namespace vc {

void ResetTournament();

}  // namespace vc
