/*
 * Plays the pre-match fly-over and the walks of a dismissed and a new batsman. Each start method
 * sets introAction and the clock pair introTime and animTime, then poses actors and camera;
 * UpdateIntro moves the camera by introAction and ends a walk when its time has passed. The
 * fly-over has no such timeout and moves on through the methods bound by name in Awake. Endings go
 * to `rules` when set, otherwise to RestoreMatchView, which undoes what the scenes hid or
 * switched.
 */
#include "presentation/intro_script.h"

#include <string>

#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "presentation/camera_director.h"
#include "presentation/field_players.h"
#include "state/game_controller.h"

namespace vc {

namespace {

float Now() { return Time::time(); }

// A clip that Play turns down ends the call before `animation` and its state are dereferenced;
// neither is checked for null here.
void PlayFrom(const MatchActor& a, const std::string& clip, float time) {
  if (!a.Play(clip)) return;
  a.animation->GetState(clip)->time = time;
}

// Only the yaw is replaced, so any pitch or roll already on the figure survives; an empty actor is
// ignored.
void Stand(const MatchActor& a, Vec3 at, float yaw) {
  if (!a) return;
  a.transform->SetPosition(at);
  Vec3 e = a.transform->eulerAngles();
  a.transform->SetEulerAngles({e.x, yaw, e.z});
}

}  // namespace

// References assigned beforehand win over the components found on this object. The bound strings
// must stay identical to those given to Invoke, InvokeRepeating and CancelInvoke here and to the
// event names in the camera clips.
void IntroScript::Awake() {
  if (!introCam) introCam = gameObject().GetComponent<Camera>();
  if (!camAnimation) camAnimation = gameObject().GetComponent<Animation>();
  if (introCam) introCam->SetEnabled(false);
  BindMethod("ZoomToStriker", [this] { ZoomToStriker(); });
  BindMethod("ShowStrikerRecord", [this] { ShowStrikerRecord(); });
  BindMethod("ShowNonStrikerRecord", [this] { ShowNonStrikerRecord(); });
  BindMethod("HideBatsmanRecord", [this] { HideBatsmanRecord(); });
  BindMethod("IntroCompleted", [this] { IntroCompleted(); });
  BindMethod("OffEnterence", [this] { OffEnterence(); });
  BindMethod("SetFielderAnimation", [this] { SetFielderAnimation(); });
}

void IntroScript::StartGameIntro() {
  if (introCam) introCam->SetEnabled(true);
  if (camAnimation) camAnimation->Play("Before_Match");
  if (MatchController::instance()) initGameIntro();
  introTime = Now();
  introAction = IntroAction::Intro;
  // UpdateIntro times out only the two walks, so under Intro these 5 s end nothing.
  animTime = 5;
  StartIntroFielderAnimation();
}

// The scene for the fly-over: the camera high over the ground, the batsmen not yet out, the gate open.
void IntroScript::initGameIntro() {
  MatchController* mc = MatchController::instance();
  CameraDirector* cameras = CameraDirector::instance();
  if (introCameraPivot) {
    introCameraPivot->SetLocalEulerAngles({0, 0, 0});
    // Parented before the pose is set, so that the numbers below are read in the pivot's frame;
    // without a pivot they apply under the present parent.
    transform().SetParent(introCameraPivot, false);
  }
  transform().SetLocalPosition({115, 80, 0});
  transform().SetLocalEulerAngles({40, -90, transform().localEulerAngles().z});
  if (introCam) introCam->fieldOfView = 40;
  if (cameras) cameras->Only(introCam);
  if (mc) {
    ShowFigure(mc->batsman.object, false);
    ShowFigure(mc->runner.object, false);
  }
  if (enterenceObj) enterenceObj->SetActive(true);
  Invoke("OffEnterence", 7);
}

void IntroScript::OffEnterence() {
  if (enterenceObj) enterenceObj->SetActive(false);
}

void IntroScript::StartIntroFielderAnimation() { InvokeRepeating("SetFielderAnimation", 0, 3); }

void IntroScript::StopIntroFielderAnimation() { CancelInvoke("SetFielderAnimation"); }

// Each fielder but the last of the list stretches or sorts out the field, chosen afresh every 3 s.
void IntroScript::SetFielderAnimation() {
  MatchController* mc = MatchController::instance();
  if (!mc) return;
  // Slot 0 is passed over as well: with N slots k runs from 1 to N - 2.
  for (int k = 1; k + 1 < MatchController::kFielderSlots; ++k) {
    const MatchActor& f = mc->fielders[static_cast<size_t>(k)];
    // Range leaves out its upper bound, so this is an even draw of 1 or 2, and the clip number
    // below runs from 1 to 5.
    if (Random::Decor().Range(1, 3) == 1) {
      f.CrossFade("warmUp" + std::to_string(Random::Decor().Range(1, 6)));
    } else {
      f.CrossFade("fielderArrangingPlayers");
    }
  }
}

// The fly-over's end: the openers at the gate, walking out, and the camera clip that follows them.
void IntroScript::ZoomToStriker() {
  MatchController* mc = MatchController::instance();
  if (camAnimation) {
    camAnimation->Stop();
    camAnimation->Play("New_Innings_batsmen_Entry");
  }
  StopIntroFielderAnimation();
  if (!mc) return;
  ShowFigure(mc->batsman.object, true);
  ShowFigure(mc->runner.object, true);
  Striker = mc->batsman.object;
  Stand(mc->batsman, {0, 0, -70}, 0);
  PlayFrom(mc->batsman, "HalvernLite_BatsmanIntro01", 0);
  NonStriker = mc->runner.object;
  Stand(mc->runner, {4, 0, -72}, 0);
  PlayFrom(mc->runner, "HalvernLite_BatsmanIntro02", 0);
}

void IntroScript::ShowStrikerRecord() {
  if (rules) rules->ShowBatsmanRecord(GameController::BattingTeamIndex, GameController::StrikerIndex);
}

void IntroScript::ShowNonStrikerRecord() {
  if (rules) rules->ShowBatsmanRecord(GameController::BattingTeamIndex, GameController::NonStrikerIndex);
}

void IntroScript::HideBatsmanRecord() {
  if (rules) rules->HideBatsmanRecord();
}

void IntroScript::IntroCompleted() {
  if (introCam) introCam->SetEnabled(false);
  introAction = IntroAction::IntroDone;
  for (GameObject* walker : {Striker, NonStriker})
    if (walker) walker->transform().SetLocalScale({1, 1, 1});
  if (rules) {
    rules->IntroEnded();
  } else {
    EndIntroCutScene();
  }
}

// The intro's camera was the only one on: the match view comes back with it off, so that neither a frame
// goes without a camera nor the first ball waits behind the intro.
void IntroScript::EndIntroCutScene() {
  if (camAnimation) camAnimation->Stop();
  if (introCam) introCam->SetEnabled(false);
  StopIntroFielderAnimation();
  RestoreMatchView();
}

// The dismissed batsman walks off towards the pavilion, the camera behind his shoulder.
void IntroScript::initBatsmanExit() {
  MatchController* mc = MatchController::instance();
  // State and clock are set before the controller check, so a walk without a match still runs out
  // and reports its end.
  introAction = IntroAction::WalkOff;
  introTime = Now();
  animTime = 2.5f;
  if (!mc) return;
  Stand(mc->batsman, {-50, 0, -8}, 270);
  if (FieldPlayers* players = FieldPlayers::instance()) players->EnableFielders(false);
  // Comes before the exit clip because it puts the batsman on his idle clip, which would otherwise
  // replace the walk.
  PrepareBatsmanExit();
  PlayFrom(mc->batsman, "HalvernLite_BatsmanExit", 0);
  FollowWalker(mc->batsman, {-1, 2, 4}, {15, 180, 0});
}

void IntroScript::PrepareBatsmanExit() {
  MatchController* mc = MatchController::instance();
  if (CameraDirector* cameras = CameraDirector::instance()) cameras->Only(introCam);
  if (!mc) return;
  mc->batsman.Play("HalvernLite_BatsmanIdle");
  mc->runner.Play("HalvernLite_RunnerIdle");
}

// The new batsman walks in from the pavilion gate, the camera ahead of him and to his side.
void IntroScript::initBatsmanEntry() {
  MatchController* mc = MatchController::instance();
  introAction = IntroAction::WalkIn;
  introTime = Now();
  animTime = 2.5f;
  if (!mc) return;
  Striker = mc->batsman.object;
  Stand(mc->batsman, {-67, 0, -8}, 90);
  // Draws 0, 1 or 2, so the first clip comes up two times in three; it starts 1 s in.
  const int pick = Random::Decor().Range(0, 3);
  PlayFrom(mc->batsman, pick < 2 ? "HalvernLite_BatsmanIntro01" : "HalvernLite_BatsmanIntro02", 1);
  FollowWalker(mc->batsman, {-7, 5.5f, -6}, {20, 50, 0});
}

void IntroScript::FollowWalker(const MatchActor& walker, Vec3 local, Vec3 euler) {
  if (!walker) return;
  // Once parented, the camera is carried by the walker, and what MoveCamera adds is drift relative
  // to him.
  transform().SetParent(walker.transform, false);
  transform().SetLocalPosition(local);
  transform().SetLocalEulerAngles(euler);
  if (introCam) {
    introCam->fieldOfView = 40;
    introCam->SetEnabled(true);
  }
}

void IntroScript::UpdateIntro() {
  if (rules) rules->SetCanPauseGame(false);
  MoveCamera(Time::deltaTime());
  if (Now() <= introTime + animTime) return;
  // WalkIn is tested first: if the walk-off's end starts the walk-in at once, the new walk cannot
  // be ended by this same frame's check.
  if (introAction == IntroAction::WalkIn) batsmanEntryStopped();
  if (introAction == IntroAction::WalkOff) batsmanExitStopped();
}

// At speed 0.9 the walk-off drifts 0.45 in x and 0.9 in z a second, so in 2.5 s z goes from 4 to
// 6.25; the walk-in adds 1.53 a second and z goes from -6 to about -2.2. Under None and Intro the
// position is left alone, which leaves the fly-over to its clip.
void IntroScript::MoveCamera(float dt) {
  const float speed = batsmanExitWalkingSpeed;
  Vec3 p = transform().localPosition();
  switch (introAction) {
    case IntroAction::WalkOff: p += Vec3(0.5f * speed, 0, speed) * dt; break;
    case IntroAction::WalkIn: p.z += 1.7f * speed * dt; break;
    case IntroAction::IntroDone: {
      const bool mirrored = Striker && Striker->transform().localScale().x != 1;
      p += Vec3(mirrored ? -1.8f : 1.8f, 0, -3.5f) * dt;
      break;
    }
    default: return;
  }
  transform().SetLocalPosition(p);
}

void IntroScript::batsmanEntryStopped() {
  // Cleared before the rules are told, so that a state they set in reply is not overwritten.
  introAction = IntroAction::None;
  if (rules) {
    rules->WalkInEnded();
  } else {
    RestoreMatchView();
  }
}

void IntroScript::batsmanExitStopped() {
  if (rules) {
    rules->WalkOffEnded();
  } else {
    RestoreMatchView();
  }
}

// The match view again: both batsmen and the fielders shown, the main camera live.
void IntroScript::RestoreMatchView() {
  MatchController* mc = MatchController::instance();
  if (mc) {
    ShowFigure(mc->batsman.object, true);
    ShowFigure(mc->runner.object, true);
    mc->playIntro = false;
  }
  if (introCam) introCam->SetEnabled(false);
  if (CameraDirector* cameras = CameraDirector::instance()) cameras->Only(cameras->mainCamera);
  if (FieldPlayers* players = FieldPlayers::instance()) players->EnableFielders(true);
  StopIntroFielderAnimation();
}

}  // namespace vc
