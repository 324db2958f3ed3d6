/*
 * Builds the local service providers from the merged settings and wires them to the components and
 * menus that use them. Start has to run before AddTo, which otherwise adds nothing; config() falls
 * back to built-in defaults until then. AddTo first gives the networks a screen to present on,
 * then creates the services that use them. The two panel methods add their parts to a scene or
 * page on request.
 */
#include "services/game_services.h"

#include <memory>

#include "frontend/menu_links.h"
#include "platform/app/resources.h"
#include "platform/app/services.h"
#include "platform/core/clock.h"
#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/notifications.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "services/analytics_manager.h"
#include "services/consent_manager.h"
#include "services/internet_panel.h"
#include "services/reminders.h"

namespace vc {
namespace {

// The components made by AddTo are handed references to these objects, so the providers have to
// outlive them.
struct Providers {
  ServicesConfig config;
  std::unique_ptr<HouseAdNetwork> ads;
  std::unique_ptr<LocalConsentService> consent;
  std::unique_ptr<LocalAnalyticsService> analytics;
  std::unique_ptr<FileNotificationService> reminders;
};
std::unique_ptr<Providers> providers;

// Indexed by the number of a FullScreenFormat, so the order here must follow that enum; the banner
// names below follow BannerFormat in the same way.
const char* const kFullScreenUnits[kFullScreenFormats] = {"house-interstitial", "house-static-interstitial",
                                                          "house-rewarded",     "house-rewarded-interstitial",
                                                          "house-app-open",     "house-app-open-interstitial"};
const char* const kBannerUnits[kBannerFormats] = {"house-banner-small", "house-banner-large", "house-banner-medrect",
                                                  "house-banner-leader", "house-banner-adaptive"};

// Matching is exact, case included: "noFill" is read, while "nofill" or a value that is not a
// string gives nothing and leaves the choice to the caller.
std::optional<AdFill> FillFromText(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  std::string s = v.get<std::string>();
  if (s == "fill") return AdFill::fill;
  if (s == "noFill") return AdFill::noFill;
  if (s == "fail") return AdFill::fail;
  return std::nullopt;
}

// Merges `file` over `into`, object by object; a missing file is quiet, a malformed one is logged.
void MergeFile(const std::string& file, Json& into) {
  std::error_code ec;
  // An empty name stands for no data folder. The error code overload keeps a failed lookup from
  // throwing.
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  Json j;
  std::string error;
  if (!ReadJsonFile(file, j, error) || !j.is_object()) {
    Log::Warn("services: {}; keeping the defaults", error.empty() ? file + " is not a JSON object" : error);
    return;
  }
  // Only objects merge key by key. An array is replaced whole, so a local "cards" list takes the
  // place of the shipped one instead of adding to it.
  into.merge_patch(j);
}

void ReadAds(const Json& ads, ServicesConfig& c) {
  // The defaults given here apply when the "ads" section exists but lacks the key, and they differ
  // from those of AdsSettings. Without the section USE_TEST_ADS stays true and USE_BRISCA_ADS
  // false; with an empty one they become false and true.
  c.ads.USE_TEST_ADS = ads.value("USE_TEST_ADS", false);
  c.ads.USE_BRISCA_ADS = ads.value("USE_BRISCA_ADS", true);
  c.house.latencySeconds = ads.value("latencySeconds", 0.3);
  if (auto f = FillFromText(ads.value("fallbackStart", Json()))) c.house.fallbackStart = *f;
  c.ads.briscaGameId = ads.value("fallbackGameId", std::string("velmoran"));
  for (const auto& [unit, fill] : Entries(ads, "fill").items()) {
    if (auto f = FillFromText(fill)) {
      c.house.units[unit] = *f;
    } else {
      Log::Warn("services: the fill of {} is not fill, noFill or fail", unit);
    }
  }
  for (const Json& card : Entries(ads, "cards")) {
    if (card.is_object()) c.cards.push_back({card.value("title", ""), card.value("text", ""), card.value("art", "")});
  }
}

}  // namespace

ServicesConfig ReadServicesConfig(const std::string& shipped, const std::string& local) {
  ServicesConfig c;
  for (int f = 0; f < kFullScreenFormats; ++f) c.ads.fullScreenIds[f] = kFullScreenUnits[f];
  for (int b = 0; b < kBannerFormats; ++b) c.ads.bannerIds[b] = kBannerUnits[b];
  c.ads.briscaInterstitial = "house-fallback-interstitial";
  c.ads.briscaRewarded = "house-fallback-rewarded";
  c.ads.briscaBanner = "house-fallback-banner";
  // This holds only while the files have no "ads" section. With one, the list is cleared below and
  // rebuilt from its "fill" entries alone.
  c.house.units = {{"house-rewarded", AdFill::fill}};
  c.house.rewardedPlacements = {c.ads.briscaRewarded};
  Json merged = Json::object();
  MergeFile(shipped, merged);
  MergeFile(local, merged);
  // Values are stored as they are read, so a wrong type keeps what came before it. If "testMode"
  // is a string, the advert settings stay, while the test mode, the device id and the update link
  // keep their defaults.
  try {
    if (merged.contains("ads")) {
      c.house.units.clear();
      ReadAds(merged["ads"], c);
    }
    const Json& consent = merged.value("consent", Json::object());
    c.consentTestMode = consent.value("testMode", false);
    c.testDeviceId = consent.value("testDeviceId", std::string());
    c.updateUrl = merged.value("update", Json::object()).value("url", std::string());
  } catch (const Json::exception& e) {
    Log::Warn("services: a setting has the wrong type ({}); keeping the defaults for the rest", e.what());
  }
  return c;
}

void GameServices::Start(const std::string& dataDir) {
  providers = std::make_unique<Providers>();
  std::string local = dataDir.empty() ? "" : dataDir + "/services.json";
  // The settings are read first because the advert network below is constructed from them.
  providers->config = ReadServicesConfig(Resources::Path("services.json").string(), local);
  // Without a data folder each provider gets an empty path rather than one at the root, such as
  // "/consent.json".
  auto file = [&](const char* name) { return dataDir.empty() ? std::string() : dataDir + "/" + name; };
  auto now = [] { return WallClock().UnixSecondsNow(); };
  providers->ads = std::make_unique<HouseAdNetwork>(providers->config.house);
  providers->consent = std::make_unique<LocalConsentService>(file("consent.json"));
  providers->analytics =
      std::make_unique<LocalAnalyticsService>(file("analytics.jsonl"), file("remote-config.json"), now);
  providers->reminders = std::make_unique<FileNotificationService>(file("reminders.json"), now);
}

void GameServices::AddTo(Scene& boot) {
  if (!providers) return;
  GameObject* screenRoot = ui::UiLayout::Load("ui/house_ads", boot);
  auto* screen = screenRoot->AddComponent<HouseAdScreen>(screenRoot, providers->config.cards);
  // The presenter is set before the components below exist, so a card or form they ask for has a
  // screen to appear on.
  providers->ads->SetPresenter(screen);
  providers->consent->SetPresenter(screen);

  GameObject* services = boot.CreateObject("services");
  // The one house network serves as both the primary and the fallback; the unit and placement
  // names tell the two roles apart.
  services->AddComponent<AdsManager>(providers->config.ads, *providers->ads, *providers->ads);
  services->AddComponent<UmpManager>(*providers->consent, providers->config.consentTestMode,
                                     providers->config.testDeviceId);
  services->AddComponent<QuorvelAnalyticsManager>(*providers->analytics, std::string(App::version()));
  services->AddComponent<NotificationsCaller>(*providers->reminders);

  // Wraps a call so that the manager is looked up at each click, not when the link is made. A menu
  // link used while no manager lives does nothing.
  auto ads = [](auto call) {
    return [call] {
      if (AdsManager::Instance) call(*AdsManager::Instance);
    };
  };
  MenuLinks::showSmallBanner = ads([](AdsManager& m) { m.ShowSmallBanner(); });
  MenuLinks::showStaticInterstitial = ads([](AdsManager& m) { m.ShowStaticInterstitial(); });
  MenuLinks::showInterstitial = ads([](AdsManager& m) { m.ShowInterstitial(); });
  MenuLinks::showRewarded = ads([](AdsManager& m) { m.ShowRewarded(); });
}

void GameServices::AddUpdatePrompt(Scene& scene) {
  GameObject* root = ui::UiLayout::Load("ui/update_panel", scene);
  // The polling component sits on the root, not on the panel that it switches on and off.
  auto* check = root->AddComponent<CheckGameUpate>(ui::WidgetObject(root, "gameUpdatePanel"), config().updateUrl);
  auto* button = ui::Widget<ui::Button>(root, "updateButton");
  button->onClick.AddListener([check] { check->OpenGameLink(); });
  button->gameObject().SetActive(!config().updateUrl.empty());
}

void GameServices::AddNoInternetPanel(Transform& page) {
  GameObject* panel = ui::UiLayout::Load("ui/no_internet", &page);
  page.gameObject().AddComponent<InternetAvailabilityManager>(panel, ui::WidgetObject(panel, "checkText"));
}

void GameServices::Shutdown() {
  // The providers are stopped but not freed, since the services still refer to them.
  if (providers) providers->ads->Shutdown();
}

const ServicesConfig& GameServices::config() {
  // Static, so the returned reference stays valid for callers that ask before Start.
  static const ServicesConfig defaults;
  return providers ? providers->config : defaults;
}

}  // namespace vc
