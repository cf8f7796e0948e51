#pragma once

#include "platform/display/scheduler.h"

namespace brellik {

/// Tells the game about the back key, the background and a player who has gone quiet.
class LifeCycle {
 public:
  /// With no handler, the back key quits.
  Script onBackKey;
  Script onActivate;
  Script onDeactivate;
  Script onUserIdle;
  Script onUserPresent;

  /// Seconds without input after which the player counts as idle; 0 for never.
  void setIdleThreshold(int seconds) { idleAfterTicks_ = seconds * kTicksPerSecond; }
  bool playerHasPressed() const { return playerHasPressed_; }

  void noteInput(bool isPress) {
    playerHasPressed_ |= isPress;
    const bool wasIdle = idle();
    quietTicks_ = 0;
    if (wasIdle && onUserPresent) onUserPresent();
  }

  /// Whether it called anything.
  bool tick() {
    if (idleAfterTicks_ == 0 || idle()) return false;
    ++quietTicks_;
    if (!idle() || !onUserIdle) return false;
    onUserIdle();
    return true;
  }

 private:
  bool idle() const { return idleAfterTicks_ > 0 && quietTicks_ >= idleAfterTicks_; }

  int idleAfterTicks_ = 0;
  int quietTicks_ = 0;
  bool playerHasPressed_ = false;
};

}  // namespace brellik
