#pragma once
// What the premier league's pages show, worked out from the season's state so that the pages only lay it
// out: the player's fixture rows, the points table in order, the bracket's name slots, and what the play
// button leads to.

#include <array>
#include <string>
#include <vector>

namespace vc {

enum class FixtureState { played, tied, next, yetToPlay };

struct FixtureRow {
  std::string number;  // "MATCH 1"
  std::string myAbbrevation, opponentAbbrevation;
  int opponent = -1;  // TeamList index
  FixtureState state = FixtureState::yetToPlay;
  std::string matchResult, wonBy;  // a played row's sentence in two: "You WON" / " by 12 runs."
};

struct PointsRow {
  int team = 0;
  std::string name;
  int played = 0, won = 0, lost = 0, tied = 0, points = 0;
  std::string netRunRate;
  bool mine = false;
};

enum class PlayChoice { resumeSaved, insufficientTickets, ticketShortfall, playingEleven };

class LeaguePages {
 public:
  LeaguePages() = delete;

  // The number of the player's league fixtures the league page lists.
  static constexpr int totalLeagueMatches = 8;
  // The league match's entry fee at the stored league length: the fee the playing eleven charges.
  static int MatchFee();
  // Enough tickets for the next match, or its fee already paid (a quit match is played again for free).
  static bool CanPlay(int tickets);

  // The rows of the player's fixtures; the next one sets GameController::opponentTeamIndex.
  static std::vector<FixtureRow> DisplaySeriesInfo();
  // The row the list scrolls to, or -1 when it stays at the top.
  static int SnapRow(int ownMatches);
  // The table in order (a row that does not parse shows as fresh).
  static std::vector<PointsRow> PointsTableRows();
  // Two slots a fixture: qualifier 1, eliminator, qualifier 2, final; "TBD" where no team stands yet.
  static std::array<std::string, 8> BracketNames();
  static PlayChoice PlayMatch(bool savedMatch, int tickets, int coins);
};

}  // namespace vc
