/*
 * Keeps the reminders in memory and writes the whole list to one file after each Send or
 * CancelAll. Initialize fills the list from that file, so it has to run before the first Send,
 * whose write would otherwise replace the reminders saved earlier.
 */
#include "platform/services/notifications.h"

#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/store/files.h"

namespace vc {

FileNotificationService::FileNotificationService(std::string file, std::function<double()> unixNow)
    : file_(std::move(file)), now_(std::move(unixNow)) {}

// Reminders of an earlier run are the ones still pending.
void FileNotificationService::Initialize() {
  pending_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  Json saved;
  std::string error;
  if (!ReadJsonFile(file_, saved, error)) return Log::Warn("reminders: {}; none kept from before", error);
  for (const Json& p : Entries(saved, "pending")) {
    // Entries that are not objects or have no numeric time are skipped, and the next write drops
    // them from the file.
    if (!p.is_object() || !p.value("at", Json()).is_number()) continue;
    Notification n{p.value("title", ""), p.value("text", ""), 0, "", p.value("largeIcon", ""), ""};
    pending_.push_back({n, p["at"].get<double>()});
  }
}

void FileNotificationService::CancelAll() {
  pending_.clear();
  Write();
}

void FileNotificationService::Send(const Notification& notification) {
  // With the clock at 1000 and a delay of 60, the reminder is due at 1060.
  pending_.push_back({notification, now_() + notification.delaySeconds});
  Write();
}

void FileNotificationService::Write() const {
  Json list = Json::array();
  for (const Pending& p : pending_) {
    // `when` repeats `at` in readable form; Initialize does not read it back.
    list.push_back({{"title", p.notification.title},
                    {"text", p.notification.text},
                    {"at", p.atUnixSeconds},
                    {"when", DateTime::FromUnixSeconds(p.atUnixSeconds).ToIso()},
                    {"largeIcon", p.notification.largeIcon}});
  }
  std::string error;
  if (!ReplaceFile(file_, Json{{"pending", list}}.dump(2) + "\n", error)) Log::Warn("reminders not kept: {}", error);
}

}  // namespace vc
