/*
 * Checks the table of field presets read from field/presets.txt and the rules built around it:
 * bearings and sectors, the slip cordon, the choice of preset for a ball, the order of fielder
 * slots and the draw of slip actions. Presets and fielders both count from 1. Bearings are taken
 * from the striker's stumps at z = 10, with 0 along +x and 90 along +z, behind the striker.
 * Distances that decide whether a fielder is deep are taken from the centre of the ground instead.
 */
#include "engine/fielding/field_presets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "art/ground/ground.h"
#include "art/ground/shape.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "platform/app/resources.h"
#include "platform/core/random.h"
#include "state/team_info.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

const Vec3 kStump1{0, 0, 10};
const Vec3 kPaceKeeper{-0.3f, 0, 17};

// A box 3.2 wide and 22.6 long about the centre, so it reaches 1.3 past the stumps at z = 10.
bool OnPitch(Vec3 p) { return std::abs(p.x) < 1.6f && std::abs(p.z) < 11.3f; }

// Counts the slips against pace. Keeper, hand and fielders must all be mirrored together;
// mirroring only some would put the cordon on the wrong side of the keeper.
int SlipCount(const FieldPresetTable& table, int preset, bool left) {
  SlipCordon cordon{MirrorForHand(kPaceKeeper, left), kStump1, left ? "left" : "right", false};
  int slips = 0;
  for (int f = 1; f <= kFielderCount; ++f) slips += InSlipCordon(table.Position(preset, f, left), cordon);
  return slips;
}

// Every preset is a field a captain would set: its deep fielders stand in exactly the sectors of its
// code, one to a sector, the rest inside the ring, nobody on the pitch or on another's toes.
TEST(FieldPresets, DeepFieldersStandInTheSectorsOfTheCode) {
  const FieldPresetTable table = FieldPresetTable::Load();
  for (int preset = 1; preset <= kFieldPresetCount; ++preset) {
    SCOPED_TRACE(preset);
    // One character for each 30-degree sector. A deep fielder at bearing 95 falls in sector 3 and
    // sets code[3] to '1'.
    std::string code(12, '0');
    int deep = 0;
    for (int f = 1; f <= kFielderCount; ++f) {
      const Vec3 p = table.Position(preset, f, false);
      const float fromCentre = FlatDistance(p, {});
      EXPECT_FALSE(OnPitch(p)) << "fielder " << f;
      EXPECT_LT(fromCentre, art::kRopeRadius - 3) << "fielder " << f;
      // Starting at f + 1 compares each pair once and never a fielder with himself.
      for (int g = f + 1; g <= kFielderCount; ++g) EXPECT_GT(FlatDistance(p, table.Position(preset, g, false)), 1.5f);
      if (fromCentre <= art::kInnerRing) continue;
      ++deep;
      const int sector = SectorOf(Bearing(kStump1, p));
      // Checked before the mark is set: a second deep fielder in the same sector would leave the
      // code unchanged and pass the comparison below.
      EXPECT_EQ(code[sector], '0') << "two deep fielders in sector " << sector;
      code[sector] = '1';
    }
    EXPECT_EQ(code, FieldSectorCode(preset));
    // This holds both ways: the close fields have exactly two deep fielders, and no later preset
    // has two.
    EXPECT_EQ(deep == 2, preset <= kCloseFieldPresets);
  }
}

// The chasers of a shot are the fielders within 25 degrees of its line: a close field leaves no line from
// backward point round to square leg without one of its ring, or every ground shot there runs to the rope.
TEST(FieldPresets, TheRingOfACloseFieldCoversEveryLineInFrontOfSquare) {
  const FieldPresetTable table = FieldPresetTable::Load();
  for (int preset = 1; preset <= kCloseFieldPresets; ++preset) {
    for (int degrees = 165; degrees <= 360; degrees += 5) {
      const auto line = static_cast<float>(degrees);
      float nearest = 180;
      for (int f = 1; f <= kFielderCount; ++f) {
        const Vec3 p = table.Position(preset, f, false);
        // Deep fielders do not count towards the cover, however close they are to the line.
        if (FlatDistance(p, {}) > art::kInnerRing) continue;
        // The remainder wraps the difference into -180 to 180: a fielder at 5 and a line at 360
        // differ by -355, which becomes 5.
        const float apart = std::fabs(std::remainder(Bearing(kStump1, p) - line, 360.0f));
        nearest = std::min(nearest, apart);
      }
      EXPECT_LT(nearest, 25) << "preset " << preset << ", a shot at " << line << " degrees";
    }
  }
}

TEST(FieldPresets, SeveralCloseFieldsHaveSlipsForEitherHand) {
  const FieldPresetTable table = FieldPresetTable::Load();
  int withSlips = 0;
  for (int preset = 1; preset <= kCloseFieldPresets; ++preset) {
    // A mirrored field must keep its slips, so a left-hander meets the same number as a
    // right-hander.
    EXPECT_EQ(SlipCount(table, preset, false), SlipCount(table, preset, true)) << preset;
    withSlips += SlipCount(table, preset, false) >= 2;
  }
  EXPECT_GE(withSlips, 5);
  // Mirroring flips x and leaves z alone.
  EXPECT_EQ(table.Position(4, 1, true).x, -table.Position(4, 1, false).x);
  EXPECT_EQ(table.Position(4, 1, true).z, table.Position(4, 1, false).z);
}

TEST(FieldPresets, AMissingOrBrokenMarkerFailsAtLoad) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "field");
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it. With only fielder 1 present, the load stops at fielder 2.
  std::ofstream(dir / "field/presets.txt") << "FieldRestriction1_Fielder1 1 0 2\n";
  Resources::SetRoot(dir.path());
  // The inner try checks the message, then rethrows so that EXPECT_THROW still sees the exception
  // and its type.
  EXPECT_THROW(
      {
        try {
          FieldPresetTable::Load();
        } catch (const art::GroundError& e) {
          EXPECT_STREQ(e.what(), "field/presets.txt: no marker FieldRestriction1_Fielder2");
          throw;
        }
      },
      art::GroundError);
  // Opening the file again truncates it, so the one marker left is named for preset 26.
  std::ofstream(dir / "field/presets.txt") << "FieldRestriction26_Fielder1 1 0 2\n";
  EXPECT_THROW(FieldPresetTable::Load(), art::GroundError);
  // The root is shared by the whole process; left on the temporary directory, it would break later
  // tests that load the real table.
  Resources::SetRoot({});
}

TEST(FieldPresets, ThePresetForTheBall) {
  struct Case {
    FieldChoice choice;
    std::optional<int> preset;
  };
  // The two sides differ: the user's 0 chooses nothing while the computer's 0 means preset 1, and
  // the restriction blocks the user's 14 but not the computer's 22.
  const Case cases[] = {
      {{.userFields = true, .userPreset = 14, .fieldRestriction = true}, std::nullopt},  // power play
      {{.userFields = true, .userPreset = 10, .fieldRestriction = true}, 10},
      {{.userFields = true, .userPreset = 14, .fieldRestriction = false}, 14},
      {{.userFields = true, .userPreset = 0, .fieldRestriction = false}, std::nullopt},
      {{.userBats = true, .computerPreset = 0}, 1},
      {{.userBats = true, .computerPreset = 22, .fieldRestriction = true}, 22},
      {{.userBats = true, .computerPreset = 26}, std::nullopt},
      {{.computerPreset = 3}, std::nullopt},  // neither side is the user's
  };
  for (const Case& c : cases) EXPECT_EQ(PresetForBall(c.choice), c.preset);
}

TEST(FieldGeometry, BearingsAndSectors) {
  EXPECT_NEAR(Bearing(kStump1, {10, 0, 10}), 0, 1e-4);
  EXPECT_NEAR(Bearing(kStump1, {0, 0, 20}), 90, 1e-4);
  EXPECT_NEAR(Bearing(kStump1, {-10, 0, 10}), 180, 1e-4);
  EXPECT_NEAR(Bearing(kStump1, {0, 0, 0}), 270, 1e-4);
  // A sector includes its lower edge and excludes its upper one, and 360 wraps round to sector 0.
  EXPECT_EQ(SectorOf(29.9f), 0);
  EXPECT_EQ(SectorOf(30), 1);
  EXPECT_EQ(SectorOf(359.9f), 11);
  EXPECT_EQ(SectorOf(360), 0);
}

// A fielder at a given bearing and distance from the striker's stumps.
Vec3 At(float bearing, float distance) {
  // The inverse of Bearing: At(120, 12) is 6 to the -x side of the stumps and about 10.4 behind
  // them, near (-6, 0, 20.4).
  return kStump1 + distance * Vec3{std::cos(bearing * kDeg2Rad), 0, std::sin(bearing * kDeg2Rad)};
}

TEST(FieldGeometry, TheSlipCordon) {
  const Vec3 spinKeeper{-0.25f, 0, 10.9f};
  struct Case {
    const char* what;
    Vec3 fielder;
    SlipCordon cordon;
    bool slip;
  };
  // The near misses are tight. The fielder beyond 7 is 6.6 across and 2.5 behind the keeper, about
  // 7.06 away. At(120, 12) is about 11.1 from the spin keeper and counts only because the last
  // flag is set.
  const Case cases[] = {
      {"first slip", {-2.5f, 0, 17.5f}, {kPaceKeeper, kStump1, "right"}, true},
      {"leg side of the keeper", {1, 0, 17.5f}, {kPaceKeeper, kStump1, "right"}, false},
      {"gully, too wide", {-10, 0, 13}, {kPaceKeeper, kStump1, "right"}, false},
      {"beyond 7 of the keeper", {-6.9f, 0, 19.5f}, {kPaceKeeper, kStump1, "right"}, false},
      {"spin widens the cordon", At(120, 12), {spinKeeper, kStump1, "right", true}, true},
      {"the same against pace", At(120, 12), {spinKeeper, kStump1, "right", false}, false},
      {"exactly 85 is neither", At(85, 4), {{-1, 0, 14}, kStump1, "right", true}, false},
      {"exactly 85 is neither, left", At(85, 4), {{-1, 0, 14}, kStump1, "left", true}, false},
      {"left-hander's slip", {2.5f, 0, 17.5f}, {{0.3f, 0, 17}, kStump1, "left"}, true},
      {"no hand, no cordon", {-2.5f, 0, 17.5f}, {kPaceKeeper, kStump1, ""}, false},
      {"the bowler's half", {-2.5f, 0, -1}, {{-1, 0, 2}, {0, 0, -10}, "right", true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(InSlipCordon(c.fielder, c.cordon), c.slip) << c.what;
}

TEST(FieldSlots, TheFieldersLeaveOutTheKeeperAndTheBowler) {
  TeamInfo team;
  team.PlayerList.resize(11);
  team.KeeperIndex = 4;
  // The keeper takes the first slot and the bowler the last; the others fill the nine between in
  // list order.
  EXPECT_EQ(BuildFieldersArray(team, 7), (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 8, 9, 10, 7}));
  // The keeper bowls: the last of the others keeps, and every player has one slot.
  EXPECT_EQ(BuildFieldersArray(team, 4), (std::vector<int>{10, 0, 1, 2, 3, 5, 6, 7, 8, 9, 4}));
  // With nine players, two middle slots have nobody and hold -1, so the bowler still comes last.
  team.PlayerList.resize(9);
  EXPECT_EQ(BuildFieldersArray(team, 7), (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 8, -1, -1, 7}));
}

TEST(SlipExtraActions, MembersNeverShareAnAction) {
  Rng rng(7);
  for (int round = 0; round < 50; ++round) {
    // Asking for six gives five actions, one fewer than the argument.
    const std::vector<int> actions = DrawSlipExtraActions(6, rng);
    ASSERT_EQ(actions.size(), 5u);
    // A set drops duplicates, so five entries left means five different actions.
    EXPECT_EQ(std::set<int>(actions.begin(), actions.end()).size(), 5u);
    for (int a : actions) EXPECT_TRUE(a >= -5 && a <= 5);
  }
  EXPECT_TRUE(DrawSlipExtraActions(0, rng).empty());
}

}  // namespace
}  // namespace vc
