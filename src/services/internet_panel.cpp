/*
 * Polls reachability every frame to show or hide the panel, while a timer started on enabling
 * brings the check text back.
 */
#include "services/internet_panel.h"

#include "platform/app/services.h"
#include "platform/core/timers.h"

namespace vc {

InternetAvailabilityManager::InternetAvailabilityManager(GameObject* noInternetPanel, GameObject* checkText,
                                                         std::function<bool()> reachable)
    : noInternetPanel_(noInternetPanel), checkText_(checkText), reachable_(std::move(reachable)) {
  // Update calls reachable_ unchecked, and an empty std::function throws when called.
  if (!reachable_) reachable_ = [] { return App::IsReachable(); };
}

void InternetAvailabilityManager::Awake() {
  // The name must match the one CheckInternetHandler passes to Invoke.
  BindMethod("offtext", [this] { offtext(); });
}

void InternetAvailabilityManager::Update() { noInternetPanel_->SetActive(!reachable_()); }

void InternetAvailabilityManager::CheckInternetHandler() {
  checkText_->SetActive(false);
  Invoke("offtext", 2);
}

void InternetAvailabilityManager::offtext() { checkText_->SetActive(true); }

}  // namespace vc
