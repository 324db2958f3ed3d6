#pragma once
// The readers that build GameController::TeamList from the fixtures document ("cricket" > "team" with its
// "match" children) and the player-details document ("cricket" > "schedule" > "League" > "team" >
// "PlayerDetails" > "player"), and GUIDelta, the menu scene's loader of their resource texts.
//
// A read replaces TeamList (or every team's PlayerList) as a whole. A read that fails stops where it failed,
// returns what and where, and logs it: the records built up to there stay in place. A missing required
// attribute or container, or a number that is not a decimal integer, is such a failure; so is a
// player-details document with more teams than TeamList holds (after the existing teams were filled).
// Nothing checks consistency: duplicate ids, unknown opponents or teams without keeper are taken as given.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/singleton.h"
#include "state/read_error.h"

namespace vc {

class XMLReader {
 public:
  XMLReader() = delete;

  // The last player-details resource loaded; empty when it was missing.
  static inline std::optional<std::string> xmlAsset;

  // Quick play (and the world cup): reads the fixtures into a new TeamList, then in play mode 3 the players
  // from the stored "teamlistWC" or the player-details resource; in every other mode it rebuilds the whole
  // TeamList from the stored "teamlist" or that resource instead.
  static std::optional<ReadError> ParseWorldCupTeams(std::string_view fixtures);
  // The premier league: the fixtures (with their ids and shirt-text colours, "FFFFFF" by default) into a
  // new TeamList, then the players from the stored "teamlistPremierLeague" or the resource.
  static std::optional<ReadError> ParsePremierLeagueTeams(std::string_view fixtures);
  // Reads the players of each team of the document into the team at the same position of TeamList.
  static std::optional<ReadError> ParsePlayerDetails(std::string_view playerDetails);
  // Builds a new TeamList from a player-details document: names as written, codes, ranks and players.
  static std::optional<ReadError> ParseXML(std::string_view playerDetails);
};

// Loads the fixtures resource for the menus. A missing resource leaves TeamList as it was.
class GUIDelta : public GenericSingleton<GUIDelta> {
 public:
  void GetWorldCupTeams(const std::string& path);
  void GetPremierLeagueTeams(const std::string& path);
};

}  // namespace vc
