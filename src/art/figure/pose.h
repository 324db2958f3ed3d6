#pragma once
// Key poses: where a figure's body parts are, in the figure's space (metres, y up, facing +z at rest),
// and the skeleton pose that puts them there.
//
// A pose is a set of named vectors; a name left out takes its standing value:
//   pelvis, gaze, footL, footR      points: the hip centre, what the eyes look at, the ankles
//   pelvisTurn, chestTurn           Euler degrees in the figure's space (the chest's turn is not relative)
//   footLTurn, footRTurn            Euler degrees of the feet; the ankle point is that of the flat foot, and
//                                   a positive pitch lifts the heel about the toe, a negative one the toe
//                                   about the heel
//   handL, handR                    the wrists, when there is no bat
//   handLTurn, handRTurn            Euler degrees of a hand against its forearm
//   grip, toe, batFace              with a bat: the top of the top hand on the handle, the bat's toe and the
//                                   way its face looks; both hands then hold the handle
//   kneeL, kneeR                    moves the knee's pole (which way the knee points) by this much
//   elbowL, elbowR                  the way the elbow points, in the chest's frame
#include <array>
#include <map>
#include <string>

#include "art/figure/skeleton.h"

namespace vc::art {

using Pose = std::map<std::string, Vec3, std::less<>>;

// The value of a name in a pose, or its standing value.
Vec3 PoseValue(const Pose& pose, const std::string& name);
bool HoldsBat(const Pose& pose);
// The same pose on the other side: left and right swap, x turns over.
Pose MirrorPose(const Pose& pose);
// The pose turned about the vertical through the figure's origin by `yaw` degrees.
Pose TurnPose(const Pose& pose, float yaw);

struct SkeletonPose {
  std::array<Vec3, kBoneCount> joint;  // in the figure's space
  std::array<Quat, kBoneCount> world;  // against the rest pose, in the figure's space
  std::array<Quat, kBoneCount> local;  // against the parent
  Vec3 batLocal{0};                    // the bat's place on the bottom hand
};

// Solves the limbs by two-bone IK; a target out of reach leaves the limb straight towards it.
SkeletonPose SolvePose(const Pose& pose);

// The straight segment of the handle in the figure's space: from its top to where the blade starts.
struct Segment {
  Vec3 a, b;
};
Segment Handle(const SkeletonPose& pose);
// The middle of a hand's palm.
Vec3 Palm(const SkeletonPose& pose, Bone hand);

}  // namespace vc::art
