#pragma once
// The analytics and remote-configuration service. The local service writes events, one JSON line each, to
// a file of the data folder (nothing leaves the machine) and reads the remote values from a JSON file there.
// Its answers continue on the caller's (main) thread before the call returns.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vc {

enum class DependencyStatus {
  available,
  unavailableDisabled,
  unavailableInvalid,
  unavailableMissing,
  unavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // `done` says whether the fetch succeeded.
  virtual void FetchRemoteConfig(double maxCacheAgeSeconds, std::function<void(bool ok)> done) = 0;
  virtual void ActivateRemoteConfig(std::function<void()> done) = 0;
  // A key that the active values lack reads false or empty.
  virtual bool RemoteBool(std::string_view key) const = 0;
  virtual std::string RemoteString(std::string_view key) const = 0;
};

class LocalAnalyticsService : public AnalyticsService {
 public:
  // `eventFile` gets the events; `remoteFile` holds the remote values as one JSON object.
  LocalAnalyticsService(std::string eventFile, std::string remoteFile, std::function<double()> unixNow);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void FetchRemoteConfig(double maxCacheAgeSeconds, std::function<void(bool ok)> done) override;
  void ActivateRemoteConfig(std::function<void()> done) override;
  bool RemoteBool(std::string_view key) const override;
  std::string RemoteString(std::string_view key) const override;

 private:
  using Value = std::variant<bool, std::string>;
  std::string eventFile_, remoteFile_;
  std::function<double()> now_;
  std::map<std::string, Value, std::less<>> fetched_, active_;
};

}  // namespace vc
