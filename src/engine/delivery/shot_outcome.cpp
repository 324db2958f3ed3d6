/*
 * Gives the direction and spread with which a named shot sends the ball, and the phase at which a
 * batted arc begins. DirectionOf settles the shots that depend on the two choice flags first, then
 * searches a fixed table by name. The angles suit a right-handed striker, and MirrorAngle converts
 * them for a left-hander.
 */
#include "engine/delivery/shot_outcome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/math.h"

namespace vc {

namespace {

// Up to five shots share a direction; slots left out are null, and the search skips them.
struct Row {
  const char* shots[5];
  HitDirection direction;
};

// clang-format off
const Row kRows[] = {
  {{"lowHookShot"}, {20, 20, false, false}},
  {{"bt6HookShot"}, {330, 20, false, false}},
  {{"paddleSweep"}, {55, 15, false, false}},
  {{"HalvernLite_Vostscoop"}, {67.5f, 10, false, false}},
  {{"bt6LateCut", "bt6ReverseSweep", "lateCutLowHeight", "reverseSweepSlowBall"}, {120, 15, false, false}},
  {{"bt6SquareCut"}, {160, 15, false, false}},
  {{"squareDrive", "lateSquareDrive", "frontFootOffDrive"}, {180, 15, false, false}},
  {{"bt6CoverDrive", "extraCoverDrive"}, {210, 15, false, true}},
  {{"insideOutCoverDrive"}, {210, 30, false, false}},
  {{"HalvernLite_BackFootPunch"}, {225, 15, false, false}},
  {{"bt6OffDrive", "backFootOffDrive", "loftOffSide", "HalvernLite_PellarinShot", "HalvernLite_LoftedSquareDrive"},
   {240, 15, false, true}},
  {{"bt6StraightDrive", "backFootStraightDrive", "loftStraight"}, {270, 15, false, true}},
  {{"bt6Defense", "backFootDefenseHighBall", "frontFootOffSideDefense", "loftStraightShortBall",
    "straightDrivePowerShot"}, {270, 15, false, false}},
  {{"runDownOnDrive", "bt6OnDrive", "backFootOnDrive", "loftLegSide"}, {303, 19, false, false}},
  {{"HalvernLite_HelicopterShot", "powerfulSweepShot"}, {320, 15, false, false}},
  {{"bt6PullShot"}, {335, 15, false, false}},
  {{"lowPullShot"}, {341, 19, false, false}},
  {{"lowPullShot1"}, {355, 19, false, false}},
  {{"HalvernLite_Doravel_Shot"}, {40, 10, false, false}},
  {{"bt6Sweep"}, {26.5f, 15, true, false}},
};
// clang-format on

}  // namespace

// The flags match those ChooseShot returns with its choice. A name with neither a special case nor
// a row, such as "bt6Leave", gives nullopt.
std::optional<HitDirection> DirectionOf(std::string_view shot, bool squareLegGlance, bool squareCutDrive) {
  if (shot == "bt6LegGlance" || (shot == "legGlanceYorkerLength" && squareLegGlance))
    return HitDirection{squareLegGlance ? 15.0f : 30.0f, 15, false, false};
  if (shot == "legGlanceYorkerLength") return HitDirection{55, 15, false, false};
  if (shot == "HalvernLite_YorkerLegGlanceNew")
    return squareLegGlance ? HitDirection{19, 15, false, false} : HitDirection{45, 10, false, false};
  if (shot == "HalvernLite_LegGlanceNew")
    return squareLegGlance ? HitDirection{17, 15, false, false} : HitDirection{22.5f, 15, true, false};
  // Must stay ahead of the table, which also lists this shot: 180 with the flag, 240 without it.
  if (shot == "bt6OffDrive" && squareCutDrive) return HitDirection{180, 15, false, true};
  for (const Row& r : kRows)
    for (const char* name : r.shots)
      if (name && shot == name) return r.direction;
  return std::nullopt;
}

// IsDefence in shot_play.cpp lists the same three names, so a new defensive shot has to be added
// to both.
bool IsDefensiveShot(std::string_view shot) {
  return shot == "bt6Defense" || shot == "backFootDefenseHighBall" || shot == "frontFootOffSideDefense";
}

// Reflects about the 90-270 line: 210 becomes -30 and wraps to 330, while 270 stays 270.
float MirrorAngle(float angle) { return WrapAngle(180 - angle); }

// Met at 0 the arc starts at 180, at half its height at 210, at its top at 270. A height of zero
// or less skips the division and also gives 270.
float ArcStartAngle(float meetHeight, float height) {
  const float ratio = height > 0 ? std::clamp(meetHeight / height, -1.0f, 1.0f) : 1;
  return std::asin(ratio) * kRad2Deg + 180;
}

}  // namespace vc
