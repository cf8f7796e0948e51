#pragma once

#include <memory>

#include "platform/services/social.h"
#include "shell/context.h"

namespace brellik::shell {

/// The four social offers.
class Sharing {
 public:
  /// Sets the service up, frees the offers that were used on another day and loads the share image.
  Sharing(const Context& shell, Social& social);

  /// Runs an offer that is still open; `paid` follows its reward. False when the device lacks its dialog.
  bool run(Offer offer, const Script& paid);

 private:
  void checkshare();
  /// Otherwise it asks for the login, and the player has to tap the offer again.
  bool loggedIn();
  void reward(Offer offer);

  const Context& shell_;
  Social& social_;
  /// The share image, empty until it has loaded. Shared with the load, which may outlast this object.
  std::shared_ptr<Bytes> bitmapData_ = std::make_shared<Bytes>();
};

}  // namespace brellik::shell
