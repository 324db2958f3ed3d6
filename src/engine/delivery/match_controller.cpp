/*
 * Drives a delivery frame by frame. Awake looks up the scene's figures, colliders and markers once
 * and keeps them as pointers that may be null, so the code tests them before use. Start restores a
 * saved free hit and resets the ball; after that Update reads the input and lets `action` choose
 * the steps of the frame, as long as the game has focus. The steps of a bowled or hit ball share
 * ballSerial_, which ends the frame's work once the ball changes. Pausing stores the clock's scale
 * and stops it, and a countdown in real time gives it back.
 */
#include "engine/delivery/match_controller.h"

#include <string_view>

#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_table.h"
#include "platform/anim/animation.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/lod_group.h"
#include "platform/render/renderers.h"
#include "platform/render/trail.h"
#include "platform/tween/table_tween.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "services/ads_manager.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The engine's own ray casts skip layer 8, whose contacts with layer 11 the physics ignores too.
constexpr int kBallLayer = 8, kFielderLayer = 11;

// Logs a missing object but still returns null, so each caller has to cope with that.
GameObject* Named(Scene& scene, std::string_view name) {
  GameObject* o = scene.Find(name);
  if (!o) Log::Error("match scene: no object named \"{}\"", name);
  return o;
}

// The renderer of the figure's "skin" object; else its first renderer that is not a trail.
RendererComponent* SkinOf(GameObject& figure) {
  // Trails are passed over so that MatchActor::Show does not take a trail for the figure's body
  // and switch that instead.
  if (Transform* skin = figure.transform().FindDeep("skin"))
    if (auto* r = skin->gameObject().GetComponent<RendererComponent>()) return r;
  for (RendererComponent* r : figure.GetComponentsInChildren<RendererComponent>(true))
    if (!dynamic_cast<TrailRenderer*>(r)) return r;
  return nullptr;
}

// A missing object gives an actor with null members. Play, CrossFade and Show test those members,
// so they can be called on it and do nothing.
MatchActor ActorNamed(Scene& scene, std::string_view name) {
  MatchActor a;
  a.object = Named(scene, name);
  if (!a.object) return a;
  a.transform = &a.object->transform();
  a.animation = a.object->GetComponent<Animation>();
  a.skin = SkinOf(*a.object);
  return a;
}

// Null means either that the object is missing, which is logged, or that it lacks the component,
// which is not.
template <class T>
T* ComponentNamed(Scene& scene, std::string_view name) {
  GameObject* o = Named(scene, name);
  return o ? o->GetComponent<T>() : nullptr;
}

// A missing marker gives the origin, which the caller cannot tell from a marker that really stands
// there.
Vec3 PositionOf(Scene& scene, std::string_view name) {
  GameObject* o = Named(scene, name);
  return o ? o->transform().position() : Vec3(0);
}

}  // namespace

// Returns false and leaves the animation as it is when the clip is unknown. The speed is set on
// the clip's state before it plays; CrossFade sets none.
bool MatchActor::Play(const std::string& clip, float speed) const {
  if (!animation || !animation->GetState(clip)) return false;
  animation->GetState(clip)->speed = speed;
  return animation->Play(clip);
}

bool MatchActor::CrossFade(const std::string& clip, float fade) const {
  return animation && animation->GetState(clip) && animation->CrossFade(clip, fade);
}

// A figure draws one of its levels of detail by its size on screen: all of them go with the skin, or a
// hidden figure would still be seen from afar.
void MatchActor::Show(bool visible) const {
  if (skin) skin->SetEnabled(visible);
  if (const auto* lod = object ? object->GetComponent<LodGroup>() : nullptr)
    for (const LodLevel& level : lod->levels)
      for (const Ref<RendererComponent>& r : level.renderers)
        if (r) r->SetEnabled(visible);
}

void MatchController::Awake() {
  GameController::pageName = "Ground";
  BowlerAnimNumber = 1;
  // Has to come before ReadStartPositions, which takes the runner's, the umpire's and the ball's
  // places from the actors found here.
  FindActors();
  ReadStartPositions();
  ShotVariables::InitShotVariables();
}

void MatchController::FindActors() {
  Scene& s = gameObject().scene();
  batsman = ActorNamed(s, "batsman");
  runner = ActorNamed(s, "runner");
  bowler = ActorNamed(s, "bowler");
  fielder10 = ActorNamed(s, "fielder10");
  wicketKeeper = ActorNamed(s, "wicketKeeper");
  mainUmpire = ActorNamed(s, "mainUmpire");
  sideUmpire = ActorNamed(s, "sideUmpire");
  stump1 = ActorNamed(s, "stump1");
  stump2 = ActorNamed(s, "stump2");
  ball = ActorNamed(s, "ball");
  // Fielders count from 1 and slot 0 stays empty, so every loop over them starts at 1. The second
  // bound keeps a larger noOfFielders inside the array.
  for (int i = 1; i <= noOfFielders && i < kFielderSlots; ++i) fielders[i] = ActorNamed(s, Format("fielder{}", i));
  batCollider = ComponentNamed<Collider>(s, "BatCollider");
  batCollider2 = ComponentNamed<Collider>(s, "BatCollider2");
  boardCollider = ComponentNamed<Collider>(s, "Board");
  stump1Collider = ComponentNamed<Collider>(s, "Stump1Collider");
  stump2Collider = ComponentNamed<Collider>(s, "Stump2Collider");
  const char* pads[] = {"LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg", "RightUpperLeg"};
  for (int i = 0; i < 4; ++i) padColliders[i] = ComponentNamed<Collider>(s, pads[i]);
  if (ball) {
    ballBody = ball.object->GetComponent<Rigidbody>();
    ballTrail = ball.object->GetComponent<TrailRenderer>();
  }
  fielder10Ball = ComponentNamed<RendererComponent>(s, "Fielder10Ball");
  bowlerBall = ComponentNamed<RendererComponent>(s, "bowlerBall");
  if (GameObject* o = Named(s, "ballSpotAtCreaseLine")) ballSpotAtCreaseLine = &o->transform();
  if (GameObject* o = Named(s, "fielder10FastInit")) fielder10FastInit = &o->transform();
  if (GameObject* o = Named(s, "fielder10SpinInit")) fielder10SpinInit = &o->transform();
  // Looked up without Named because the countdown is optional: a scene without it logs no error,
  // and EnablePauseCountDown then resumes at once.
  resumeGO = s.Find("resumeGO");
  auto marker = [&](const char* name) -> Transform* {
    GameObject* o = Named(s, name);
    return o ? &o->transform() : nullptr;
  };
  ballRayCastReferenceGOTransform = marker("ballRayCastReferenceGO");
  hideBowlingInterfaceSpot = marker("hideBowlingInterfaceSpot");
  stump1Crease = marker("stump1Crease");
  RHBMinWideLimit = marker("RHBMinWideLimit");
  LHBMaxWideLimit = marker("LHBMaxWideLimit");
  batsmanLeftShoeBackEdge = marker("batsmanLeftShoeBackEdge");
  batsmanRightShoeBackEdge = marker("batsmanRightShoeBackEdge");
  batsmanLeftLegEdgePoint = marker("batsmanLeftLegEdgePoint");
  ballTimingOrigin = marker("ballTimingOrigin");
  shotActivationMinLimit = marker("shotActivationMinLimit");
  ballTimingFirstBounce = marker("ballTimingFirstBounce");
  groundCenterPoint = marker("groundCenterPoint");
  batReach = marker("batReach");
  // The resting height is read here, at load, as the value to return to later.
  if (batReach) batReachRestY = batReach->position().y;
  RHBatsmanForwardLimit = marker("RHBatsmanForwardLimit");
  RHBatsmanBackwardLimit = marker("RHBatsmanBackwardLimit");
  LHBatsmanForwardLimit = marker("LHBatsmanForwardLimit");
  LHBatsmanBackwardLimit = marker("LHBatsmanBackwardLimit");
  ballCatchingSpot = marker("ballCatchingSpot");
  shotActivationMaxLimit = marker("shotActivationMaxLimit");
  spot.Find();
}

// Runs from Awake, while the figures still stand where the scene placed them. The batsman's and
// keeper's places come from separate markers, one for each hand and, for the keeper, each bowling
// type.
void MatchController::ReadStartPositions() {
  Scene& s = gameObject().scene();
  RHBatsmanInitialPosition = PositionOf(s, "RHBatsmanInitPos");
  LHBatsmanInitialPosition = PositionOf(s, "LHBatsmanInitPos");
  if (runner) runnerInitPosition = runner.transform->position();
  if (mainUmpire) mainUmpireInitPosition = mainUmpire.transform->position();
  wicketKeeperInitPosition4RHBFast = PositionOf(s, "WicketKeeperInitPos4RHBFast");
  wicketKeeperInitPosition4LHBFast = PositionOf(s, "WicketKeeperInitPos4LHBFast");
  wicketKeeperInitPosition4RHBSpin = PositionOf(s, "WicketKeeperInitPos4RHBSpin");
  wicketKeeperInitPosition4LHBSpin = PositionOf(s, "WicketKeeperInitPos4LHBSpin");
  if (ball) ballInitPosition = ball.transform->position();
}

void MatchController::Start() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowStaticInterstitial();
  Physics::IgnoreLayerCollision(kFielderLayer, kBallLayer);
  if (cameras) cameras->ResetForBall();
  // Hands a free hit from a saved game over to lineFreeHit, which ComputerLofts and ShowFielder10
  // read. The saved flag is cleared so that it is not granted a second time.
  if (GameController::isFreeHitBall && GameController::matchType == "oneday" && GameController::GameStartsFromSave) {
    lastBowledBall = "overstep";
    lineFreeHit = true;
    GameController::isFreeHitBall = false;
    if (rules) rules->ShowFreeHitBg(true);
  }
  ShowFielder10(false, false);
  ResetAll();
  if (rules && cameras && rules->IntroPlaying()) cameras->StartGameIntro();
  ActivateColliders(false);
  ResetAll();
}

void MatchController::Update() {
  // Without focus the whole frame is skipped, input included, and `action` keeps its value.
  if (!GameController::GameIsOnFocus) return;
  spot.HoldFullTossMarker();
  GetInputs();
  Dispatch();
  if (cameras) {
    cameras->ReplayCameraMovement();
    cameras->CheckForHotspotPosition();
  }
}

void MatchController::GetInputs() {
  GetBattingInput();
  // "key" matches neither "left" nor "right", so in this call only the arrow keys can change the
  // side.
  BowlerSideChange("key");
}

void MatchController::Dispatch() {
  auto preview = [this] {
    if (cameras) cameras->UpdateShadowsAndPreview();
  };
  switch (action) {
    case MatchAction::BatsmanWaiting: BatsmanWaiting(); return preview();
    case MatchAction::BowlerWaiting: return BowlerWaiting();
    case MatchAction::RunUp:
      spot.enableBowlingSpot();
      spot.UserChangingBowlingSpot();
      spot.checkForLineNoBall();
      return preview();
    case MatchAction::BallBowled: return Action3Functions();
    case MatchAction::BallHit: return Action4Functions();
    case MatchAction::ZoomToBowler:
      if (cameras) cameras->ZoomCameraToBowler();
      preview();
      // Pausing is allowed here only when the user is not batting and no replay is showing.
      if (rules) rules->SetCanPauseGame(battingBy != "user" && !GameController::ReplayShowing);
      return;
    case MatchAction::Idle:
    case MatchAction::Hold: return preview();
    case MatchAction::Celebration:
      if (cameras) cameras->RotateUltraMotionCameraBatsmanCelebration();
      return;
    case MatchAction::MoveFielders: return moveFielders();
    // Stopped and EdgeReviewReset land here: nothing runs for them in this switch, so some other
    // code has to move `action` on.
    default: return;
  }
}

// Each step of a group runs only while the ball it started with is still the current one.
void MatchController::Action3Functions() {
  const int serial = ballSerial_;
  // Checked again before each step, not once per frame: if one step changes ballSerial_ or sets
  // warmingUp_, the remaining steps are dropped and do not act on a ball that is no longer theirs.
  auto live = [&] { return ballSerial_ == serial && !warmingUp_; };
  if (live() && fielding) fielding->WicketKeeperPreBattingActions();
  if (live()) BowlingBallMovement();
  if (live()) FindBatsmanCanMakeShot();
  if (live()) ExecuteTheShot();
  if (live() && fielding) fielding->RunnerActions();
  if (live() && fielding) fielding->ActivateBowler();
  if (live() && cameras) cameras->LookForMainCameraTopDownView();
  if (live() && fielding) fielding->ScanForBoundaryOrSix();
  if (live() && cameras) cameras->UpdateShadowsAndPreview();
}

void MatchController::Action4Functions() {
  const int serial = ballSerial_;
  auto live = [&] { return ballSerial_ == serial && !warmingUp_; };
  if (live() && fielding) {
    // After an edge the keeper stays with his actions from before the shot, so that he can still
    // go for the ball.
    if (edgeCatch)
      fielding->WicketKeeperPreBattingActions();
    else
      fielding->WicketKeeperPostBattingActions();
  }
  // The hit ball moves before the fielders act, and the throw moves after them, so a new step
  // should be placed with this order in mind.
  if (live()) BattingBallMovement();
  if (live() && fielding) fielding->ActivateFielders();
  if (live() && fielding) fielding->ActivateBowler();
  if (live() && fielding) fielding->LookForRunByComputerBatsman();
  if (live()) ThrowingBallMovement();
  if (live() && fielding) fielding->RunnerActions();
  if (live() && cameras) cameras->LookForMainCameraTopDownView();
  if (live() && fielding) fielding->ScanForBoundaryOrSix();
  if (live() && cameras) cameras->UpdateShadowsAndPreview();
}

void MatchController::moveFielders() {
  for (int i = 1; i <= noOfFielders && i < kFielderSlots; ++i) {
    if (!fielders[i]) continue;
    Vec3 p = fielders[i].transform->position();
    // Moves 0.009 along z on each call until z reaches 64. The test comes before the step, so a
    // fielder can end just past 64, by less than 0.009.
    if (p.z < 64) fielders[i].transform->SetPosition(p + Vec3(0, 0, 0.009f));
  }
}

namespace {

// The side change, as a routine so that its two short waits run in game time.
Routine SideChangeTo(MatchController* mc, std::string side) {
  // `side` is taken by value because the routine goes on after its caller has returned; a
  // reference could point to a string that no longer exists after the first wait.
  co_await WaitForSeconds(0.2f);
  mc->bowlerSide = side;
  mc->SetBowlerSide();
  // Over the wicket means left side with a right-handed bowler, or right side with a left-handed
  // one. Left side with a left-hander compares true with false and gives round the wicket.
  const bool over = (side == "left") == (mc->currentBowlerHand == "right");
  if (mc->rules) mc->rules->UpdateStripText(over ? "Bowling over the wicket" : "Bowling round the wicket");
  co_await WaitForSeconds(0.2f);
}

}  // namespace

// `from` is "key", "left" or "right"; the last two act without a key press. Asking for the side
// already in use does nothing, and left wins when both arrows go down in one frame.
void MatchController::BowlerSideChange(const std::string& from) {
  if (bowlingBy != "user" || !bowlerIsWaiting) return;
  if (Input::GetKeyDown(Key::Left) || from == "left") {
    if (bowlerSide == "right") StartRoutine(SideChangeTo(this, "left"));
    return;
  }
  if ((Input::GetKeyDown(Key::Right) || from == "right") && bowlerSide == "left")
    StartRoutine(SideChangeTo(this, "right"));
}

// Asks for the side opposite to the current one. The guards of BowlerSideChange still apply, so
// the button has no effect unless the user bowls and the bowler is waiting.
void MatchController::ActivateBowlerSideChangeViaUI() {
  if (bowlerSide == "left")
    BowlerSideChange("right");
  else if (bowlerSide == "right")
    BowlerSideChange("left");
}

void MatchController::GameIsPaused(bool pauseStatus) {
  if (pauseStatus) {
    // A pause during the resume countdown stops it: its end would set the clock going under the pause
    // screen, and the clock it stopped is not the one to give back on the next resume.
    if (gamePaused)
      StopCountDown();
    else
      gamePausedTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
  } else {
    // Set on the request to resume and cleared by pauseCountdown, so it really marks a resume in
    // progress. Paused at scale 0.5 and paused again during the countdown, the clock reads 0, but
    // the stored 0.5 is kept.
    gamePaused = true;
    if (!GameController::isQuit) {
      if (!CanShowCountDown) {
        pauseCountdown();
      } else {
        if (GameController::isFromAutoPlay) {
          GameController::isFromAutoPlay = false;
          ResetAll();
        }
        EnablePauseCountDown();
      }
    }
  }
  // On a resume this runs as soon as the request comes, not when the countdown ends.
  ActivateColliders(!pauseStatus);
}

// One beat of the countdown, in real time while the game stands still: the number grows for 0.8 s and
// fades for 0.2 s, then the next beat, or the resume, follows.
void MatchController::CountBeat(const char* label, std::function<void()> next) {
  // The label pointer is captured by the fade's callback, so the widget must outlive the tween.
  GameObject* number = ui::WidgetObject(resumeGO, label);
  auto* text = number->GetComponent<ui::Label>();
  TableTween::ScaleTo(*number, {{"scale", Vec3(1, 1, 1)}, {"time", 0.8f}, {"ignoretimescale", true}});
  // The delay equals the growth time, so the fade starts when the number is full size. One beat
  // takes 1 s and the three together 3 s. `next` hangs on the fade, the later of the two tweens.
  TableTween::ValueTo(*number, {{"from", 1.0f},
                                {"to", 0.0f},
                                {"time", 0.2f},
                                {"delay", 0.8f},
                                {"ignoretimescale", true},
                                {"onupdate", [text](float a) { text->color.w = a; }},
                                {"oncomplete", std::move(next)}});
}

void MatchController::EnablePauseCountDown() {
  if (!resumeGO) return pauseCountdown();  // no countdown in this scene: resume at once
  if (rules) {
    rules->EnablePauseButton(false);
    rules->HideUIMenu(true);
  }
  resumeGO->SetActive(true);
  // Steering is locked until destroyCountDown unlocks it. StopCountDown does not, so after a pause
  // in mid-count it stays locked until the next resume has finished.
  userBowlerCanMoveBowlingSpot = false;
  CountBeat("three", [this] { EnablePauseCountDown2(); });
}

void MatchController::EnablePauseCountDown2() {
  CountBeat("two", [this] { EnablePauseCountDown3(); });
}

void MatchController::EnablePauseCountDown3() {
  CountBeat("one", [this] { pauseCountdown(); });
}

// The end of every resume, with or without a countdown. The scale must be chosen before gamePaused
// is cleared; if no resume was under way the clock goes to 1.
void MatchController::pauseCountdown() {
  Time::SetTimeScale(gamePaused ? gamePausedTimeScale : 1);
  gamePaused = false;
  destroyCountDown();
}

void MatchController::destroyCountDown() {
  if (rules) {
    rules->EnablePauseButton(true);
    rules->HideUIMenu(false);
  }
  ResetCountDown();
  userBowlerCanMoveBowlingSpot = true;
}

// The tweens are stopped before the reset, since a running one would go on writing the scale and
// alpha, and its end would start the next beat or the resume. All three are stopped because any of
// them may be the current one.
void MatchController::StopCountDown() {
  if (resumeGO)
    for (const char* label : {"three", "two", "one"}) TableTween::Stop(*ui::WidgetObject(resumeGO, label));
  ResetCountDown();
}

void MatchController::ResetCountDown() {
  if (!resumeGO) return;
  resumeGO->SetActive(false);
  for (const char* label : {"three", "two", "one"}) {
    GameObject* number = ui::WidgetObject(resumeGO, label);
    // A beat leaves its number at full size with alpha 0. Zero scale and full alpha let it grow
    // into view again in the next countdown.
    number->transform().SetLocalScale({0, 0, 1});
    number->GetComponent<ui::Label>()->color.w = 1;
  }
}

void MatchController::ActivateColliders(bool on) {
  for (Collider* c :
       {batCollider, batCollider2, stump1Collider, padColliders[0], padColliders[1], padColliders[2], padColliders[3]})
    if (c) c->SetEnabled(on);
  // The board and the second stump go off whatever `on` says, so a resume switches them off too;
  // code that needs them has to enable them after this call.
  if (boardCollider) boardCollider->SetEnabled(false);
  if (stump2Collider) stump2Collider->SetEnabled(false);
}

void MatchController::ShowFielder10(bool fielder10Status, bool ball10Status) {
  fielder10.Show(fielder10Status);
  if (fielder10Ball) fielder10Ball->SetEnabled(ball10Status);
  // canActivateBowler works as a latch: the first call that shows the figure starts his appeal,
  // and later calls change only what is visible, so the clip does not restart.
  if (!fielder10Status || canActivateBowler) return;
  fielder10Action = "idle";
  canActivateBowler = true;
  if (ballStatus == "bowled" && !lineFreeHit) fielder10.Play("appeal", 0.45f);
  if (!lbwAppeal) return;
  if (lineFreeHit) {
    lbwAppeal = false;  // only a run-out dismisses on a free hit
    return;
  }
  // Stores a time two seconds ahead for this state. The lbw clip and action come last so that they
  // replace the idle action and any appeal started above.
  stayStartTime = Now() + 2;
  fielder10Action = "lbwAppeal";
  fielder10.Play("lbwAppeal", 0.45f);
}

void MatchController::ShowBall(bool show) {
  ball.Show(show);
  if (ball) {
    // The sphere collider follows the visibility, so a hidden ball does not touch anything with
    // it.
    if (auto* sphere = ball.object->GetComponent<SphereCollider>()) sphere->SetEnabled(show);
  }
}

// fielder10 is left out because ShowFielder10 decides when he is seen. Empty fielder slots do no
// harm, as Show tests its pointers.
void MatchController::ShowAllPlayers() {
  for (int i = 1; i <= noOfFielders && i < kFielderSlots; ++i) fielders[i].Show(true);
  for (const MatchActor* a : {&batsman, &runner, &bowler, &wicketKeeper, &mainUmpire, &sideUmpire}) a->Show(true);
}

// Gives 0 when there is no batsman, which is also a possible real position.
float MatchController::strikerZPos() const { return batsman ? batsman.transform->position().z : 0; }

float MatchController::Now() const { return Time::time(); }

}  // namespace vc
