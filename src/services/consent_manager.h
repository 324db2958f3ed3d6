#pragma once
// Asks, once a run, whether the player must be asked about personalised adverts, and asks with the consent
// form while the answer is still wanted. Any error of the service ends the flow for this run; the game goes
// on without it. The ad manager does not wait for it.

#include <memory>
#include <string>

#include "platform/core/object.h"

namespace vc {

class ConsentForm;
class ConsentService;
struct ConsentError;

class UmpManager : public Component {
 public:
  // `testDeviceId`, 32 lower-case hex digits, is added to the request in test mode.
  UmpManager(ConsentService& service, bool isTestMode = false, std::string testDeviceId = "");

  void OnConsentInfoUpdated(const ConsentError* error);
  void LoadForm();
  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError* error);
  void OnShowForm(const ConsentError* error);

 protected:
  void Start() override;

 private:
  ConsentService& service_;
  bool isTestMode_;
  std::string testDeviceId_;
  std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace vc
