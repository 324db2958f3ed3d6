#pragma once
// What the landing page hands to team selection: which quick-play variant runs and the pair of teams it
// starts with. Team selection reads them when it opens.

#include <array>
#include <string>

namespace vc {

struct TeamSelectionRequest {
  TeamSelectionRequest() = delete;
  static inline bool isSpecialEvent = false;
  static inline bool isMultiplayer = false;
  static inline std::array<std::string, 2> TeamsIndex;  // team codes, the player's first
};

}  // namespace vc
