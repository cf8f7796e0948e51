/*
 * Answers a registration, by way of the scheduler, with a token built from the caller's own names.
 */
#pragma once

#include "platform/platform.h"
#include "platform/services/push.h"

namespace brellik {

/// Registration with no server behind it: it reports a token and never delivers anything.
class OwnPush final : public Push {
 public:
  explicit OwnPush(Platform& platform) : platform_(platform) {}

  bool supported() const override { return platform_.settings().flag("push_supported"); }
  bool notificationsAvailable() const override { return platform_.settings().flag("push_available"); }

  void initialise(const std::string& application, const std::string& sender, bool registerNow,
                  Listener listener) override {
    // Without registration the listener is dropped and hears nothing.
    if (!registerNow) return;
    // The task holds its own listener and token and not `this`, so it does not need this object
    // later. Sender "s" and application "a" give "s:a".
    platform_.scheduler().after(platform_.stage().root(), 0,
                                [tell = std::move(listener), token = sender + ":" + application] {
                                  tell(Event::TokenRegistered, token);
                                });
  }

 private:
  Platform& platform_;
};

}  // namespace brellik
