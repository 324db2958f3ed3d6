/*
 * Copies game state between static fields and string-keyed entries of a protected store. Paying or
 * earning first pulls the stored numbers into memory, applies the amounts there and writes the
 * results back, so the store wins over a stale copy. Settings, team list and quick-play choice are
 * serialised from memory as it stands, so the fields must be set before the save is called.
 * Loading runs the other way: the settings record is parsed, memory is filled from it or from
 * defaults, and the sound controller is told last.
 */
#include "state/player_prefs.h"

#include <optional>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// Re-reads `field` from the store when the key is there.
void Refresh(const std::string& key, int& field) {
  // A missing key leaves the value in memory untouched, so a balance that was never stored is
  // carried on from memory.
  if (ProtectedPrefs::HasKey(key)) field = ProtectedPrefs::GetInt(key);
}

// Stores a wallet balance. Each change is logged with the balance before and after and the tick, so that
// a run's log accounts for every coin and ticket: each line starts from where the last one left off.
void StoreBalance(const std::string& key, int balance) {
  // Read before the write, because SetInt replaces the old balance that the log line needs. An
  // unchanged balance is still written, just not logged.
  const int before = ProtectedPrefs::GetInt(key);
  ProtectedPrefs::SetInt(key, balance);
  if (balance != before)
    Log::Info("Wallet: {} {} -> {} at tick {}", key == GC::CoinsKey ? "coins" : "tickets", before, balance,
              Time::frameCount());
}

// Adds in 64 bits so that the sum cannot overflow before it is clamped to 0..INT32_MAX. A balance
// of 100 with an amount of -250 gives 0, and INT32_MAX plus 1 stays INT32_MAX.
int AddClamped(int balance, int amount) {
  long long sum = static_cast<long long>(balance) + amount;
  return sum < 0 ? 0 : sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

// The three arcade modes share one key, so a list saved in one of them replaces the list saved in
// another.
const char* TeamListKey(PlayMode mode) {
  switch (mode) {
    case PlayMode::PremierLeague: return "teamlistPremierLeague";
    case PlayMode::WorldCup: return "teamlistWC";
    case PlayMode::TestMatch: return "teamlistTM";
    case PlayMode::SuperOver:
    case PlayMode::SuperChase:
    case PlayMode::Multiplayer: return "teamlistArcade";
    default: return "teamlist";
  }
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += value;
  out += '"';
}

void AppendPlayer(std::string& out, const TeamInfo& team, int position) {
  const PlayerInfo& player = team.PlayerList[position];
  out += "<player";
  AppendAttribute(out, "name", player.PlayerName);
  AppendAttribute(out, "jersey", player.jerseyNo);
  AppendAttribute(out, "battingHand", player.BatsmanList.BattingHand);
  AppendAttribute(out, "bowlingHand", player.BowlerList.BowlingHand);
  AppendAttribute(out, "bowlingStyle", player.BowlerList.Style);
  AppendAttribute(out, "bowlingType", player.BowlerList.bowlingRank);
  AppendAttribute(out, "bowlingOrder", IntText(player.BowlerList.bowlingOrder));
  // The marks come from the team's two indexes, not from the player record. One player can carry
  // both.
  if (position == team.KeeperIndex) AppendAttribute(out, "isKeeper", "1");
  if (position == team.CaptainIndex) AppendAttribute(out, "isCaptain", "1");
  out += "/>";
}

std::string TeamListText() {
  std::string out = "<cricket><schedule><League>";
  for (const TeamInfo& team : GC::TeamList) {
    out += "<team";
    AppendAttribute(out, "name", team.teamName);
    AppendAttribute(out, "abbrevation", team.abbrevation);
    AppendAttribute(out, "ranking", team.rank);
    out += "><PlayerDetails>";
    for (size_t i = 0; i < team.PlayerList.size(); ++i) AppendPlayer(out, team, static_cast<int>(i));
    out += "</PlayerDetails></team>";
  }
  return out + "</League></schedule></cricket>";
}

// The two switches of a "Settings" record; empty when either is not a decimal integer.
std::optional<std::pair<int, int>> ParseSwitches(std::string_view text) {
  size_t first = text.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  size_t second = text.find('|', first + 1);
  std::optional<int> music = ParseInt(text.substr(0, first));
  // In "1|0|0.5|1|" the bars are at 1 and 3, which gives "1" and "0"; the volumes are not looked
  // at. Without a second bar the length is far larger than the text and substr cuts it to what is
  // left, so "1|0" still gives both switches.
  std::optional<int> ambient = ParseInt(text.substr(first + 1, second - first - 1));
  if (!music || !ambient) return std::nullopt;
  return std::pair(*music, *ambient);
}

}  // namespace

void SavePlayerPrefs::SaveUserCoins(int coinAmount, int /*spentCoins*/, int earnedCoins) {
  Refresh(GC::CoinsKey, GC::Coins);
  Refresh("userEarnedCoins", GC::earnedCoins);
  GC::Coins = AddClamped(GC::Coins, coinAmount);
  GC::earnedCoins += earnedCoins;
  StoreBalance(GC::CoinsKey, GC::Coins);
  ProtectedPrefs::SetInt("userEarnedCoins", GC::earnedCoins);
}

// Same sequence as for coins, with a third counter. The spent total is not derived from the
// negative amount: a call with -5, 5 and 0 takes 5 tickets from the balance and adds 5 to the
// spent total.
void SavePlayerPrefs::SaveUserTickets(int TicketAmount, int spentTickets, int earnedTickets) {
  Refresh(GC::TicketsKey, GC::tickets);
  Refresh("userEarnedTickets", GC::earnedTickets);
  Refresh("userSpendTickets", GC::spendTickets);
  GC::tickets = AddClamped(GC::tickets, TicketAmount);
  GC::earnedTickets += earnedTickets;
  GC::spendTickets += spentTickets;
  StoreBalance(GC::TicketsKey, GC::tickets);
  ProtectedPrefs::SetInt("userEarnedTickets", GC::earnedTickets);
  ProtectedPrefs::SetInt("userSpendTickets", GC::spendTickets);
}

// Does not refresh from the store first, so the values in memory replace the stored balances.
// OnSignOut relies on this to write its zeroes.
void SavePlayerPrefs::SaveWallet() {
  StoreBalance(GC::CoinsKey, GC::Coins);
  StoreBalance(GC::TicketsKey, GC::tickets);
}

void SavePlayerPrefs::SaveStartingBalance(const std::string& key, int balance) {
  // An existing balance, even 0, is kept, so the call can be repeated. Coins and tickets in memory
  // do not change here.
  if (!ProtectedPrefs::HasKey(key)) StoreBalance(key, balance);
}

void SavePlayerPrefs::SetSettingsList() {
  std::string text;
  AppendInt(text, GC::bgMusicVal);
  text += '|';
  AppendInt(text, GC::ambientVal);
  text += '|';
  AppendFloat(text, GC::menuBgVolume);
  text += '|';
  AppendFloat(text, GC::sfxVolume);
  text += '|';
  ProtectedPrefs::SetString("Settings", text);
  Log::Debug("Settings: {}", text);
}

void SavePlayerPrefs::SetTeamList() { ProtectedPrefs::SetString(TeamListKey(GC::PlayModeSelected), TeamListText()); }

void SavePlayerPrefs::SetTournamentStage(const std::string& stage) { ProtectedPrefs::SetString("tour", stage); }

void SavePlayerPrefs::SetTournamentStatus(const std::string& status) { ProtectedPrefs::SetString("tstatus", status); }

void SavePlayerPrefs::SetQuickPlayList() {
  std::string text = IntText(GC::myTeamIndex) + "|" + IntText(GC::opponentTeamIndex) + "|";
  ProtectedPrefs::SetString("QuickPlayTeams", text + IntText(GC::oversSelectedIndex));
}

void SavePlayerPrefs::ClearAllTournamentProgress() {
  for (std::string* text :
       {&GC::WCLeagueData, &GC::StoredWCTournamentResult, &GC::WCTeamWonIndexStr, &GC::PremierLeagueData,
        &GC::PremierLeagueTeamWonIndexStr, &GC::StoredPremierLeagueSeriesResult})
    text->clear();
  for (int* count :
       {&GC::WCLeagueMatchIndex, &GC::WCTournamentStage, &GC::WCMyCurrentMatchIndex, &GC::PremierLeagueTournamentStage,
        &GC::PremierLeagueMyCurrentMatchIndex, &GC::PremierLeagueMatchIndex, &GC::LevelId, &GC::CurrentLevelCompleted})
    *count = 0;
}

void SavePlayerPrefs::OnSignOut() {
  GC::tickets = GC::Coins = GC::XPs = GC::sixMeterCount = 0;
  SaveWallet();
  ProtectedPrefs::SetInt(GC::XPKey, 0);
  ClearAllTournamentProgress();
  SetSettingsList();
}

void LoadPlayerPrefs::GetSettingsList() {
  std::optional<std::pair<int, int>> switches;
  if (ProtectedPrefs::HasKey("Settings")) {
    std::string text = ProtectedPrefs::GetString("Settings");
    switches = ParseSwitches(text);
    if (!switches) Log::Warn("Settings \"{}\" are malformed: the defaults are stored instead", text);
  }
  // Memory gets its values before SetSettingsList runs below, since that method serialises these
  // fields; the other way round it would store the old ones.
  GC::bgMusicVal = switches ? switches->first : 1;
  GC::ambientVal = switches ? switches->second : 1;
  GC::menuBgVolume = GC::sfxVolume = 1.0f;
  if (!switches) SavePlayerPrefs::SetSettingsList();
  if (GC::sndController) {
    GC::sndController->bgMusicToggle();
    GC::sndController->ambientToggle();
  }
}

}  // namespace vc
