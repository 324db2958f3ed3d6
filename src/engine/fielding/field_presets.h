#pragma once
// The 25 field presets (assets/field/presets.txt, laid out for a right-handed striker), the numbering of
// the fielding side, and the ground bearings that the fielding rules measure with.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace vc {

class Rng;
struct TeamInfo;

inline constexpr int kFieldPresetCount = 25;
inline constexpr int kFielderCount = 9;
inline constexpr int kCloseFieldPresets = 10;  // presets 1..10 keep only two fielders out

// A FielderSlot indexes GameController::FieldersArray: 0 the keeper, 1..9 the fielders, 10 the bowler.
inline constexpr int kKeeperSlot = 0;
inline constexpr int kBowlerSlot = 10;

// The eleven slots of `team` with `bowler` (a PlayerList position) bowling the over: the fielders are the
// other players in list order. When the keeper bowls, the last of the others keeps wicket, so that every
// player of eleven has one slot; a shorter side leaves -1 in the fielders' slots it cannot fill.
std::vector<int> BuildFieldersArray(const TeamInfo& team, int bowler);

// Bearing of `to` seen from `from`, in [0, 360): 0 along +x, 90 along +z (behind the striker's stumps).
float Bearing(Vec3 from, Vec3 to);
float FlatDistance(Vec3 a, Vec3 b);
// Twelve 30-degree sectors; a bearing of 360 or more is sector 0.
int SectorOf(float bearing);
Vec3 MirrorForHand(Vec3 position, bool leftHanded);

// Which preset places the fielders before a ball, or none to leave them where they stand. The user's field
// honours 1..10 only under the power-play restriction; the computer's 0 means 1.
struct FieldChoice {
  bool userFields = false;
  bool userBats = false;
  int userPreset = 1;
  int computerPreset = 1;
  bool fieldRestriction = true;
};
std::optional<int> PresetForBall(const FieldChoice& choice);

// The positions of presets 1..25, fielders 1..9. Load throws GroundError naming the file and the marker
// when a row is broken or a position is missing.
class FieldPresetTable {
 public:
  static FieldPresetTable Load();
  // `preset` 1..25, `fielder` 1..9; mirrored in x for a left-handed striker.
  Vec3 Position(int preset, int fielder, bool leftHanded) const;

 private:
  std::array<std::array<Vec3, kFielderCount>, kFieldPresetCount> positions_{};
};

// Whether a fielder stands in the slip cordon: in the striker's half, on the off side of the keeper,
// within 7 of him (15 against spin) and at a bearing from the striker's stumps strictly between 85 and
// 135 (45 and 85 for a left-hander). `hand` other than "right" or "left" has no cordon.
struct SlipCordon {
  Vec3 keeper;
  Vec3 stumps;
  std::string_view hand;
  bool spin = false;
};
bool InSlipCordon(Vec3 fielder, const SlipCordon& cordon);

// The extra ready actions of `members` slip fielders, each drawn from -5..5 without repeats; above 0 the
// member plays "warmUp" followed by the value. Only the first five members get one.
std::vector<int> DrawSlipExtraActions(int members, Rng& rng);

}  // namespace vc
