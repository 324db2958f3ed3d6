/*
 * Turns a sparse map of named points and turns into a position and rotation for every bone.
 * SolvePose settles the trunk first, then the legs from the pelvis and the arms from the chest,
 * because each bone is placed from its parent's finished joint and world rotation. Local rotations
 * are derived last, once all the world ones are known. Mirroring and turning work on the named
 * values instead, before any solving.
 */
#include "art/figure/pose.h"

#include "art/figure/ik.h"

namespace vc::art {
namespace {

const Pose& Standing() {
  static const Pose standing = {
      {"pelvis", {0, 0.965f, 0}},   {"gaze", {0, 1.68f, 10}},          {"footL", {-0.11f, 0.08f, 0}},
      {"footR", {0.11f, 0.08f, 0}}, {"handL", {-0.22f, 0.93f, 0}},     {"handR", {0.22f, 0.93f, 0}},
      {"batFace", {0, 0, 1}},       {"elbowL", {-0.3f, -0.3f, -0.5f}}, {"elbowR", {0.3f, -0.3f, -0.5f}}};
  return standing;
}

Vec3 Offset(Bone b) { return Info(b).rest - Info(Info(b).parent).rest; }

// The name alone decides: whatever lacks "Turn" is treated as a point, including directions such
// as "batFace" and the elbows' ways.
bool IsPoint(const std::string& name) { return name.find("Turn") == std::string::npos; }

// Puts `b` at the end of its parent with rotation `world`.
void Place(SkeletonPose& s, Bone b, Quat world) {
  // `world` is absolute, not relative to the parent. The joint uses the parent's rotation as it
  // stands now, so the parent must have its final rotation before a child is placed.
  Bone p = Info(b).parent;
  s.joint[Index(b)] = s.joint[Index(p)] + s.world[Index(p)] * Offset(b);
  s.world[Index(b)] = world;
}

void SolveLeg(const Pose& pose, SkeletonPose& s, Bone thigh, const char* side) {
  Bone shin = static_cast<Bone>(Index(thigh) + 1), foot = static_cast<Bone>(Index(thigh) + 2);
  // The pelvis's rotation is only a stand-by here, to find the hip joint. The thigh's real
  // rotation is set below, before the shin is placed.
  Place(s, thigh, s.world[Index(Bone::pelvis)]);
  Vec3 hip = s.joint[Index(thigh)];
  Vec3 turn = PoseValue(pose, std::string("foot") + side + "Turn");
  Quat footRot = EulerToQuat(turn), yaw = EulerToQuat({0, turn.y, 0});
  // The ankle is given for a flat foot: a raised heel pivots on the toe, a raised toe on the heel.
  Vec3 pivot = turn.x >= 0 ? Vec3(0, -0.075f, 0.2f) : Vec3(0, -0.075f, -0.07f);
  // Keeps the pivot where the flat foot would have it while the ankle swings about it. With no
  // pitch or roll the two terms cancel and the ankle stays as given.
  Vec3 ankle = PoseValue(pose, std::string("foot") + side) + yaw * pivot - footRot * pivot;
  // The knee points where the toes point, one metre ahead of the leg's middle; a "knee" entry
  // shifts that, and is zero by default.
  Vec3 pole = (hip + ankle) * 0.5f + footRot * Vec3(0, 0, 1) + PoseValue(pose, std::string("knee") + side);
  LimbSolution leg = SolveLimb(hip, glm::length(Offset(shin)), glm::length(Offset(foot)), ankle, pole);
  // Normal of the plane the leg bends in. For a leg straight down with its pole ahead this is
  // along -x, the same as restBend, so such a leg gets no rotation.
  Vec3 bend = glm::cross(ankle - hip, pole - hip);
  Vec3 restBend(-1, 0, 0);  // straight down, bending forwards
  s.world[Index(thigh)] = FrameRotation({0, -1, 0}, restBend, leg.mid - hip, bend);
  Place(s, shin, FrameRotation({0, -1, 0}, restBend, leg.end - leg.mid, bend));
  Place(s, foot, footRot);
}

void SolveArm(SkeletonPose& s, Bone clavicle, Vec3 wrist, Vec3 elbowWay) {
  Bone upper = static_cast<Bone>(Index(clavicle) + 1), fore = static_cast<Bone>(Index(clavicle) + 2);
  Quat chest = s.world[Index(Bone::chest)];
  Place(s, clavicle, chest);
  // Clavicle and upper arm take the chest's rotation first, which fixes the shoulder joint. Only
  // the upper arm is turned afterwards, and the hand is left to the caller.
  Place(s, upper, chest);
  Vec3 shoulder = s.joint[Index(upper)];
  Vec3 pole = shoulder + chest * elbowWay;
  // The forearm's length comes from the left hand for both sides, so the two arms must be equally
  // long.
  LimbSolution arm = SolveLimb(shoulder, glm::length(Offset(fore)), glm::length(Offset(Bone::handL)), wrist, pole);
  Vec3 bend = glm::cross(wrist - shoulder, pole - shoulder);
  Vec3 restBend(1, 0, 0);  // straight down, the elbow pointing back
  s.world[Index(upper)] = FrameRotation({0, -1, 0}, restBend, arm.mid - shoulder, bend);
  Place(s, fore, FrameRotation({0, -1, 0}, restBend, arm.end - arm.mid, bend));
}

// Both hands on the handle; the bat hangs from the bottom (right) hand.
void SolveBatArms(const Pose& pose, SkeletonPose& s) {
  Vec3 grip = PoseValue(pose, "grip"), toe = PoseValue(pose, "toe");
  Vec3 along = glm::normalize(toe - grip);
  // Steps back up the handle from the top hand to its end, so palms[0] falls on "grip" itself.
  // "grip" and "toe" must differ, as they give the handle's direction.
  Vec3 top = grip - along * kTopHandOnHandle;
  Vec3 palms[2] = {top + along * kTopHandOnHandle, top + along * kBottomHandOnHandle};
  const Bone clavicles[2] = {Bone::clavicleL, Bone::clavicleR};
  const char* sides[2] = {"L", "R"};
  for (int i = 0; i < 2; ++i) {
    Vec3 shoulder =
        s.joint[Index(Bone::chest)] + s.world[Index(Bone::chest)] * (Info(clavicles[i]).rest - Info(Bone::chest).rest);
    // The wrist lies kPalmReach short of the palm, on the line to the shoulder.
    Vec3 wrist = palms[i] + glm::normalize(shoulder - palms[i]) * kPalmReach;
    SolveArm(s, clavicles[i], wrist, PoseValue(pose, std::string("elbow") + sides[i]));
    Bone hand = static_cast<Bone>(Index(clavicles[i]) + 3);
    // Placed without rotation just to get its joint; the next step aims the hand from there at the
    // palm, even where the arm stopped short of the wrist.
    Place(s, hand, Quat(1, 0, 0, 0));
    s.world[Index(hand)] =
        FrameRotation({0, -1, 0}, {0, 0, 1}, palms[i] - s.joint[Index(hand)], PoseValue(pose, "batFace"));
  }
  Quat batWorld = FrameRotation({0, -1, 0}, {0, 0, 1}, along, PoseValue(pose, "batFace"));
  Quat handR = s.world[Index(Bone::handR)];
  // The bat's position in the right hand's axes, so that as the hand's child it ends up at the top
  // of the handle.
  s.batLocal = glm::inverse(handR) * (top - s.joint[Index(Bone::handR)]);
  s.joint[Index(Bone::bat)] = top;
  s.world[Index(Bone::bat)] = batWorld;
}

void SolveFreeArms(const Pose& pose, SkeletonPose& s) {
  SolveArm(s, Bone::clavicleL, PoseValue(pose, "handL"), PoseValue(pose, "elbowL"));
  SolveArm(s, Bone::clavicleR, PoseValue(pose, "handR"), PoseValue(pose, "elbowR"));
  // Hand turns are relative to the forearm, unlike the foot turns, which are absolute.
  Place(s, Bone::handL, s.world[Index(Bone::foreArmL)] * EulerToQuat(PoseValue(pose, "handLTurn")));
  Place(s, Bone::handR, s.world[Index(Bone::foreArmR)] * EulerToQuat(PoseValue(pose, "handRTurn")));
  s.batLocal = Offset(Bone::bat);
  Place(s, Bone::bat, s.world[Index(Bone::handR)]);
}

void SolveTrunk(const Pose& pose, SkeletonPose& s) {
  Quat pelvis = EulerToQuat(PoseValue(pose, "pelvisTurn"));
  Quat chest = EulerToQuat(PoseValue(pose, "chestTurn"));
  s.joint[Index(Bone::pelvis)] = PoseValue(pose, "pelvis");
  s.world[Index(Bone::pelvis)] = pelvis;
  Place(s, Bone::spine, glm::slerp(pelvis, chest, 0.45f));
  Place(s, Bone::chest, chest);
  Vec3 neckAt = s.joint[Index(Bone::chest)] + chest * Offset(Bone::neck);
  // The head's place is estimated with the neck still in line with the chest, as the neck's own
  // turn depends on this result.
  Vec3 look = PoseValue(pose, "gaze") - (neckAt + chest * Offset(Bone::head));
  Quat head = glm::length(look) > 1e-4f ? LookRotation(glm::normalize(look), chest * Vec3(0, 1, 0)) : chest;
  Place(s, Bone::neck, glm::slerp(chest, head, 0.5f));
  Place(s, Bone::head, head);
}

}  // namespace

Vec3 PoseValue(const Pose& pose, const std::string& name) {
  if (auto it = pose.find(name); it != pose.end()) return it->second;
  if (auto it = Standing().find(name); it != Standing().end()) return it->second;
  return Vec3(0);
}

bool HoldsBat(const Pose& pose) { return pose.count("grip") != 0; }

Pose MirrorPose(const Pose& pose) {
  Pose out;
  for (const auto& [name, v] : pose) {
    std::string other = name;
    for (char& c : other)
      if (c == 'L' || c == 'R') {
        // Only the first capital L or R is swapped: "footLTurn" becomes "footRTurn", while
        // "pelvis" keeps its name.
        c = c == 'L' ? 'R' : 'L';
        break;
      }
    // Reflection in x = 0: a point changes the sign of x, a turn keeps its pitch and reverses yaw
    // and roll. The left foot at x = -0.11 becomes the right foot at 0.11.
    out[other] = IsPoint(name) ? Vec3(-v.x, v.y, v.z) : Vec3(v.x, -v.y, -v.z);
  }
  return out;
}

Pose TurnPose(const Pose& pose, float yaw) {
  Quat q = EulerToQuat({0, yaw, 0});
  Pose full = pose;  // names left at their standing values turn too
  // emplace leaves values the pose already has. "grip" and "toe" are not in the list, since adding
  // them would make every turned pose hold a bat.
  for (const char* name : {"pelvis", "gaze", "footL", "footR", "handL", "handR", "batFace", "pelvisTurn", "chestTurn",
                           "footLTurn", "footRTurn"})
    full.emplace(name, PoseValue(pose, name));
  Pose out;
  for (const auto& [name, v] : full) {
    bool local =
        name.rfind("elbow", 0) == 0 || (name.rfind("hand", 0) == 0 && !IsPoint(name));  // chest- or arm-relative
    out[name] = local ? v : IsPoint(name) ? q * v : v + Vec3(0, yaw, 0);
  }
  return out;
}

SkeletonPose SolvePose(const Pose& pose) {
  SkeletonPose s;
  SolveTrunk(pose, s);
  SolveLeg(pose, s, Bone::thighL, "L");
  SolveLeg(pose, s, Bone::thighR, "R");
  if (HoldsBat(pose)) {
    SolveBatArms(pose, s);
  } else {
    SolveFreeArms(pose, s);
  }
  for (int b = 0; b < kBoneCount; ++b) {
    Bone parent = Info(static_cast<Bone>(b)).parent;
    // Takes the parent's world rotation out of the bone's own. The pelvis has no parent bone and
    // keeps its world rotation.
    s.local[b] =
        b == Index(Bone::pelvis) ? s.world[b] : glm::normalize(glm::inverse(s.world[Index(parent)]) * s.world[b]);
  }
  return s;
}

Segment Handle(const SkeletonPose& pose) {
  Vec3 top = pose.joint[Index(Bone::bat)];
  return {top, top + pose.world[Index(Bone::bat)] * Vec3(0, -kHandleLength, 0)};
}

Vec3 Palm(const SkeletonPose& pose, Bone hand) {
  return pose.joint[Index(hand)] + pose.world[Index(hand)] * Vec3(0, -kPalmReach, 0);
}

}  // namespace vc::art
