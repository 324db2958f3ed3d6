#pragma once
// The analytics manager, one kept across scenes: it starts the service, reports "app_start" once it is
// ready and reads the two remote values that can ask for an update. And the prompt that polls it and shows
// the update panel while this version is older than the remote minimum.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/object.h"

namespace vc {

class AnalyticsService;

class QuorvelAnalyticsManager : public Component {
 public:
  static inline QuorvelAnalyticsManager* Instance = nullptr;

  // `appVersion` is this build's version, compared with the remote minimum.
  QuorvelAnalyticsManager(AnalyticsService& service, std::string appVersion);
  ~QuorvelAnalyticsManager() override;

  void InitializeQuorvel();
  void FetchRemoteConfig();
  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  // Map entries of another type are skipped.
  using Value = std::variant<std::monostate, std::string, int, long long, float, double, bool>;
  void LogEvent(std::string_view name, const std::map<std::string, Value>& parameters);

  bool CanShowGameUpdate() const;
  // Each text is 2 to 4 dotted non-negative numbers; a missing part is lower than any present one. False when
  // either cannot be read.
  static bool IsVersionLower(std::string_view current, std::string_view minimum);
  bool CanShowAds() const { return isQuorvelReady && ShowAds; }
  bool CanShowInternetPanel() const { return isQuorvelReady && Internet_Switch; }

  bool isQuorvelReady = false;
  bool Is_Game_Update = true;
  std::string MinGameVersion = "1.0.0";
  bool ShowAds = true, Internet_Switch = true;

 protected:
  void Awake() override;

 private:
  AnalyticsService& service_;
  std::string appVersion_;
  bool duplicate_ = false;
};

// Polls the manager after 1 s and every 5 s, and shows the panel exactly while an update is wanted.
class CheckGameUpate : public Component {
 public:
  CheckGameUpate(GameObject* gameUpdatePanel, std::string url);
  void CheckVersion();
  void OpenGameLink();

 protected:
  void Start() override;

 private:
  GameObject* gameUpdatePanel_;
  std::string url_;
};

}  // namespace vc
