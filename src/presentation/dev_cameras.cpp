/*
 * Turns mouse and keys into camera movement for three separate components, each working on its own
 * transform. Every Update converts the pointer's travel through MouseAxes, whether or not a button
 * makes use of it, so the stored pointer position stays current. Two of them fly by adding up held
 * keys scaled by frame time, while the third moves relative to a stored point.
 */
#include "presentation/dev_cameras.h"

#include <algorithm>
#include <cmath>

#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace vc {

namespace {

// The pointer's travel since `last` (which it updates), in hundredths of the window's height.
Vec2 MouseAxes(Vec2& last) {
  const Vec2 now = Input::mousePosition();
  // Both axes are divided by the height, so equal travel turns equally either way: 54 pixels in a
  // 1080-pixel window give 5. The floor of 1 prevents a division by zero.
  const Vec2 delta = (now - last) * (100.0f / static_cast<float>(std::max(1, Screen::height())));
  last = now;
  return delta;
}

bool Shift() { return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift); }

float Held(Key a, Key b = Key::none) { return (Input::GetKey(a) || (b != Key::none && Input::GetKey(b))) ? 1 : 0; }

}  // namespace

void FreeCam::Update() {
  Transform& t = transform();
  const float step = (Shift() ? fastMovementSpeed : movementSpeed) * Time::deltaTime();
  Vec3 move = t.right() * (Held(Key::D, Key::Right) - Held(Key::A, Key::Left)) +
              t.forward() * (Held(Key::W, Key::Up) - Held(Key::S, Key::Down)) + t.up() * (Held(Key::Q) - Held(Key::E)) +
              Vec3(0, 1, 0) * (Held(Key::R, Key::PageUp) - Held(Key::F, Key::PageDown));
  t.SetPosition(t.position() + move * step);
  const float wheel = Input::mouseScrollDelta();
  if (wheel != 0) t.SetPosition(t.position() + t.forward() * wheel * (Shift() ? fastZoomSensitivity : zoomSensitivity));
  const Vec2 mouse = MouseAxes(lastMouse_);
  if (looking) {
    const Vec3 e = t.localEulerAngles();
    // Roll is written as 0, so looking round levels the camera.
    t.SetLocalEulerAngles({e.x - mouse.y * freeLookSensitivity, e.y + mouse.x * freeLookSensitivity, 0});
  }
  // Tested after the look, so turning starts on the frame after the press.
  if (Input::GetMouseButtonDown(1)) StartLooking();
  if (Input::GetMouseButtonUp(1)) StopLooking();
}

void FreeCamera::Awake() { SetEnabled(enableInputCapture); }

// The release of the button or key may go unseen while another window has focus; a fresh click is
// needed to capture again.
void FreeCamera::OnApplicationFocus(bool focused) {
  if (!focused) m_inputCaptured = false;
}

// Takes the angles from the present rotation, so that the first captured look continues from it
// instead of snapping to old values.
void FreeCamera::Capture() {
  m_inputCaptured = true;
  const Vec3 e = transform().eulerAngles();
  m_yaw = e.y;
  m_pitch = e.x;
}

void FreeCamera::Update() {
  // Read before the early return, so travel made while uncaptured is discarded rather than applied
  // on capture.
  const Vec2 mouse = MouseAxes(lastMouse_);
  if (!m_inputCaptured) {
    if (holdRightMouseCapture ? Input::GetMouseButtonDown(1) : Input::GetMouseButtonDown(0)) Capture();
    return;
  }
  if (holdRightMouseCapture ? Input::GetMouseButtonUp(1) : Input::GetKeyDown(Key::Escape)) {
    m_inputCaptured = false;
    return;
  }
  // Wraps the angle and keeps its sign: 350 + 20 becomes 10.
  m_yaw = std::fmod(m_yaw + mouse.x * lookSpeed, 360.0f);
  m_pitch = std::fmod(m_pitch - mouse.y * lookSpeed, 360.0f);
  // Pitch applies first, then yaw about the world's vertical, which keeps the horizon level.
  transform().SetRotation(EulerToQuat({0, m_yaw, 0}) * EulerToQuat({m_pitch, 0, 0}));
  Fly();
}

void FreeCamera::Fly() {
  Transform& t = transform();
  const float speed = Time::deltaTime() * (Input::GetKey(Key::LeftShift) ? sprintSpeed : moveSpeed);
  const float vertical = Held(Key::W, Key::Up) - Held(Key::S, Key::Down);
  const float horizontal = Held(Key::D, Key::Right) - Held(Key::A, Key::Left);
  t.SetPosition(t.position() +
                (t.forward() * vertical + t.right() * horizontal + Vec3(0, 1, 0) * (Held(Key::E) - Held(Key::Q))) *
                    speed);
}

// The pivot's position is copied, so later movement of the pivot is not followed. Seeding the
// pointer position avoids a jump on the first frame.
void SuperCamera::Start() {
  if (pivot) pivotPos = pivot->position();
  oldCamPos_ = transform().position();
  oldCamRot_ = transform().rotation();
  oldMousePos_ = Input::mousePosition();
}

void SuperCamera::Update() {
  if (Input::GetKeyDown(Key::Space)) {
    transform().SetPosition(oldCamPos_);
    transform().SetRotation(oldCamRot_);
  }
  if (const float wheel = Input::mouseScrollDelta(); wheel != 0) Zoom(wheel);
  if (Input::GetMouseButtonDown(0)) DoubleClick();
  const Vec2 delta = MouseAxes(oldMousePos_);
  if (Input::GetMouseButton(0)) Orbit(delta);
  if (Input::GetMouseButton(2)) Pan(delta);
}

void SuperCamera::DoubleClick() {
  const float now = Time::unscaledTime();
  // With the 0.2 s default, clicks 0.15 s apart pair up; at 0.3 s the second counts as a new first
  // click.
  if (firstClic_ && now - timeDoubleClic_ <= delayDoubleClic) {
    firstClic_ = false;
    Camera* cam = gameObject().GetComponent<Camera>();
    std::optional<RaycastHit> hit;
    if (cam) {
      const Ray ray = cam->ScreenPointToRay(Input::mousePosition());
      hit = Physics::Raycast(ray.origin, ray.direction);
    }
    if (hit) {
      pivotPos = hit->point;
    } else {
      if (pivot) pivotPos = pivot->position();
      Log::Info("reset Pivot");
    }
    return;
  }
  firstClic_ = true;
  timeDoubleClic_ = now;
}

void SuperCamera::Orbit(Vec2 delta) {
  const float x = delta.x * rotationSensibility * (invertRotationX ? -1 : 1);
  const float y = delta.y * rotationSensibility * (invertRotationY ? -1 : 1);
  Transform& t = transform();
  // One turn serves both position and rotation, so the distance to the pivot and its place in view
  // are kept.
  const Quat turn = glm::angleAxis(x * kDeg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(-y * kDeg2Rad, t.right());
  t.SetPosition(pivotPos + turn * (t.position() - pivotPos));
  t.SetRotation(turn * t.rotation());
}

void SuperCamera::Zoom(float notches) {
  Transform& t = transform();
  const Vec3 to = pivotPos - t.position();
  // Normalizing a zero vector would give NaN.
  if (glm::dot(to, to) < 1e-8f) return;
  const Vec3 next = t.position() + glm::normalize(to) * (notches / 20 * wheelSensibility);
  const float d = glm::distance(next, pivotPos);
  // A step landing outside the range is dropped whole: at 2.3 from the pivot, a 0.5 notch inwards
  // does nothing.
  if (d >= zoomMax && d <= zoomMin) t.SetPosition(next);
}

// Subtracting makes the scene follow the pointer; pivotPos stays put, so orbiting still turns
// about the old point.
void SuperCamera::Pan(Vec2 delta) {
  const float x = delta.x * translationSensibility / 100 * (invertTranslationX ? -1 : 1);
  const float y = delta.y * translationSensibility / 100 * (invertTranslationY ? -1 : 1);
  transform().SetPosition(transform().position() - transform().right() * x - transform().up() * y);
}

}  // namespace vc
