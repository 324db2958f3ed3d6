/*
 * Runs the consent flow as a chain of service callbacks: update the consent state, load a form if
 * one is available, show it if an answer is required, then load again. The loop ends when the
 * status is no longer required or a step reports an error. Each callback holds a Ref and does
 * nothing once the component is gone.
 */
#include "services/consent_manager.h"

#include "platform/core/log.h"
#include "platform/services/consent.h"

namespace vc {

UmpManager::UmpManager(ConsentService& service, bool isTestMode, std::string testDeviceId)
    : service_(service), isTestMode_(isTestMode), testDeviceId_(std::move(testDeviceId)) {}

void UmpManager::Start() {
  ConsentRequest request;
  request.testDeviceIds = {""};
  if (isTestMode_) request.testDeviceIds.push_back(testDeviceId_);
  service_.Update(request, [ref = Ref<UmpManager>(this)](const ConsentError* error) {
    if (ref) ref->OnConsentInfoUpdated(error);
  });
}

void UmpManager::OnConsentInfoUpdated(const ConsentError* error) {
  if (error) return Log::Error("consent: {}", error->message);
  if (service_.IsConsentFormAvailable()) LoadForm();
}

void UmpManager::LoadForm() {
  service_.LoadForm([ref = Ref<UmpManager>(this)](std::shared_ptr<ConsentForm> form, const ConsentError* error) {
    if (ref) ref->OnLoadConsentForm(std::move(form), error);
  });
}

void UmpManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError* error) {
  if (error) return Log::Error("consent form: {}", error->message);
  _consentForm = std::move(form);
  // This is the loop's normal exit: the status is read afresh after each load, so an answer given
  // in the last form stops the next one from showing.
  if (service_.Status() != ConsentStatus::required) return;
  _consentForm->Show([ref = Ref<UmpManager>(this)](const ConsentError* e) {
    if (ref) ref->OnShowForm(e);
  });
}

// A fresh form after each showing: it is shown again while the answer is still wanted.
void UmpManager::OnShowForm(const ConsentError* error) {
  if (error) return Log::Error("consent form: {}", error->message);
  LoadForm();
}

}  // namespace vc
