#pragma once
// The seven reminders that invite the player back, scheduled afresh each time the game goes to the
// background and when it quits, so that they count from the last visit.

#include "platform/core/object.h"

namespace vc {

class NotificationService;

class NotificationsCaller : public Component {
 public:
  explicit NotificationsCaller(NotificationService& service) : service_(service) {}

  void Initialize();
  void ResetAndScheduleNotifications();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { ResetAndScheduleNotifications(); }

 private:
  NotificationService& service_;
  bool initialized = false;
};

}  // namespace vc
