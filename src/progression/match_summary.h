#pragma once
// The match summary's rules: its result sentence, the sides' score lines, the best three batsmen and
// bowlers of a side, and the man of the match. Rankings hold squad indexes, -1 for an empty place.

#include <array>
#include <string>

#include "platform/core/singleton.h"
#include "progression/match_result.h"

namespace vc {

struct TeamInfo;
namespace ui {
class Label;
}  // namespace ui

using TopThree = std::array<int, 3>;

struct SummaryResult {
  std::string text;   // "You won the match by 2 runs", "<team> won the match by 1 wicket", "Match Tied"
  int gameWonBy = 1;  // 0 when the player's team won
  bool tie = false;
};

// The summary screen of a finished match, with the rules below it. Its buttons open the batting (2) or
// bowling (3) scorecard or leave the match scene (0).
class MatchSummary : public GenericSingleton<MatchSummary> {
 public:
  // `root` is the summary layout.
  explicit MatchSummary(GameObject* root);
  void showMe();
  void hideMe();
  void btnSelected(int index);
  void quitGame();
  // The flags swap sides.
  void SwapScorecard();
  bool shown() const;
  // The four rankings: with 0 the player's side fills the "My" lists and the opponent the "Opp" ones,
  // with any other value the other way round.
  void SortPlayerForSummary(int index);

  TopThree MyTopThreeBatsman{-1, -1, -1}, MyTopThreeBowler{-1, -1, -1};
  TopThree OppTopThreeBatsman{-1, -1, -1}, OppTopThreeBowler{-1, -1, -1};

  static SummaryResult ResultText(const MatchTotals& totals, int totalWickets, const std::string& opponentName);
  // "150/4 in 19.2 Overs".
  static std::string GetScore(const TeamInfo& team);
  // Batsmen with runs, most runs first, fewer balls first at equal runs, the earlier squad place last.
  static TopThree TopBatsmen(const TeamInfo& team);
  // Bowlers who bowled, best economy first (two decimals), then more wickets, then more balls.
  static TopThree TopBowlers(const TeamInfo& team);
  // "34*(20)" for a batsman, "3-30" for a bowler.
  static std::string BatsmanLine(const TeamInfo& team, int player);
  static std::string BowlerLine(const TeamInfo& team, int player);
  // 3 a wicket and 0.2 a run, truncated; 0 for no player.
  static int GetPoints(const TeamInfo& team, int player);
  static int GetManOfTheMatch(const TeamInfo& team);
  // "Man of the Match: <name> (<team>)", or empty when the deciding side has nobody with a point.
  static std::string DecideManOfTheMatch(const SummaryResult& result, const TeamInfo& mine, const TeamInfo& theirs);

 protected:
  void Start() override { hideMe(); }

 private:
  void DisPlayResult();
  void SetTeamInfo();
  void SetPlayerDetails();
  ui::Label* Label(const char* name) const;
  void ScreenFourDetails(int index);
  static bool CompareBestPlayer(const TeamInfo& team, int candidate, int best);

  GameObject* root_;
  bool swapped_ = false;
};

}  // namespace vc
