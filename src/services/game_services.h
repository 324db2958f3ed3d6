#pragma once
// The game's services and their local providers: house adverts, the consent form, analytics with remote
// values, reminders. Their settings come from assets/services.json with a services.json in the data folder
// merged over it (a key set to null goes back to the default); a missing or malformed file is logged and
// leaves the defaults.

#include <string>
#include <vector>

#include "platform/services/house_ads.h"
#include "services/ads_manager.h"
#include "services/house_ad_screen.h"

namespace vc {

class Scene;

struct ServicesConfig {
  AdsSettings ads;
  HouseAdSettings house;
  std::vector<HouseCard> cards;
  bool consentTestMode = false;
  std::string testDeviceId;
  std::string updateUrl;
};

// The shipped settings with the data folder's on top (either path may be missing).
ServicesConfig ReadServicesConfig(const std::string& shipped, const std::string& local);

class GameServices {
 public:
  // Makes the providers; `dataDir` empty keeps nothing on disk.
  static void Start(const std::string& dataDir);
  // Puts the persistent services into the boot scene: the ad manager and its screen, consent, analytics,
  // reminders. Also links the menus' advert calls to the ad manager.
  static void AddTo(Scene& bootScene);
  // The forced-update prompt over the menu scene; its button opens the configured link (hidden without one).
  static void AddUpdatePrompt(Scene& scene);
  // The no-internet panel inside `page` (the store), with the watch that shows it while offline. The page's
  // own controls outside the panel, its back button among them, stay usable.
  static void AddNoInternetPanel(Transform& page);
  // Stops the networks' threads; callbacks still in flight are dropped.
  static void Shutdown();
  static const ServicesConfig& config();
};

}  // namespace vc
