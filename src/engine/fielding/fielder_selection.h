#pragma once
// At bat contact, the fielders who go for the ball: one who can be under it before it comes down runs to
// catch it, those near its line who cannot run to a chase point on the line, the rest stay. Also the
// moves that the chase and the catches share (a step, slowing down, facing), and the small questions the
// machines ask of the list. Works on the match engine object's fielders 1..9.

#include <array>
#include <string>
#include <vector>

#include "engine/fielding/crew_state.h"

namespace vc {

class FieldPlacement;
struct MatchActor;

// The states of one fielder who goes for the ball; "" is finished.
enum class FielderAction {
  none,
  goForCatch,
  waitAndSeeTheCatch,
  waitToCatch,
  catchAttempt,
  waitingTooHighBall,
  catched,
  celebrationRun,
  waitForResult,
  goForChase,
  stopChasing,
  diveToField,
  diveEnd,
  waitToPick,
  pickupAttempt,
  pickedup,
  thrown,  // "throw"
  goToBoundary,
  goingToBoundary,
};
std::string_view Text(FielderAction a);

struct ActiveFielder {
  int number = 0;  // 1..9
  FielderAction action = FielderAction::none;
  Vec3 chasePoint{0};
  float speed = 0;     // his own running speed
  float since = 0;     // when his present clip or wait began
  std::string clip;    // the pick-up or catching clip in hand
  float wait = 0;      // how long his pick-up holds him before the throw
  bool fetch = false;  // he goes straight for a ball at rest, wherever it lies
};

class FielderSelection {
 public:
  FielderSelection(CrewState& crew, FieldPlacement& placement) : crew_(crew), placement_(placement) {}
  static constexpr int kFielders = 9;

  std::vector<ActiveFielder> active;
  int fielderToCatchTheBall = 0;  // his number; 0 for none
  std::array<float, kFielders + 1> fielderAngle{}, fielderDistance{};

  void Clear();
  // The bearings and flat distances from the hitting point, then the choice; kept while the keeper takes
  // an edge himself.
  void ChooseFieldersForShot();
  void GetFieldersAngle();
  void GetFieldersDistance();
  void SetActiveFielders();
  // Every other chaser stops: `number` has the ball.
  void stopOtherFielders(int number);
  // The list index of the active fielder nearest `at` within `scan` (flat), or -1.
  int GetNearestFielderIndex(Vec3 at, float scan) const;
  bool IsFielderPlayingAnAnimation(int number) const;
  ActiveFielder* Find(int number);

  // The moves shared by the chase and the catches.
  const MatchActor& Actor(const ActiveFielder& f) const;
  Vec3 At(const ActiveFielder& f) const;
  Vec3 Origin() const;  // the hitting point
  void Step(ActiveFielder& f, Vec3 to, float dt) const;
  void Slow(ActiveFielder& f, float dt) const { f.speed *= 1 - 0.5f * dt; }
  void Face(const ActiveFielder& f, Vec3 to) const;
  // The ball in fielder `number`'s hand, shown only while he holds it.
  void ShowHandBall(int number, bool show) const;

 private:
  bool ChosenSlip(int k) const;
  Vec3 ChasePoint(int k, float& length);
  Vec3 OnLine(float length) const;

  CrewState& crew_;
  FieldPlacement& placement_;
};

}  // namespace vc
