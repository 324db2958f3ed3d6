#pragma once
// The over's ball-track view: after an over, the flight of each of its balls again as a small coloured
// ball with a trail, seen by a camera that cuts between four places around the stumps. The manager
// records each delivery's flight (and keeps the record in the saved match), flies the balls and closes
// the view; the camera script makes the cuts.
//
// The shipped game has the view switched off: CanShowBallSimulation answers false, so nothing records a
// ball and nothing opens the view; only the skip, which the bowling scorecard's button calls, runs, and it
// hands straight on to the scorecard. A test switches the view on with `switchedOn`.
//
// Both are objects of the match scene, reached through instance(); the manager's balls are the children
// of its holder, each with a trail. Without the rules the view still flies and closes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/singleton.h"

namespace vc {

class Camera;
class Scene;
class TrailRenderer;

// A recorded ball's kind ("dot", "run", "four", "six" or "wicket") as its trail's colour; none for any
// other text, which leaves the trail as it is.
std::optional<Vec4> BallTrackColour(std::string_view kind);

class BallSimulationManager : public GenericSingleton<BallSimulationManager> {
 public:
  bool switchedOn = false;  // never set by the shipped game
  bool CanShowBallSimulation() const { return switchedOn; }

  struct TrackedBall {
    Transform* ball = nullptr;
    TrailRenderer* trail = nullptr;
    float angle = 0, horizontalSpeed = 0, projectileHeight = 0, spotLength = 0, swingValue = 0, spinValue = 0;
    float projectileAngle = 270, projectileAnglePerSecond = 0, swingAngle = 0, swingAnglePerSecond = 0;
    int bounces = 0;
    std::string kind, bowlerSide;
  };
  Transform* simulatedBallHolder = nullptr;
  std::vector<TrackedBall> balls;
  std::string currentBowlerType, currentBowlerHand;
  std::array<float, 7> tempData{};  // angle, speed, height, spot length, spin, swing of the ball in flight
  int noOfBallDataSetted = 0, currentSimulationBallIndex = 0;
  bool startSimulation = false, retriveSavedData = false, settedSimulationData = false;
  bool showingBallSimulation = false;
  Vec3 ballOriginPosition{0};
  float ballSpinningSpeedInX = -1800, ballSpinningSpeedInZ = -1800;

  // The released ball's flight, kept until the ball is scored.
  void SetTempData(float ballAngle, float horizontalSpeed, float projectileHeight, float spotLength, float swingValue,
                   float spinValue);
  // The ball in flight becomes the over's next recorded ball.
  void SetBallSimulationData(const std::string& kind, const std::string& bowlerType, const std::string& bowlerSide,
                             const std::string& bowlerHand);
  void StartBallSimulation();
  // The view's skip: a click, the skip button, or the end of the last ball.
  void BallSimulationSkipped();
  void BallSimulationCompleted();
  void ShowAllBall(bool show);
  void ClearAllSaveData();
  void SaveBallSimulationData();
  void RetriveBallSimulationData();
  void SetTrailColors();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetBallOrigin(int i);
  void SetProjectileAnglePerSecond(int i);
  void BowlingBallMovement(int i);
  void BallMovement(int i);
  void BallSwingMovement(int i);
  void FlyBalls();
};

class BallSimulationCameraScripts : public GenericSingleton<BallSimulationCameraScripts> {
 public:
  Camera* ballSimulationCamera = nullptr;
  bool cameraRightRearToStumpSetted = false, cameraLeftRearToStumpSetted = false, cameraSideToStumpSetted = false;
  bool cameraBottomRearToStumpSetted = false;
  float timeInterval = 0;

  void InitializeCamera();
  // The cuts of a showing of `balls` balls; the balls start to fly 2 s in.
  void StartBallSimulationCamera(int balls);
  void EnableCamera(bool on);
  void skip();
  void ResetAllVariables();
  void SetCameraRightRearToStump();
  void SetCameraLeftRearToStump();
  void SetCameraSidetoStump();
  void SetCameraBottomReartoStump();

 protected:
  void Awake() override;

 private:
  Routine Cuts(float interval);
  void CutTo(Vec3 position, Vec3 rotation, float delay);
};

// The view's six balls with their trails, its camera and both scripts, in `scene`; the manager is returned
// switched off, as the shipped game leaves it.
BallSimulationManager* InstallBallTrack(Scene& scene);

}  // namespace vc
