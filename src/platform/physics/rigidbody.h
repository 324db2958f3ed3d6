#pragma once
// A body that the physics step moves by its velocities: each tick, while it is awake and not kinematic,
// its position moves by `velocity` and, unless its rotation is frozen, it turns by `angularVelocity`. There
// is no gravity and there are no contacts: the game computes the ball's flight itself and only puts its
// body to sleep and wakes it.

#include "platform/core/object.h"

namespace vc {

class Rigidbody : public Component {
 public:
  bool isKinematic = false;     // moved by the game alone
  bool freezeRotation = false;  // the angular velocity is not applied
  Vec3 velocity{0};             // metres per second, in the world
  Vec3 angularVelocity{0};      // degrees per second about the world axes

  // A sleeping body keeps still and its velocities are zero until it wakes.
  void Sleep();
  void WakeUp() { sleeping_ = false; }
  bool IsSleeping() const { return sleeping_; }

  // One physics step of `dt` seconds; the physics world calls it.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool sleeping_ = false;
};

}  // namespace vc
