/*
 * Turns a saved yes or no into a consent status, and asks through the presenter when the form is
 * shown. Update derives the status from the file; a form from LoadForm passes the player's choice
 * to Answer, which sets the status and rewrites the file.
 */
#include "platform/services/consent.h"

#include <filesystem>

#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/store/files.h"

namespace vc {
namespace {

class LocalConsentForm : public ConsentForm {
 public:
  LocalConsentForm(LocalConsentService& service, ConsentPresenter& presenter)
      : service_(service), presenter_(presenter) {}
  void Show(std::function<void(const ConsentError*)> closed) override {
    // Captures the service, not the form, so the form may be released while the question is open;
    // the service must outlive it.
    presenter_.AskConsent([&service = service_, closed = std::move(closed)](bool personalised) {
      // Recorded first, so `closed` already sees the status as obtained.
      service.Answer(personalised);
      if (closed) closed(nullptr);
    });
  }

 private:
  LocalConsentService& service_;
  ConsentPresenter& presenter_;
};

}  // namespace

LocalConsentService::LocalConsentService(std::string answerFile) : file_(std::move(answerFile)) {}

void LocalConsentService::Update(const ConsentRequest&, std::function<void(const ConsentError*)> done) {
  status_ = ConsentStatus::required;
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    Json answer;
    std::string error;
    // The type is checked before the read: {"personalised":"yes"} counts as no answer and leaves
    // the status at required.
    if (ReadJsonFile(file_, answer, error) && answer.is_object() && answer.contains("personalised") &&
        answer["personalised"].is_boolean()) {
      personalised_ = answer["personalised"].get<bool>();
      status_ = ConsentStatus::obtained;
    } else {
      Log::Warn("consent: {} holds no answer ({}); asking again", file_, error.empty() ? "no \"personalised\"" : error);
    }
  }
  if (done) done(nullptr);
}

void LocalConsentService::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) {
  if (!presenter_) {
    // A local, so `done` may use the pointer only during the call.
    ConsentError error{1, "no consent form can be shown"};
    return done(nullptr, &error);
  }
  done(std::make_shared<LocalConsentForm>(*this, *presenter_), nullptr);
}

void LocalConsentService::Answer(bool personalised) {
  personalised_ = personalised;
  status_ = ConsentStatus::obtained;
  std::string error;
  Json answer = {{"personalised", personalised}};
  if (!ReplaceFile(file_, answer.dump() + "\n", error)) Log::Error("the consent answer was not kept: {}", error);
}

}  // namespace vc
