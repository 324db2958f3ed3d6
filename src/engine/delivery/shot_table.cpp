/*
 * Picks a shot from the striker's flags and the delivery, and stores the numbers that time it.
 * ChooseShot hands each flag combination to one rule function, in which the first condition that
 * holds wins, so the order of the tests is part of the rules. The chosen name is then the key
 * under which Length and Frame find the shot's numbers, so InitShotVariables has to run before
 * they are read.
 */
#include "engine/delivery/shot_table.h"

#include <cmath>

namespace vc {

namespace {

struct Entry {
  const char* shot;
  float length, frame;
};

// A shot the rules can return needs a row under its shot name, not its clip name. Without one both
// numbers read 0, ChooseTheShot gets an activation time of -0.1, and the stroke starts at once.
const Entry kShots[] = {
    {"squareDrive", 17.5f, 6},
    {"bt6PullShot", 18.4f, 7},
    {"bt6LateCut", 17.5f, 19},
    {"bt6SquareCut", 17.4f, 10},
    {"bt6StraightDrive", 15.7f, 10},
    {"bt6ReverseSweep", 15.5f, 14},
    {"bt6CoverDrive", 17, 15},
    {"bt6Defense", 15.8f, 12},
    {"bt6HookShot", 16.4f, 10},
    {"bt6LegGlance", 15.8f, 14},
    {"bt6OffDrive", 17.4f, 16},
    {"bt6OnDrive", 15.5f, 16},
    {"loftOffSide", 16.2f, 15},
    {"loftLegSide", 16.2f, 16},
    {"loftStraight", 16, 16},
    {"insideOutCoverDrive", 16.7f, 11},
    {"lateSquareDrive", 17.3f, 8},
    {"legGlanceYorkerLength", 17.5f, 10},
    {"backFootStraightDrive", 17.6f, 17},
    {"backFootDefenseHighBall", 17.6f, 17},
    {"frontFootOffSideDefense", 15.8f, 11},
    {"extraCoverDrive", 15.3f, 14},
    {"lateCutLowHeight", 17.75f, 16},
    {"backFootOffDrive", 17.5f, 14},
    {"backFootOnDrive", 18.5f, 14},
    {"paddleSweep", 15.8f, 12},
    {"lowPullShot", 17.4f, 18},
    {"lowPullShot1", 17.2f, 18},
    {"straightDrivePowerShot", 16.5f, 13},
    {"powerfulSweepShot", 17.5f, 16},
    {"frontFootOffDrive", 15.5f, 15},
    {"HalvernLite_Doravel_Shot", 15.75f, 17},
    {"HalvernLite_BackFootPunch", 17.4f, 14},
    {"HalvernLite_PellarinShot", 17.2f, 32},
    {"HalvernLite_HelicopterShot", 17, 19},
    {"HalvernLite_LegGlanceNew", 18.5f, 17.5f},
    {"HalvernLite_LoftedSquareDrive", 17.2f, 14},
    {"HalvernLite_YorkerLegGlanceNew", 20, 19},
    {"HalvernLite_Vostscoop", 16.25f, 21},
    {"HalvernLite_LoftedReverseSweep", 16, 34},
    {"runDownOnDrive", 17.5f, 16},
    {"lowHookShot", 16.85f, 19},
    {"loftStraightShortBall", 16.75f, 10},
    {"reverseSweepSlowBall", 16.2f, 14},
    {"bt6Sweep", 16.2f, 13},
};

// Uses find rather than operator[], so asking for an unknown shot does not insert an entry.
float Lookup(std::string_view shot, std::string_view suffix) {
  std::string key(shot);
  key += suffix;
  auto it = ShotVariables::optimalShotTable.find(key);
  return it == ShotVariables::optimalShotTable.end() ? 0 : it->second;
}

// The shot name drives timing and direction; the clip only names the animation, and equals the
// shot unless given.
ShotChoice Shot(const char* shot, const char* clip = nullptr) { return {shot, clip ? clip : shot}; }

// Length outranks line, and bowler type outranks the finer line test: at L 14 and c 0.02 a spinner
// gets reverseSweepSlowBall, a fast bowler bt6ReverseSweep.
ShotChoice LateCutOrSweep(float c, float L, std::string_view T) {
  if (L < 13.5f) return Shot("bt6LateCut");
  if (c >= 0.5f) return Shot("lateCutLowHeight");
  if (T == "spin" || T == "medium") return Shot("reverseSweepSlowBall");
  if (c <= 0.05f) return Shot("bt6ReverseSweep");
  return Shot("reverseSweepSlowBall");
}

ShotChoice OffSideDrive(float c, float L, bool lofted) {
  if (lofted && c >= 0.65f) return Shot("HalvernLite_LoftedSquareDrive");
  if (lofted && c >= 0.4f) return Shot("HalvernLite_PellarinShot");
  if (lofted) return Shot("loftOffSide");
  if (c >= 0.5f && L < 13) return Shot("HalvernLite_BackFootPunch");
  if (c <= 0.3f) return Shot("bt6CoverDrive");
  return Shot("insideOutCoverDrive");
}

ShotChoice LegSideBehind(float c, float L, std::string_view T, bool lofted) {
  if (T == "fast" && L <= 15 && lofted) return Shot("HalvernLite_Vostscoop");
  if (c >= 0.5f && L <= 15) return Shot("HalvernLite_Doravel_Shot");
  if (c < 0.15f && L >= 14.5f) return Shot("HalvernLite_YorkerLegGlanceNew");
  if (L <= 15 && c < 0.1f && !lofted) return Shot("HalvernLite_LegGlanceNew");
  if (L < 15 && T == "medium") return Shot("bt6LegGlance");
  if (L < 15) return Shot("HalvernLite_LegGlanceNew");
  if (lofted) return Shot("legGlanceYorkerLength", "legGlanceYorkerLength_new");
  // Balls with c below 0.15 were taken by the L >= 14.5 test above, so here the sweep covers 0.15
  // up to 0.19. With spin and L 16, c 0.17 sweeps and c 0.3 paddles.
  if (T == "spin" && c < 0.19f) return Shot("bt6Sweep");
  if (T == "spin") return Shot("paddleSweep");
  if (T == "medium" && c < 0.19f) return Shot("bt6Sweep");
  return Shot("HalvernLite_YorkerLegGlanceNew");
}

// The short, wide ball is tested before the loft, so c 0.7 with L 12 is a lowPullShot even when
// lofted.
ShotChoice LegSideInFront(float c, float L, bool lofted) {
  if (c > 0.55f && L <= 13) return Shot("lowPullShot");
  if (lofted && c >= 0.6f) return Shot("powerfulSweepShot");
  if (lofted && c <= 0.15f) return Shot("loftLegSide");
  if (lofted) return Shot("loftStraight");
  // Only this band runs down the pitch: at L 12, c -0.3 matches, while -0.6 and 0 fall through to
  // the back-foot drive.
  if (-0.5f < c && c < -0.1f && L <= 13) return Shot("runDownOnDrive");
  if (c < 0.1f && L <= 13) return Shot("backFootOnDrive", "backFootOnDrive_new");
  return Shot("bt6OnDrive");
}

ShotChoice SquareLegSide(float c, float L, std::string_view T, bool lofted) {
  ShotChoice s;
  if (lofted && L > 14 && c < 0 && T == "spin")
    s = Shot("lowHookShot");
  else if (lofted && c < 0.1f && L < 15)
    s = Shot("bt6LegGlance");
  else if (c >= 0.35f && L < 15)
    s = Shot("paddleSweep");
  else if (c < 0.15f && L >= 15)
    s = Shot("HalvernLite_YorkerLegGlanceNew");
  else if (L < 13)
    s = Shot("lowPullShot");
  else if (L > 15 || c >= 0.1f || lofted)
    s = Shot("legGlanceYorkerLength", "legGlanceYorkerLength_new");
  else
    s = Shot("HalvernLite_LegGlanceNew");
  // Set whichever branch was taken. DirectionOf uses it to send the glances squarer, for example
  // bt6LegGlance at 15 instead of 30.
  s.squareLegGlance = true;
  return s;
}

// For a lofted stroke line comes before length: c 0.1 gives loftStraight at any L, and only wider
// balls are split at L 14.
ShotChoice Straight(float c, float L, bool lofted) {
  if (lofted && c <= 0.1f) return Shot("loftStraight");
  if (lofted && L <= 14) return Shot("loftStraightShortBall");
  if (lofted) return Shot("straightDrivePowerShot");
  if (c >= 0.3f && L <= 13.5f) return Shot("backFootStraightDrive", "backFootStraightDrive_new");
  return Shot("bt6StraightDrive");
}

// Below L 13 a lofted stroke is a bt6SquareCut whatever the line; unlofted, c 0.5 gives
// bt6OffDrive and c 0.2 lateSquareDrive.
ShotChoice SquareOffSide(float c, float L, bool lofted) {
  ShotChoice s;
  if (c <= 0.3f && !lofted && L < 14)
    s = Shot("lateSquareDrive", "lateSquareDrive_new");
  else if (c <= 0.3f && !lofted)
    s = Shot("frontFootOffDrive");
  else if (c > 0.3f && L < 13 && !lofted)
    s = Shot("bt6OffDrive");
  else if (L < 13)
    s = Shot("bt6SquareCut");
  else if (c > 0.8f)
    s = Shot("frontFootOffDrive");
  else if (L < 15)
    s = Shot("lateSquareDrive", "lateSquareDrive_new");
  else
    s = Shot("frontFootOffDrive");
  // Lets DirectionOf tell a bt6OffDrive chosen here, sent to 180, from the usual one at 240.
  s.squareCutDrive = true;
  return s;
}

// Tests the raw crease position rather than the line offset, so -0.7 and 0.7 are treated alike for
// either hand.
ShotChoice Defence(float L, float creaseX) {
  if (L < 15) return Shot("backFootDefenseHighBall");
  if (std::fabs(creaseX) > 0.6f) return Shot("frontFootOffSideDefense");
  return Shot("bt6Defense");
}

}  // namespace

// Clearing first makes a repeated call rebuild the same table. The two suffixes must match those
// used by Length and Frame.
void ShotVariables::InitShotVariables() {
  optimalShotTable.clear();
  for (const Entry& e : kShots) {
    optimalShotTable[std::string(e.shot) + "OptimalShotLength"] = e.length;
    optimalShotTable[std::string(e.shot) + "OptimalShotFrame"] = e.frame;
  }
}

float ShotVariables::Length(std::string_view shot) { return Lookup(shot, "OptimalShotLength"); }
float ShotVariables::Frame(std::string_view shot) { return Lookup(shot, "OptimalShotFrame"); }

// Diagonals come before single flags, and right before down before left. CodeForFlags repeats this
// order, so change both together. Up alone, like no flag, ends in Defence.
ShotChoice ChooseShot(const ShotFlags& f, const ShotDelivery& d) {
  const float c = d.lineOffset, L = d.pitchDistance;
  if (f.left && f.up) return LateCutOrSweep(c, L, d.bowlerType);
  if (f.left && f.down) return OffSideDrive(c, L, d.lofted);
  if (f.right && f.up) return LegSideBehind(c, L, d.bowlerType, d.lofted);
  if (f.right && f.down) return LegSideInFront(c, L, d.lofted);
  if (f.right) return SquareLegSide(c, L, d.bowlerType, d.lofted);
  if (f.down) return Straight(c, L, d.lofted);
  if (f.left) return SquareOffSide(c, L, d.lofted);
  return Defence(L, d.creaseX);
}

// The signs mirror for the two hands: with the striker unmoved, a crease x of -0.4 for a
// right-hander and 0.4 for a left-hander both give 0.4. A step toward the off side lowers the
// result.
float LineOffset(std::string_view hand, float strikerX, float initX, float creaseX) {
  if (hand == "right") return (strikerX - initX) - creaseX;
  if (hand == "left") return (initX - strikerX) + creaseX;
  return 0;
}

}  // namespace vc
