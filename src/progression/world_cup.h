#pragma once
// The world cup (play mode 3): sixteen teams in two groups of eight, seven group matches each, the first
// four of each group through to the quarter finals. The group table lives in memory
// (GameController::WCPointsTable); the progress is stored under "worldcup" in the league's progress form
// and the play-off rounds under "wcplayoff" in the league's bracket form (league_texts.h).

#include <string>

namespace vc {

class WorldCup {
 public:
  WorldCup() = delete;

  static constexpr int kGroupMatches = 7;
  static constexpr int kQualifiersPerGroup = 4;

  // The schedule's fixtures into WCMatchDetails.
  static void LoadSchedule();
  // The result screen's call after each match of play mode 3.
  static void UpdateWorldCupTournamentData(const std::string& result, int teamWonIndex);
  // False for a fixture of the player's team; otherwise simulates the fixture at the pointer and moves on.
  static bool GetWCMatch();
  // Simulates group fixtures up to the player's next one (the fixtures page's catch-up).
  static void PlayComputerFixtures();
  // Plays the groups out to the player's next fixture, then qualifies by group.
  static void completeWCTournament();
  // The first four of each group go through; the player's team outside them ends the tournament.
  static void getQuarterFinalTeams();
  // After the sort: the player's team among its group's first four is kept in, otherwise the tournament ends.
  static void CheckQualifiedForQuarterFinals();
  static void SetSemiFinalTeams(int winnerTeam);
  static void SetFinalTeams(int winnerTeam);
  // Ends the tournament; the menu goes back to "MainMenu".
  static void ClearWCTournamentInfo();

 private:
  static void RecordGroupMatch(std::string result, int teamWonIndex);
  static void StoreProgress();
  static void AddToRound(int round, int winnerTeam, int capacity, int winsToAdvance);
};

}  // namespace vc
