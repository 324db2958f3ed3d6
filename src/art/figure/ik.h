#pragma once
// Two-bone inverse kinematics: where the middle joint of a limb goes so that its end reaches a target.
#include "platform/core/math.h"

namespace vc::art {

struct LimbSolution {
  Vec3 mid;  // the knee or elbow
  Vec3 end;  // the target, or the nearest point the limb reaches towards it
};

// `root` is the hip or shoulder; `upper` and `lower` are the bones' lengths (above 0). The limb bends in the
// plane of root, target and `pole`, its middle joint on the pole's side. A target out of reach straightens
// the limb towards it (stopping just short of straight); one closer than |upper - lower| is pushed out.
LimbSolution SolveLimb(Vec3 root, float upper, float lower, Vec3 target, Vec3 pole);

// The rotation that turns the frame (dirFrom, normalFrom) into (dirTo, normalTo); the normals need only
// not be parallel to their directions.
Quat FrameRotation(Vec3 dirFrom, Vec3 normalFrom, Vec3 dirTo, Vec3 normalTo);

}  // namespace vc::art
