/*
 * Turns a fixed table of delays and texts into notifications, replacing the whole set whenever the
 * game is paused or quits. Start prepares the service once and keeps the object alive between
 * scenes.
 */
#include "services/reminders.h"

#include "platform/services/notifications.h"

namespace vc {
namespace {

struct Reminder {
  double hours;
  const char* title;
  const char* text;
};

// Delays all count from the same moment, not from the previous entry.
const Reminder kReminders[] = {
    {1, "Match Awaits You!", "our next over is ready. Step in and smash some runs!"},
    {7, "Time to Bat Again!", "The pitch is set. Can you score another boundary?"},
    {24, "Crowd Is Cheering!", "The stadium misses you. Come back and dominate the match!"},
    {72, "Big Match Today! \U0001F3DF\uFE0F", "A new challenge is waiting. Lead your team to victory!"},
    {7 * 24, "Captain, Where Are You? \U0001F451", "Your team needs you. It\u2019s time to chase the target!"},
    {14 * 24, "Rival Teams Are Rising! \u26A1", "Don\u2019t let them win. Jump back in and prove your skills!"},
    {30 * 24, "Cricket Needs a Hero! \U0001F31F", "Make your comeback and rewrite cricket history!"},
};

}  // namespace

void NotificationsCaller::Start() {
  // Scene changes must not destroy this object, or later pauses would schedule nothing.
  gameObject().DontDestroyOnLoad();
  Initialize();
}

void NotificationsCaller::Initialize() {
  if (initialized) return;
  service_.Initialize();
  initialized = true;
}

void NotificationsCaller::OnApplicationPause(bool paused) {
  if (paused) ResetAndScheduleNotifications();
}

void NotificationsCaller::ResetAndScheduleNotifications() {
  // Cancelling comes first so that a pause followed by a quit does not leave two sets queued.
  service_.CancelAll();
  // Hours become seconds: 72 gives 259200.
  for (const Reminder& r : kReminders) service_.Send({r.title, r.text, r.hours * 3600, "", "icon_1", ""});
}

}  // namespace vc
