/*
 * Picks the fielders who go for a hit ball and gives each a catch or a chase.
 * ChooseFieldersForShot fills the angle and distance arrays first, because SetActiveFielders and
 * ChasePoint read them. SetActiveFielders also writes the running speed, pick-up distance and
 * focus point into the shared crew_. Afterwards the state of each chosen fielder lives in active,
 * which the remaining methods search or change, or use to move his actor.
 */
#include "engine/fielding/fielder_selection.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "engine/fielding/field_placement.h"
#include "engine/fielding/player_mesh_handler.h"
#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/render/renderers.h"
#include "state/game_controller.h"

namespace vc {

namespace {

// The names stand in the order of FielderAction, so a new state needs its text at the same
// position and a higher count.
constexpr StateNames<FielderAction, 19> kNames{
    {"", "goForCatch", "waitAndSeeTheCatch", "waitToCatch", "catchAttempt", "waitingTooHighBall", "catched",
     "celebrationRun", "waitForResult", "goForChase", "stopChasing", "diveToField", "diveEnd", "waitToPick",
     "pickupAttempt", "pickedup", "throw", "goToBoundary", "goingToBoundary"}};

// The chase-point searches move the point a metre at a time; a bounded search always ends.
constexpr int kMaxSteps = 200;

}  // namespace

std::string_view Text(FielderAction a) { return kNames.Text(a); }

void FielderSelection::Clear() {
  active.clear();
  fielderToCatchTheBall = 0;
}

void FielderSelection::ChooseFieldersForShot() {
  GetFieldersAngle();
  GetFieldersDistance();
  SetActiveFielders();
}

void FielderSelection::GetFieldersAngle() {
  const Vec3 o = Origin();
  // An absent fielder keeps his old value here; SetActiveFielders skips him before reading it.
  for (int k = 1; k <= kFielders; ++k)
    if (crew_.mc.fielders[k]) fielderAngle[k] = CrewState::Heading(o, crew_.mc.fielders[k].transform->position());
}

void FielderSelection::GetFieldersDistance() {
  const Vec3 o = Origin();
  for (int k = 1; k <= kFielders; ++k)
    if (crew_.mc.fielders[k]) fielderDistance[k] = CrewState::Flat(o, crew_.mc.fielders[k].transform->position());
}

// A slip goes only for a ball on his side of the cordon.
bool FielderSelection::ChosenSlip(int k) const {
  const MatchController& mc = crew_.mc;
  const float a = mc.flight.ballAngle;
  const float beta = CrewState::Heading(mc.fielders[k].transform->position(), crew_.BallAt());
  // For a right-hander's ball at 100, a slip whose heading to it is 270 goes and one at 300 stays;
  // from a ball angle of 110 on it is the reverse.
  if (mc.currentBatsmanHand != "left") return a < 110 ? beta < 285 : beta >= 285;
  if (a <= 50) return false;
  return a < 75 ? beta <= 255 : beta > 255;
}

void FielderSelection::SetActiveFielders() {
  MatchController& mc = crew_.mc;
  if (mc.canKeeperCollectBall) return;
  const bool userFields = crew_.UserFields();
  crew_.fielderSpeed = userFields ? 6.8f : 6.7f;
  float window = 25;
  if (GameController::difficultyMode == DifficultyMode::hard && mc.battingBy == "user") {
    window = 20;
    crew_.fielderSpeed = 8;
  }
  Clear();
  float bestCatch = 100;
  // The floor keeps a ball with no horizontal speed from causing a division by zero below.
  const float speed = std::max(0.1f, mc.flight.horizontalSpeed);
  const float tB = (mc.ballTimingFirstBounceDistance - mc.ballPreCatchingDistance) / speed;
  const Vec3 spot = mc.ballCatchingSpot ? mc.ballCatchingSpot->position() : OnLine(mc.ballTimingFirstBounceDistance);
  for (int k = 1; k <= kFielders; ++k) {
    const MatchActor& f = mc.fielders[k];
    if (!f) continue;
    // The difference is folded across 0: a ball at 350 and a fielder at 10 differ by 340, which
    // counts as 20 and is inside the window of 25.
    float delta = std::fabs(mc.flight.ballAngle - fielderAngle[k]);
    if (delta > 180) delta = 360 - delta;
    if (delta >= window) continue;
    if (placement_.deactivateSlipFielders(f.object) && !ChosenSlip(k)) continue;
    ActiveFielder a;
    a.number = k;
    a.speed = crew_.fielderSpeed;
    a.since = crew_.Now();
    if (fielderDistance[k] > 8) f.Play("run");
    // A random starting point in the clip keeps the runners from striding in step.
    if (AnimationState* run = f.animation ? f.animation->GetState("run") : nullptr)
      run->time = Random::Range(0.0f, run->length());
    // To the point in the air where he takes it, not to the ground below it.
    const float tF = glm::distance(f.transform->position(), spot) / crew_.fielderSpeed;
    // If the ball needs 3 seconds, a fielder 18 away at speed 6.7 arrives in 2.7 and tries the
    // catch; one 24 away needs 3.6 and chases. A tie means a chase.
    if (tB <= tF) {
      a.action = FielderAction::goForChase;
      float length = 0;
      a.chasePoint = ChasePoint(k, length);
      if (length > mc.ballTimingFirstBounceDistance && length < crew_.shortestBallPickupDistance)
        crew_.shortestBallPickupDistance = length;
    } else {
      a.action = FielderAction::goForCatch;
      // Several may run for the catch, but the quickest is the named catcher. He sets the pick-up
      // distance to the first bounce, and as a chaser's length counts only beyond the bounce, no
      // later chase can replace it.
      if (tF < bestCatch) {
        fielderToCatchTheBall = k;
        bestCatch = tF;
        crew_.shortestBallPickupDistance = mc.ballTimingFirstBounceDistance;
      }
    }
    active.push_back(a);
  }
  crew_.shortestBallPickupDistance = std::min(crew_.shortestBallPickupDistance, 80.0f);
  crew_.focusPoint = OnLine(crew_.shortestBallPickupDistance);
}

Vec3 FielderSelection::OnLine(float length) const {
  const Vec3 o = Origin();
  const Vec3 u = CrewState::Along(crew_.mc.flight.ballAngle);
  return {o.x + length * u.x, 0, o.z + length * u.z};
}

// His foot on the ball's line, moved out until the ball no longer beats him there, or in while he still
// beats the ball; a point beside the flight before it lands moves to the first bounce, inside the rope.
Vec3 FielderSelection::ChasePoint(int k, float& length) {
  const MatchController& mc = crew_.mc;
  const float r = fielderDistance[k];
  float delta = std::fabs(mc.flight.ballAngle - fielderAngle[k]);
  if (delta > 180) delta = 360 - delta;
  // At 50 from the origin and 20 degrees off the line he is 17.1 from the line, and its foot lies
  // 47 out. The root loses the sign, so the angle must stay under 90, which the caller's window
  // ensures.
  const float p = r * std::sin(delta * kDeg2Rad);
  length = std::sqrt(std::max(0.0f, r * r - p * p));
  const float fbd = mc.ballTimingFirstBounceDistance;
  if (length < fbd) {
    length = fbd;
    for (int i = 0; i < kMaxSteps && crew_.FromCentre(OnLine(length)) > mc.groundRadius; ++i) length -= 2;
    return OnLine(length);
  }
  const Vec3 at = mc.fielders[k].transform->position();
  const float speed = std::max(0.1f, mc.flight.horizontalSpeed);
  // Taking off this lead makes the ball arrive earlier by nine times animationFPSDivide, whatever
  // its speed.
  const float lead = MatchController::animationFPSDivide * 9 * speed;
  auto tb = [&](float l) { return (l - lead) / speed; };
  auto tf = [&](float l) { return CrewState::Flat(at, OnLine(l)) / crew_.fielderSpeed; };
  if (tb(length) < tf(length)) {
    for (int i = 0; i < kMaxSteps && tb(length) < tf(length); ++i) {
      if (crew_.FromCentre(OnLine(length)) >= mc.groundRadius - 3) break;
      length += 1;
    }
  } else if (tb(length) > tf(length)) {
    // When he no longer arrives first, the loop has gone one step too far, so the added 1 restores
    // the last point he reaches ahead of the ball: stopping at 41 gives 42.
    for (int i = 0; i < kMaxSteps && tf(length) < tb(length) && length > 1; ++i) length -= 1;
    length += 1;
  }
  return OnLine(length);
}

void FielderSelection::stopOtherFielders(int number) {
  if (active.size() < 2) return;
  // Only goForChase is changed, so a fielder who is catching, diving or picking up carries on.
  for (ActiveFielder& f : active)
    if (f.number != number && f.action == FielderAction::goForChase) f.action = FielderAction::stopChasing;
}

int FielderSelection::GetNearestFielderIndex(Vec3 at, float scan) const {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < active.size(); ++i) {
    const float d = CrewState::Flat(At(active[i]), at);
    if (best == -1 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
  }
  // The result is a place in active, not a fielder number, and holds only until the list changes.
  // At equal distance the earlier entry wins.
  return best != -1 && bestDistance <= scan ? best : -1;
}

bool FielderSelection::IsFielderPlayingAnAnimation(int number) const {
  const Animation* anim = crew_.mc.fielders[number].animation;
  if (!anim) return false;
  for (const char* clip : {"diveStraight", "highCatch", "hipCatch", "lowCatch", "sideCatch", "slideAndField"})
    if (anim->IsPlaying(clip)) return true;
  return false;
}

// The pointer goes stale once active grows or is cleared.
ActiveFielder* FielderSelection::Find(int number) {
  for (ActiveFielder& f : active)
    if (f.number == number) return &f;
  return nullptr;
}

const MatchActor& FielderSelection::Actor(const ActiveFielder& f) const { return crew_.mc.fielders[f.number]; }

Vec3 FielderSelection::At(const ActiveFielder& f) const {
  const MatchActor& a = Actor(f);
  return a ? a.transform->position() : Vec3(0);
}

Vec3 FielderSelection::Origin() const {
  return crew_.mc.ballTimingOrigin ? crew_.mc.ballTimingOrigin->position() : Vec3(0, 0, 8.8f);
}

void FielderSelection::Step(ActiveFielder& f, Vec3 to, float dt) const {
  const MatchActor& a = Actor(f);
  if (!a) return;
  const Vec3 p = a.transform->position();
  // The step is not cut off at the target, so the caller has to judge arrival.
  const Vec3 d = CrewState::Along(CrewState::Heading(p, to)) * (dt * f.speed);
  a.transform->SetPosition({p.x + d.x, p.y, p.z + d.z});
}

void FielderSelection::Face(const ActiveFielder& f, Vec3 to) const {
  const MatchActor& a = Actor(f);
  if (!a) return;
  const Vec3 p = a.transform->position();
  // Almost on top of the target there is no direction to turn to, so he keeps his heading.
  if (CrewState::Flat(p, to) > 1e-3f) a.transform->LookAt({to.x, p.y, to.z});
}

void FielderSelection::ShowHandBall(int number, bool show) const {
  RendererComponent* hand = placement_.fielderBall[number];
  const MatchActor& fielder = crew_.mc.fielders[number];
  // A hand ball set in placement_ wins; only without one is the fielder's PlayerMeshHandler asked.
  if (!hand && fielder)
    if (auto* mesh = fielder.object->GetComponent<PlayerMeshHandler>()) hand = mesh->fielderBall;
  if (hand) hand->SetEnabled(show);
}

}  // namespace vc
