#pragma once
// The premier league (play mode 2): a double round robin of six teams, then a four-match play-off. The
// player's team plays its own fixtures; every other fixture is simulated. The season lives in
// GameController's PremierLeague* fields and in the protected store under "PremierLeaguePointsTable",
// "PremierLeague", "PremierLeagueMatchIndex" and "PremierLeaguePlayOff" (forms in league_texts.h). A stored
// text that does not parse is logged and counts as absent. Simulations draw from the play generator.

#include <string>
#include <vector>

#include "platform/core/singleton.h"

namespace vc {

struct TeamInfo;

// The menu's tournament-over popup. Where the player's team goes out its flag is raised; the popup shows
// once, when the menu next opens, and its button goes back to the landing page.
class TournamentFailedPopUp : public GenericSingleton<TournamentFailedPopUp> {
 public:
  static inline bool showMe = false;

  explicit TournamentFailedPopUp(GameObject* holder);
  void ShowMe();
  void HideMe();

 protected:
  void Start() override;

 private:
  Ref<GameObject> holder_;
};

class PremierLeague {
 public:
  PremierLeague() = delete;

  // The player's league matches before the play-offs.
  static constexpr int kOwnMatches = 8;
  static constexpr int kPointsWin = 2;
  static constexpr int kPointsTie = 1;
  static constexpr int kSimulatedOvers = 20;

  // teamCount rows: the stored table in play mode 2 when there is one that parses, else fresh rows.
  static std::vector<std::string> SetPointsTable(int teamCount);
  // Adds one result to the rows at teamA and teamB (overs as balls / 6). In play mode 2 also stores the
  // table, the progress and the fixture pointer, which it advances.
  static void SavePlayerDetails(int teamA, int scoreA, float oversA, int teamB, int scoreB, float oversB,
                                std::vector<std::string>& pointsTable);
  // Team indexes by points, then net run rate; ties keep the exchange sort's order.
  static std::vector<int> SortPointsTable(const std::vector<std::string>& pointsTable);
  // The same order, under the name the world cup and the points-table page use.
  static std::vector<int> SortWCPointsTable(const std::vector<std::string>& pointsTable) {
    return SortPointsTable(pointsTable);
  }
  // False when the fixture at `index` is the player's; otherwise simulates it and returns true.
  static bool GetPremierLeagueMatches(const std::vector<std::string>& matchDetail, int index);
  // Simulates team1 batting first against team2, 20 overs each, into `pointsTable`.
  static void autoGenetrate(int team1, int team2, std::vector<std::string>& pointsTable);
  // One simulated innings by GameController::currentInnings: the first sets the target, the second chases
  // it and records the fixture. Other innings do nothing.
  static void AutoplayOvers(int battingTeam, int bowlingTeam, int overs, std::vector<std::string>& pointsTable);

  // The fixture being simulated: A batted first, B second; overs as balls / 6.
  static inline int teamARuns = 0, teamARank = 0, teamBRuns = 0, teamBRank = 0, chaseTarget = 0;
  static inline float teamABallFaced = 0, teamBBallFaced = 0;
  // The schedule's fixtures, in playing order, into PremierLeagueMatchDetails.
  static void LoadSchedule();
  // Reloads the season's progress from the store into GameController.
  static void GetPremierLeagueTournamentList();
  // Simulates the computer fixtures up to the player's next one and stores the progress.
  static void checkForLeagueMatchCompletion();

  // The overs a side of a finished match counts in the table: the full quota when bowled out, else its
  // balls, at least one.
  static float CountedOvers(const TeamInfo& team);
  // The result screen's call after each match of play mode 2: records a league match, or advances the
  // play-offs. `teamWonIndex` is the winner, -1 for a tie.
  static void UpdateMorvidIndiaTournamentData(const std::string& result, int teamWonIndex);
  // After the eighth match: plays the league out to the player's next fixture and tests qualification.
  static void completePremierLeague();
  // Sorts the table; inside the top four the play-offs are offered, outside it the league is over.
  static void getQualifierTeams();
  // The hand-over from the league to the bracket (stage 1), deleting the league's keys.
  static void DeleteLeagueInfo();
  static void DeletePlayerPrefs();

 private:
  // The stored progress, or the bracket when no progress is stored; false when none parses.
  static bool LoadProgress();
  static void LoadBracket();
  static void RecordOwnMatch(const std::string& result, int teamWonIndex);
  static void StoreProgress();
};

class PremierLeaguePlayOff {
 public:
  PremierLeaguePlayOff() = delete;

  // Draws up round 1 from the sorted table: first against second, third against fourth.
  static void setQualifierTeams();
  // Decides computer-only fixtures from the current position and stops at the player's, setting
  // opponentTeamIndex; past the final the stage becomes 4.
  static void CheckForTeam();
  // The winner by rank (lower is stronger) with an upset now and then; of equal ranks the first wins.
  static int AutoGenerate(int team1, int team2);
  // The player's play-off result moved forward.
  static void SetMorvidFinalTeams(int winnerTeam);
  static void SetMorvidQualifier2(int team);
  // Ends the tournament: the four league keys go and the progress in memory is cleared.
  static void ClearPremierLeagueTournamentInfo();
  static void AdvanceAfterOwnMatch(int teamWonIndex);

 private:
  static void SaveData(int team1, int team2);
};

}  // namespace vc
