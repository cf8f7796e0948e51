/*
 * Loads the music package and plays it as one looping sound, keeping the mute button's frame in
 * step.
 */
#include "shell/music.h"

namespace brellik::shell {

Music::Music(const Context& shell)
    : shell_(shell),
      loader_(
          shell.platform, "shell-music.pack",
          [this](const std::shared_ptr<const Package>& package) {
            package_ = package;
            if (shell_.shows(page::kGame)) soundcontinueFun();
          },
          [this](const std::string& problem) { shell_.platform.system().report(problem); }) {}

void Music::soundcontinueFun() {
  Audio& audio = shell_.platform.audio();
  // Stopping the old channel first is what prevents two copies when this is called while the music
  // plays.
  audio.stop(bgChannel_);
  if (package_ && !muteVar_) bgChannel_ = audio.play(*package_, "bgSound", {.loops = true});
  if (Clip* button = shell_.root.find("optionPanel.mute_mc")) button->gotoAndStop(muteVar_ ? 2 : 1);
}

void Music::mutefun2() {
  // The flag flips first because soundcontinueFun reads it.
  muteVar_ = !muteVar_;
  if (muteVar_) shell_.platform.audio().stopAll();
  soundcontinueFun();
}

}  // namespace brellik::shell
