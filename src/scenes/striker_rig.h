#pragma once
// The striker's contact colliders, kept on his skeleton: the bat's blade and handle, and his four leg
// pieces, each set back along the coming ball's track by nearly as far as the ball's contact ray looks
// ahead, so that the ball is seen to touch what it meets. They live at the scene's root (the match code scales the
// bat's by difficulty) and follow their bones after the clips have posed them, every tick.
//
// The rig also bends the stroke toward the coming ball. At the shot's start it follows the ball's path and
// the stroke's clip tick by tick to where the ball first reaches the blade, and moves both hands, and the
// bat in them, by what parts them there (within the match code's reach limits), easing in before contact
// and out when the stroke is over. The path is the one the striker reads: a striker who stepped from his
// guard plays the ball as if it went on straight off the pitch, and its turn may beat him. It depends only
// on the delivery and the clip, so a replay repeats it.
// Colliders follow the bat as drawn.
//
// The figure owns the rig; the colliders it places are scene objects of their own, built by AddStrikerRig.

#include <array>

#include "platform/core/object.h"

namespace vc {

class Clip;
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
  static constexpr float kSetBack = 0.8f;                   // along the ball's way to the striker
  static constexpr float kEaseIn = 0.15f, kEaseOut = 0.3f;  // seconds
  static constexpr float kBallRadius = 0.05f;
  static constexpr float kContactRay = 1;  // how far ahead of the ball the match code looks
  static constexpr float kPathEnd = 12;    // z: the ball is past the stumps
  static constexpr float kTicksPerSecond = 60;
  std::array<Piece, 6> pieces;
  std::array<Arm, 2> arms;
  Transform *spineBone = nullptr, *chestBone = nullptr;
  static constexpr float kTrunkShare = 0.6f;  // of the lean, taken by the trunk
  Transform* reach = nullptr;                 // the match code's `batReach`; no reach without it

  // The blade from where it meets the handle to its toe.
  struct Blade {
    Vec3 top, toe;
    Vec3 middle() const { return (top + toe) * 0.5f; }
    // The point of its face nearest to `p`, kept a little inside its ends.
    Vec3 Nearest(Vec3 p) const;
  };
  // Where the clip puts the blade at `time`, in the space of the figure's parent, for the figure standing
  // at `root` (its localToWorld).
  static Blade BladeAt(const Clip& clip, float time, const Mat4& root);
  // Bends trunk and arms so that both hands, and the bat, move by `lean` from the pose the clips gave.
  void Reach(Vec3 lean);
  // Places every piece on its bone now.
  void Follow();
  // How far `ball` is from the blade as it is drawn (the bat collider without its set-back); 0 on it.
  float GapToBlade(Vec3 ball) const;

 protected:
  void LateUpdate() override;

 private:
  Vec3 Lean(const MatchController& mc);
  // The full lean of a stroke that starts now; and how long its bat takes to reach the ball.
  Vec3 StrokeLean(const MatchController& mc, float& toContact) const;
  void BendArm(const Arm& arm, Vec3 target);
  void Turn(Transform& bone, Vec3 from, Vec3 to) const;

  Vec3 SetBack(const MatchController& mc) const;

  Vec3 rest_{0}, lean_{0}, setBack_{0, 0, kSetBack};
  bool stroke_ = false;
  float weight_ = 0, easeIn_ = kEaseIn;
};

// Builds the bat ("BatCollider", "BatCollider2") and pad ("LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg",
// "RightUpperLeg") colliders for the figure `striker`, and the points on his shoes and front leg that the
// wide line is drawn from. Throws std::runtime_error naming a bone the figure lacks.
StrikerRig* AddStrikerRig(Scene& scene, GameObject& striker);

}  // namespace vc
