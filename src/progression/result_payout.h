#pragma once
// The result screen's rules: the coins of a finished match, the won-by line, and the menu page to open
// after it. The screen (to come) shows what these return; the payout happens once per match however often
// the screen is opened.

#include <string>

#include "progression/match_result.h"
#include "progression/reward_tables.h"

namespace vc {

// The match's paid events, as the match rules count them.
struct MatchEventCounts {
  int four = 0, maiden = 0, dot = 0, six = 0, wicketBowled = 0, wicketCatch = 0, wicketOthers = 0;
  int fifty = 0, century = 0;
};

// Coins for the events at the rates of CoinsTable (filled first).
int EventCoins(const MatchEventCounts& counts);

// "# WON BY # RUNS" when the winner batted first, "# WON BY # WICKETS" when it chased, the "#" filled with
// the winner's name and the margin; empty for a tie.
std::string MatchWonBy(const MatchTotals& totals, const std::string& myName, const std::string& theirName);

// The menu page after the match and what the screen hides. Resets the mode's entry-paid flag and clears
// the teams-selected flag of a tournament that ended; may raise the tournament-failed popup.
struct NextPage {
  std::string screen;  // a MenuScreen text: "landingPage", "PremierLeague", "PremierLeaguefixtures", ...
  bool hideNextMatch = false;
};
NextPage DecidePageToShow(MatchOutcome outcome, const ResultStage& stage, bool myRunsFewer);

class MatchPayout {
 public:
  // The base earnings are weighed by a difficulty and an overs factor, both settings at 0: a match pays its
  // event coins, and the base-earnings table stays ready for a game that raises them.
  static constexpr float kDifficultyMultiplier = 0;
  static constexpr float kOversMultiplier = 0;

  struct Paid {
    int eventCoins = 0;  // times the reward factor
    int baseEarnings = 0;
    int variantBonus = 0;
    int doubleCoin = 0;  // what the doubled-coins button would pay twice over
  };

  explicit MatchPayout(int rewardMultiplier = 1) : rewardMultiplier_(rewardMultiplier) {}

  // Pays the match once: the event coins and the base earnings as earned coins, the bonus of the
  // special-match or head-to-head variant, and counts the match as played. A second call pays nothing and
  // returns what the first paid. A key with no row (play modes 4 to 6) earns 0.
  const Paid& Open(const MatchEventCounts& counts, const BaseEarningsKey& key);
  // The doubled-coins button: pays the match's coins once more, once; false after that.
  bool Coin2XReward();
  bool doubleAvailable() const { return !doubled_; }

 private:
  int rewardMultiplier_;
  bool opened_ = false;
  bool doubled_ = false;
  Paid paid_;
};

}  // namespace vc
