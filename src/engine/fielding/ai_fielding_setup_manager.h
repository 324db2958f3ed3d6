#pragma once
// The computer's field planner: it counts where the user's batsmen hit the ball, in twelve 30-degree
// sectors, and now and then picks a preset whose deep fielders cover the most-hit sectors. Lives with the
// match scene; nothing of it is saved but the two presets that a resume seeds.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/singleton.h"

namespace vc {

// Twelve "0"/"1" characters for presets 1..25: character k is "1" when a deep fielder stands in sector k.
// `preset` 0 reads as 1; values outside 1..25 are held to the nearer end.
std::string_view FieldSectorCode(int preset);

class AIFieldingSetupManager : public GenericSingleton<AIFieldingSetupManager> {
 public:
  bool enabled = true;
  std::array<int, 12> strikerHittingDirection{};
  std::array<int, 5> priorityList{-1, -1, -1, -1, -1};  // most-hit sectors first; -1 for none
  std::vector<int> checkFieldList;                      // candidate presets, each as preset - 1
  bool needFieldingChange = false;
  int previousFieldSet = 0;
  int currentFieldSet = 0;
  int noofOuterCircleFielders = 5;
  float lastHittedAngle = 0;  // bearing of the last shot, either side's
  int skipFieldChangeBallCount = 0;

  void SaveStrikerHittingDirections();
  // The computer's preset for the next ball, 0..25 (0 stands for 1); draws from the play generator.
  int GetAIFieldingIndex();
  void SetSavedField();
  // Whether the fielding side's preset in force has a deep fielder in the sector of `angle`.
  bool IsLongFielderInAngle(float angle) const;

  void CalculateHittingDirectionPriority();
  void FilterCheckFieldList(int sector);

 private:
  bool Replans() const;
  void SetCandidates();
};

}  // namespace vc
