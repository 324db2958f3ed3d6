#pragma once
// Local reminders. The desktop has no service that delivers them, so the local service keeps the pending
// ones in a file of the data folder ({"pending": [{title, text, at, largeIcon}]}, `at` a UTC time), each
// change replacing the file whole.

#include <functional>
#include <string>
#include <vector>

namespace vc {

struct Notification {
  std::string title, text;
  double delaySeconds = 0;
  std::string smallIcon, largeIcon, customData;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Initialize() = 0;
  virtual void CancelAll() = 0;
  virtual void Send(const Notification& notification) = 0;
};

class FileNotificationService : public NotificationService {
 public:
  FileNotificationService(std::string file, std::function<double()> unixNow);
  void Initialize() override;
  void CancelAll() override;
  void Send(const Notification& notification) override;

  struct Pending {
    Notification notification;
    double atUnixSeconds = 0;
  };
  const std::vector<Pending>& pending() const { return pending_; }

 private:
  void Write() const;
  std::string file_;
  std::function<double()> now_;
  std::vector<Pending> pending_;
};

}  // namespace vc
