#pragma once
// The consent service of the ad network: whether the player must be asked about personalised adverts, and
// the form that asks. The local service keeps the answer in a file of the data folder and asks again only
// while there is none; its form is drawn by the game through a presenter.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vc {

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  int debugGeography = 1;  // EEA
  std::vector<std::string> testDeviceIds;
};

enum class ConsentStatus { unknown = 0, notRequired = 1, required = 2, obtained = 3 };

struct ConsentError {
  int code = 0;
  std::string message;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // `closed` runs when the player has answered, with an error or null.
  virtual void Show(std::function<void(const ConsentError*)> closed) = 0;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual void Update(const ConsentRequest& request, std::function<void(const ConsentError*)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) = 0;
  virtual ConsentStatus Status() const = 0;
};

// Draws the question and reports the answer: true for personalised adverts.
class ConsentPresenter {
 public:
  virtual ~ConsentPresenter() = default;
  virtual void AskConsent(std::function<void(bool personalised)> answered) = 0;
};

// Keeps the answer in `answerFile` ({"personalised": bool}); a missing or unreadable file means no answer.
class LocalConsentService : public ConsentService {
 public:
  explicit LocalConsentService(std::string answerFile);
  void SetPresenter(ConsentPresenter* presenter) { presenter_ = presenter; }

  void Update(const ConsentRequest& request, std::function<void(const ConsentError*)> done) override;
  bool IsConsentFormAvailable() const override { return presenter_ != nullptr; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) override;
  ConsentStatus Status() const override { return status_; }

  // Records an answer as the form does.
  void Answer(bool personalised);
  bool personalised() const { return personalised_; }

 private:
  std::string file_;
  ConsentPresenter* presenter_ = nullptr;
  ConsentStatus status_ = ConsentStatus::unknown;
  bool personalised_ = false;
};

}  // namespace vc
