/*
 * Plans the computer's field from a tally of the striker's shots. SaveStrikerHittingDirections
 * adds a shot to the tally; GetAIFieldingIndex, when a replan is due, ranks the sectors, lists the
 * candidates, narrows the list sector by sector and draws one at random. Candidates are held as
 * preset - 1, while stored and returned presets count from 1, so a value that crosses over needs
 * the shift.
 */
#include "engine/fielding/ai_fielding_setup_manager.h"

#include <algorithm>
#include <functional>

#include "engine/fielding/field_presets.h"
#include "platform/core/random.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr std::array<std::string_view, kFieldPresetCount> kSectorCodes = {
    "010010000000", "101000000000", "100000100000", "001000000100", "010001000000", "000000010001", "110000000000",
    "010001000000", "010000000010", "001000000001", "010000010111", "111100000001", "001010010101", "001100010011",
    "101010010001", "001010100010", "001001001100", "100010101001", "100010101100", "000001110101", "110010001010",
    "101101010000", "101010010010", "001100000001", "101010000101"};

bool Covers(int candidate, int sector) { return kSectorCodes[candidate][sector] == '1'; }

}  // namespace

std::string_view FieldSectorCode(int preset) { return kSectorCodes[std::clamp(preset, 1, kFieldPresetCount) - 1]; }

void AIFieldingSetupManager::SaveStrikerHittingDirections() { strikerHittingDirection[SectorOf(lastHittedAngle)] += 1; }

// Equal counts go to the lower sector first, and `taken` keeps a sector from being listed twice.
// With 3 hits in sectors 1 and 4 and 1 hit in sector 7 the list is 1, 4, 7, -1, -1. With no hits
// it stays at -1 and needFieldingChange turns false.
void AIFieldingSetupManager::CalculateHittingDirectionPriority() {
  needFieldingChange = true;
  priorityList.fill(-1);
  std::array<int, 12> sorted = strikerHittingDirection;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::array<bool, 12> taken{};
  for (int i = 0; i < 5; ++i) {
    if (sorted[i] < 1) {
      if (i == 0) needFieldingChange = false;
      return;
    }
    for (int s = 0; s < 12; ++s) {
      if (!taken[s] && strikerHittingDirection[s] == sorted[i]) {
        taken[s] = true;
        priorityList[i] = s;
        break;
      }
    }
  }
}

void AIFieldingSetupManager::FilterCheckFieldList(int sector) {
  // Adding 11 steps one sector back without going negative: sector 0 tries 0, 1, then 11. If none
  // of the three is covered the list stays as it was, so filtering never empties it.
  for (int tried : {sector, (sector + 1) % 12, (sector + 11) % 12}) {
    std::vector<int> kept;
    std::copy_if(checkFieldList.begin(), checkFieldList.end(), std::back_inserter(kept),
                 [tried](int candidate) { return Covers(candidate, tried); });
    if (!kept.empty()) {
      checkFieldList = std::move(kept);
      return;
    }
  }
}

// The caller raises the count before asking and zeroes it on a yes, so from zero easy replans on
// the fifth call and medium on the third.
bool AIFieldingSetupManager::Replans() const {
  switch (GameController::difficultyMode) {
    case DifficultyMode::easy: return skipFieldChangeBallCount == 5;
    case DifficultyMode::medium: return skipFieldChangeBallCount == 3;
    default: return true;
  }
}

void AIFieldingSetupManager::SetCandidates() {
  const bool close = GameController::PowerPlay || GameController::PlayModeSelected == PlayMode::TestMatch;
  const int first = close ? 0 : kCloseFieldPresets;
  const int last = close ? kCloseFieldPresets : kFieldPresetCount;
  checkFieldList.clear();
  for (int p = first; p < last; ++p) checkFieldList.push_back(p);
  noofOuterCircleFielders = close ? 2 : 5;
}

int AIFieldingSetupManager::GetAIFieldingIndex() {
  skipFieldChangeBallCount += 1;
  if (!Replans()) return currentFieldSet;
  skipFieldChangeBallCount = 0;
  CalculateHittingDirectionPriority();
  if (!needFieldingChange) return previousFieldSet;
  SetCandidates();
  // Stops at one candidate, since a further filter could not narrow the list. In close fields only
  // the two most-hit sectors count, otherwise up to five.
  for (int i = 0; i < noofOuterCircleFielders && checkFieldList.size() >= 2; ++i) {
    if (priorityList[i] != -1) FilterCheckFieldList(priorityList[i]);
  }
  needFieldingChange = false;
  previousFieldSet = currentFieldSet;
  const int pick = Random::Range(0, static_cast<int>(checkFieldList.size()));
  currentFieldSet = checkFieldList[pick] + 1;
  return currentFieldSet;
}

void AIFieldingSetupManager::SetSavedField() {
  previousFieldSet = GameController::computerFielderChangeIndex;
  currentFieldSet = GameController::computerFielderChangeIndex;
}

bool AIFieldingSetupManager::IsLongFielderInAngle(float angle) const {
  const bool computerBats = GameController::myTeamIndex != GameController::BattingTeamIndex;
  const int preset = computerBats ? GameController::fielderChangeIndex : GameController::computerFielderChangeIndex;
  return FieldSectorCode(preset)[SectorOf(angle)] == '1';
}

}  // namespace vc
