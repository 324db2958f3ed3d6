/*
 * Appends each event to a local file as one JSON line and answers remote lookups from values read
 * out of another file. FetchRemoteConfig fills a waiting set, ActivateRemoteConfig copies it over
 * the active set, and the lookups read the active set alone. A new value therefore shows only
 * after a fetch followed by an activation.
 */
#include "platform/services/analytics.h"

#include <fstream>

#include "platform/core/data_file.h"
#include "platform/core/log.h"

namespace vc {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::available: return "Available";
    case DependencyStatus::unavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::unavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::unavailableMissing: return "UnavailableMissing";
    // Leaves the switch for the final return, which also serves a number outside the enum.
    case DependencyStatus::unavailableOther: break;
  }
  return "UnavailableOther";
}

LocalAnalyticsService::LocalAnalyticsService(std::string eventFile, std::string remoteFile,
                                             std::function<double()> unixNow)
    : eventFile_(std::move(eventFile)), remoteFile_(std::move(remoteFile)), now_(std::move(unixNow)) {}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  done(DependencyStatus::available);
}

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Json event = {{"event", name}, {"time", now_ ? now_() : 0.0}};
  Json& params = event["parameters"] = Json::object();
  // Each value keeps its own type in the JSON. A repeated name overwrites the earlier one: runs=4
  // then runs=6 writes {"runs":6}.
  for (const AnalyticsParameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  std::ofstream out(eventFile_, std::ios::app);
  out << event.dump() << '\n';
  if (!out) Log::Warn("analytics: could not write {}", eventFile_);
}

void LocalAnalyticsService::FetchRemoteConfig(double, std::function<void(bool)> done) {
  // Cleared before reading, so activating after a failed fetch leaves no active values.
  fetched_.clear();
  Json values;
  std::string error;
  bool ok = ReadJsonFile(remoteFile_, values, error) && values.is_object();
  if (!ok) {
    Log::Info("remote configuration: {}", error.empty() ? remoteFile_ + " is not a JSON object" : error);
  } else {
    for (const auto& [key, v] : values.items()) {
      // Numbers, nulls and nested values are skipped: {"a":true,"b":3} keeps only a.
      if (v.is_boolean()) fetched_[key] = v.get<bool>();
      if (v.is_string()) fetched_[key] = v.get<std::string>();
    }
  }
  if (done) done(ok);
}

void LocalAnalyticsService::ActivateRemoteConfig(std::function<void()> done) {
  active_ = fetched_;
  if (done) done();
}

bool LocalAnalyticsService::RemoteBool(std::string_view key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return false;
  if (const bool* b = std::get_if<bool>(&it->second)) return *b;
  // Just the exact text "true" counts; "True" and "1" read as false.
  return std::get<std::string>(it->second) == "true";
}

std::string LocalAnalyticsService::RemoteString(std::string_view key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return "";
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  return std::get<bool>(it->second) ? "true" : "false";
}

}  // namespace vc
