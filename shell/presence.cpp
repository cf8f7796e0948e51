/*
 * Silences all audio when the player goes idle or the game is deactivated, and restarts the
 * shell's music on return if the game page is showing.
 */
#include "shell/presence.h"

namespace brellik::shell {
namespace {

constexpr int kIdleSeconds = 40;

}  // namespace

Presence::Presence(const Context& shell, Music& music) : lifeCycle_(shell.platform.lifeCycle()) {
  lifeCycle_.setIdleThreshold(kIdleSeconds);
  lifeCycle_.onUserIdle = lifeCycle_.onDeactivate = [this, &shell] {
    shell.platform.audio().stopAll();
    advar_ = true;
  };
  lifeCycle_.onUserPresent = lifeCycle_.onActivate = [this, &shell, &music] {
    if (shell.shows(page::kGame)) music.soundcontinueFun();
    advar_ = false;
  };
}

Presence::~Presence() {
  // The handlers capture this object, so they are cleared before it goes.
  lifeCycle_.onUserIdle = lifeCycle_.onDeactivate = nullptr;
  lifeCycle_.onUserPresent = lifeCycle_.onActivate = nullptr;
}

}  // namespace brellik::shell
