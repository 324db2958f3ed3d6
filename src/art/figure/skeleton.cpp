/*
 * Keeps the skeleton in one constant table whose rows follow the order of the Bone enumerators, so
 * a bone's number is its row. Paths and mirrors are worked out from the table's names and parents.
 */
#include "art/figure/skeleton.h"

namespace vc::art {
namespace {

using B = Bone;
// Limbs hang exactly straight at rest, so that a two-bone chain bends about one axis.
constexpr std::array<BoneInfo, kBoneCount> kBones = {{
    {"pelvis", B::pelvis, {0, 0.98f, 0}},
    {"spine", B::pelvis, {0, 1.1f, -0.01f}},
    {"chest", B::spine, {0, 1.28f, -0.01f}},
    {"neck", B::chest, {0, 1.5f, -0.015f}},
    {"head", B::neck, {0, 1.585f, 0}},
    {"clavicleL", B::chest, {-0.03f, 1.46f, 0}},
    {"upperArmL", B::clavicleL, {-0.19f, 1.455f, -0.01f}},
    {"foreArmL", B::upperArmL, {-0.19f, 1.165f, -0.01f}},
    {"handL", B::foreArmL, {-0.19f, 0.915f, -0.01f}},
    {"clavicleR", B::chest, {0.03f, 1.46f, 0}},
    {"upperArmR", B::clavicleR, {0.19f, 1.455f, -0.01f}},
    {"foreArmR", B::upperArmR, {0.19f, 1.165f, -0.01f}},
    {"handR", B::foreArmR, {0.19f, 0.915f, -0.01f}},
    {"thighL", B::pelvis, {-0.095f, 0.95f, 0}},
    {"shinL", B::thighL, {-0.095f, 0.51f, 0}},
    {"footL", B::shinL, {-0.095f, 0.08f, 0}},
    {"thighR", B::pelvis, {0.095f, 0.95f, 0}},
    {"shinR", B::thighR, {0.095f, 0.51f, 0}},
    {"footR", B::shinR, {0.095f, 0.08f, 0}},
    {"bat", B::handR, {0.19f, 0.84f, -0.01f}},
}};

}  // namespace

// Bone::count, which BoneByName gives for an unknown name, must not come here: it would index one
// past the last row.
const BoneInfo& Info(Bone b) { return kBones[Index(b)]; }

Bone BoneByName(std::string_view name) {
  for (int i = 0; i < kBoneCount; ++i)
    if (name == kBones[i].name) return static_cast<Bone>(i);
  return Bone::count;
}

std::string BonePath(Bone b) {
  std::string path = Info(b).name;
  // Chest grows to spine/chest, then pelvis/spine/chest. The pelvis is its own parent, so the
  // climb has to stop on it by name.
  for (Bone p = Info(b).parent; b != Bone::pelvis; b = p, p = Info(p).parent)
    path.insert(0, std::string(Info(p).name) + "/");
  return path;
}

Bone Mirror(Bone b) {
  std::string name = Info(b).name;
  char& side = name.back();
  // Sidedness rests on a capital L or R ending the name: handL looks up handR, bat returns itself.
  if (side != 'L' && side != 'R') return b;
  side = side == 'L' ? 'R' : 'L';
  return BoneByName(name);
}

}  // namespace vc::art
