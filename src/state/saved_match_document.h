#pragma once
// The text of a saved match: one line, "<SavedDetail>" ... "</SavedDetail>", with the sections
// "controller" (match and ball state), "gamemodel" (AutoSave's over counters), "teams" > "myteam" /
// "oppteam" (the two sides' totals), "players" > "myteam" / "oppteam" (one self-closing "player" per
// PlayerList entry), "Game" (the pending free hit), and only in their play modes "SuperOverBatting" (4,
// batting), "SuperChase" (5) and "TestMatch" (7). Values are written unescaped in the fixed forms of
// number_text.h; a text value must hold no "<" and an attribute no quote. The element and attribute names
// are the stored contract and are spelt exactly.
//
// Reading is all or nothing: the whole document is read and checked before the first field changes.
// Optional parts keep their fields (the DRS counts, the "Game" section, the mode sections; the keeper and
// captain marks clear the player's flag), and absent partnership figures clear canShowPartnerShip.

#include <optional>
#include <string>
#include <string_view>

#include "state/read_error.h"

namespace vc {

// The document of the current state; empty when the two playing teams are not in TeamList.
std::string BuildSavedMatchDocument();
// Whether the text is a whole saved match of the current play mode, without looking at TeamList.
std::optional<ReadError> CheckSavedMatchDocument(std::string_view text);
// Restores the document into the state, or changes nothing and says why.
std::optional<ReadError> RestoreSavedMatchDocument(std::string_view text);

}  // namespace vc
