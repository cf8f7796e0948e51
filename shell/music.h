#pragma once

#include "platform/services/loader.h"
#include "shell/context.h"

namespace brellik::shell {

/// The shell's music and its mute button.
class Music {
 public:
  /// Starts loading it. It is a package of its own, so that the first frame need not wait for it.
  explicit Music(const Context& shell);

  /// Starts it from its beginning unless it is muted. There is never more than one copy playing.
  void soundcontinueFun();
  /// The mute button. Muting also cuts off whatever the level is playing.
  void mutefun2();

 private:
  const Context& shell_;
  std::shared_ptr<const Package> package_;  ///< Null until it has arrived.
  Loader loader_;
  Audio::Channel bgChannel_ = 0;
  bool muteVar_ = false;  ///< Not saved: every run starts with the music on.
};

}  // namespace brellik::shell
