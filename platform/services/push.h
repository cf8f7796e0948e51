#pragma once

#include <functional>
#include <string>

namespace brellik {

/// A push-notification service.
class Push {
 public:
  enum class Event {
    AlertDismissed,
    ReceivedInForeground,
    ResumedFromNotification,
    TokenRegistered,
    TokenFailed,
    TagsLoaded,
    TagsFailed,
  };
  /// `detail` is the token, the notification or the reason for a failure.
  using Listener = std::function<void(Event, const std::string& detail)>;

  virtual ~Push() = default;

  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  virtual void initialise(const std::string& application, const std::string& sender, bool registerNow,
                          Listener listener) = 0;
};

}  // namespace brellik
