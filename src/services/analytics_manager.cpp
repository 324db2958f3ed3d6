/*
 * Starts the analytics service, forwards events to it once it is ready, and decides from two
 * remote values whether to ask for an update. Awake leads to the dependency check; its success
 * sets isQuorvelReady, sends the first event and starts the remote fetch, and activation then
 * overwrites Is_Game_Update and MinGameVersion. The update prompt has no callback in this chain:
 * it reads the live manager on a timer, so late values take effect at its next poll.
 */
#include "services/analytics_manager.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/app/services.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/timers.h"
#include "platform/services/analytics.h"

namespace vc {
namespace {

// 2 to 4 dotted whole numbers; a part that is absent stays -1, below every present value.
std::optional<std::array<long long, 4>> ReadVersion(std::string_view text) {
  // The filler decides between versions of different length: "1.2" reads as {1, 2, -1, -1} and
  // "1.2.0" as {1, 2, 0, -1}, so 1.2 counts as lower.
  std::array<long long, 4> parts{-1, -1, -1, -1};
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Checking for digits first refuses signs and spaces, so no text can produce the -1 that marks
    // an absent part. An empty part, as in "1..2" or "1.", is refused too.
    bool digits = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    std::optional<int> value = digits ? ParseInt(part) : std::nullopt;
    // The count is tested before the store below, so a fifth part rejects the whole text instead
    // of writing past the array.
    if (count == 4 || !value) return std::nullopt;
    parts[count++] = *value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return parts;
}

}  // namespace

QuorvelAnalyticsManager::QuorvelAnalyticsManager(AnalyticsService& service, std::string appVersion)
    : service_(service), appVersion_(std::move(appVersion)) {}

QuorvelAnalyticsManager::~QuorvelAnalyticsManager() {
  // A duplicate being destroyed must leave the pointer to the live manager alone.
  if (Instance == this) Instance = nullptr;
}

void QuorvelAnalyticsManager::Awake() {
  if (Instance && Instance != this) {
    duplicate_ = true;
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  gameObject().DontDestroyOnLoad();
  InitializeQuorvel();
}

void QuorvelAnalyticsManager::InitializeQuorvel() {
  service_.CheckAndFixDependencies([ref = Ref<QuorvelAnalyticsManager>(this)](DependencyStatus status) {
    if (!ref) return;
    if (status != DependencyStatus::available) {
      Log::Error("Quorvel dependency error: {}", DependencyStatusName(status));
      return;
    }
    // This has to come before the event below, which LogEvent would otherwise drop.
    ref->isQuorvelReady = true;
    Log::Info("Quorvel ready");
    ref->LogEvent("app_start");
    ref->FetchRemoteConfig();
  });
}

// Fetched afresh; activated whether the fetch worked or not, so that absent keys read false or empty.
void QuorvelAnalyticsManager::FetchRemoteConfig() {
  service_.FetchRemoteConfig(0, [ref = Ref<QuorvelAnalyticsManager>(this)](bool) {
    if (!ref) return;
    ref->service_.ActivateRemoteConfig([ref] {
      if (!ref) return;
      ref->Is_Game_Update = ref->service_.RemoteBool("is_game_update");
      ref->MinGameVersion = ref->service_.RemoteString("min_game_version");
    });
  });
}

void QuorvelAnalyticsManager::LogEvent(std::string_view name) {
  // Events that arrive before the service is ready are dropped, not kept for later.
  if (isQuorvelReady) service_.LogEvent(name, {});
}

void QuorvelAnalyticsManager::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  if (isQuorvelReady) service_.LogEvent(name, {{std::string(parameter), std::string(value)}});
}

void QuorvelAnalyticsManager::LogEvent(std::string_view name, const std::map<std::string, Value>& parameters) {
  if (!isQuorvelReady) return;
  std::vector<AnalyticsParameter> list;
  // A bool or an empty value matches none of these tests, so the event can go out with fewer
  // parameters than the map holds, or with none.
  for (const auto& [key, value] : parameters) {
    if (auto* s = std::get_if<std::string>(&value)) list.push_back({key, *s});
    if (auto* i = std::get_if<int>(&value)) list.push_back({key, int64_t{*i}});
    if (auto* l = std::get_if<long long>(&value)) list.push_back({key, int64_t{*l}});
    if (auto* f = std::get_if<float>(&value)) list.push_back({key, double{*f}});
    if (auto* d = std::get_if<double>(&value)) list.push_back({key, *d});
  }
  service_.LogEvent(name, list);
}

bool QuorvelAnalyticsManager::CanShowGameUpdate() const {
  return Is_Game_Update && IsVersionLower(appVersion_, MinGameVersion);
}

bool QuorvelAnalyticsManager::IsVersionLower(std::string_view current, std::string_view minimum) {
  auto a = ReadVersion(current), b = ReadVersion(minimum);
  // The arrays compare number by number from the left: 1.9 is lower than 1.10 because 9 < 10, and
  // equal versions are not lower.
  return a && b && *a < *b;
}

CheckGameUpate::CheckGameUpate(GameObject* gameUpdatePanel, std::string url)
    : gameUpdatePanel_(gameUpdatePanel), url_(std::move(url)) {}

void CheckGameUpate::Start() {
  BindMethod("CheckVersion", [this] { CheckVersion(); });
  InvokeRepeating("CheckVersion", 1, 5);
}

void CheckGameUpate::CheckVersion() {
  QuorvelAnalyticsManager* manager = QuorvelAnalyticsManager::Instance;
  // Without a live manager the panel stays as it is until a later poll finds one.
  if (!manager) return;
  gameUpdatePanel_->SetActive(manager->CanShowGameUpdate());
}

void CheckGameUpate::OpenGameLink() {
  if (!App::OpenUrl(url_)) Log::Warn("the store link could not be opened: {}", url_);
}

}  // namespace vc
