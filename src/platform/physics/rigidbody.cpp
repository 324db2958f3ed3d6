/*
 * Turns a body's velocities into changes of its transform, while the body is registered with the
 * physics world.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"

namespace vc {

void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity = angularVelocity = Vec3(0);
}

void Rigidbody::Step(float dt) {
  if (sleeping_ || isKinematic) return;
  Transform& t = transform();
  if (velocity != Vec3(0)) t.SetPosition(t.position() + velocity * dt);
  float speed = glm::length(angularVelocity);
  // A positive speed makes the division safe. At 90 degrees per second, 0.02 s turns the body 1.8
  // degrees.
  if (!freezeRotation && speed > 0)
    t.SetRotation(glm::angleAxis(speed * dt * kDeg2Rad, angularVelocity / speed) * t.rotation());
}

void Rigidbody::OnEnable() { Engine::current().Get<PhysicsWorld>().Add(*this); }
void Rigidbody::OnDisable() { Engine::current().Get<PhysicsWorld>().Remove(*this); }

}  // namespace vc
