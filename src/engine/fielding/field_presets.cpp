/*
 * Decides who fills the eleven slots, which preset applies, where it puts a fielder and who counts
 * as a slip. The number from PresetForBall is meant for FieldPresetTable::Position, which reads
 * the table that Load has filled and checked for gaps. InSlipCordon measures with Bearing and
 * FlatDistance, which both ignore height.
 */
#include "engine/fielding/field_presets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "art/ground/ground.h"
#include "art/ground/tables.h"
#include "platform/core/random.h"
#include "state/team_info.h"

namespace vc {

std::vector<int> BuildFieldersArray(const TeamInfo& team, int bowler) {
  std::vector<int> others;
  for (int i = 0; i < static_cast<int>(team.PlayerList.size()); ++i) {
    if (i != team.KeeperIndex && i != bowler) others.push_back(i);
  }
  std::vector<int> slots{team.KeeperIndex};
  // When the keeper bowls, ten others remain: with keeper 3 in a list of eleven, player 10 takes
  // slot 0, the fielders are 0, 1, 2, 4..9, and 3 goes last.
  if (team.KeeperIndex == bowler && !others.empty()) {
    slots[0] = others.back();
    others.pop_back();
  }
  // Forces exactly nine fielders, so the bowler lands in slot 10 whether the side is short or
  // longer than eleven.
  others.resize(kFielderCount, -1);
  slots.insert(slots.end(), others.begin(), others.end());
  slots.push_back(bowler);
  return slots;
}

float Bearing(Vec3 from, Vec3 to) {
  // For a point straight along +z atan2 gives 180, so the result is 90. The raw value runs from 90
  // to 450, and the fmod folds it below 360.
  float degrees = 270.0f - std::atan2(from.x - to.x, from.z - to.z) * kRad2Deg;
  return std::fmod(degrees + 360.0f, 360.0f);
}

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

int SectorOf(float bearing) {
  int sector = static_cast<int>(bearing / 30.0f);
  return sector >= 12 || sector < 0 ? 0 : sector;
}

Vec3 MirrorForHand(Vec3 position, bool leftHanded) {
  if (leftHanded) position.x = -position.x;
  return position;
}

std::optional<int> PresetForBall(const FieldChoice& choice) {
  if (choice.userFields) {
    int limit = choice.fieldRestriction ? kCloseFieldPresets : kFieldPresetCount;
    if (choice.userPreset >= 1 && choice.userPreset <= limit) return choice.userPreset;
    return std::nullopt;
  }
  if (choice.userBats) {
    int preset = choice.computerPreset == 0 ? 1 : choice.computerPreset;
    if (preset >= 1 && preset <= kFieldPresetCount) return preset;
  }
  return std::nullopt;
}

FieldPresetTable FieldPresetTable::Load() {
  const std::string path = "field/presets";
  FieldPresetTable table;
  // Positions start as zeros, so a missing marker shows only through these flags.
  std::array<std::array<bool, kFielderCount>, kFieldPresetCount> seen{};
  for (const art::Row& row : art::ReadTable(path, 4)) {
    int preset = 0, fielder = 0;
    if (std::sscanf(row.cells[0].c_str(), "FieldRestriction%d_Fielder%d", &preset, &fielder) != 2 || preset < 1 ||
        preset > kFieldPresetCount || fielder < 1 || fielder > kFielderCount) {
      throw art::GroundError(path + ".txt:" + std::to_string(row.line) + ": bad marker " + row.cells[0]);
    }
    // Markers count from 1 and the arrays from 0: FieldRestriction3_Fielder7 goes to [2][6]. A
    // repeated marker overwrites the earlier one.
    table.positions_[preset - 1][fielder - 1] = {art::Number(row, 1, path), art::Number(row, 2, path),
                                                 art::Number(row, 3, path)};
    seen[preset - 1][fielder - 1] = true;
  }
  for (int p = 0; p < kFieldPresetCount; ++p) {
    for (int f = 0; f < kFielderCount; ++f) {
      if (!seen[p][f]) {
        throw art::GroundError(path + ".txt: no marker FieldRestriction" + std::to_string(p + 1) + "_Fielder" +
                               std::to_string(f + 1));
      }
    }
  }
  return table;
}

Vec3 FieldPresetTable::Position(int preset, int fielder, bool leftHanded) const {
  return MirrorForHand(positions_[preset - 1][fielder - 1], leftHanded);
}

bool InSlipCordon(Vec3 fielder, const SlipCordon& cordon) {
  if (fielder.z <= 0) return false;
  float reach = cordon.spin ? 15.0f : 7.0f;
  if (FlatDistance(fielder, cordon.keeper) >= reach) return false;
  // With the stumps at x 0, z 10, a fielder at x -2, z 14 has bearing 117, inside the
  // right-hander's range; at x 2 it is 63, inside the left-hander's.
  float bearing = Bearing(cordon.stumps, fielder);
  if (cordon.hand == "right") return fielder.x < cordon.keeper.x && bearing > 85 && bearing < 135;
  if (cordon.hand == "left") return fielder.x > cordon.keeper.x && bearing > 45 && bearing < 85;
  return false;
}

std::vector<int> DrawSlipExtraActions(int members, Rng& rng) {
  std::vector<int> pool(11);
  std::iota(pool.begin(), pool.end(), -5);
  std::vector<int> actions;
  for (int k = 0; k < std::min(members, 5); ++k) {
    int pick = rng.Range(0, static_cast<int>(pool.size()));
    actions.push_back(pool[pick]);
    // Removing the value prevents repeats: index 7 first gives 2, and index 7 again then gives 3.
    // Five draws at most cannot empty the eleven.
    pool.erase(pool.begin() + pick);
  }
  return actions;
}

}  // namespace vc
