#pragma once
// Covers its part of the screen with the no-internet panel for as long as no network is reachable. Each
// time it is enabled, the panel's check text is held back for 2 s.

#include <functional>

#include "platform/core/object.h"

namespace vc {

class InternetAvailabilityManager : public Component {
 public:
  // `reachable` asks the device; the desktop's interfaces by default.
  InternetAvailabilityManager(GameObject* noInternetPanel, GameObject* checkText,
                              std::function<bool()> reachable = nullptr);

  void CheckInternetHandler();
  void offtext();

 protected:
  void Awake() override;
  void OnEnable() override { CheckInternetHandler(); }
  void Update() override;

 private:
  GameObject* noInternetPanel_;
  GameObject* checkText_;
  std::function<bool()> reachable_;
};

}  // namespace vc
