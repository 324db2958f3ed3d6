/*
 * Turns compact constant rows into the string-keyed maps that the end of a match is paid and
 * described from. Each public fill method clears its maps and then expands the rows, joining
 * words, overs, difficulty or outcome into the key. Writers and readers share nothing but the
 * spelling of those keys, so a changed word, separator or letter case makes a lookup miss. Base
 * earnings are the one table with a typed key and a lookup here; they are empty until
 * GetBaseEarnings has run.
 */
#include "progression/reward_tables.h"

#include <array>

namespace vc {
namespace {

// The two spellings share one order but are not interchangeable: win keys end in the capitalised
// form, while event experience keys and the win descriptions use the lower-case one. Both must
// stay in the order of LevelRow::values, since one index reads all of them.
constexpr std::array<const char*, 3> kLevels = {"Easy", "Medium", "Hard"};
constexpr std::array<const char*, 3> kLevelWords = {"easy", "medium", "hard"};

struct LevelRow {
  int overs;
  std::array<int, 3> values;  // easy, medium, hard
};

constexpr std::array<LevelRow, 6> kWinCoins = {{{2, {500, 60, 80}},
                                                {5, {750, 150, 200}},
                                                {10, {1000, 300, 400}},
                                                {20, {500, 600, 800}},
                                                {30, {750, 960, 1200}},
                                                {50, {1250, 1500, 2000}}}};
// Easy is 100 points per over, medium 1.2 times and hard 1.6 times that: 5 overs give 500, 600 and
// 800. A new row should keep the ratio if the levels are to stay in step.
constexpr std::array<LevelRow, 6> kWinXp = {{{2, {200, 240, 320}},
                                             {5, {500, 600, 800}},
                                             {10, {1000, 1200, 1600}},
                                             {20, {2000, 2400, 3200}},
                                             {30, {3000, 3600, 4800}},
                                             {50, {5000, 6000, 8000}}}};

// These keys carry no difficulty, so an event has one coin value for all three levels, unlike its
// experience in AddEventXp.
void AddEventCoins() {
  static const std::array<std::pair<const char*, int>, 9> rows = {{{"FoursHitCoins", 40},
                                                                   {"MaidenOverCoins", 120},
                                                                   {"DotBallCoins", 20},
                                                                   {"SixHitCoins", 60},
                                                                   {"BowledCoins", 60},
                                                                   {"CaughtCoins", 40},
                                                                   {"WicketOthersCoins", 30},
                                                                   {"FiftyCoins", 100},
                                                                   {"CenturyCoins", 200}}};
  for (const auto& [key, coins] : rows) CoinsTable::CoinsEarned[key] = coins;
}

void AddWinCoins() {
  for (const LevelRow& row : kWinCoins) {
    for (size_t l = 0; l < kLevels.size(); ++l) {
      // The 5-over row at index 2 gives "5OverMatchWonHard" with 200 coins and the text "Win a 5
      // over match under hard difficulty". The number is written without padding, and the same key
      // serves both maps.
      std::string key = std::to_string(row.overs) + "OverMatchWon" + kLevels[l];
      CoinsTable::CoinsEarned[key] = row.values[l];
      CoinsTable::CoinsDetail[key] =
          "Win a " + std::to_string(row.overs) + " over match under " + kLevelWords[l] + " difficulty";
    }
  }
}

// Fills keys for the easy level alone; a lookup ending in Medium or Hard finds nothing from these
// rows.
void AddWorldCupStageCoins() {
  struct Row {
    const char* stage;
    std::array<int, 6> values;  // won/lost for 50, 30, 20 overs
  };
  static const std::array<Row, 3> rows = {{{"QF", {3000, 2000, 1800, 1200, 1200, 800}},
                                           {"SF", {5000, 4000, 3000, 2400, 2000, 1600}},
                                           {"F", {15000, 10000, 9000, 6000, 6000, 4000}}}};
  static const std::array<int, 3> overs = {50, 30, 20};
  for (const Row& row : rows) {
    // Values come in won/lost pairs: the remainder of i picks the outcome and i / 2 the overs. For
    // "QF", i = 3 is a loss over overs[1] = 30, which gives "WCQFLost30OverMatchEasy" with 1200
    // coins.
    for (size_t i = 0; i < 6; ++i) {
      std::string key = std::string("WC") + row.stage + (i % 2 == 0 ? "Won" : "Lost") + std::to_string(overs[i / 2]) +
                        "OverMatchEasy";
      CoinsTable::CoinsEarned[key] = row.values[i];
    }
  }
}

// Both competitions share a row here, and their keys have 20 overs and the easy level fixed in the
// text.
void AddTournamentStageCoins() {
  struct Row {
    const char* stage;
    std::array<int, 4> values;  // T20 won, T20 lost, league won, league lost
  };
  static const std::array<Row, 4> rows = {{{"QU", {1000, 0, 5000, 0}},
                                           {"QF", {3000, 2000, 2000, 1500}},
                                           {"SF", {5000, 4000, 3000, 2500}},
                                           {"F", {10000, 5000, 12500, 7500}}}};
  for (const Row& row : rows) {
    for (size_t i = 0; i < 4; ++i) {
      // The first pair of values belongs to T20 and the second to the league, with even positions
      // for wins. For "QF", i = 3 gives "PremierLeagueQFLost20OverMatchEasy" with 1500 coins.
      std::string key =
          std::string(i < 2 ? "T20" : "PremierLeague") + row.stage + (i % 2 == 0 ? "Won" : "Lost") + "20OverMatchEasy";
      CoinsTable::CoinsEarned[key] = row.values[i];
    }
  }
}

// Apart from DotBall, which gives 20 at each level, the rows follow the 1 : 1.2 : 1.6 ratio of the
// win experience.
void AddEventXp() {
  struct Row {
    const char* word;
    std::array<int, 3> values;
    const char* detail;
  };
  static const std::array<Row, 10> rows = {{{"FoursHit", {40, 48, 64}, "Four Scored"},
                                            {"MaidenOver", {120, 144, 192}, "Maiden Over Bowled"},
                                            {"DotBall", {20, 20, 20}, "Dot Ball Bowled"},
                                            {"SixHit", {60, 72, 96}, "Six Scored"},
                                            {"Bowled", {60, 72, 96}, "Bowled"},
                                            {"Caught", {40, 48, 64}, "Caught"},
                                            {"WicketOthers", {30, 36, 48}, "RunOut"},
                                            {"Fifty", {100, 120, 160}, "Fifty"},
                                            {"Century", {200, 240, 320}, "Century"},
                                            {"PerOverPlayed", {10, 12, 16}, "PerOverPlayed"}}};
  for (const Row& row : rows) {
    for (size_t l = 0; l < kLevelWords.size(); ++l) {
      // The level is appended in lower case with no separator, as in "SixHitmedium" with 72
      // points. The description is the same for all three levels but is stored under each key, so
      // one key finds both the points and the text.
      std::string key = std::string(row.word) + kLevelWords[l];
      XPTable::XPEarned[key] = row.values[l];
      XPTable::XPDetail[key] = row.detail;
    }
  }
}

// Only points are stored for wins; XPDetail gets no entry under these keys, so a reader must cope
// with a missing description.
void AddWinXp() {
  for (const LevelRow& row : kWinXp) {
    for (size_t l = 0; l < kLevels.size(); ++l) {
      XPTable::XPEarned[std::to_string(row.overs) + "OverMatchWon" + kLevels[l]] = row.values[l];
    }
  }
}

// Here the keys are written out in full. Only the World Cup final rows are split by difficulty,
// with the level as part of the key; the others hold one value for all levels.
void AddTournamentXp() {
  struct Row {
    const char* key;
    int xp;
    const char* detail;
  };
  // The array length must match the number of rows. A larger length would leave trailing rows with
  // null pointers, and building a map key from a null pointer is undefined behaviour.
  static const std::array<Row, 23> rows = {{{"KnockoutGroupQualifierWon", 2, "Win knockout stage 1"},
                                            {"KnockoutWinQuarterFinal", 6, "Win Quarter Finals"},
                                            {"KnockoutReachSemifinal", 8, "Reach Semi Finals"},
                                            {"KnockoutWinSemifinal", 10, "Win Semi Finals"},
                                            {"KnockoutReachFinal", 12, "Runner Up"},
                                            {"KnockoutWinFinal", 15, "Knockout Champion!"},
                                            {"PremierLeagueQualifier1Won", 8, "Reach finals"},
                                            {"PremierLeagueQualifier2Won", 6, "Reach finals"},
                                            {"PremierLeagueQualifier2Lost", 5, "Finish third"},
                                            {"PremierLeagueEliminatorWon", 4, "Win eliminator round"},
                                            {"PremierLeagueEliminatorLost", 3, "Finish in top 4"},
                                            {"PremierLeagueLoseFinal", 10, "Premier League Runner Up"},
                                            {"PremierLeagueWinFinal", 12, "Premier League Champion!"},
                                            {"WCQuarterFinalLost", 4, "Reach World Cup Quarter Finals"},
                                            {"WCWinQuarterFinal", 6, "Win World Cup Quarter Finals"},
                                            {"WCReachSemifinal", 8, "Reach World Cup Semi Finals"},
                                            {"WCWinSemifinal", 10, "Win World Cup Semi Finals"},
                                            {"WCReachFinalEasy", 500, "World Cup Runner Up"},
                                            {"WCReachFinalMedium", 600, "World Cup Runner Up"},
                                            {"WCReachFinalHard", 800, "World Cup Runner Up"},
                                            {"WCWinFinalEasy", 1500, "World Cricket Champion!"},
                                            {"WCWinFinalMedium", 1800, "World Cricket Champion!"},
                                            {"WCWinFinalHard", 2400, "World Cricket Champion!"}}};
  for (const Row& row : rows) {
    XPTable::XPEarned[row.key] = row.xp;
    XPTable::XPDetail[row.key] = row.detail;
  }
}

// One row stands for three map entries, one for each outcome.
struct BaseRow {
  const char* prefix;  // the key before "|" and the outcome
  int win, tie, loss;
};

// Prefixes must match what BaseEarningsKey::Text builds before the outcome. Only "2|1" has a third
// part, so that the two play-off matches of that stage can differ: a win gives 1950 for index 0
// and 975 for index 1. A tie equals a win in each row except "7", where 625 lies between 750 and
// 375.
constexpr std::array<BaseRow, 15> kBaseRows = {{{"0", 50, 50, 0},
                                                {"1|0", 1000, 1000, 0},
                                                {"1|1", 1050, 1050, 500},
                                                {"1|2", 1550, 1550, 500},
                                                {"1|3", 2050, 2050, 500},
                                                {"2|0", 1000, 1000, 0},
                                                {"2|1|0", 1950, 1950, 0},
                                                {"2|1|1", 975, 975, 500},
                                                {"2|2", 975, 975, 500},
                                                {"2|3", 2450, 2450, 500},
                                                {"3|0", 2000, 2000, 0},
                                                {"3|1", 2700, 2700, 1000},
                                                {"3|2", 3700, 3700, 1000},
                                                {"3|3", 4700, 4700, 1000},
                                                {"7", 750, 625, 375}}};

// The key is the mode digit followed by the stage digit with no separator, as StageTextKey::Text
// writes it.
struct StageTexts {
  const char* key;
  const char* title;
  const char* won;
  const char* lost;
};

// Key "21" is absent on purpose, because its texts depend on which play-off match is current and
// are added separately. Rows with empty messages still create entries, so a lookup succeeds and
// yields an empty text.
constexpr std::array<StageTexts, 12> kStageTexts = {{
    {"00", "THE MATCH", "", ""},
    {"10", "THE GROUP KNOCKOUT STAGE", "You have qualified for the quarter finals of T20 World Cup tournament!",
     "Tough luck! You have been knocked out of the tournament"},
    {"11", "THE QUARTER FINALS", "You have qualified for the semi finals of T20 World Cup tournament!",
     "Tough luck! You have been knocked out of the tournament"},
    {"12", "THE SEMI FINALS", "You have qualified for the finals of T20 World Cup tournament!",
     "Tough luck! You have been knocked out of the tournament"},
    {"13", "THE FINALS", "You are the T20 World Cup CHAMPION!", "You are the T20 WORLD CUP CHAMPIONSHIP runner up!"},
    {"20", "THE LEAGUE MATCH", "", ""},
    {"22", "QUALIFIER 2", "You have qualified for the finals of Morvid tournament!",
     "Tough luck! You finished 3rd in the Morvid tournament"},
    {"23", "THE FINALS", "You are the Morvid CHAMPION!", "You are Morvid runner up!"},
    {"30", "THE GROUP MATCH", "", ""},
    {"31", "THE QUARTER FINALS", "You have qualified for the semi finals of World Cup tournament!",
     "Tough luck! You are out of the tournament"},
    {"32", "THE SEMI FINALS", "You have qualified for the finals of World Cup tournament!",
     "Tough luck! You are out of the tournament"},
    {"33", "THE FINALS", "You are the WORLD CUP CHAMPION!", "You are the WORLD CUP CHAMPIONSHIP runner up!"},
}};

// This row and the next share the key "21", so the maps can hold only one of them at a time.
constexpr StageTexts kQualifier1 = {"21", "QUALIFIER 1", "You have qualified for the finals of Morvid tournament!",
                                    "You still have another chance in the Eliminator"};
constexpr StageTexts kEliminator = {"21", "THE ELIMINATOR", "You have qualified for Qualifier 2 of Morvid tournament!",
                                    "Tough luck! You are out of the tournament"};

// Writes one key into all three maps, which keeps their key sets equal. A later row with the same
// key replaces the earlier texts.
void AddStageTexts(const StageTexts& row) {
  GameOverDetails::TourStatusDetails[row.key] = row.title;
  GameOverDetails::GameWonDetails[row.key] = row.won;
  GameOverDetails::GameLostDetails[row.key] = row.lost;
}

}  // namespace

std::string_view OutcomeText(MatchOutcome outcome) {
  switch (outcome) {
    case MatchOutcome::Win: return "Win";
    case MatchOutcome::Tie: return "Tie";
    case MatchOutcome::Loss: return "Loss";
  }
  // Reached only by a value outside the enum. The key then ends in "|", matches no stored row, and
  // BaseEarnings returns empty.
  return "";
}

// The stage is left out for quick play and test matches, and the play-off index for everything but
// league stage 1, so values set in those fields are ignored. A league win in stage 1 with index 1
// gives "2|1|1|Win", worth 975.
std::string BaseEarningsKey::Text() const {
  std::string key = std::to_string(ModeNumber(mode));
  if (mode != PlayMode::QuickPlay && mode != PlayMode::TestMatch) {
    key += "|" + std::to_string(stage);
    if (mode == PlayMode::PremierLeague && stage == 1) key += "|" + std::to_string(playoffIndex);
  }
  return key + "|" + std::string(OutcomeText(outcome));
}

// The fillers write disjoint keys, so their order does not matter. They assign through operator[],
// so a key that came to be used twice would silently keep the later value.
void CoinsTable::InitCoinValues() {
  CoinsEarned.clear();
  CoinsDetail.clear();
  WorldCupQuaterFinalCoins.clear();
  WorldCupSemiFinalCoins.clear();
  WorldCupFinalCoins.clear();
  AddEventCoins();
  AddWinCoins();
  AddWorldCupStageCoins();
  AddTournamentStageCoins();
}

// Event, win and tournament keys share one map without colliding: events end in a lower-case
// level, wins begin with the overs, and tournament keys begin with the competition.
void XPTable::InitXpValues() {
  XPEarned.clear();
  XPDetail.clear();
  AddEventXp();
  AddWinXp();
  AddTournamentXp();
}

// The outcome words here must equal those returned by OutcomeText. The row "7" yields "7|Win" with
// 750, "7|Tie" with 625 and "7|Loss" with 375.
void CoinSystem::GetBaseEarnings() {
  BaseValues.clear();
  for (const BaseRow& row : kBaseRows) {
    std::string prefix = std::string(row.prefix) + "|";
    BaseValues[prefix + "Win"] = row.win;
    BaseValues[prefix + "Tie"] = row.tie;
    BaseValues[prefix + "Loss"] = row.loss;
  }
}

// Uses find rather than operator[], so an unknown key is reported as empty and adds no zero row.
// An empty result differs from a stored 0, such as a loss in quick play.
std::optional<int> CoinSystem::BaseEarnings(const BaseEarningsKey& key) {
  auto it = BaseValues.find(key.Text());
  if (it == BaseValues.end()) return std::nullopt;
  return it->second;
}

void GameOverDetails::InitDescriptionValues() {
  TourStatusDetails.clear();
  GameWonDetails.clear();
  GameLostDetails.clear();
  SpinsWonDetails.clear();
  for (const StageTexts& row : kStageTexts) AddStageTexts(row);
  // The choice is made once per fill, so this method has to run again after the match index
  // changes or the old "21" texts remain.
  AddStageTexts(GameController::PremierLeagueMatchIndex == 0 ? kQualifier1 : kEliminator);
  SpinsWonDetails = {{"132", 1}, {"133", 3}, {"232", 2}, {"233", 5}, {"333", 5}, {"334", 9}, {"335", 13}};
}

}  // namespace vc
