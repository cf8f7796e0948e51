#pragma once

#include "shell/music.h"

namespace brellik::shell {

/// Keeps the game silent while the player is idle or it is in the background.
class Presence {
 public:
  Presence(const Context& shell, Music& music);
  Presence(const Presence&) = delete;
  Presence& operator=(const Presence&) = delete;
  ~Presence();

  /// The player is away, so no advert may be asked for.
  bool advar() const { return advar_; }

 private:
  LifeCycle& lifeCycle_;
  bool advar_ = false;
};

}  // namespace brellik::shell
