#pragma once
// The catching states of a fielder: he runs under the ball, plays a catching clip for its predicted
// height, and holds it, misses a ball that passes too high, or takes a ball that cannot be a catch (it
// bounced, or the delivery is a no-ball or a free hit) and throws it in. A held catch stops the ball; it
// is celebrated, given by the umpire, and posted as the ball's one report.

#include "engine/fielding/fielder_selection.h"

namespace vc {

// The catching clip for a predicted height; empty at 2.5 and above, where nothing is caught.
std::string_view CatchClipFor(float height);

class Catches {
 public:
  Catches(CrewState& crew, FielderSelection& selection) : crew_(crew), selection_(selection) {}
  static constexpr float kHighest = 2.5f;  // no catching clip reaches higher
  static constexpr float kReach = 1.5f;    // nor farther to his side

  // Handles `f` when he is in a catching state; false when he is not.
  bool Handle(ActiveFielder& f, float dt);
  // The ball's height on its arc as it reaches the catching spot.
  float PredictedCatchHeight() const;

 private:
  void GoForCatch(ActiveFielder& f, float dt);
  void WaitToCatch(ActiveFielder& f);
  void CatchAttempt(ActiveFielder& f);
  void Take(ActiveFielder& f);
  void Hold(ActiveFielder& f);
  void CelebrationRun(ActiveFielder& f);
  void PostCatch(ActiveFielder& f);

  CrewState& crew_;
  FielderSelection& selection_;
};

}  // namespace vc
