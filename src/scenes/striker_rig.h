#pragma once
// The striker's contact colliders, kept on his skeleton: the bat's blade and handle, and his four leg
// pieces, each set back along the ball's way by as far as the ball's contact ray looks ahead, so that the
// ball is seen to touch what it meets. They live at the scene's root (the match code scales the bat's by
// difficulty) and follow their bones after the clips have posed them, every tick.
//
// The figure owns the rig; the colliders it places are scene objects of their own, built by AddStrikerRig.

#include <array>

#include "platform/core/object.h"

namespace vc {

class StrikerRig : public Component {
 public:
  struct Piece {
    Transform* bone = nullptr;
    Transform* collider = nullptr;
    Vec3 centre{0};  // in the bone's space
  };
  static constexpr float kSetBack = 0.8f;  // along +z, the ball's way to the striker
  std::array<Piece, 6> pieces;

  // Places every piece now; also run after each tick's clips.
  void Follow();
  // How far `ball` is from the blade as it is drawn (the bat collider without its set-back); 0 on it.
  float GapToBlade(Vec3 ball) const;

 protected:
  void LateUpdate() override { Follow(); }
};

// Builds the bat ("BatCollider", "BatCollider2") and pad ("LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg",
// "RightUpperLeg") colliders for the figure `striker`, and the points on his shoes and front leg that the
// wide line is drawn from. Throws std::runtime_error naming a bone the figure lacks.
StrikerRig* AddStrikerRig(Scene& scene, GameObject& striker);

}  // namespace vc
