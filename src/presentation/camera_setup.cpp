/*
 * Adds the match cameras' behaviour to a scene that already holds the named camera objects,
 * looking them up and hanging components on them. InstallMatchCameras runs the steps in order:
 * players and kits, the intro, the two side rigs, the follow scripts, the standby cameras, the
 * drawing order, and last the link and the director it returns. An absent object is skipped, while
 * a clip or kit file that does not load throws and stops the install.
 */
#include "presentation/camera_setup.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "art/camera_clips.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "presentation/camera_director.h"
#include "presentation/camera_scripts.h"
#include "presentation/field_players.h"
#include "presentation/follow_rig.h"
#include "presentation/intro_script.h"
#include "presentation/kits.h"
#include "presentation/presentation_link.h"
#include "presentation/replay_follow.h"
#include "presentation/side_rig.h"

namespace vc {

namespace {

// The names are tried in order and the first one found wins; the error names the first. The list
// must not be empty, since the error reads its first entry.
Transform* Marker(Scene& s, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (GameObject* o = s.Find(n)) return &o->transform();
  Log::Error("match scene: no object named \"{}\"", *names.begin());
  return nullptr;
}

// Logs nothing when the camera is absent; the director's own search reports it.
Camera* CameraOn(Scene& s, std::string_view name) {
  GameObject* o = s.Find(name);
  return o ? o->GetComponent<Camera>() : nullptr;
}

IntroScript* IntroOf(Scene& s) {
  GameObject* o = s.Find("introCamera");
  return o ? o->GetComponent<IntroScript>() : nullptr;
}

void AddIntro(Scene& s) {
  Camera* cam = CameraOn(s, "introCamera");
  if (!cam) return;
  std::vector<ClipPtr> clips;
  std::string error;
  // A missing camera above just leaves the match without an intro, but clips that fail to load
  // stop the whole install.
  if (!art::LoadCameraClips(clips, error)) throw std::runtime_error(error);
  auto* anim = cam->gameObject().AddComponent<Animation>();
  for (const ClipPtr& c : clips) anim->AddClip(c);
  auto* intro = cam->gameObject().AddComponent<IntroScript>();
  intro->introCam = cam;
  intro->camAnimation = anim;
  intro->introCameraPivot = Marker(s, {"introCameraPivot"});
  if (GameObject* gate = s.Find("enterenceObj")) intro->enterenceObj = gate;
}

// The side camera of a rig: its line camera, its zoom, and its look-at of camera type 0.
CustomSmoothLookAt* DressSideCamera(Camera& cam, Transform* ball, bool right) {
  // Both branches need one pointer type, hence the cast. The right camera's variant turns after
  // the frame's updates, the left one's within them.
  CustomSmoothLookAt* line = right ? static_cast<CustomSmoothLookAt*>(cam.gameObject().AddComponent<SmoothLookAtTwo>())
                                   : cam.gameObject().AddComponent<CustomSmoothLookAt>();
  line->target = ball;
  SideLookAt* look = right ? static_cast<SideLookAt*>(cam.gameObject().AddComponent<RightCameraLookAt>())
                           : cam.gameObject().AddComponent<LeftCameraLookAt>();
  look->target = ball;
  return line;
}

void AddSideRig(Scene& s, RigSide side, Transform* ball) {
  const bool right = side == RigSide::right;
  Camera* cam = CameraOn(s, right ? "rightSideCamera" : "leftSideCamera");
  Camera* boundary = CameraOn(s, right ? "rightSideBoundaryCamera" : "leftSideBoundaryCamera");
  // The rig exists even when its cameras do not; its camera fields are then null or left as
  // created.
  auto* rig = s.CreateObject(right ? "RightFovLerp" : "LeftFovLerp")->AddComponent<SideRig>();
  rig->side = side;
  rig->target = ball;
  rig->mainCam = cam;
  rig->RotateAngle = right ? 90 : 270;
  if (boundary) rig->BLC = &boundary->gameObject();
  if (cam) rig->lineCamera = DressSideCamera(*cam, ball, right);
}

void AddStandby(Scene& s) {
  GameObject* pivot = s.CreateObject("standbyCamPivot");
  auto* standby = pivot->AddComponent<StandbyCam>();
  standby->standbyCamPivot = &pivot->transform();
  auto make = [&](const char* name, Vec3 at) {
    GameObject* o = s.CreateObject(name, &pivot->transform());
    o->transform().SetLocalPosition(at);
    // After the position, because the aim depends on where the camera stands. With the pivot at
    // the origin, 24 up and 62 back looks down about 21 degrees.
    o->transform().LookAt({0, 0, 0});
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = 34;
    cam->depth = 4;  // behind the in-match screens, over the match
    // Off from the start: at depth 4 it would draw over all the match cameras but previewCamera.
    cam->SetEnabled(false);
    return cam;
  };
  standby->standbyCam = make("standbyCam", {0, 24, -62});
  standby->standByCamArcadeMode = make("standByCamArcadeMode", {0, 12, -40});
}

// Which camera is seen while several are on: a higher depth draws over a lower one. The field map's
// corner window stays on top of them all.
void SetPriorities(Scene& s) {
  const std::pair<const char*, float> order[] = {{"mainCamera", 0},
                                                 {"leftSideCamera", 1},
                                                 {"rightSideCamera", 1},
                                                 {"leftSideBoundaryCamera", 1.5f},
                                                 {"rightSideBoundaryCamera", 1.5f},
                                                 {"umpireCamera", 2},
                                                 {"closeUpCamera", 2},
                                                 {"ultraMotionCamera", 2},
                                                 {"introCamera", 2.5f},
                                                 {"replayCamera", 3},
                                                 {"previewCamera", 5}};
  for (auto [name, depth] : order)
    if (Camera* c = CameraOn(s, name)) c->depth = depth;
}

}  // namespace

MatchCameraSet InstallMatchCameras(Scene& s, const art::FigureArt* figureArt) {
  Transform* ball = Marker(s, {"ballRayCastReferenceGO"});
  Transform* ballItself = Marker(s, {"ball"});
  GameObject* root = s.CreateObject("matchCameras");
  auto* players = root->AddComponent<FieldPlayers>();
  players->figureArt = figureArt;
  players->fielder10OnlyHead = s.Find("fielder10OnlyHead");
  players->digitalScreen = s.Find("digitalScreen");
  auto* jerseys = root->AddComponent<JerseyHolder>();
  std::string error;
  // Without figure art the kits are not read and the install goes on.
  if (figureArt && !LoadJerseys(*figureArt, jerseys->jersey, error)) throw std::runtime_error(error);
  AddIntro(s);
  AddSideRig(s, RigSide::left, ballItself);
  AddSideRig(s, RigSide::right, ballItself);
  if (Camera* main = CameraOn(s, "mainCamera"))
    main->gameObject().AddComponent<MainCameraMovement>()->target = ballItself;
  if (Camera* replay = CameraOn(s, "replayCamera")) {
    auto* follow = replay->gameObject().AddComponent<ReplaySmoothFollow>();
    follow->target = ball;
    // Switched off, so the replay camera does not chase the ball until this is enabled.
    follow->SetEnabled(false);
  }
  AddStandby(s);
  SetPriorities(s);
  auto* link = root->AddComponent<PresentationLink>();
  // Joined here because the script comes from AddIntro and the link has only just been made; null
  // when the scene has no intro camera.
  if (IntroScript* intro = IntroOf(s)) intro->rules = link;
  return {root->AddComponent<CameraDirector>(), link};
}

}  // namespace vc
