/*
 * Drives the writers and readers of stored preferences and compares three places: the protected
 * store, the static fields of GameController and the recent log. Most tests seed the store or the
 * fields with values that disagree, call one writer or reader, then look at which side won. The
 * fixture empties the store before each test, but loops over cases have to clear it themselves.
 * Wallet balances, settings, team lists and sign-out are covered in that order, with the wallet's
 * log lines last.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/player_prefs.h"
#include "state/xml_reader.h"
#include "state_fixture.h"

namespace vc {
namespace {

using GC = GameController;

class PlayerPrefs : public test::StateTest {};

// One call of SaveUserCoins with the store before and after it. The coin balance has to come first
// in expected, because the test also compares GC::Coins with expected[0].
struct WalletCase {
  const char* what;
  std::vector<std::pair<const char*, int>> stored;
  int inMemory;  // what the mutator ignores when the store has the balance
  int amount, spent, earned;
  std::vector<std::pair<const char*, int>> expected;
};

TEST_F(PlayerPrefs, CoinsAreClampedAndEarningsCounted) {
  // The first case pays 150 out of 100, and the -50 becomes 0 while the earned total stays at 40.
  // The last adds 5 to INT_MAX and has to stay there instead of wrapping to a negative balance.
  const WalletCase cases[] = {
      {"a payment above the balance",
       {{"userCoins", 100}, {"userEarnedCoins", 40}},
       999,
       -150,
       0,
       0,
       {{"userCoins", 0}, {"userEarnedCoins", 40}}},
      {"a first reward on a fresh install", {}, 0, 250, 0, 250, {{"userCoins", 250}, {"userEarnedCoins", 250}}},
      {"no overflow", {{"userCoins", INT_MAX}}, 5, 10, 0, 0, {{"userCoins", INT_MAX}}},
  };
  for (const WalletCase& c : cases) {
    // Cleared for each case, or userEarnedCoins from one would be added to in the next.
    ProtectedPrefs::DeleteAll();
    for (auto [key, value] : c.stored) ProtectedPrefs::SetInt(key, value);
    // If the balance in memory were used, the first case would end at 999 - 150 = 849 instead of
    // 0.
    GC::Coins = c.inMemory, GC::earnedCoins = 0;
    SavePlayerPrefs::SaveUserCoins(c.amount, c.spent, c.earned);
    for (auto [key, value] : c.expected) EXPECT_EQ(ProtectedPrefs::GetInt(key), value) << c.what << " " << key;
    EXPECT_EQ(GC::Coins, c.expected[0].second) << c.what;
  }
}

TEST_F(PlayerPrefs, TicketsCountWhatIsSpent) {
  ProtectedPrefs::SetInt("userTickets", 3);
  ProtectedPrefs::SetInt("userSpendTickets", 2);
  GC::tickets = 50;
  // The stored 3 counts, not the 50 in memory: 3 - 5 is clamped to 0. The spent total still grows
  // by the full 5, from 2 to 7.
  SavePlayerPrefs::SaveUserTickets(-5, 5, 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("userSpendTickets"), 7);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedTickets"), 0);
  SavePlayerPrefs::SaveUserTickets(10, 0, 10);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 10);
  EXPECT_EQ(ProtectedPrefs::GetInt("userEarnedTickets"), 10);
  EXPECT_EQ(GC::tickets, 10);
}

// Records the calls in order. The two toggles also note the setting at the moment of the call, so
// a toggle called before its value was set would show the old number.
struct Switches : SoundToggles {
  std::string calls;
  void bgMusicToggle() override { calls += "music:" + std::to_string(GC::bgMusicVal) + " "; }
  void ambientToggle() override { calls += "ambient:" + std::to_string(GC::ambientVal); }
  void PlayButtonSnd() override { calls += "click"; }
  void updateBGMVolume() override { calls += "music volume"; }
  void updateSFXVolume() override { calls += "effects volume"; }
};

TEST_F(PlayerPrefs, SettingsAreReadAndApplied) {
  Switches sound;
  GC::sndController = &sound;
  // Starts away from 1 so that the check for 1.0 below proves the load has set the volume.
  GC::menuBgVolume = GC::sfxVolume = 0.2f;
  LoadPlayerPrefs::GetSettingsList();  // nothing stored yet: the defaults are written
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|1|1|1|");
  // The whole string is compared, so a click, a volume update or a second toggle would fail here
  // too.
  EXPECT_EQ(sound.calls, "music:1 ambient:1");
  EXPECT_EQ(GC::menuBgVolume, 1.0f);

  sound.calls.clear();
  ProtectedPrefs::SetString("Settings", "0|1|0.3|0.4|");
  LoadPlayerPrefs::GetSettingsList();
  EXPECT_EQ(sound.calls, "music:0 ambient:1");
  EXPECT_EQ(GC::sfxVolume, 1.0f);  // the stored volumes are not read back
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "0|1|0.3|0.4|");
  // The null pointer is a case of its own, and it also keeps GameController from pointing at a
  // local object once the test returns.
  GC::sndController = nullptr;
  LoadPlayerPrefs::GetSettingsList();  // no sound manager: nothing to apply
}

TEST_F(PlayerPrefs, MalformedSettingsGiveTheDefaults) {
  for (const char* text : {"", "|", "1", "x|1|1|1|", "1|y|1|1|", "1.5|0|1|1|", "1 |"}) {
    ProtectedPrefs::SetString("Settings", text);
    // Both switches start at 0, so the 1s expected below come from the defaults and not from
    // values left in place, as with "1|y|1|1|", where the first field is sound and the second is
    // not.
    GC::bgMusicVal = GC::ambientVal = 0;
    // Without this, the message logged for the previous text would satisfy the search for this
    // one.
    Log::ClearRecent();
    LoadPlayerPrefs::GetSettingsList();
    EXPECT_EQ(GC::bgMusicVal, 1) << '"' << text << '"';
    EXPECT_EQ(GC::ambientVal, 1) << '"' << text << '"';
    EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|1|1|1|") << '"' << text << '"';
    EXPECT_NE(Log::Recent().find("malformed"), std::string::npos) << '"' << text << '"';
  }
}

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(PlayerPrefs, SettingsTextIgnoresTheLocale) {
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  GC::bgMusicVal = 1, GC::ambientVal = 0, GC::menuBgVolume = 0.7f, GC::sfxVolume = 0.35f;
  SavePlayerPrefs::SetSettingsList();
  // Put back before the check, so that a failure is reported under the usual locale.
  std::locale::global(previous);
  EXPECT_EQ(ProtectedPrefs::GetString("Settings"), "1|0|0.7|0.35|");
}

// Modes that share a key also share one stored list: saving in SuperOver replaces what Multiplayer
// saved. A changed key would leave lists already stored under the old one unread.
TEST_F(PlayerPrefs, TeamListsAreKeptPerModeFamily) {
  const std::pair<PlayMode, const char*> keys[] = {
      {PlayMode::QuickPlay, "teamlist"},
      {PlayMode::T20Tournament, "teamlist"},
      {PlayMode::PremierLeague, "teamlistPremierLeague"},
      {PlayMode::WorldCup, "teamlistWC"},
      {PlayMode::SuperOver, "teamlistArcade"},
      {PlayMode::SuperChase, "teamlistArcade"},
      {PlayMode::Multiplayer, "teamlistArcade"},
      {PlayMode::TestMatch, "teamlistTM"},
  };
  // A single blank team gives the smallest document, which fixes the element nesting and the order
  // and spelling of the team's attributes.
  GC::TeamList.assign(1, TeamInfo());
  for (auto [mode, key] : keys) {
    // SuperChase follows SuperOver with the same key, so a list left from the earlier pass could
    // hide a missing write.
    ProtectedPrefs::DeleteAll();
    GC::PlayModeSelected = mode;
    SavePlayerPrefs::SetTeamList();
    EXPECT_EQ(ProtectedPrefs::GetString(key),
              "<cricket><schedule><League><team name=\"\" abbrevation=\"\" ranking=\"\">"
              "<PlayerDetails></PlayerDetails></team></League></schedule></cricket>")
        << key;
  }
}

TEST_F(PlayerPrefs, ALeagueTeamListReadsBackWithItsPlayers) {
  LoadLeague();
  // The edits give this team values that differ from the shipped ones, so a reader that ignored
  // the stored list would be caught. A bowling order of 9, for instance, lies beyond the 1 to 6 of
  // a shipped squad.
  TeamInfo& team = GC::TeamList[3];
  team.KeeperIndex = team.CaptainIndex = 2;  // keeper and captain in one
  team.PlayerList[2].PlayerName = "Cut Name";
  team.PlayerList[7].BowlerList.bowlingOrder = 9;
  team.PlayerList[0].BatsmanList.BattingHand = "L";
  std::vector<TeamInfo> written = GC::TeamList;
  SavePlayerPrefs::SetTeamList();
  std::string stored = ProtectedPrefs::GetString("teamlistPremierLeague");
  EXPECT_NE(stored.find("name=\"Cut Name\""), std::string::npos);
  EXPECT_NE(stored.find("isKeeper=\"1\" isCaptain=\"1\"/>"), std::string::npos);
  EXPECT_EQ(stored.find('\n'), std::string::npos);

  // The writer's teams are dropped first, so what is compared below was built by the reader. The
  // call passes the fixtures document, and the edited players have to come from the store.
  GC::TeamList.clear();
  ASSERT_FALSE(
      XMLReader::ParsePremierLeagueTeams(test::ReadSourceFile("assets/PremierLeagueMatches/PremierLeagueMatches.xml")));
  ASSERT_EQ(GC::TeamList.size(), written.size());
  for (size_t t = 0; t < written.size(); ++t) {
    const TeamInfo &was = written[t], &is = GC::TeamList[t];
    EXPECT_EQ(is.KeeperIndex, was.KeeperIndex) << t;
    EXPECT_EQ(is.CaptainIndex, was.CaptainIndex) << t;
    ASSERT_EQ(is.PlayerList.size(), was.PlayerList.size());
    for (size_t i = 0; i < was.PlayerList.size(); ++i) {
      const PlayerInfo &a = was.PlayerList[i], &b = is.PlayerList[i];
      SCOPED_TRACE(a.PlayerName);
      EXPECT_EQ(b.PlayerName, a.PlayerName);
      EXPECT_EQ(b.jerseyNo, a.jerseyNo);
      EXPECT_EQ(b.BatsmanList.BattingHand, a.BatsmanList.BattingHand);
      EXPECT_EQ(b.BowlerList.BowlingHand, a.BowlerList.BowlingHand);
      EXPECT_EQ(b.BowlerList.Style, a.BowlerList.Style);
      EXPECT_EQ(b.BowlerList.bowlingRank, a.BowlerList.bowlingRank);
      EXPECT_EQ(b.BowlerList.bowlingOrder, a.BowlerList.bowlingOrder);
      // Checked against the index and not against a.isKeeper: the edit above moved the two indices
      // of team 3 and left the flags in the written copy as they were.
      EXPECT_EQ(b.isKeeper, static_cast<int>(i) == was.KeeperIndex);
      EXPECT_EQ(b.isCaptain, static_cast<int>(i) == was.CaptainIndex);
    }
  }
}

TEST_F(PlayerPrefs, SmallWritersAndSignOut) {
  GC::myTeamIndex = 2, GC::opponentTeamIndex = 4, GC::oversSelectedIndex = 1;
  SavePlayerPrefs::SetQuickPlayList();
  SavePlayerPrefs::SetTournamentStage("2");
  SavePlayerPrefs::SetTournamentStatus("SEMI FINAL");
  EXPECT_EQ(ProtectedPrefs::GetString("QuickPlayTeams"), "2|4|1");
  EXPECT_EQ(ProtectedPrefs::GetString("tour"), "2");
  EXPECT_EQ(ProtectedPrefs::GetString("tstatus"), "SEMI FINAL");

  ProtectedPrefs::SetString("PremierLeague", "0|3|1|3$|won&");
  GC::Coins = 5, GC::tickets = 6, GC::XPs = 7, GC::PremierLeagueData = "0|3|1|3$|won&", GC::WCTournamentStage = 2;
  // The second assignment to tickets wins, which is why 9 and not 6 is expected in the store.
  GC::LevelId = 4, GC::tickets = 9;
  SavePlayerPrefs::SaveWallet();
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 5);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), 9);
  SavePlayerPrefs::OnSignOut();
  // The fallback of -1 tells a stored zero from a missing key: signing out has to write the zeros,
  // not delete the balances.
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("userTickets", -1), 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("userXP", -1), 0);
  EXPECT_EQ(GC::Coins + GC::tickets + GC::XPs + GC::WCTournamentStage + GC::LevelId, 0);
  EXPECT_EQ(GC::PremierLeagueData, "");
  EXPECT_TRUE(ProtectedPrefs::HasKey("PremierLeague"));  // the stored progress is untouched
  EXPECT_TRUE(ProtectedPrefs::HasKey("Settings"));
}

// The log accounts for the wallet: one line a change, each from the balance the last one left, and none
// when a store leaves a balance as it was.
TEST_F(PlayerPrefs, EveryChangeOfTheWalletIsLoggedFromTheBalanceBefore) {
  Log::ClearRecent();
  SavePlayerPrefs::SaveStartingBalance(GC::CoinsKey, 1000);
  SavePlayerPrefs::SaveStartingBalance(GC::TicketsKey, 10);
  // This is refused because 1000 is already stored, and it adds no line to the log.
  SavePlayerPrefs::SaveStartingBalance(GC::CoinsKey, 5);  // a balance already stored stays
  SavePlayerPrefs::SaveUserCoins(-300, 300, 0);
  SavePlayerPrefs::SaveUserTickets(2, 0, 2);
  SavePlayerPrefs::SaveUserCoins(-900, 900, 0);  // clamped at nothing
  // These equal the stored balances, 700 - 900 clamped to 0 and 10 + 2 = 12, so SaveWallet has
  // nothing to log. Seven calls thus leave five lines.
  GC::Coins = 0, GC::tickets = 12;
  SavePlayerPrefs::SaveWallet();
  std::vector<std::string> lines;
  std::istringstream recent(Log::Recent());
  for (std::string line; std::getline(recent, line);)
    if (line.starts_with("Wallet: ")) lines.push_back(line.substr(0, line.find(" at tick")));
  const std::vector<std::string> expected = {"Wallet: coins 0 -> 1000", "Wallet: tickets 0 -> 10",
                                             "Wallet: coins 1000 -> 700", "Wallet: tickets 10 -> 12",
                                             "Wallet: coins 700 -> 0"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace vc
