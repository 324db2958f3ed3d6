/*
 * Chooses and shows the point the ball is aimed at, and replaces it with a second marker when the
 * ball is a full toss. Reset clears the flags of the last ball, and FindNewBowlingSpot places the
 * spot: at random for the user, who then drags or steers it until S freezes it, or by
 * ComputerSpot. enableBowlingSpot animates it according to animationStatus. The bowler, ball,
 * striker's hand and key flags are shared with the match controller through mc_. The run-up check
 * for an overstepped crease lives here too.
 */
#include "engine/delivery/bowling_spot.h"

#include <algorithm>
#include <cmath>

#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/renderers.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc {

namespace {

float Sin(float degrees) { return std::sin(degrees * kDeg2Rad); }
float Cos(float degrees) { return std::cos(degrees * kDeg2Rad); }
float Atan2(float y, float x) { return std::atan2(y, x) * kRad2Deg; }
// The other side of a right triangle from its hypotenuse and one side; 0 when rounding leaves none.
float OtherSide(float hypotenuse, float side) {
  return std::sqrt(std::max(0.0f, hypotenuse * hypotenuse - side * side));
}

void SetActive(Transform* t, bool active) {
  if (t) t->gameObject().SetActive(active);
}

// The straight-line counters of the current over, by play mode.
std::string CounterKey(const char* name) { return name + std::to_string(ModeNumber(GameController::PlayModeSelected)); }

}  // namespace

// An object that is not in the scene is logged and its pointer stays null, which is why the
// methods below test their pointers before use.
void BowlingSpot::Find() {
  Scene& s = mc_.gameObject().scene();
  auto find = [&](const char* name) -> Transform* {
    GameObject* o = s.Find(name);
    if (!o) Log::Error("match scene: no object named \"{}\"", name);
    return o ? &o->transform() : nullptr;
  };
  bowlingSpotGO = find("bowlingSpotGO");
  if (Transform* model = find("bowlingSpotModel"))
    bowlingSpotModel = model->gameObject().GetComponent<RendererComponent>();
  bowlingSpotArrow = find("bowlingSpotArrow");
  bowlingSpotFullTossGO = find("bowlingSpotFullTossGO");
  RHBatsmanMaxBowlLimitGO = find("RHBatsmanMaxBowlLimitGO");
  RHBatsmanMinBowlLimitGO = find("RHBatsmanMinBowlLimitGO");
  LHBatsmanMaxBowlLimitGO = find("LHBatsmanMaxBowlLimitGO");
  LHBatsmanMinBowlLimitGO = find("LHBatsmanMinBowlLimitGO");
  userBowlingMinLimit = find("userBowlingMinLimit");
  userBowlingMaxLimit = find("userBowlingMaxLimit");
  userBowlingFullTossTrigger = find("userBowlingFullTossTrigger");
  ballOriginGO = find("ballOriginGO");
  ballSpotAtCreaseLine = find("ballSpotAtCreaseLine");
  ballSpotAtStump = find("ballSpotAtStump");
}

bool BowlingSpot::UserBowls() const { return GameController::myTeamIndex == GameController::BowlingTeamIndex; }

// isNoBallSet and isSlowMotionSetForNoBall let checkForLineNoBall act once each; left set, they
// would keep it from acting on the next ball. The spot's position is not touched.
void BowlingSpot::Reset() {
  userBowlingSpotSelected = false;
  isNoBallSet = isSlowMotionSetForNoBall = false;
  IsFullTossBall = false;
  ShowFullTossSpot(false);
}

void BowlingSpot::ShowBowlingSpot() {
  if (!bowlingSpotGO) return;
  if (bowlingSpotModel) bowlingSpotModel->SetEnabled(true);
  if (UserBowls()) SetActive(bowlingSpotArrow, true);
  rotationSpeed = initRotationSpeed;
  // Undoes the shrinking and turning left over from the last freeze.
  bowlingSpotGO->SetLocalScale({1, 1, 1});
  bowlingSpotGO->SetLocalEulerAngles({0, 0, 0});
  animationStatus = "spin";
}

void BowlingSpot::HideBowlingSpot() {
  if (bowlingSpotModel) bowlingSpotModel->SetEnabled(false);
  SetActive(bowlingSpotArrow, false);
}

void BowlingSpot::ShowFullTossSpot(bool show) { SetActive(bowlingSpotFullTossGO, show); }

void BowlingSpot::FindNewBowlingSpot() {
  if (!bowlingSpotGO) return;
  ShowBowlingSpot();
  if (mc_.bowlingBy == "computer") return ComputerSpot();
  if (mc_.bowlingBy != "user" || !userBowlingMinLimit || !userBowlingMaxLimit) return;
  const Vec3 lo = userBowlingMinLimit->position(), hi = userBowlingMaxLimit->position();
  const float x = Random::Range(lo.x, hi.x);
  // The user's limits run opposite ways on the two axes: the min limit has the low x but the high
  // z. Taking 2.75 off the high end starts the spot short of the fullest length.
  const float z = Random::Range(hi.z, lo.z - 2.75f);
  bowlingSpotGO->SetPosition({x, bowlingSpotGO->position().y, z});
}

namespace {

int DrawFullTossChance(int previous) {
  // After a 0 or 1 the next draw starts at 3, so two draws in a row cannot both fall below 2, the
  // range that opens the full-toss end.
  return previous == 0 || previous == 1 ? Random::Range(3, 10) : Random::Range(0, 20);
}

}  // namespace

void BowlingSpot::ComputerSpot() {
  FullTossChance = DrawFullTossChance(FullTossChance);
  const float y = bowlingSpotGO->position().y;
  if (mc_.currentBatsmanHand == "right" && RHBatsmanMaxBowlLimitGO && RHBatsmanMinBowlLimitGO) {
    const Vec3 hi = RHBatsmanMaxBowlLimitGO->position(), lo = RHBatsmanMinBowlLimitGO->position();
    float x = Random::Range(hi.x, lo.x);
    // The batsman's max limit is the end with the high z, unlike the user's. Most balls stop 6
    // short of it.
    const float nearEnd = FullTossChance < 2 ? hi.z : hi.z - 6;
    const float inner = Random::Range(nearEnd, lo.z);
    // Drawing twice favours nearEnd: z lies between it and inner, so if inner falls halfway along
    // the range, z stays in the nearer half.
    const float z = Random::Range(nearEnd, inner);
    // Pulls a shorter ball from this side back towards the middle: x -0.7 becomes -0.2. The
    // left-hander's branch mirrors it.
    if (mc_.bowlerSide == "right" && z < 6 && x < -0.5f) x += 0.5f;
    bowlingSpotGO->SetPosition({x, y, z});
  } else if (mc_.currentBatsmanHand == "left" && LHBatsmanMaxBowlLimitGO && LHBatsmanMinBowlLimitGO) {
    FullTossChance = DrawFullTossChance(FullTossChance);
    const Vec3 hi = LHBatsmanMaxBowlLimitGO->position(), lo = LHBatsmanMinBowlLimitGO->position();
    float x = Random::Range(lo.x, hi.x);
    const float inner = Random::Range(FullTossChance < 2 ? hi.z : hi.z - 6, lo.z);
    const float z = Random::Range(hi.z - 6, inner);
    if (mc_.bowlerSide == "left" && z < 6 && x > 0.5f) x -= 0.5f;
    bowlingSpotGO->SetPosition({x, y, z});
  } else {
    // With an unknown hand or a limit not found, the spot keeps its place and only the
    // straightening below can move it.
    return AvoidWideBall();
  }
  // Must follow SetPosition, since FullTossFunction reads the spot's position.
  if (bowlingSpotGO->position().z > 9.8f) FullTossFunction();
  AvoidWideBall();
}

// At most five balls of an over are straightened, and at most one of them aimed at the stumps.
void BowlingSpot::AvoidWideBall() {
  const int r = Random::Range(0, 10);
  const int straight = ProtectedPrefs::GetInt(CounterKey("bowlerBowlStraight"));
  // The play mode's number is part of the key, as in stumpBallCount6, so each mode keeps its own
  // count. The counts only grow here.
  const int stumps = ProtectedPrefs::GetInt(CounterKey("stumpBallCount"));
  // Draws above 5 leave the ball as it was.
  if (r > 5 || straight > 4) return;
  // Draws of 0 and 1 aim at the stumps while that count is 0; afterwards they fall through to the
  // corridor below, like 2 to 5.
  if (r <= 1 && stumps <= 0) {
    bowlingSpotGO->SetPosition({0, 0.06f, 9});
    ProtectedPrefs::SetInt(CounterKey("stumpBallCount"), stumps + 1);
  } else {
    const bool sideLeft = mc_.bowlerSide == "left", strikerLeft = mc_.currentBatsmanHand == "left";
    // Only x changes, so the ball keeps its length. The corridor depends on both the bowler's side
    // and the striker's hand: from the left to a right-hander it is -0.6 to -0.2.
    const Vec2 range = sideLeft ? (strikerLeft ? Vec2(-0.15f, 0) : Vec2(-0.6f, -0.2f))
                                : (strikerLeft ? Vec2(0.2f, 0.6f) : Vec2(0, 0.15f));
    Vec3 p = bowlingSpotGO->position();
    bowlingSpotGO->SetPosition({Random::Range(range.x, range.y), p.y, p.z});
  }
  ProtectedPrefs::SetInt(CounterKey("bowlerBowlStraight"), straight + 1);
}

float BowlingSpot::ReleaseX(float x) const {
  const bool right = mc_.currentBowlerHand == "right", left = mc_.currentBowlerHand == "left";
  if (!right && !left) return x;
  if (mc_.bowlerSide == "left") return right ? -0.7f : -0.8f;
  if (mc_.bowlerSide == "right") return right ? 0.9f : 0.7f;
  return x;
}

// The full-toss marker goes where the ball, aimed past the trigger, crosses the striker's crease.
void BowlingSpot::FullTossFunction() {
  if (!bowlingSpotGO || !userBowlingFullTossTrigger || !bowlingSpotFullTossGO || !ballOriginGO || !mc_.ball) return;
  IsFullTossBall = true;
  Vec3 start = mc_.ball.transform->position();
  // The line is drawn from where the ball will be released, not from its present x.
  start.x = ReleaseX(start.x);
  const Vec3 spot = bowlingSpotGO->position();
  const float triggerZ = userBowlingFullTossTrigger->position().z;
  // A ball straight down the pitch gives 90 degrees, so the sine below is 1 and the cosine adds no
  // sideways shift.
  const float lineAngle = WrapAngle(270 - Atan2(start.x - spot.x, start.z - spot.z));
  // Distance along that line to the trigger's z, with the leg along the pitch measured from z
  // -8.8.
  const float hypotenuse = (triggerZ + 8.8f) / Sin(lineAngle);
  PlaceFullTossMarker(start, spot, lineAngle, hypotenuse);
  // Up to 9.8 the markers are placed but the ordinary spot stays in view.
  if (spot.z <= 9.8f) return;
  ShowFullTossSpot(true);
  HideBowlingSpot();
}

void BowlingSpot::PlaceFullTossMarker(Vec3 start, Vec3 spot, float lineAngle, float hypotenuse) {
  const Vec3 local = ballOriginGO->InverseTransformPoint(spot);
  // The heading in ballOriginGO's own frame, less the spin's turn.
  const float aim = Atan2(local.x, local.z) - mc_.spinValue;
  Vec3 marker = bowlingSpotFullTossGO->position();
  marker.x = spot.x;
  // Uses the marker's z from before this call, so the old position matters until SetPosition
  // below.
  const float zDiff = spot.z - marker.z;
  const float adjacent = std::fabs(zDiff);
  // Atan2(0, zDiff) is 0 when the spot lies beyond the marker and 180 when it lies before it,
  // which gives theta its sign.
  const float theta = Atan2(0, zDiff) - aim;
  creaseLineHypotenuse = adjacent / Cos(theta);
  const float opposite = OtherSide(creaseLineHypotenuse, adjacent);
  const float triggerZ = userBowlingFullTossTrigger->position().z;
  const float fullLength = spot.z + 8.8f;
  // The share of the path past the trigger, scaled to 90 degrees. With the trigger at z 9 and the
  // spot at 10, that is 1 of 18.8, or about 4.8 degrees.
  const float beyond = fullLength > 0 ? 90 * (fullLength - (triggerZ + 8.8f)) / fullLength : 0;
  // The sine is negative for a spot past the trigger, so the absolute value adds up to the ball's
  // radius plus the height times sin(beyond). A spot level with the trigger gives just the radius.
  const float y = std::fabs(mc_.flight.ballProjectileHeight * Sin(360 - beyond) - mc_.flight.ballRadius);
  float x = Cos(lineAngle) * hypotenuse + start.x;
  // A swinging ball is traced back from the spot by the sideways offset instead of along the
  // straight line. With theta at 0 the straight x stands.
  if (mc_.flight.swingValue != 0 && theta > 0) x = marker.x + opposite;
  if (mc_.flight.swingValue != 0 && theta < 0) x = marker.x - opposite;
  bowlingSpotFullTossGO->SetPosition({x, y, triggerZ});
  if (ballSpotAtCreaseLine) ballSpotAtCreaseLine->SetPosition({x, 0, triggerZ});
  if (!ballSpotAtStump) return;
  Vec3 stump = ballSpotAtStump->position();
  stump.x = x;
  const float dz = stump.z - triggerZ;
  const float u = Atan2(0, dz) - aim;
  const float d = std::fabs(dz);
  const float o = OtherSide(d / Cos(u), d);
  // Carries the sideways drift on from the crease: a positive aim makes u negative and moves the
  // stump mark towards higher x.
  stump.x += u >= 0 ? -o : o;
  ballSpotAtStump->SetPosition(stump);
}

void BowlingSpot::enableBowlingSpot() {
  if (!bowlingSpotGO) return;
  const float dt = Time::deltaTime();
  if (animationStatus == "spin") {
    bowlingSpotGO->Rotate({0, rotationSpeed * dt, 0});
  } else if (animationStatus == "spinToFreeze") {
    // An even shrink from the scale at the freeze to zoomMin over freezingDuring seconds, taking
    // each frame's share. Once idle, the spot neither turns nor shrinks.
    const float shrink = dt * (scaleDuringFreeze - zoomMin) / freezingDuring;
    bowlingSpotGO->SetLocalScale(bowlingSpotGO->localScale() - Vec3(shrink));
    if (Time::time() > freezingStartTime + freezingDuring) animationStatus = "idle";
  }
}

void BowlingSpot::FreezeBowlingSpot() {
  freezingStartTime = Time::time();
  // The x scale speaks for all three axes, since ShowBowlingSpot sets them equal.
  scaleDuringFreeze = bowlingSpotGO ? bowlingSpotGO->localScale().x : 1;
  animationStatus = "spinToFreeze";
}

void BowlingSpot::UserChangingBowlingSpot() {
  if (mc_.bowlingBy != "user" || !mc_.userBowlerCanMoveBowlingSpot || Time::timeScale() < 1 || !bowlingSpotGO) return;
  const std::pair<Key, bool*> keys[] = {{Key::Up, &mc_.upArrowKeyDown},
                                        {Key::Down, &mc_.downArrowKeyDown},
                                        {Key::Left, &mc_.leftArrowKeyDown},
                                        {Key::Right, &mc_.rightArrowKeyDown}};
  // The flags change only on press and release, so a key held down keeps steering between the two.
  for (const auto& [key, flag] : keys) {
    if (Input::GetKeyDown(key)) *flag = true;
    if (Input::GetKeyUp(key)) *flag = false;
  }
  if (Input::GetKeyDown(Key::S)) {
    if (!userBowlingSpotSelected) {
      // Only the first S counts. It ends the user's control, and as the method returns either way,
      // the spot does not move in that frame.
      mc_.userBowlerCanMoveBowlingSpot = false;
      userBowlingSpotSelected = true;
      FreezeBowlingSpot();
    }
    return;
  }
  if (userBowlingSpotSelected || !mc_.canShowZarkPowers) return;
  if (Input::GetMouseButton(0)) {
    const Vec2 now = Input::mousePosition();
    // (0, 0) means no drag is under way. The first frame takes the pointer's place as its start
    // and so moves nothing, instead of jumping by the whole screen position. After that, 50 pixels
    // move the spot by 1.
    if (prevMousePos == Vec2(0, 0)) prevMousePos = now;
    const Vec2 moved = (now - prevMousePos) * 0.02f;
    prevMousePos = now;
    MoveSpotBy({moved.x, 0, moved.y});
    UserDragChecks();
  } else if (Input::GetMouseButtonUp(0)) {
    mc_.upArrowKeyDown = mc_.downArrowKeyDown = mc_.leftArrowKeyDown = mc_.rightArrowKeyDown = false;
    prevMousePos = {0, 0};
  }
  SteerWithKeys();
}

void BowlingSpot::MoveSpotBy(Vec3 delta) { bowlingSpotGO->SetPosition(bowlingSpotGO->position() + delta); }

void BowlingSpot::UserDragChecks() {
  if (!userBowlingFullTossTrigger) return;
  const float triggerZ = userBowlingFullTossTrigger->position().z;
  if (bowlingSpotGO->position().z > triggerZ) FullTossFunction();
  // Read before the limits are applied, so the tests see how far the drag went. The marker stays
  // only from 1 past the trigger, or from z 11; anything shorter goes back to the ordinary spot.
  const float z = bowlingSpotGO->position().z;
  if (z < triggerZ + 1 && z < 11) {
    IsFullTossBall = false;
    if (bowlingSpotModel) bowlingSpotModel->SetEnabled(true);
    if (UserBowls()) SetActive(bowlingSpotArrow, true);
    // Also gives PlaceFullTossMarker a fresh starting z for its next call.
    if (bowlingSpotFullTossGO) bowlingSpotFullTossGO->SetPosition(bowlingSpotGO->position());
    ShowFullTossSpot(false);
  }
  ClampToUserLimits();
}

void BowlingSpot::ClampToUserLimits() {
  if (!userBowlingMinLimit || !userBowlingMaxLimit) return;
  const Vec3 lo = userBowlingMinLimit->position(), hi = userBowlingMaxLimit->position();
  Vec3 p = bowlingSpotGO->position();
  // The z bounds look swapped but are not: the max limit holds the lower z, and std::clamp needs
  // the lower bound first.
  bowlingSpotGO->SetPosition({std::clamp(p.x, lo.x, hi.x), p.y, std::clamp(p.z, hi.z, lo.z)});
}

// Held keys steer within the user limits and never make a full toss.
void BowlingSpot::SteerWithKeys() {
  if (!userBowlingMinLimit || !userBowlingMaxLimit) return;
  const float dt = Time::deltaTime();
  const Vec3 lo = userBowlingMinLimit->position(), hi = userBowlingMaxLimit->position();
  Vec3 p = bowlingSpotGO->position();
  // 2 units a second across the pitch and 5 along it, with up leading to the min limit's higher z.
  if (mc_.leftArrowKeyDown) p.x = std::max(p.x - 2 * dt, lo.x);
  if (mc_.rightArrowKeyDown) p.x = std::min(p.x + 2 * dt, hi.x);
  if (mc_.upArrowKeyDown) p.z = std::min(p.z + 5 * dt, lo.z);
  if (mc_.downArrowKeyDown) p.z = std::max(p.z - 5 * dt, hi.z);
  bowlingSpotGO->SetPosition(p);
}

void BowlingSpot::checkForLineNoBall() {
  AnimationState* clip = mc_.bowler.animation ? mc_.bowler.animation->GetState(mc_.RunUpClip()) : nullptr;
  const bool playing = clip && mc_.bowler.animation->IsPlaying(mc_.RunUpClip());
  // Clip time in frames at 25 a second: 78 is 3.12 s and 156 is 6.24 s. With no clip playing it is
  // 0, so neither step below is due.
  const float frame = playing ? clip->time * 25 : 0;
  float stepFrame = 0, slowFrame = 0;
  if (mc_.currentBowlerType == "fast") {
    stepFrame = 78, slowFrame = 84;
  } else if (mc_.currentBowlerType == "medium" || mc_.currentBowlerType == "spin") {
    stepFrame = 156, slowFrame = 166;
  } else {
    return;
  }
  if (frame >= stepFrame && !isNoBallSet) {
    isNoBallSet = true;
    // Returning here leaves the slow motion to a later call, after the actors have moved.
    return setLineNoBall();
  }
  if (frame >= slowFrame && !isSlowMotionSetForNoBall) {
    // Set even when the bowler has not overstepped, so the question is settled once a ball.
    isSlowMotionSetForNoBall = true;
    if (mc_.overStepBall && mc_.replayMode) Time::SetTimeScale(0.05f);
  }
}

void BowlingSpot::setLineNoBall() {
  if (!mc_.overStepBall) return;
  const Vec3 step{0, 0, mc_.bowlerHeelPosForNoBall};
  // All three move by the same step along z and so keep their distances; an absent actor is
  // skipped.
  for (const MatchActor* a : {&mc_.bowler, &mc_.ball, &mc_.fielder10})
    if (*a) a->transform->SetPosition(a->transform->position() + step);
}

void BowlingSpot::HoldFullTossMarker() {
  if (!IsFullTossBall || !bowlingSpotFullTossGO) return;
  Transform& m = *bowlingSpotFullTossGO;
  auto setWorld = [&](int axis, float v) {
    Vec3 p = m.position();
    p[axis] = v;
    m.SetPosition(p);
  };
  // Too high a marker drops to 0.56, just under the threshold, so it is not moved again on the
  // next call.
  if (m.localPosition().y > 0.58f) setWorld(1, 0.56f);
  if (m.localPosition().x > 1.2f) setWorld(0, 1.2f);
  if (m.localPosition().x < -1.02f) setWorld(0, -1.02f);
  const bool computerBowls = GameController::opponentTeamIndex == GameController::BowlingTeamIndex;
  // A computer's spot that is now short of 9.3 no longer fits a full toss, as can happen when
  // AvoidWideBall sets z to 9 after the marker was placed. The marker goes, and the spot's object
  // stays active with its model hidden.
  if (bowlingSpotGO && bowlingSpotGO->localPosition().z < 9.3f && computerBowls && m.gameObject().activeSelf()) {
    ShowFullTossSpot(false);
    bowlingSpotGO->gameObject().SetActive(true);
    HideBowlingSpot();
  }
}

}  // namespace vc
