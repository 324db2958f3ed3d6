/*
 * Counts feats and pays coins for them, keeping the state in ProtectedPrefs under keys built from
 * each name. InitAchievementValues must fill the name maps first, because names are looked up with
 * at(), which throws on an unknown index. SetAchievementValues raises a count and works out its
 * unclaimed coins; TriggeredCoins and Claim then total and settle the entries whose trigger is 1
 * for the selected play mode. KitTable keeps plain counters in the same store.
 */
#include "progression/achievements.h"

#include <array>

#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

struct Row {
  const char* name;
  const char* hint;
  const char* goal;
};

// Row i serves achievement i + 1, so moving a row changes its index, and the tests for 15 mean the
// last row. The names are also storage keys: a renamed row no longer finds its stored count.
constexpr std::array<Row, AchievementTable::kCount> kRows = {{
    {"Bowler's Delight", "One more wicket for Bowler's Delight!", "Win a match by taking all the wickets"},
    {"Run Feast", "Don't lose your wicket! Gain The Run Feast.", "Win a match by not losing a wicket"},
    {"Master Class", "One more four for Master Class.", "Continuous 3 fours in a match"},
    {"Extreme Slogger", "One more six for Extreme Slogger.", "Continuous 3 sixes in a match"},
    {"Bowling Wizard", "One more consecutive wicket for Bowling Wizard.", "Continuous 3 wickets in a match"},
    {"Batsman's Nightmare", "5 wickets in a row! One more for Batsman's Nightmare.", "Continuous 6 wickets in a match"},
    {"Batting Maestro", "5 fours in a row! One more for Batting Maestro.", "Continuous 6 fours in a match"},
    {"Merciless Fury", "5 sixes in a row! One more for Merciless Fury.", "Continuous 6 sixes in a match"},
    {"Rhythm And Glory", "5 dot balls in a row! Take a wicket now and get Rhythm and Glory.",
     "Take a wicket in a maiden over"},
    {"Choke The Batsman", "5 dot balls in a row! Keep it up and Choke the Batsman.",
     "Take a maiden over without any wickets"},
    {"Slog Fest", "Nice run rate! Can you raise it for Slog Fest?", "Team run rate should be 15 run or above per over"},
    {"Pinch Hitter", "Great strike rate. Can you raise it for Pinch Hitter?",
     "Individual batsman should have a strike rate 200% and above "},
    {"Centurion", "Nervous nineties? Be a Centurion!", "Take centuries"},
    {"Milk The Bowling", "Make it a half century and Milk the Bowling!", "Take half centuries"},
    {"Excelsior!", "N/A", "Win matches"},
}};

int CoinDraw() { return Random::Range(40, 61); }

// The mode number ends the key, so a trigger set in one mode is not seen in another: mode number 1
// gives "Centurion Trigger1".
std::string TriggerKey(const std::string& name) {
  return name + " Trigger" + std::to_string(ModeNumber(GC::PlayModeSelected));
}

}  // namespace

void AchievementTable::InitAchievementValues() {
  AchievementDetail.clear(), AchievementName.clear(), AchievementGoal.clear();
  for (int i = 0; i < kCount; ++i) {
    AchievementName[i + 1] = kRows[i].name;
    AchievementDetail[i + 1] = kRows[i].hint;
    AchievementGoal[i + 1] = kRows[i].goal;
  }
}

void AchievementTable::SetAchievementValues(int index) {
  achie15 = index == 15;
  const std::string& name = AchievementName.at(index);
  int count = ProtectedPrefs::GetInt(name) + 1;
  int limit = ProtectedPrefs::GetInt(name + " Limit", kFirstLimit);
  int level = ProtectedPrefs::GetInt(name + " Level", 1);
  // Nothing is written here, so the count rests at the limit until a claim starts the next level.
  if (count > limit) return;
  int claimedAt = ProtectedPrefs::GetInt(name + " ClaimedAt");
  // Worked out afresh from the last claim, not added to the stored coins: count 6, claimed at 4
  // and a draw of 50 give 2 * 50 = 100.
  int coins = (count - claimedAt) * CoinDraw();
  if (count == limit) {
    // The limit pays the whole count once more at a second draw: count 25, claimed at 20, draws 50
    // and 45 give 250 + 1125 = 1375.
    coins += count * CoinDraw();
    ProtectedPrefs::SetInt(name + " ReachedMax", 1);
  }
  ProtectedPrefs::SetInt(name, count);
  ProtectedPrefs::SetInt(name + " Coins", coins);
  ProtectedPrefs::SetInt(name + " Limit", limit);
  ProtectedPrefs::SetInt(name + " Level", level);
}

void AchievementTable::GoNextLevel(int index) {
  const std::string& name = AchievementName.at(index);
  ProtectedPrefs::SetInt(name + " Limit", ProtectedPrefs::GetInt(name + " Limit", kFirstLimit) * 2);
  ProtectedPrefs::SetInt(name + " Level", ProtectedPrefs::GetInt(name + " Level", 1) + 1);
  ProtectedPrefs::DeleteKey(name + " ReachedMax");
  // Must come before ResetAmount, which copies the count to ClaimedAt; a ClaimedAt left at 25
  // would make the next feat worth (1 - 25) draws.
  ProtectedPrefs::SetInt(name, 0);
  ResetAmount(index);
}

void AchievementTable::ResetAmount(int index) {
  const std::string& name = AchievementName.at(index);
  ProtectedPrefs::SetInt(name + " Coins", 0);
  ProtectedPrefs::SetInt(name + " ClaimedAt", ProtectedPrefs::GetInt(name));
}

bool AchievementTable::Triggered(const std::string& name) {
  std::string key = TriggerKey(name);
  return ProtectedPrefs::HasKey(key) && ProtectedPrefs::GetInt(key) == 1;
}

int AchievementTable::TriggeredCoins() {
  int coins = 0;
  for (int i = 1; i <= kCount; ++i) {
    const std::string& name = AchievementName.at(i);
    // Entry 15 keeps its trigger while achie15 is set; the next line lowers the flag, so it serves
    // one total.
    if (i == 15 && !achie15) ProtectedPrefs::SetInt(TriggerKey(name), 0);
    if (i == 15) achie15 = false;
    if (Triggered(name)) coins += ProtectedPrefs::GetInt(name + " Coins");
  }
  return coins;
}

void AchievementTable::Claim() {
  // Totalled before the loop, because ResetAmount sets the stored coins to 0.
  int coins = TriggeredCoins();
  for (int i = 1; i <= kCount; ++i) {
    const std::string& name = AchievementName.at(i);
    if (!Triggered(name)) continue;
    if (ProtectedPrefs::HasKey(name + " ReachedMax"))
      GoNextLevel(i);
    else
      ResetAmount(i);
  }
  SavePlayerPrefs::SaveUserCoins(coins, 0, coins);
}

void KitTable::InitKitValues() {
  // These names are storage keys as they stand, so they must differ from the achievement names.
  KitName = {{1, "Overs Played"}, {2, "Sixes Hit"}, {3, "Fours Hit"}, {4, "Wickets Taken"}, {5, "Matches Won"}};
}

void KitTable::SetKitValues(int index) {
  if (GC::PlayModeSelected == PlayMode::Multiplayer) return;
  const std::string& name = KitName.at(index);
  ProtectedPrefs::SetInt(name, ProtectedPrefs::GetInt(name) + 1);
}

void KitTable::ResetAmount(int index) { ProtectedPrefs::SetInt(KitName.at(index), 0); }

}  // namespace vc
