#pragma once
// The wallet, the sound settings, the team lists and the knockout stage in the protected store, with their
// in-memory copies in GameController. The stored balances are the record: every mutation re-reads them
// first, and every change of a balance is logged ("Wallet: coins 1000 -> 1100 at tick 532"). Keys and
// texts are exact ("userCoins", "Settings", "teamlistPremierLeague", ...).

#include <string>

namespace vc {

class SavePlayerPrefs {
 public:
  SavePlayerPrefs() = delete;

  // Adds `coinAmount` (negative to pay) to the stored "userCoins", clamped at 0, and `earnedCoins` to
  // "userEarnedCoins". No check that the balance covers a payment. Coins spent are not counted.
  static void SaveUserCoins(int coinAmount, int spentCoins, int earnedCoins);
  // As SaveUserCoins for "userTickets" and "userEarnedTickets"; also adds `spentTickets` to
  // "userSpendTickets". A payment passes the negative amount and the amount spent.
  static void SaveUserTickets(int TicketAmount, int spentTickets, int earnedTickets);
  // Stores the wallet in memory, GameController::Coins and tickets, as it stands.
  static void SaveWallet();
  // A new player's balance: stored under `key` ("userCoins" or "userTickets") when none is there yet.
  static void SaveStartingBalance(const std::string& key, int balance);

  // Stores "Settings": music switch, ambient switch, menu volume, effects volume, each followed by "|"
  // ("1|1|1|1|"), and logs it.
  static void SetSettingsList();
  // Stores the team list of the current play mode as a player-details document (the form the readers of
  // xml_reader.h read back): "teamlist" in modes 0 and 1, "teamlistPremierLeague" in 2, "teamlistWC" in 3,
  // "teamlistArcade" in 4 to 6 and "teamlistTM" in 7. Names, codes and hands must hold no quote or
  // apostrophe (they are written unescaped), which a read team never does.
  static void SetTeamList();
  static void SetTournamentStage(const std::string& stage);    // "tour"
  static void SetTournamentStatus(const std::string& status);  // "tstatus"
  // Stores "QuickPlayTeams": my team, "|", the opponent, "|", the overs index.
  static void SetQuickPlayList();

  // Clears the league, world-cup and level progress held in memory; the stored keys are untouched.
  static void ClearAllTournamentProgress();
  // Zeroes the wallet in memory and in the store, clears the progress and stores the settings.
  static void OnSignOut();
};

class LoadPlayerPrefs {
 public:
  LoadPlayerPrefs() = delete;

  // Reads the music and ambient switches from "Settings" (the volumes in memory become 1) and applies them
  // to the sound manager when one lives. A missing or malformed record (fields 0 and 1 not decimal
  // integers) gives the defaults, both switches on and both volumes 1, stored anew; a malformed one is
  // logged.
  static void GetSettingsList();
};

}  // namespace vc
