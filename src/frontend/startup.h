#pragma once
// The start of the game: the boot object, which lives for the whole run and hands over to the preloader
// 2 s after it starts, and the preloader, which sets the first-run defaults, loads the wallet and the sound
// settings, shows the install notice once per installation and then loads the menu.

#include "platform/core/singleton.h"

namespace vc {

class AdsIntegration : public GenericSingleton<AdsIntegration> {
 public:
  static inline bool created = false;  // a copy has been kept across scene loads

  // The connectivity answer asked before pages that need the network: always yes.
  static bool CheckForInternet() { return true; }

 protected:
  void Awake() override;
  void Start() override;
};

class PreloaderHandler : public Component {
 public:
  // `installationPopup` is the install notice, hidden until shown; its OK button is bound by the scene.
  explicit PreloaderHandler(GameObject* installationPopup);

  void GetUserTicketDetails();
  void GetUserCoinDetails();
  void GetUserEarnedCoinDetails();
  void GetSettingsList();
  // The notice on the very first start, else the menu.
  void PreloaderAction();
  void InstallationOkButtonClicked();

 protected:
  void Start() override;

 private:
  void PurgeSavedMatches();
  void LoadNextScene();

  Ref<GameObject> installationPopup_;
};

}  // namespace vc
