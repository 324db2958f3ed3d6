#pragma once
// The match intro and the batsmen's walks. Before the first ball of an innings a camera flies over the
// ground on its clip while the fielders warm up, then the two openers walk out and their cards show; after
// a wicket the dismissed batsman walks off and the new one walks in, each followed by a camera. The match
// rules decide when each runs and end it early on a tap.
//
// It sits on the intro camera's object and owns that camera's clips ("Before_Match",
// "New_Innings_batsmen_Entry", whose events drive the intro) and the walks; the scene around it is
// prepared and restored through MatchController::instance() and CameraDirector::instance(). The rules are
// reached through `rules`; unset, the intro and the walks still run and end on their own.

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace vc {

class Animation;
class Camera;
class MatchController;
struct MatchActor;

// What the intro camera does each frame.
enum class IntroAction : int { None = -1, Intro = 0, WalkOff = 4, WalkIn = 5, IntroDone = 6 };

// The match rules' side of the intro: the batsman cards and the end of each part.
class IntroRules {
 public:
  virtual ~IntroRules() = default;
  virtual void ShowBatsmanRecord(int team, int player) = 0;
  virtual void HideBatsmanRecord() = 0;
  // The intro's last step (GameMode::IntroCompleted), and each walk's end (GameMode::batsmanEntryStopped,
  // GameMode::batsmanExitStopped).
  virtual void IntroEnded() = 0;
  virtual void WalkInEnded() = 0;
  virtual void WalkOffEnded() = 0;
  virtual void SetCanPauseGame(bool can) = 0;
};

class IntroScript : public GenericSingleton<IntroScript> {
 public:
  IntroRules* rules = nullptr;
  Camera* introCam = nullptr;
  Animation* camAnimation = nullptr;
  GameObject* enterenceObj = nullptr;
  Transform* introCameraPivot = nullptr;
  GameObject *Striker = nullptr, *NonStriker = nullptr;
  IntroAction introAction = IntroAction::None;
  float introTime = 0, animTime = 3, batsmanExitWalkingSpeed = 0.9f;

  void StartGameIntro();
  // The camera clips' events.
  void ZoomToStriker();
  void ShowStrikerRecord();
  void ShowNonStrikerRecord();
  void HideBatsmanRecord();
  void IntroCompleted();
  void EndIntroCutScene();
  void initBatsmanEntry();
  void initBatsmanExit();
  void UpdateIntro();
  void batsmanEntryStopped();
  void batsmanExitStopped();

  // The scene's side (MatchController's operations of the intro).
  void initGameIntro();
  void OffEnterence();
  void StartIntroFielderAnimation();
  void SetFielderAnimation();
  void StopIntroFielderAnimation();
  void PrepareBatsmanExit();
  // After a walk or the intro: the match view again.
  void RestoreMatchView();

 protected:
  void Awake() override;

 private:
  void MoveCamera(float dt);
  // The camera rides with the walker at that local pose.
  void FollowWalker(const MatchActor& walker, Vec3 local, Vec3 euler);
};

}  // namespace vc
