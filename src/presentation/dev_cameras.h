#pragma once
// Cameras for looking round a scene during development, with mouse and keys; nothing in the game places
// them. FreeCam flies and looks (right button held); FreeCamera flies with the mouse captured by a click;
// SuperCamera orbits, pans and zooms about a pivot. Mouse movement is read from the pointer's travel
// since the last frame, in hundredths of the window's height.

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace vc {

class FreeCam : public Component {
 public:
  float movementSpeed = 10, fastMovementSpeed = 100, freeLookSensitivity = 3;
  float zoomSensitivity = 10, fastZoomSensitivity = 50;  // metres along its view per notch of the wheel
  bool looking = false;

  void StartLooking() { looking = true; }
  void StopLooking() { looking = false; }

 protected:
  void Update() override;
  void OnDisable() override { StopLooking(); }

 private:
  Vec2 lastMouse_{0};
};

class FreeCamera : public Component {
 public:
  bool enableInputCapture = true, holdRightMouseCapture = false;
  float lookSpeed = 5, moveSpeed = 5, sprintSpeed = 50;
  bool m_inputCaptured = false;
  float m_yaw = 0, m_pitch = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void Capture();
  void Fly();
  Vec2 lastMouse_{0};
};

class SuperCamera : public Component {
 public:
  Transform* pivot = nullptr;
  float rotationSensibility = 10, translationSensibility = 10, delayDoubleClic = 0.2f;
  // The wheel moves it towards the pivot by notches / 20 x `wheelSensibility`, staying from `zoomMax` to
  // `zoomMin` away from it.
  float wheelSensibility = 10, zoomMax = 2, zoomMin = 20;
  bool invertRotationX = false, invertRotationY = false, invertTranslationX = false, invertTranslationY = false;
  Vec3 pivotPos{0};

 protected:
  void Start() override;
  void Update() override;

 private:
  void Orbit(Vec2 delta);
  void Pan(Vec2 delta);
  void Zoom(float notches);
  void DoubleClick();
  Vec3 oldCamPos_{0};
  Quat oldCamRot_{1, 0, 0, 0};
  Vec2 oldMousePos_{0};
  float timeDoubleClic_ = 0;
  bool firstClic_ = false;
};

}  // namespace vc
