#pragma once
// The end-of-match reward tables: coins and experience per match event and per win, base earnings per
// play mode, stage and outcome, and the result screen's stage titles and messages. Each fill operation
// replaces its class's tables with fresh ones; nothing else writes them. Readers look rows up by exact key.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "state/game_controller.h"

namespace vc {

// The finished match's outcome as it appears in a base-earnings key.
enum class MatchOutcome { Win, Tie, Loss };
std::string_view OutcomeText(MatchOutcome outcome);

// The key of the base earnings: the play mode; outside quick play "|" and the stage; in the league's first
// play-off stage "|" and the play-off index (0 qualifier 1, 1 eliminator); last "|" and the outcome.
struct BaseEarningsKey {
  PlayMode mode = PlayMode::QuickPlay;
  int stage = 0;
  int playoffIndex = 0;
  MatchOutcome outcome = MatchOutcome::Win;

  std::string Text() const;  // "0|Win", "2|1|0|Loss", "7|Tie"
};

// The key of the stage texts: the decimal play mode followed by the decimal stage ("21").
struct StageTextKey {
  int mode = 0;
  int stage = 0;

  std::string Text() const { return std::to_string(mode) + std::to_string(stage); }
};

class CoinsTable {
 public:
  CoinsTable() = delete;
  static void InitCoinValues();

  static inline std::map<std::string, int, std::less<>> CoinsEarned;
  static inline std::map<std::string, std::string, std::less<>> CoinsDetail;
  static inline std::map<std::string, int, std::less<>> WorldCupQuaterFinalCoins;
  static inline std::map<std::string, int, std::less<>> WorldCupSemiFinalCoins;
  static inline std::map<std::string, int, std::less<>> WorldCupFinalCoins;
};

class XPTable {
 public:
  XPTable() = delete;
  static void InitXpValues();

  static inline std::map<std::string, int, std::less<>> XPEarned;
  static inline std::map<std::string, std::string, std::less<>> XPDetail;
};

class CoinSystem {
 public:
  CoinSystem() = delete;
  // Fills BaseValues.
  static void GetBaseEarnings();
  // The row's coins, or empty when the key has no row (play modes 4 to 6).
  static std::optional<int> BaseEarnings(const BaseEarningsKey& key);

  static inline std::map<std::string, int, std::less<>> BaseValues;
};

class GameOverDetails {
 public:
  GameOverDetails() = delete;
  // The "21" row follows GameController::PremierLeagueMatchIndex at the time of the call: 0 gives the first
  // qualifier's texts, anything else the eliminator's.
  static void InitDescriptionValues();

  static inline std::map<std::string, std::string, std::less<>> TourStatusDetails;
  static inline std::map<std::string, std::string, std::less<>> GameWonDetails;
  static inline std::map<std::string, std::string, std::less<>> GameLostDetails;
  static inline std::map<std::string, int, std::less<>> SpinsWonDetails;
};

}  // namespace vc
