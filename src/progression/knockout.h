#pragma once
// The T20 knockout tournament (play mode 1): eight wins to reach the quarter finals, four the semi finals,
// two the final; any defeat ends it. Its progress is GameController's TournamentStage, matchIndex,
// tournamentStr, tournamentStatus and the three round lists, stored under "tour" as
// "stage&myTeam&oversIndex&wins&carried&quarterFinals&semiFinals&final" and "tstatus".

#include <optional>
#include <string>
#include <string_view>

namespace vc {

// Adds a team to a list of fixtures ("a-b|c-d") that holds at most `capacity` fixtures: into the last
// fixture when it waits for its second team, else as a new fixture while there is room.
void AppendToList(std::string& list, int team, int capacity);

struct KnockoutTourString {
  int stage = 0, myTeam = 0, oversIndex = 0, wins = 0;
  std::string carried;  // the fifth field, kept as it was
  std::string quarterFinals, semiFinals, final;

  // Empty when the text does not have eight fields with four whole numbers first.
  static std::optional<KnockoutTourString> Parse(std::string_view text);
  std::string Text() const;
};

class KnockoutTournament {
 public:
  KnockoutTournament() = delete;

  // Reads "tour" and "tstatus" into GameController; a stored text that does not parse is logged and the
  // tournament starts afresh.
  static void Load();
  // One result: a defeat (winnerTeam is the opponent) ends the tournament, a win moves it on and stores it.
  // True when the player's team won.
  static bool tournamentUpdate(int winnerTeam);
  static void knockOutTournamentCompleted();
  // The winner of a tied match by a rough rate and wickets comparison; the player's team on equal terms.
  static int calculateNRR();
  // A stage's advance after a win: 8 wins leave the league matches, 4 the quarter finals, 2 the semi finals.
  static void setQuaterFinalMatches();
  static void setSemiFinalMatches();
  static void setFinalMatches();

 private:
  static void ClearProgress();
  static void AdvanceStage(const std::string& list, int wins, const char* status, bool needsSecondTeam);
};

}  // namespace vc
