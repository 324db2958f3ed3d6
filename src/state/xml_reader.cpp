/*
 * Fills GameController::TeamList from XML texts. ReadFixtures replaces the list with the teams of
 * a fixtures text; ReadPlayersInto then adds the players to those records or, with newTeams set,
 * builds the list afresh. Teams of the two texts are paired by position and their names are not
 * compared, so both texts must keep the same order. Errors travel up as ReadError values that name
 * the place, and the public readers log them through Logged. The list changes while the text is
 * being read, so an error can leave it partly filled.
 */
#include "state/xml_reader.h"

#include "platform/core/format.h"

#include "platform/app/resources.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"
#include "state/xml.h"

namespace vc {
namespace {

constexpr const char* kPlayerDetailsResource = "Teams/PremierLeagueTeams";

// An attribute's text; empty when it is absent or has no value.
std::optional<std::string> Attribute(const XMLNode& node, std::string_view name) {
  // The parser keys attributes by "@" and the name. One without a value may be held as the truth
  // value true, for which get_if gives null.
  const XMLValue* value = node.Find(Format("@{}", name));
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

ReadError Missing(const std::string& where, std::string_view what) { return ReadError{where, Format("no {}", what)}; }

// The first element of each tag of the path in turn, or the error naming the first one missing.
Expected<const XMLNode*> Descend(const XMLNode& root, std::initializer_list<std::string_view> tags) {
  const XMLNode* at = &root;
  std::string where;
  // The path grows before the lookup, so the error includes the missing tag: without a schedule
  // element it reads "cricket/schedule".
  for (std::string_view tag : tags) {
    where += where.empty() ? std::string(tag) : Format("/{}", tag);
    at = at->Child(tag);
    if (!at) return Missing(where, "element");
  }
  return at;
}

// The list belongs to the tree under root, which has to stay alive while the result is used. In a
// parsed tree it holds at least one team, as the parser makes a list only together with its first
// child.
Expected<const XMLNodeList*> TeamElements(const XMLNode& root, std::initializer_list<std::string_view> path,
                                          const std::string& where) {
  Expected<const XMLNode*> container = Descend(root, path);
  if (!container.ok()) return container.error();
  const XMLNodeList* teams = container.value()->Children("team");
  if (!teams) return Missing(where, "team elements");
  return teams;
}

// Sets `field` from a decimal attribute when it is present.
std::optional<ReadError> ReadInt(const XMLNode& node, std::string_view name, const std::string& where, int& field) {
  std::optional<std::string> text = Attribute(node, name);
  // An absent attribute is no error and keeps the field's value; only a text that does not parse
  // fails, with a place such as "cricket/team[0]@id".
  if (!text) return std::nullopt;
  std::optional<int> value = ParseInt(*text);
  if (!value) return ReadError{Format("{}@{}", where, name), Format("\"{}\" is not an integer", *text)};
  field = *value;
  return std::nullopt;
}

void ReadText(const XMLNode& node, std::string_view name, std::string& field) {
  if (std::optional<std::string> text = Attribute(node, name)) field = *text;
}

// Reads a team's marks: absent or any text but "1" leaves the player unmarked; "1" marks him and makes
// him the team's keeper (captain), the last one marked winning.
void ReadMark(const XMLNode& player, std::string_view name, int position, bool& flag, int& index) {
  // An absent attribute compares unequal to "1". When no player of the team is marked, the index
  // keeps its earlier value, which is 0 in a new TeamInfo.
  flag = Attribute(player, name) == "1";
  if (flag) index = position;
}

// Positions 0 to 3 take the first band, 4 to 7 the second and 8 to 10 the third. Position 7, for
// example, starts at level 4, with 0.2 as its increase and 0.15 as its decrease.
void SetConfidence(PlayerInfo& player, size_t position) {
  struct Band {
    float level, inc, dec;
  };
  static constexpr Band kBands[] = {{5, 0.5f, 0.25f}, {4, 0.2f, 0.15f}, {3, 0.1f, 0.05f}};
  // Players from the twelfth on keep the zeros of a new PlayerInfo.
  if (position >= 11) return;
  const Band& band = kBands[position < 4 ? 0 : position < 8 ? 1 : 2];
  player.ConfidenceLevel = band.level;
  player.ConfidenceInc = band.inc;
  player.ConfidenceDec = band.dec;
}

// Expects PlayerList to be sized already, with j inside it. Only the name is required; the other
// texts stay empty when their attributes are absent.
std::optional<ReadError> ReadPlayer(const XMLNode& node, const std::string& where, int j, TeamInfo& team) {
  PlayerInfo& player = team.PlayerList[j];
  std::optional<std::string> name = Attribute(node, "name");
  if (!name) return Missing(where, "name");
  player.PlayerName = *name;
  ReadMark(node, "isKeeper", j, player.isKeeper, team.KeeperIndex);
  ReadMark(node, "isCaptain", j, player.isCaptain, team.CaptainIndex);
  ReadText(node, "battingHand", player.BatsmanList.BattingHand);
  ReadText(node, "bowlingHand", player.BowlerList.BowlingHand);
  ReadText(node, "bowlingStyle", player.BowlerList.Style);
  ReadText(node, "bowlingType", player.BowlerList.bowlingRank);
  // An empty bowlingOrder counts as absent and leaves the order at 0, so it never reaches ReadInt,
  // where a text that is not a number is an error.
  if (Attribute(node, "bowlingOrder").value_or("").size() > 0)
    if (auto error = ReadInt(node, "bowlingOrder", where, player.BowlerList.bowlingOrder)) return error;
  ReadText(node, "jersey", player.jerseyNo);
  SetConfidence(player, j);
  return std::nullopt;
}

std::optional<ReadError> ReadPlayers(const XMLNode& teamNode, const std::string& where, TeamInfo& team) {
  const XMLNode* details = teamNode.Child("PlayerDetails");
  if (!details) return Missing(where, "PlayerDetails element");
  const XMLNodeList* players = details->Children("player");
  if (!players) return Missing(where + "/PlayerDetails", "player elements");
  // Replaces every player record of the team, so match figures held in the old ones go back to
  // zero. The position in the document becomes the player's index.
  team.PlayerList.assign(players->size(), PlayerInfo());
  for (size_t j = 0; j < players->size(); ++j) {
    std::string at = Format("{}/PlayerDetails/player[{}]", where, j);
    if (auto error = ReadPlayer((*players)[j], at, static_cast<int>(j), team)) return error;
  }
  return std::nullopt;
}

// The name and at least one match element are required; the abbreviation, ranking and id may be
// absent.
std::optional<ReadError> ReadFixtureTeam(const XMLNode& node, const std::string& where, bool league, TeamInfo& team) {
  std::optional<std::string> name = Attribute(node, "name");
  if (!name) return Missing(where, "name");
  team.teamName = GameController::FirstLetterCaps(*name);
  ReadText(node, "abbr", team.abbrevation);
  ReadText(node, "ranking", team.rank);
  if (auto error = ReadInt(node, "id", where, team.teamId)) return error;
  // Only league teams get a shirt-text colour here, white when the document gives none; for other
  // fixtures it stays empty.
  if (league) team.jerseyColor = Attribute(node, "color").value_or("FFFFFF");
  const XMLNodeList* matches = node.Children("match");
  if (!matches) return Missing(where, "match elements");
  team.MatchList.assign(matches->size(), MatchInfo());
  for (size_t m = 0; m < matches->size(); ++m) {
    // The opponent's id is the text content of the match element, not an attribute.
    std::optional<int> id = ParseInt((*matches)[m].text());
    if (!id)
      return ReadError{Format("{}/match[{}]", where, m), Format("\"{}\" is not an integer", (*matches)[m].text())};
    team.MatchList[m].teamID = *id;
  }
  return std::nullopt;
}

std::optional<ReadError> ReadFixtures(std::string_view text, bool league) {
  Expected<XMLNode> root = XMLParser().Parse(text);
  if (!root.ok()) return root.error();
  Expected<const XMLNodeList*> teams = TeamElements(root.value(), {"cricket"}, "cricket");
  if (!teams.ok()) return teams.error();
  // Up to this point a failure leaves the old list as it was. From here on the old teams are gone,
  // and an error in one team leaves it and the later ones incomplete.
  GameController::TeamList.assign(teams.value()->size(), TeamInfo());
  for (size_t i = 0; i < teams.value()->size(); ++i) {
    std::string where = Format("cricket/team[{}]", i);
    if (auto error = ReadFixtureTeam((*teams.value())[i], where, league, GameController::TeamList[i])) return error;
  }
  return std::nullopt;
}

// The stored team list under `key`, else the player-details resource (kept in xmlAsset).
std::optional<std::string> PlayerDetailsText(const std::string& key) {
  // Loaded even when a stored list is used, so xmlAsset holds the result of this load either way.
  XMLReader::xmlAsset = Resources::LoadText(kPlayerDetailsResource);
  if (ProtectedPrefs::HasKey(key)) return ProtectedPrefs::GetString(key);
  return XMLReader::xmlAsset;
}

// Passes the error through unchanged, so a reader can log and return in one expression.
std::optional<ReadError> Logged(std::optional<ReadError> error, std::string_view reader) {
  if (error) Log::Warn("{}: {}", reader, error->message());
  return error;
}

std::optional<ReadError> ReadPlayersInto(std::string_view text, bool newTeams) {
  Expected<XMLNode> root = XMLParser().Parse(text);
  if (!root.ok()) return root.error();
  Expected<const XMLNodeList*> teams =
      TeamElements(root.value(), {"cricket", "schedule", "League"}, "cricket/schedule/League");
  if (!teams.ok()) return teams.error();
  std::vector<TeamInfo>& list = GameController::TeamList;
  // Without newTeams the existing records stay, and with them the names, ids and matches that the
  // fixtures supplied; only the player data is replaced.
  if (newTeams) list.assign(teams.value()->size(), TeamInfo());
  for (size_t i = 0; i < teams.value()->size(); ++i) {
    std::string where = Format("cricket/schedule/League/team[{}]", i);
    // Surplus teams in the text are an error, while a text with fewer teams leaves the rest of the
    // list untouched.
    if (i >= list.size()) return ReadError{where, Format("more teams than the {} in the list", list.size())};
    const XMLNode& node = (*teams.value())[i];
    if (newTeams) {
      std::optional<std::string> name = Attribute(node, "name");
      if (!name) return Missing(where, "name");
      list[i].teamName = *name;
      // The player details name this attribute "abbrevation" where the fixtures have "abbr", so
      // each kind of text needs its own reader.
      ReadText(node, "abbrevation", list[i].abbrevation);
      ReadText(node, "ranking", list[i].rank);
    }
    if (auto error = ReadPlayers(node, where, list[i])) return error;
  }
  return std::nullopt;
}

std::optional<ReadError> ReadStoredOrShipped(const std::string& key, bool newTeams) {
  std::optional<std::string> text = PlayerDetailsText(key);
  if (!text) return ReadError{kPlayerDetailsResource, "no such resource and nothing stored under " + key};
  return ReadPlayersInto(*text, newTeams);
}

}  // namespace

std::optional<ReadError> XMLReader::ParseWorldCupTeams(std::string_view fixtures) {
  if (auto error = ReadFixtures(fixtures, false)) return Logged(error, "ParseWorldCupTeams");
  // In World Cup mode the players are added to the fixture teams. In other modes newTeams is set,
  // so the list is built again from the player details and the records just read from the fixtures
  // are replaced.
  bool worldCup = GameController::PlayModeSelected == PlayMode::WorldCup;
  return Logged(ReadStoredOrShipped(worldCup ? "teamlistWC" : "teamlist", !worldCup), "ParseWorldCupTeams");
}

std::optional<ReadError> XMLReader::ParsePremierLeagueTeams(std::string_view fixtures) {
  if (auto error = ReadFixtures(fixtures, true)) return Logged(error, "ParsePremierLeagueTeams");
  // The league list is not rebuilt, so the colours and matches read from the fixtures survive.
  return Logged(ReadStoredOrShipped("teamlistPremierLeague", false), "ParsePremierLeagueTeams");
}

// TeamList must already hold at least as many teams as the text, in the same order.
std::optional<ReadError> XMLReader::ParsePlayerDetails(std::string_view playerDetails) {
  return Logged(ReadPlayersInto(playerDetails, false), "ParsePlayerDetails");
}

// Needs no earlier list: the teams are created from the same text as their players.
std::optional<ReadError> XMLReader::ParseXML(std::string_view playerDetails) {
  return Logged(ReadPlayersInto(playerDetails, true), "ParseXML");
}

// A missing resource leaves TeamList as it is and logs nothing here. The reader's result is not
// passed on, so a failed read shows only in the log.
void GUIDelta::GetWorldCupTeams(const std::string& path) {
  if (std::optional<std::string> text = Resources::LoadText(path)) XMLReader::ParseWorldCupTeams(*text);
}

void GUIDelta::GetPremierLeagueTeams(const std::string& path) {
  if (std::optional<std::string> text = Resources::LoadText(path)) XMLReader::ParsePremierLeagueTeams(*text);
}

}  // namespace vc
