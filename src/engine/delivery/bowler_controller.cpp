/*
 * Binds three named events to MatchController calls through one small relay.
 */
#include "engine/delivery/bowler_controller.h"

#include "engine/delivery/match_controller.h"

namespace vc {

void BowlerController::Awake() {
  auto relay = [](void (MatchController::*op)()) {
    return [op] {
      // Looked up when the event fires, not in Awake; without a controller the event does nothing.
      if (MatchController* mc = MatchController::instance()) (mc->*op)();
    };
  };
  BindMethod("TriggerCameraZoom", relay(&MatchController::ZoomCameraToPitch));
  BindMethod("FreezeTheBowlingSpot", relay(&MatchController::FreezeTheBowlingSpot));
  BindMethod("ReleaseTheBall", relay(&MatchController::ReleaseTheBall));
}

}  // namespace vc
