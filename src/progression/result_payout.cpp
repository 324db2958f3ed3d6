/*
 * Turns a finished match into coins, a won-by line and the next menu page. EventCoins and
 * MatchWonBy only compute, while DecidePageToShow also writes the stored entry flags and
 * GameController::screenToDisplay, so calling it has effects beyond its return value. MatchPayout
 * holds the once-only state: Open pays and remembers the amounts, and Coin2XReward can pay the
 * same coins again only after that. The rate table must be filled before the first Open.
 */
#include "progression/result_payout.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

int Rate(const char* key) { return CoinsTable::CoinsEarned.at(key); }

// Replaces the first two '#' in order. The text must hold both, since a failed find makes replace
// throw std::out_of_range, and `first` must hold no '#' itself, or `second` would land inside it.
std::string Fill(std::string text, const std::string& first, const std::string& second) {
  text.replace(text.find('#'), 1, first);
  text.replace(text.find('#'), 1, second);
  return text;
}

void ClearTeamsSelected(PlayMode mode) {
  if (mode == PlayMode::T20Tournament) {
    ProtectedPrefs::DeleteKey("tour");
    ProtectedPrefs::SetInt("T20TeamsSelected", 0);
  }
  if (mode == PlayMode::PremierLeague) ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 0);
  if (mode == PlayMode::WorldCup) ProtectedPrefs::SetInt("WCTeamsSelected", 0);
}

// In the tournaments a tie goes to the player's team, as the progressions count it.
NextPage PageForMode(PlayMode mode, MatchOutcome outcome, const ResultStage& s) {
  bool win = outcome != MatchOutcome::Loss;
  bool failed = TournamentFailedPopUp::showMe;
  switch (mode) {
    case PlayMode::QuickPlay: return {"landingPage"};
    case PlayMode::T20Tournament:
      if (win) return {"fixtures"};
      ClearTeamsSelected(mode);
      return {"landingPage", true};
    case PlayMode::PremierLeague:
      GC::PremierLeagueTournamentStage = 0;
      if (s.stage == 0 && !failed) return {"PremierLeague"};
      // Past the league stage a loss still leads to the fixtures at stage 1 while
      // premierLeaguePlayoffs is 0; any other loss ends the run and clears the selection.
      if (s.stage != 0 && (win || (s.stage == 1 && s.premierLeaguePlayoffs == 0))) return {"PremierLeaguefixtures"};
      ClearTeamsSelected(mode);
      return {"landingPage", true};
    case PlayMode::WorldCup:
      GC::WCTournamentStage = 0;
      if (s.stage == 0 && !failed) return {"WCLeague"};
      if (win && (s.stage == 1 || s.stage == 2)) return {"WCfixtures"};
      ClearTeamsSelected(mode);
      return {"landingPage", true};
    default: return {GC::screenToDisplay};
  }
}

// The bonuses add up when both flags are set. The flags are cleared here, so a caller that needs
// them must read them before the payout. A tie draws from the lower ranges.
int VariantBonus(bool win) {
  int bonus = 0;
  if (GC::isMultiplayerMatch) bonus += win ? Random::Range(950, 1200) : Random::Range(50, 120);
  if (GC::isSelectedMatch) bonus += win ? Random::Range(400, 850) : Random::Range(50, 120);
  GC::isMultiplayerMatch = GC::isSelectedMatch = false;
  return bonus;
}

}  // namespace

int EventCoins(const MatchEventCounts& c) {
  return c.four * Rate("FoursHitCoins") + c.maiden * Rate("MaidenOverCoins") + c.dot * Rate("DotBallCoins") +
         c.six * Rate("SixHitCoins") + c.wicketBowled * Rate("BowledCoins") + c.wicketCatch * Rate("CaughtCoins") +
         c.wicketOthers * Rate("WicketOthersCoins") + c.fifty * Rate("FiftyCoins") + c.century * Rate("CenturyCoins");
}

std::string MatchWonBy(const MatchTotals& t, const std::string& myName, const std::string& theirName) {
  MatchOutcome outcome = OutcomeOf(t);
  if (outcome == MatchOutcome::Tie) return "";
  bool mine = outcome == MatchOutcome::Win;
  bool winnerBattedFirst = mine == t.meFirstBatting;
  int margin = winnerBattedFirst ? std::abs(t.myRuns - t.theirRuns) : 10 - (mine ? t.myWickets : t.theirWickets);
  const char* text = winnerBattedFirst ? "# WON BY # RUNS" : "# WON BY # WICKETS";
  return Fill(text, mine ? myName : theirName, std::to_string(margin));
}

NextPage DecidePageToShow(MatchOutcome outcome, const ResultStage& stage, bool myRunsFewer) {
  PlayMode mode = GC::PlayModeSelected;
  static const char* const kPaid[] = {"QPPaid", "T20Paid", "PremierLeaguePaid", "WCPaid"};
  if (ModeNumber(mode) <= 3) ProtectedPrefs::SetInt(kPaid[ModeNumber(mode)], 0);
  NextPage page = PageForMode(mode, outcome, stage);
  // Stage 3 ends the tournament whatever the result, so even a win goes to the landing page.
  if (stage.stage == 3 && ModeNumber(mode) >= 1 && ModeNumber(mode) <= 3) {
    ClearTeamsSelected(mode);
    page = {"landingPage", true};
  }
  if (page.screen == "landingPage" && mode != PlayMode::QuickPlay && myRunsFewer) TournamentFailedPopUp::showMe = true;
  GC::screenToDisplay = page.screen;
  return page;
}

const MatchPayout::Paid& MatchPayout::Open(const MatchEventCounts& counts, const BaseEarningsKey& key) {
  if (opened_) return paid_;
  opened_ = true;
  ProtectedPrefs::DeleteKey("perMatchEdgeCount" + std::to_string(ModeNumber(key.mode)));
  // With 120 event coins and a reward factor of 2, eventCoins is 240, baseEarnings is 0 through
  // the zero factors, and doubleCoin becomes 480. The variant bonus is kept out of the doubling.
  paid_.eventCoins = EventCoins(counts) * rewardMultiplier_;
  paid_.baseEarnings =
      static_cast<int>(kDifficultyMultiplier * static_cast<float>(CoinSystem::BaseEarnings(key).value_or(0)) *
                       kOversMultiplier * static_cast<float>(rewardMultiplier_));
  int earned = paid_.eventCoins + paid_.baseEarnings;
  SavePlayerPrefs::SaveUserCoins(earned, 0, earned);
  paid_.doubleCoin = earned * 2;
  paid_.variantBonus = VariantBonus(key.outcome == MatchOutcome::Win);
  if (paid_.variantBonus) SavePlayerPrefs::SaveUserCoins(paid_.variantBonus, 0, 0);
  ProtectedPrefs::SetInt(GC::totalMatchPlayed, ProtectedPrefs::GetInt(GC::totalMatchPlayed) + 1);
  PlainPrefs::SetInt("total_Match_Played", PlainPrefs::GetInt("total_Match_Played") + 1);
  Log::Info("Showing GameOver");
  return paid_;
}

bool MatchPayout::Coin2XReward() {
  if (doubled_ || !opened_) return false;
  doubled_ = true;
  // doubleCoin is the total after doubling, so half of it is the amount still to pay: 480 / 2 =
  // 240.
  SavePlayerPrefs::SaveUserCoins(paid_.doubleCoin / 2, 0, 0);
  return true;
}

}  // namespace vc
