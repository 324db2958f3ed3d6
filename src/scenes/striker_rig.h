#pragma once
// The striker's contact colliders, kept on his skeleton: the bat's blade and handle, and his four leg
// pieces, each set back along the ball's way by as far as the ball's contact ray looks ahead, so that the
// ball is seen to touch what it meets. They live at the scene's root (the match code scales the bat's by
// difficulty) and follow their bones after the clips have posed them, every tick.
//
// The rig also carries the match code's reach (its `batReach` marker, leaned from rest toward the coming
// ball's line at the shot's start) to the figure: both arms bend so the hands, and the bat in them, move
// by the lean, easing in as the stroke starts and out when it is over. Colliders follow the bat as drawn.
//
// The figure owns the rig; the colliders it places are scene objects of their own, built by AddStrikerRig.

#include <array>

#include "platform/core/object.h"

namespace vc {

class MatchController;

class StrikerRig : public Component {
 public:
  struct Piece {
    Transform* bone = nullptr;
    Transform* collider = nullptr;
    Vec3 centre{0};  // in the bone's space
  };
  struct Arm {
    Transform *upper = nullptr, *fore = nullptr, *hand = nullptr;
  };
  static constexpr float kSetBack = 0.8f;                   // along +z, the ball's way to the striker
  static constexpr float kEaseIn = 0.15f, kEaseOut = 0.3f;  // seconds
  std::array<Piece, 6> pieces;
  std::array<Arm, 2> arms;
  Transform* reach = nullptr;  // the match code's `batReach`; no reach without it

  // Places every piece on its bone now.
  void Follow();
  // How far `ball` is from the blade as it is drawn (the bat collider without its set-back); 0 on it.
  float GapToBlade(Vec3 ball) const;

 protected:
  void LateUpdate() override;

 private:
  Vec3 Lean(const MatchController& mc);
  void Reach(Vec3 lean);
  void BendArm(const Arm& arm, Vec3 lean);

  Vec3 rest_{0};
  float weight_ = 0;
};

// Builds the bat ("BatCollider", "BatCollider2") and pad ("LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg",
// "RightUpperLeg") colliders for the figure `striker`, and the points on his shoes and front leg that the
// wide line is drawn from. Throws std::runtime_error naming a bone the figure lacks.
StrikerRig* AddStrikerRig(Scene& scene, GameObject& striker);

}  // namespace vc
