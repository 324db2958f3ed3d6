#pragma once
// Achievements and kit counters. Each achievement keeps, in the protected store under keys formed from its
// name, how often it was reached at its level, the coins not yet claimed, its level and limit, the count at
// the last claim, whether the limit was reached and, per play mode, whether the last match raised it.
// The match raises none yet; the result screen's third page adds up and pays what was raised.

#include <map>
#include <string>

namespace vc {

class AchievementTable {
 public:
  AchievementTable() = delete;

  static constexpr int kCount = 15;
  static constexpr int kFirstLimit = 25;

  static void InitAchievementValues();
  // One more time reached (index 1..15): coins accrue at 40 to 60 a time since the last claim, and again for
  // every time at the limit. Past the limit nothing changes.
  static void SetAchievementValues(int index);
  // The limit doubles, the level goes up, the count starts again; then ResetAmount.
  static void GoNextLevel(int index);
  // The coins are claimed: 0 left, the count remembered.
  static void ResetAmount(int index);

  // The result screen's third page: the coins of the achievements raised in the current play mode.
  static int TriggeredCoins();
  // Claims every raised achievement and pays their coins as earned.
  static void Claim();

  static inline std::map<int, std::string> AchievementDetail;
  static inline std::map<int, std::string> AchievementName;
  static inline std::map<int, std::string> AchievementGoal;
  static inline bool achie15 = false;

 private:
  static bool Triggered(const std::string& name);
};

class KitTable {
 public:
  KitTable() = delete;
  static void InitKitValues();
  // Outside multiplayer, one more on the counter of KitName[index].
  static void SetKitValues(int index);
  static void ResetAmount(int index);

  static inline std::map<int, std::string> KitName;
};

}  // namespace vc
